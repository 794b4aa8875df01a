/*
 * Rebuilds the image nodes for each list of patches but carries over the textures of pictures that
 * the last list already showed, so a pan moves quads without uploading their pixels again.
 */
#include "platform/map/picture_nodes.h"

#include "engine/widgets/picture.h"

#include <QQuickWindow>
#include <QSGImageNode>

bool PicturePatch::operator==(const PicturePatch& other) const
{
    return picture.cacheKey() == other.picture.cacheKey() && source == other.source && target == other.target;
}

QSGNode* PictureNodes::update(QSGNode* oldNode, QQuickWindow& window, const QList<PicturePatch>& patches)
{
    auto* nodes = oldNode ? static_cast<PictureNodes*>(oldNode) : new PictureNodes;
    nodes->show(window, patches);
    return nodes;
}

void PictureNodes::show(QQuickWindow& window, const QList<PicturePatch>& patches)
{
    // A node's destructor takes it out of its parent, so firstChild() moves on each time.
    while (QSGNode* child = firstChild())
        delete child;

    // Whatever the new list does not pick up is freed with `previous`, after the nodes that used
    // it.
    auto previous = std::exchange(m_textures, {});
    for (const PicturePatch& patch : patches) {
        auto& texture = m_textures[patch.picture.cacheKey()];
        if (!texture)
            texture = previous[patch.picture.cacheKey()];
        if (!texture)
            texture.reset(window.createTextureFromImage(patch.picture));

        QSGImageNode* node = newImageNode(window);
        node->setTexture(texture.get());
        node->setSourceRect(patch.source);
        node->setRect(patch.target);
        node->setFiltering(QSGTexture::Linear);
        appendChildNode(node);
    }
}
