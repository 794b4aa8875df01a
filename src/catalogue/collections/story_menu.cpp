/*
 * Shows the dishes of a story bundle while keeping them unseen for the first half second. Opening
 * and closing share one delayed task, so whichever came last decides whether the page ends up
 * revealed or hidden.
 */
#include "catalogue/collections/story_menu.h"

namespace {
constexpr double revealDelay = 0.5;
constexpr double fadeTime = 0.2;
} // namespace

void StorieCatalogScript::Open(const ResponceGetCatalogStoriesBundles& storiesBundle)
{
    if (storiesBundle.stories.isEmpty() || isOpened())
        return;
    m_bundleId = storiesBundle.id;
    storieTitle = storiesBundle.titleTextBundle;
    storieDescription = storiesBundle.textBundle;
    hasPlayButton = false;
    isRevealed = false;
    storiePreview->Load(storiesBundle.lastFrame);
    openWith(storiesBundle.CategoryList());
    // A fade still pending from the last closing would otherwise hide the page that has just
    // opened.
    m_transition.stop();
    m_transition = after(revealDelay, [this] { isRevealed = isOpened(); });
}

void StorieCatalogScript::OnStoriePreviewClick()
{
    hasPlayButton = false;
    emit playRequested(m_bundleId);
}

void StorieCatalogScript::disappear()
{
    isRevealed = false;
    m_transition.stop();
    m_transition = after(fadeTime, [this] {
        // Hidden only after the fade time, so the page stays visible while it fades.
        node()->hide();
        storiePreview->DisableImage();
    });
}
