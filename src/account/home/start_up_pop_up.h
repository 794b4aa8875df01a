#pragma once

#include "engine/scene/component.h"

struct StartupMessage;

/// Asks the server once per run for an update request or an announcement, and shows it. A forced one never closes.
class StartupPopUpScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, popUpObject)
    SCENE_VALUE(QString, version)
    SCENE_STATE(QString, titleText)
    SCENE_STATE(QString, bodyText)
    SCENE_STATE(QString, buttonPositiveText)
    SCENE_STATE(QString, buttonNegativeText)
public:
    Q_INVOKABLE void PressPositiveButton();
    Q_INVOKABLE void ClosePopUp();

protected:
    void onFirstFrame() override;

private:
    void decide(const StartupMessage& data);
    void Show(const QString& message, const QString& title, bool canClose);

    std::optional<QString> m_storeLink;
    bool m_isCanClose = true;
};
