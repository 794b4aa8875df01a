#pragma once

#include "foundation/toolkit/rows/radio_look.h"

/// The brand's look of a radio row.
class AddressDeliverySettings : public RadioSettings {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingGraphicColor, titleTextColor, "text")
    SETTING(SettingGraphicColor, backgroundColor, "surface")
    SETTING(SettingGraphicColor, editBackgroundColor, "field")
    SETTING(SettingTextFont, titleText, "rowFont")
    SETTING(SettingImage, editImage, "editIcon")
};

/// The delivery sheet as its rows see it.
class AddressSelector {
public:
    virtual ~AddressSelector() = default;
    virtual void SelectAddress(int id, int siblingIndex) = 0;
};

/// A row of a single-choice list. It reports a press; its owner marks and unmarks the rows.
class ElementScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, nameText)
    SCENE_REF(RadioLook, mark)
public:
    using Callback = std::function<void(int id, int siblingIndex)>;

    int id = 0;

    /// The sheet must outlive the row. It hears of presses unless the row has a callback.
    void Init(int rowId, const QString& title, AddressSelector* sheet);
    void Init(int rowId, const QString& title, Callback onPress, bool activeState);
    void SetSelectedState(bool isSelected) { mark->SetSelectedState(isSelected); }
    bool isSelected() const { return mark->isSelected(); }
    Q_INVOKABLE void PressSelf();

private:
    AddressSelector* mainScript = nullptr;
    Callback callback;
};
