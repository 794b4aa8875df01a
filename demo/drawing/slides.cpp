/*
 * Paints story slides and their covers. Both take the art from a description in the JSON, lay a
 * backdrop in the art's hue, put the subject on it and add translated lettering last, unless the
 * lettering is "bare". The order matters, because later strokes cover earlier ones.
 */
#include "demo/core/content.h"
#include "demo/drawing/canvas.h"
#include "demo/drawing/pictures.h"

namespace demo {
namespace {

/// Deep enough for white lettering.
void paintBackdrop(Canvas& canvas, int hue, QSizeF size)
{
    canvas.fillGradient(tone(hue - 10, 0.62, 0.3), tone(hue + 12, 0.8, 0.56));
    const QColor veil(255, 255, 255, 16);
    canvas.disc({size.width() * 1.02, size.height() * 0.06}, size.width() * 0.42, veil);
    // The smaller disc lies within the larger, so the veil is doubled towards the middle. The
    // centre is the one drawSlide gives its subject, so the rings surround it there.
    for (const double radius : {0.56, 0.74})
        canvas.disc({size.width() / 2, size.height() * 0.64}, size.width() * radius, veil);
}

} // namespace

QImage drawSlide(const QJsonObject& slide, const QString& lettering)
{
    constexpr int width = 630;
    constexpr int height = 1144;
    constexpr int margin = 44;
    const Art art = Art::fromDescription(slide["art"].toString());
    Canvas canvas(width, height);
    paintBackdrop(canvas, art.hue, {width, height});
    paintSubject(canvas, art, {width / 2.0, height * 0.64}, 210);
    if (lettering != "bare") {
        const auto below = [](double top) { return QRectF(margin, top, width - 2 * margin, height - top); };
        // The title may wrap, so the text starts 20 below the point where the title ended, not at
        // a fixed height.
        const double bottom =
            canvas.text(translate(slide["title"], lettering), below(150), 58, QFont::ExtraBold, Qt::white);
        canvas.text(translate(slide["text"], lettering), below(bottom + 20), 29, QFont::Medium,
                    QColor(255, 255, 255, 225));
    }
    return canvas.finish();
}

QImage drawStoryCover(const QJsonObject& bundle, const QString& lettering)
{
    constexpr int width = 240;
    constexpr int height = 300;
    const Art art = Art::fromDescription(bundle["slides"][0]["art"].toString());
    Canvas canvas(width, height);
    paintBackdrop(canvas, art.hue, {width, height});
    if (lettering == "bare") {
        paintSubject(canvas, art, {width / 2.0, 126}, 82);
    } else {
        // With a name the subject moves down: it spans 126 to 274, just clear of the lettering
        // box, which ends at 120.
        paintSubject(canvas, art, {width / 2.0, 200}, 74);
        canvas.text(translate(bundle["name"], lettering), QRectF(22, 30, width - 40, 90), 29, QFont::Bold, Qt::white);
    }
    return canvas.finish();
}

} // namespace demo
