#pragma once

#include "account/stories/stories_strip.h"
#include "catalogue/collections/story_menu.h"

/// The stories of the menu: it fills their strips from each new catalogue, opens the start-up story, and leads
/// advanced stories to their page of dishes.
class MenuStories : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(StoriesStrip, hubStrip)
    SCENE_REF(StoriesStrip, favouritesStrip)
    SCENE_REF(StorieCatalogScript, storieCatalog)
public:
    /// With `needCheckStartuStorie` it is the start-up story, which is shown once. Asked for before the first menu of
    /// the run, it waits for that menu.
    Q_INVOKABLE void OpenStorieByID(int id, bool needCheckStartuStorie);

protected:
    void onMade() override;

private:
    void leadToPage(StoriesStrip* strip);

    bool m_isShowStartupStorie = false;
    bool m_hasMenu = false;
    std::optional<int> m_awaitedStartupStorie;
};
