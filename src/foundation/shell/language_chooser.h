#pragma once

#include "engine/scene/component.h"

/// One language's row.
class LanguagePlateView : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// As the localisation table names it.
    SCENE_VALUE(QString, _language)
    SCENE_STATE(bool, checked)
public:
    const QString& Language() const { return _language; }
    void SetChecked(bool value) { checked = value; }
};

/// Lets the customer pick the app's language, in a pop-up or as a step of a first-run sequence.
class LanguageChooseScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(Node, popUpObject)
    /// What the window form shows next.
    SCENE_OPTIONAL_REF(Node, nextObject)
    SCENE_LIST(LanguagePlateView, _languages)
public:
    /// With `changeOnSelect` a tap applies its language at once; otherwise it only moves the mark.
    Q_INVOKABLE void OpenAsPopup(bool changeOnSelect);
    Q_INVOKABLE void OpenAsWindow(bool changeOnSelect);
    Q_INVOKABLE void OnLanguageClick(int index);
    Q_INVOKABLE void OnConfirmClick();
    Q_INVOKABLE void OnNextClick();
    Q_INVOKABLE void Cancel();

private:
    void mark(int index);
    void applySelected();

    int m_selected = 0;
    bool m_changeOnSelect = false;
};
