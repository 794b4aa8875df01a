#pragma once

#include <QSizeF>

class Node;
class Picture;

/// Sizes `rect` so that the picture's texture covers `frame` or fits inside it, with a margin that hides the seams.
/// Only a stretched picture needs that: one with a `fit` of its own, as rounded corners require, is left alone.
void fitPicture(const Picture& picture, Node& rect, QSizeF frame, Qt::AspectRatioMode mode);

/// The node's size in device pixels; the canvas's, while the node has none.
QSize shownPixels(const Node* node);
