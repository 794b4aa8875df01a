/*
 * Draws an image or an icon as one textured node. A source or texture change and a change of look
 * end in `update()`, after which `updatePaintNode` either hands the decoded image to the renderer
 * or first has it painted in its final look by `render`. Files are read late: `m_undecoded` marks
 * a path whose file is still to be read, and hiding the picture brings that state back. Decoded
 * files and finished paintings both go through `SharedImages`, under keys that must not collide.
 */
#include "engine/widgets/picture.h"

#include "engine/scene/scene.h"
#include "engine/time/easing.h"
#include "engine/widgets/icons.h"
#include "engine/widgets/shared_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

namespace {
// Both sides are premultiplied, so one product per channel tints and fades at once: opaque white
// times red at alpha 128, premultiplied to (128, 0, 0, 128), gives exactly that. The image must
// have 32-bit premultiplied pixels.
void multiply(QImage& image, const QColor& color)
{
    const QRgb factor = qPremultiply(color.rgba());
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb* pixel = line; pixel != line + image.width(); ++pixel)
            *pixel = qRgba(qRed(*pixel) * qRed(factor) / 255, qGreen(*pixel) * qGreen(factor) / 255,
                           qBlue(*pixel) * qBlue(factor) / 255, qAlpha(*pixel) * qAlpha(factor) / 255);
    }
}
} // namespace

Picture::Picture(QQuickItem* parent) : Graphic(parent)
{
    // Without this flag Qt Quick does not call `updatePaintNode`.
    setFlag(ItemHasContents);
    connect(this, &Picture::textureChanged, this, &Picture::update);
    connect(this, &Picture::lookChanged, this, &Picture::update);
    connect(this, &Picture::colorChanged, this, &Picture::update);
}

void Picture::setSource(const QString& source)
{
    // An empty source goes through even when repeated, because an image given to `setTexture`
    // leaves `m_source` empty and must still be cleared.
    if (source == m_source && !source.isEmpty())
        return;
    const QLatin1String iconPrefix("icon:");
    m_source = source;
    m_icon = source.startsWith(iconPrefix) ? source.mid(iconPrefix.size()) : QString();
    m_texture = QImage();
    // A file is decoded when the picture is first seen: a screen that is not on view holds only the path.
    m_undecoded = !source.isEmpty() && m_icon.isEmpty();
    // Decoding comes before the signal, so that a listener asking `hasTexture` already gets false
    // for a file that cannot be read.
    if (isVisible() && window())
        decode();
    emit textureChanged();
}

const QImage& Picture::texture() const
{
    // Only a failure is announced, since `hasTexture` was already true for the unread file. The
    // signal is queued because this also runs inside `updatePaintNode`, where listeners must not
    // touch the scene.
    if (m_undecoded) {
        decode();
        if (m_texture.isNull())
            QMetaObject::invokeMethod(const_cast<Picture*>(this), &Picture::textureChanged, Qt::QueuedConnection);
    }
    return m_texture;
}

/// However many items show a file, they show one decoded copy of it.
void Picture::decode() const
{
    // The flag is cleared before the file is read, so a broken file is tried once and not again at
    // each repaint.
    if (!std::exchange(m_undecoded, false))
        return;
    SharedImages& images = SharedImages::instance();
    m_texture = images.find(m_source).image;
    if (m_texture.isNull())
        m_texture = images.share(m_source, {QImage(m_source), {}}).image;
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data)
{
    Graphic::itemChange(change, data);
    if (change == ItemVisibleHasChanged) {
        // A hidden picture lets go of its drawing, and of a file's copy, which is found again when it is seen.
        update();
        if (!data.boolValue)
            letGoOfFile();
    }
    // A picture comes into view by turning visible inside a window or by entering a window while
    // visible. `data` is a union, so `change` has to be checked before one of its members is read.
    const bool seen = change == ItemVisibleHasChanged ? data.boolValue && window()
                                                      : change == ItemSceneChange && data.window && isVisible();
    if (seen && m_undecoded) {
        decode();
        if (m_texture.isNull())
            emit textureChanged();
    }
}

