#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/picture.h"

/// The store of pictures packed into the app, of which there are none: every lookup misses.
class PicturesSerialisator : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(PicturesSerialisator)
public:
    static QString GetPicture(const QString& /*url*/) { return {}; }
};

/// Shows the loader at work: two uncached pictures with placeholders, of which the first fades in.
class TextureExamlpe : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, cube1)
    SCENE_REF(Picture, cube2)
    SCENE_VALUE(QString, imgUrl1)
    SCENE_VALUE(QString, imgUrl2)
    /// Paths of picture files.
    SCENE_VALUE(QString, loadingSpr)
    SCENE_VALUE(QString, errorSpr)
protected:
    void onFirstFrame() override;

private:
    void load(const QString& url, Picture* surface, double fadeTime);
};
