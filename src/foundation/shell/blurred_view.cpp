#include "foundation/shell/blurred_view.h"

#include <QQuickWindow>

namespace {

constexpr int reduction = 3;
constexpr int radius = 3;
constexpr double renewalPeriod = 0.15;

/// Averages along rows and writes them as columns, so that two calls blur both ways.
QImage blurAndTurn(const QImage& image)
{
    QImage turned(image.height(), image.width(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int red = 0, green = 0, blue = 0;
            for (int near = x - radius; near <= x + radius; ++near) {
                const QRgb pixel = row[std::clamp(near, 0, image.width() - 1)];
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
            }
            constexpr int count = 2 * radius + 1;
            reinterpret_cast<QRgb*>(turned.scanLine(x))[y] = qRgb(red / count, green / count, blue / count);
        }
    }
    return turned;
}

/// Two box blurs each way come close to a Gaussian one.
QImage blurred(QImage image)
{
    image.convertTo(QImage::Format_RGB32);
    for (int pass = 0; pass < 4; ++pass)
        image = blurAndTurn(image);
    return image;
}

} // namespace

void BlurredView::onCreated()
{
    connect(&scene().window(), &QQuickWindow::afterRendering, this, [this] { m_windowChanged = true; });
}

void BlurredView::onHidden()
{
    m_grab.reset();
    m_sharp = {};
    m_windowChanged = true;
    picture->setTexture({});
}

Routine BlurredView::follow()
{
    for (;; co_await waitSeconds(renewalPeriod)) {
        if (!m_windowChanged || m_grab || !scene().window().isVisible())
            continue;
        m_grab = source->grabToImage(source->size().toSize());
        if (m_grab)
            connect(m_grab.data(), &QQuickItemGrabResult::ready, this, &BlurredView::showGrab, Qt::QueuedConnection);
    }
}

void BlurredView::showGrab()
{
    const QImage grabbed = m_grab ? std::exchange(m_grab, {})->image() : QImage();
    // The frame that the grab itself caused is no change, so a screen at rest ends the renewals.
    m_windowChanged = false;
    if (grabbed.isNull() || grabbed == m_sharp)
        return;
    m_sharp = grabbed;
    const QSize small = (source->size() / reduction).toSize().expandedTo({1, 1});
    picture->setTexture(blurred(grabbed.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
