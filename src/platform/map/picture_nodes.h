#pragma once

#include <QImage>
#include <QSGNode>

#include <map>
#include <memory>

class QQuickWindow;
class QSGTexture;

/// A part of a picture and where it is drawn.
struct PicturePatch {
    QImage picture;
    QRectF source;
    QRectF target;

    bool operator==(const PicturePatch& other) const;
};

/// A scene-graph branch that draws patches in order, under any renderer, uploading each picture once.
/// Below a plain node, the software renderer would forget the item's place and clip for children added later.
class PictureNodes : public QSGTransformNode {
public:
    /// The body of an item's `updatePaintNode`.
    static QSGNode* update(QSGNode* oldNode, QQuickWindow& window, const QList<PicturePatch>& patches);

private:
    void show(QQuickWindow& window, const QList<PicturePatch>& patches);

    std::map<qint64, std::shared_ptr<QSGTexture>> m_textures; ///< By the picture's cache key.
};
