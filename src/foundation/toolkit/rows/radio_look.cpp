/*
 * Keeps a radio mark's chosen state and paints ring and dot from the settings when it changes.
 */
#include "foundation/toolkit/rows/radio_look.h"

void RadioLook::SetSelectedState(bool isSelected)
{
    // Setting the same state again neither paints nor signals.
    if (std::exchange(m_selected, isSelected) == isSelected)
        return;
    // Before `onCreated` the state is only stored, and the first paint there shows it.
    if (m_canPaint)
        paint();
    emit selectedChanged();
}

void RadioLook::onCreated()
{
    m_canPaint = true;
    paint();
}

void RadioLook::paint()
{
    const QColor color = (m_selected ? settings->selectedColor : settings->unselectedColor).targetColor;
    selectorBorder->setSource(
        (m_selected ? settings->selectedTextureBorder : settings->unselectedTextureBorder).targetTexture);
    selectorBorder->setColor(color);
    selectorCircle->setSource(settings->selectedTexture.targetTexture);
    selectorCircle->setColor(color);
    selectorCircle->setActive(m_selected);
}
