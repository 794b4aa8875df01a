#pragma once

#include "foundation/toolkit/scroll/scroll_advanced.h"

/// Shows the customer's referral code with what it earns, and shares it.
class ReferalWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollAdvanced, scroll)
    /// Says that the text went to the clipboard, on a device without a share sheet.
    SCENE_REF(Node, copiedNote)
    SCENE_STATE(bool, loading)
    /// The code could not be had; the window offers to ask again.
    SCENE_STATE(bool, failed)
    /// The code on screen; empty while there is none, so that nothing else is shared.
    SCENE_STATE(QString, referalCode)
    SCENE_STATE(QString, yourBonusText)
    SCENE_STATE(QString, friendBonusText)
public:
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void ShareReferalCode();
    Q_INVOKABLE void LoadData();

protected:
    void onCreated() override;

private:
    int m_load = 0;
};
