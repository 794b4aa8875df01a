#pragma once

#include "catalogue/collections/filtered_catalogue.h"

/// A story's page of dishes. It opens under the viewer, so that it is there when the story ends.
class StorieCatalogScript : public FilteredCatalogue {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LoadImage, storiePreview)
    SCENE_STATE(QString, storieTitle)
    SCENE_STATE(QString, storieDescription)
    /// The page is open a while before it is seen, which gives the viewer time to cover it.
    SCENE_STATE(bool, isRevealed)
    SCENE_STATE(bool, hasPlayButton)
public:
    /// Does nothing for a bundle without slides, or while the page is open.
    void Open(const ResponceGetCatalogStoriesBundles& storiesBundle);
    void AnimateAsOpen() { hasPlayButton = true; }
    void SetThumbnail(const QImage& texture) { storiePreview->Load(texture); }
    Q_INVOKABLE void OnStoriePreviewClick();

signals:
    void playRequested(int bundleId);

protected:
    void disappear() override;

private:
    int m_bundleId = 0;
    Task m_transition;
};
