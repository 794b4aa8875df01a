/*
 * Fills a radio row and hands its press to the callback or, without one, to the sheet.
 */
#include "foundation/toolkit/rows/element_script.h"

void ElementScript::Init(int rowId, const QString& title, AddressSelector* sheet)
{
    mainScript = sheet;
    // Hands the row its own callback again, so one set earlier stays and still goes before the
    // sheet.
    Init(rowId, title, callback, false);
}

void ElementScript::Init(int rowId, const QString& title, Callback onPress, bool activeState)
{
    callback = std::move(onPress);
    id = rowId;
    nameText->setText(title);
    SetSelectedState(activeState);
}

void ElementScript::PressSelf()
{
    // A copy, since the owner may answer by filling the rows again.
    if (const Callback onPress = callback)
        onPress(id, node()->siblingIndex());
    else if (mainScript)
        mainScript->SelectAddress(id, node()->siblingIndex());
}