void Picture::letGoOfFile()
{
    // An image from `setTexture` has no source to be read from again, so it is kept. A file that
    // failed is left alone too, or it would count as a picture once more.
    if (m_source.isEmpty() || !m_icon.isEmpty() || m_undecoded || m_texture.isNull())
        return;
    m_texture = QImage();
    m_undecoded = true;
    SharedImages::instance().trim();
}

void Picture::setTexture(const QImage& texture)
{
    m_source.clear();
    m_icon.clear();
    m_undecoded = false;
    m_texture = texture;
    emit textureChanged();
}

void Picture::setType(Type type)
{
    m_type = type;
    emit lookChanged();
}

void Picture::setFit(Fit fit)
{
    m_fit = fit;
    emit lookChanged();
}

void Picture::setSlicing(bool fillCenter, qreal pixelsPerUnitMultiplier)
{
    m_fillCenter = fillCenter;
    m_pixelsPerUnit = pixelsPerUnitMultiplier;
    emit lookChanged();
}

void Picture::setFillAmount(qreal amount)
{
    if (std::exchange(m_fillAmount, amount) != amount)
        emit lookChanged();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before)
{
    Graphic::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGImageNode* newImageNode(QQuickWindow& window)
{
    QSGImageNode* node = window.createImageNode();
    // With no opaque material the node keeps its blending one at full opacity as well.
    node->setOpaqueMaterial(nullptr);
    return node;
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (!isVisible()) {
        delete old;
        return nullptr;
    }
    // Called for its decoding: `shownRect` and the steps after it read `m_texture` directly.
    texture();
    const QRectF rect = shownRect();
    const QSize pixels = (rect.size() * scene().pixelScale()).toSize();
    if (!hasTexture() || pixels.isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : newImageNode(*window());
    const bool asItIs = canShowTextureAsItIs(pixels);
    const QImage image = asItIs ? m_texture : rendered(pixels);
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    // The node frees the texture when it is replaced or when the node goes, so repaints do not
    // pile textures up.
    node->setOwnsTexture(true);
    node->setSourceRect(asItIs ? shownPartOfTexture() : QRectF(image.rect()));
    node->setFiltering(QSGTexture::Linear);
    node->setRect(rect);
    return node;
}

QRectF Picture::shownRect() const
{
    // Sliced and tiled pictures fill the item even under `Contain`. Otherwise a 200x100 image in a
    // 100x100 item is shown at 100x50, 25 from the top; an icon counts as square.
    const bool keepsShape = m_fit == Contain && (m_type == Simple || m_type == Filled);
    if (m_icon.isEmpty() && !keepsShape)
        return boundingRect();
    const QSizeF shape = m_icon.isEmpty() ? QSizeF(m_texture.size()) : QSizeF(1, 1);
    QRectF rect({}, shape.scaled(size(), Qt::KeepAspectRatio));
    rect.moveCenter(boundingRect().center());
    return rect;
}

QRectF Picture::shownPartOfTexture() const
{
    const QRectF whole = m_texture.rect();
    if (m_fit != Cover)
        return whole;
    // The largest part of the image with the item's shape: a square item shows the middle 100x100
    // of a 200x100 image, from x = 50.
    QRectF part({}, size().scaled(whole.size(), Qt::KeepAspectRatio));
    part.moveCenter(whole.center());
    return part;
}

/// Beyond twice the size shown, the renderer's own scaling would drop detail unevenly.
bool Picture::canShowTextureAsItIs(QSize pixels) const
{
    // Shown 100 pixels wide, a part of up to 200 image pixels passes; a wider one is scaled down
    // in `render`.
    return m_icon.isEmpty() && m_type == Simple && m_radius <= 0 && color() == Qt::white &&
           shownPartOfTexture().width() <= 2 * pixels.width();
}

/// Items that show one picture or icon alike share one painting of it.
QImage Picture::rendered(QSize pixels) const
{
    // Twelve digits hold a 32-bit colour exactly; the default six would give close colours the
    // same key.
    const auto number = [](double value) { return QString::number(value, 'g', 12); };
    // Whatever `render` depends on has to show in this key, or a picture could get a painting made
    // for another look. The prefix keeps paintings apart from files, which `decode` stores under
    // their bare path.
    const QString key = QStringList{m_icon.isEmpty() ? QString::number(m_texture.cacheKey()) : m_source,
                                    number(pixels.width()),
                                    number(pixels.height()),
                                    number(color().rgba()),
                                    number(m_type),
                                    number(m_fit),
                                    number(m_radius * scene().pixelScale()),
                                    number(m_flatBottom),
                                    number(m_border),
                                    number(m_fillCenter),
                                    number(m_pixelsPerUnit),
                                    number(m_fillAmount)}
                            .join('|')
                            .prepend("painted|");
    SharedImages& images = SharedImages::instance();
    const QImage known = images.find(key).image;
    return known.isNull() ? images.share(key, {render(pixels), {}}).image : known;
}

/// The software renderer has no shaders, so tint, slices and corners are painted here, once per change.
QImage Picture::render(QSize pixels) const
{
    if (!m_icon.isEmpty())
        return icons::draw(m_icon, pixels.width(), color());

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (m_type == Sliced) {
        paintSliced(painter, image.rect());
    } else if (m_type == Tiled) {
        QBrush tiles(m_texture);
        tiles.setTransform(QTransform::fromScale(pixelsPerTexel(), pixelsPerTexel()));
        painter.fillRect(image.rect(), tiles);
    } else {
        // The clip hides the rest without squeezing the image: at 0.25, a picture 200 pixels wide
        // shows its first 50.
        if (m_type == Filled)
            painter.setClipRect(QRectF(0, 0, pixels.width() * clamp01(m_fillAmount), pixels.height()));
        const QRect part = shownPartOfTexture().toRect();
        const QImage shown = part == m_texture.rect() ? m_texture : m_texture.copy(part);
        painter.drawImage(0, 0, shown.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (m_radius > 0)
        roundCorners(painter, pixels);
    // The painter has to be finished before `multiply` writes to the pixels directly.
    painter.end();
    if (color() != Qt::white)
        multiply(image, color());
    return image;
}

void Picture::paintSliced(QPainter& painter, const QRectF& target) const
{
    // Borders stop at half the target: 20 image pixels at scale 2 want 40, but a target 60 high
    // allows 30, and the middle row vanishes.
    const qreal edge = std::min({m_border * pixelsPerTexel(), target.width() / 2, target.height() / 2});
    // For length 100 and border 20 the bands are 0 to 20, 20 to 80 and 80 to 100.
    const auto band = [](int index, qreal length, qreal border) {
        const std::array<qreal, 4> cuts{0, border, length - border, length};
        return std::pair(cuts[index], cuts[index + 1] - cuts[index]);
    };
    const auto cell = [&](int column, int row, QSizeF size, qreal border) {
        const auto [x, width] = band(column, size.width(), border);
        const auto [y, height] = band(row, size.height(), border);
        return QRectF(x, y, width, height);
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRectF from = cell(column, row, m_texture.size(), m_border);
            // A border of 0 leaves only the centre cell, which is then the whole image. The
            // target's border is rounded so that cells meet on whole pixels without a seam.
            if (!from.isEmpty() && (m_fillCenter || row != 1 || column != 1))
                painter.drawImage(cell(column, row, target.size(), std::round(edge)), m_texture, from);
        }
}

void Picture::roundCorners(QPainter& painter, QSize pixels) const
{
    const qreal radius = std::min(m_radius, std::min(width(), height()) / 2) * scene().pixelScale();
    // For a flat bottom the shape reaches one radius below the image, so its lower curves fall
    // outside and cut nothing.
    const QRectF kept(0, 0, pixels.width(), pixels.height() + (m_flatBottom ? radius : 0));
    QPainterPath outside;
    outside.addRect(kept);
    // The path's default odd-even rule leaves just the corners between the two shapes, and
    // `DestinationOut` erases them with smooth edges.
    outside.addRoundedRect(kept, radius, radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

qreal Picture::pixelsPerTexel() const
{
    // At pixel scale 2 a multiplier of 4 draws each image pixel half a pixel wide. Zero or less
    // counts as 1, which avoids a division by zero.
    return scene().pixelScale() / (m_pixelsPerUnit > 0 ? m_pixelsPerUnit : 1);
}
