#pragma once

#include "account/stories/stories_strip.h"

/// The stories of the menu: it fills their strips from each new catalogue, and opens the start-up story.
class MenuStories : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(StoriesStrip, hubStrip)
public:
    /// With `needCheckStartuStorie` it is the start-up story, which is shown once.
    Q_INVOKABLE void OpenStorieByID(int id, bool needCheckStartuStorie);

protected:
    void onMade() override;

private:
    bool m_isShowStartupStorie = false;
};
