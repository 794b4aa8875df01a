#include "checkout/cart/folding_block.h"

#include "engine/time/easing.h"

void FoldingBlock::unfold()
{
    m_isFolding = false;
    if (node()->isActive())
        return;
    node()->show();
    targetSize = isShown() ? 0 : 1;
}

void FoldingBlock::unfoldAfresh()
{
    unfold();
    if (isShown() && targetSize == 1)
        targetSize = 0;
}

void FoldingBlock::fold()
{
    m_isFolding = true;
    if (!isShown())
        foldAtOnce();
}

void FoldingBlock::foldAtOnce()
{
    m_isFolding = false;
    node()->hide();
    emit folded();
}

void FoldingBlock::onFrame(double frameTime)
{
    constexpr double rate = 18;
    targetSize = ease(targetSize, m_isFolding ? 0 : 1, rate * frameTime);
    if (m_isFolding && targetSize == 0)
        foldAtOnce();
}

void FoldingBlock::onHidden()
{
    targetSize = 1;
    if (m_isFolding)
        foldAtOnce();
}
