#pragma once

#include "account/stories/story_viewer.h"
#include "foundation/toolkit/rows/virtual_rows.h"

class StoriesStrip;

/// A story's thumbnail.
class StorieSctipt : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, pictureThumbnail)
    SCENE_STATE(QString, title)
    /// The ring.
    SCENE_STATE(bool, borderObj)
public:
    virtual void Init(const StoryBundle& storieData, StoriesStrip& strip, int index);
    int bundleIndex() const { return m_index; }
    virtual void SetReadState() { borderObj = true; }
    Q_INVOKABLE virtual void PressSelf();

private:
    StoriesStrip* m_strip = nullptr;
    int m_index = 0;
};

/// The thumbnail of advanced stories: it shows the bundle's name, and loses its ring once the bundle was seen.
class AdvancedStorieThumbnail : public StorieSctipt {
    Q_OBJECT
    QML_ELEMENT
public:
    void Init(const StoryBundle& storieData, StoriesStrip& strip, int index) override;
    void SetReadState() override { borderObj = false; }
};

/// A row of thumbnails, made as they come near the screen. Each strip has its own bundles, and hands them to the
/// viewer when it opens one.
class StoriesStrip : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(VirtualRows, thumbnails)
    /// Whether the viewer goes on to the neighbouring bundles.
    SCENE_VALUE(bool, hasHorizontalSwipe, true)
public:
    /// A bundle without slides gets no thumbnail.
    void setBundles(const QList<StoryBundle>& bundles);
    const QList<StoryBundle>& bundles() const { return m_bundles; }
    void open(int index);
    void SetReadStoryState(int index);

signals:
    void opened(const ResponceGetCatalogStoriesBundles& bundle);
    void closed(const ResponceGetCatalogStoriesBundles& bundle);
    /// The first picture or video frame of the bundle that was opened.
    void firstPictureShown(const QImage& picture);

private:
    QList<StoryBundle> m_bundles;
    /// The bundles read since they came, which a thumbnail that is filled again must show.
    QSet<int> m_read;
    /// Lives in the viewer's listener, and so tells whether the viewer is still filled from here.
    std::weak_ptr<void> m_fillsViewer;
};
