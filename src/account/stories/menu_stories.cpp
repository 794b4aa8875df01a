/*
 * Feeds the story strips from each catalogue and opens stories by id. A start-up story asked for
 * before the first catalogue waits in m_awaitedStartupStorie, and the catalogue handler then opens
 * it through the same OpenStorieByID.
 */
#include "account/stories/menu_stories.h"

#include "catalogue/hub/menu_hub.h"
#include "foundation/settings/business_kind.h"

void MenuStories::OpenStorieByID(int id, bool needCheckStartuStorie)
{
    if (needCheckStartuStorie && !m_hasMenu) {
        m_awaitedStartupStorie = id;
        return;
    }
    const QList<StoryBundle>& bundles = hubStrip->bundles();
    const auto found = std::ranges::find(bundles, id, &StoryBundle::id);
    // An unknown id returns before the start-up story is marked as shown, so a later request can
    // still open it.
    if (found == bundles.end() || (needCheckStartuStorie && m_isShowStartupStorie))
        return;
    m_isShowStartupStorie = m_isShowStartupStorie || needCheckStartuStorie;
    hubStrip->open(int(found - bundles.begin()));
}

void MenuStories::onMade()
{
    const MainMenuScript* hub = MainMenuScript::instance();
    connect(hub, &MainMenuScript::catalogueApplied, this, [this, hub] {
        const QList<StoryBundle>& bundles = hub->catalogue().dataCatalog().storiesBundles;
        hubStrip->setBundles(bundles);
        if (ModGetValue::GetHasAdvancedStories()) {
            favouritesStrip->setBundles(bundles);
            leadToPage(hubStrip);
            leadToPage(favouritesStrip);
        }
        // On a first start the user record comes before any menu that could hold the start-up story.
        m_hasMenu = true;
        // m_hasMenu must be true by now, or the call would only put the id back to wait. exchange
        // empties the wait, so later catalogues do not ask for the story again.
        if (const std::optional<int> id = std::exchange(m_awaitedStartupStorie, std::nullopt))
            OpenStorieByID(*id, true);
    });
}

/// An advanced story leads to its own page of dishes, not to the next story.
void MenuStories::leadToPage(StoriesStrip* strip)
{
    strip->hasHorizontalSwipe = false;
    // This runs again with each catalogue; without unique connections, after three catalogues one
    // opened story would call Open three times.
    connect(strip, &StoriesStrip::opened, storieCatalog, &StorieCatalogScript::Open, Qt::UniqueConnection);
    connect(strip, &StoriesStrip::closed, storieCatalog, &StorieCatalogScript::AnimateAsOpen, Qt::UniqueConnection);
    connect(strip, &StoriesStrip::firstPictureShown, storieCatalog, &StorieCatalogScript::SetThumbnail,
            Qt::UniqueConnection);
}
