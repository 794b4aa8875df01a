#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/picture.h"

class Imvoro;

/// Shows one server picture, with a loading view before it and a default view when there is none.
class LoadImage : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// For a binding: setting it loads that address.
    Q_PROPERTY(QString url READ urlTarget WRITE setUrl)
    SCENE_REF(Node, parentRect)
    SCENE_REF(Node, rawRect)
    SCENE_REF(Node, loadingBar)
    SCENE_REF(Node, defaultObject)
    SCENE_REF(Picture, targetRaw)
    /// Over the widget's whole life.
    SCENE_VALUE(int, MaxOnErrorReloadCount, 5)
    SCENE_VALUE(bool, isFitToParent, true)
    /// Fits inside the parent instead of covering it.
    SCENE_VALUE(bool, isRevertedFit)
public:
    /// Gets the picture shown, or a null image after a failure.
    std::function<void(const QImage&)> OnLoadTexture;

    /// With `isReload` the picture is downloaded afresh. One that was shown lately appears before this returns.
    Q_INVOKABLE void Load(const QString& url, bool isReload = false);
    void Load(const QImage& texture);
    /// Lets go of the picture, and of one that is still loading.
    Q_INVOKABLE void DisableImage();
    void FitToParent();
    void FitToParentRepeat(int countFrames);

    QString urlTarget() const { return m_urlTarget; }
    void setUrl(const QString& url);

signals:
    /// A picture came that had to be waited for.
    void arrived();

protected:
    void onMade() override;
    /// A hidden widget lets go of its picture, so that the card holds no copy while it is off the screen.
    void onHidden() override;
    void onShown() override;

private:
    bool showRemembered();
    void startLoader(bool isReload);
    void abortLoader();
    void showOnly(const Node* view);
    void tellOwner(const QImage& texture);
    void sharpenSoon();
    Routine FitRepeat(int countFrames);

    QPointer<Imvoro> m_request;
    QString m_urlTarget;
    int m_reloadCount = 0;
    bool m_isWired = false;
    bool m_isReduced = false;
    /// The picture came through `Load(texture)`, and cannot be fetched again.
    bool m_isGiven = false;
    bool m_wasLetGo = false;
    Task m_fitRoutine;
    Task m_sharpening;
};
