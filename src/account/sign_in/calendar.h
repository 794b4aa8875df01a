#pragma once

#include "engine/scene/component.h"
#include "platform/system/date_chooser.h"

/// A small calendar in a pop-up that stands in for a phone's date picker. It offers no day after today.
class Calendar : public Component, public DateChooser {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, year)
    SCENE_STATE(QString, month)
    SCENE_STATE(QStringList, weekdays)
    /// Six weeks from a Monday; a cell that offers no day is 0.
    SCENE_STATE(QVariantList, days)
    SCENE_STATE(int, chosenDay)
public:
    void choose(QDate current, QObject* owner, std::function<void(QDate)> chosen) override;

    Q_INVOKABLE void turn(int months);
    Q_INVOKABLE void pick(int day);
    Q_INVOKABLE void close();

private:
    QDate m_current;
    QDate m_firstOfMonth;
    QPointer<QObject> m_owner;
    std::function<void(QDate)> m_chosen;
};
