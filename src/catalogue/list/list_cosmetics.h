#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/graphic.h"

/// Lets the category strip scroll with its list until it reaches the top, and sticks it there on a background.
class CosmeticCategories : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, categoriesScrollRect)
    /// The strip's place in the list, and its stuck place.
    SCENE_REF(Node, categoryContentAnchor)
    SCENE_REF(Node, categoryAnchor)
    /// The distance over which the background fades in.
    SCENE_VALUE(double, maxRatio, 10)
    SCENE_STATE(double, backgroundAlpha)
signals:
    /// Raised in every frame with how far the strip's place in the list is above its stuck place.
    void ExtentionsAction(double pastAnchor);

protected:
    void onFrame(double frameTime) override;
};

/// Hands a page's back button over from its header to the stuck strip.
class StoriesCosmeticCategories : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(CosmeticCategories, strip)
    SCENE_REF(Node, backButtonTopPanel)
    SCENE_REF(Node, backButtonCategoriesPanel)
protected:
    void onMade() override;

private:
    void ExtentionsAction(double pastAnchor);
};

/// Scales a header with its list's position, and hides the header's background once the list has moved far enough.
class CosmeticUpperPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, upperPanel)
    SCENE_REF(Node, content)
    SCENE_REF(Node, backgroundPanel)
    SCENE_VALUE(double, disactivateTreshold, 120)
    SCENE_VALUE(double, scaledownHeight, 100)
    /// The scale when the list is pulled fully down; moving the list up changes it the other way.
    SCENE_VALUE(double, minSize, 0.8)
protected:
    void onFrame(double frameTime) override;
};
