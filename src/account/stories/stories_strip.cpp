/*
 * Turns story bundles into a row of thumbnails and fills the shared viewer with them when one is
 * pressed. A thumbnail knows its bundle by the index in m_bundles, and the viewer opens bundles
 * and reports them read by that same index.
 */
#include "account/stories/stories_strip.h"

void StorieSctipt::Init(const StoryBundle& storieData, StoriesStrip& strip, int index)
{
    m_strip = &strip;
    m_index = index;
    borderObj = true;
    pictureThumbnail = storieData.pictureThumbnail;
}

void StorieSctipt::PressSelf()
{
    m_strip->open(m_index);
}

void AdvancedStorieThumbnail::Init(const StoryBundle& storieData, StoriesStrip& strip, int index)
{
    StorieSctipt::Init(storieData, strip, index);
    borderObj = !storieData.isSeen;
    title = storieData.namePreview.trimmed();
}

void StoriesStrip::setBundles(const QList<StoryBundle>& bundles)
{
    m_bundles = bundles;
    // Read marks are indices into the old list and would land on other bundles of the new one.
    m_read.clear();
    QList<int> withSlides;
    for (int index = 0; index < bundles.size(); ++index)
        if (!bundles[index].stories.isEmpty())
            withSlides.append(index);
    // With 3, 0 and 2 slides withSlides is {0, 2}, so the second thumbnail stands for bundle 2.
    thumbnails->fill<StorieSctipt>(withSlides, [this](StorieSctipt& thumbnail, int index) {
        thumbnail.Init(m_bundles[index], *this, index);
        if (m_read.contains(index))
            thumbnail.SetReadState();
    });
    // Another strip's listener ends the claim, and new bundles here then leave the viewer alone.
    if (!m_fillsViewer.expired())
        StorieWindowManager::instance()->InitStories(m_bundles, true);
}

void StoriesStrip::open(int index)
{
    StorieWindowManager& viewer = *StorieWindowManager::instance();
    // Closed before the listener is replaced, so that the strip which opened the last bundle hears
    // of its end.
    viewer.Close();
    const auto claim = std::make_shared<bool>();
    m_fillsViewer = claim;
    viewer.setListener({.opened = [this, claim](const StoryBundle& bundle) { emit opened(bundle); },
                        .closed = [this](const StoryBundle& bundle) { emit closed(bundle); },
                        .firstPicture = [this](const QImage& picture) { emit firstPictureShown(picture); },
                        .read = [this](int read) { SetReadStoryState(read); }});
    viewer.SetHorizontalSwipe(hasHorizontalSwipe);
    viewer.InitStories(m_bundles, true);
    viewer.OpenStorie(index);
}

void StoriesStrip::SetReadStoryState(int index)
{
    m_read.insert(index);
    for (StorieSctipt* thumbnail : thumbnails->rows<StorieSctipt>())
        if (thumbnail->bundleIndex() == index)
            thumbnail->SetReadState();
}
