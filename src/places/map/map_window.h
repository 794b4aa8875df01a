#pragma once

#include "engine/animation/animator.h"
#include "places/map/map_facade.h"
#include "places/map/user_tracker.h"

/// What the two screens on the map share: opening and closing it, and sending off the choice made on it.
class MapWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the map screens")
    SCENE_REF(UserTracker, tracker)
    /// Its trigger "Start" uncovers the map.
    SCENE_REF(Animator, animFadeMap)
    SCENE_STATE(bool, saving)

public:
    /// The opening animation has ended.
    Q_INVOKABLE virtual void CanBeOpenedNow() = 0;
    /// Leaves, and tells the opener what was chosen, if anything.
    Q_INVOKABLE void Close();

protected:
    /// The chosen address or place; the id is 0 when there is none.
    using Callback = std::function<void(int id, const QString& name)>;

    static GoogleMapsManager& maps() { return *GoogleMapsManager::instance(); }

    void show(Callback callback);
    /// Has the hub send the choice that was just stored, then closes with it.
    void sendChoiceAndClose(int id, const QString& name);
    /// Differs for each time that the screen is open, so that a late answer can tell that it has been left.
    int visit() const { return m_visit; }
    void onHidden() override;

private:
    Callback m_callback;
    int m_chosenId = 0;
    QString m_chosenName;
    int m_visit = 0;
};
