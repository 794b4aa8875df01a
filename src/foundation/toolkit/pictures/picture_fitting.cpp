/*
 * Works out how large a rectangle must be for its texture to cover or fit a frame, and how many
 * device pixels a node fills.
 */
#include "foundation/toolkit/pictures/picture_fitting.h"

#include "engine/scene/scene.h"
#include "engine/widgets/picture.h"

void fitPicture(const Picture& picture, Node& rect, QSizeF frame, Qt::AspectRatioMode mode)
{
    constexpr qreal margin = 5;
    if (picture.texture().isNull() || picture.fit() != Picture::Stretch)
        return;
    // A 200 by 100 texture covering a 50 by 50 frame becomes 100 by 50, then 105 by 55.
    const QSizeF size = QSizeF(picture.texture().size()).scaled(frame, mode);
    rect.setSizeDelta({size.width() + margin, size.height() + margin});
}

QSize shownPixels(const Node* node)
{
    const Node* measured = node && !node->size().isEmpty() ? node : scene().canvas();
    return (measured->size() * scene().pixelScale()).toSize();
}
