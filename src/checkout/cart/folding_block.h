#pragma once

#include "engine/scene/component.h"

/// Lets a block grow into its column and shrink out of it. Out of sight it does either at once.
class FoldingBlock : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The share of its full height that the block has now.
    SCENE_STATE(double, targetSize, 1)
public:
    /// A block that is already there is left alone.
    void unfold();
    /// Grows from nothing again, unless it is still growing.
    void unfoldAfresh();
    void fold();
    void foldAtOnce();
    bool isFolding() const { return m_isFolding; }

signals:
    /// It has shrunk away and is hidden.
    void folded();

protected:
    void onFrame(double frameTime) override;
    void onHidden() override;

private:
    bool m_isFolding = false;
};
