#pragma once

#include "account/stories/stories_strip.h"

/// What a brand with a home screen shows over the menu: its stories, and the ways to delivery, pick-up and booking.
class HomeWindowScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(HomeWindowScript)
    SCENE_REF(StoriesStrip, stories)
public:
    Q_INVOKABLE void OpenDelivery();
    Q_INVOKABLE void OpenSelfPickup();
    Q_INVOKABLE void OpenBooking();

protected:
    void onFirstFrame() override;

private:
    void loadStories();
    void LoadFromJson(const QString& text);
    static void takeUserRecord(bool hasArrived);
    void openMenu(int deliveryType);

    QString m_lastJson;
};
