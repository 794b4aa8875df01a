#pragma once

#include "catalogue/menu/list_interfaces.h"
#include "engine/widgets/label.h"
#include "foundation/settings/setting.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "foundation/toolkit/scroll/scroll_advanced.h"

/// One button of the category strip.
class CategoryScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, titleText)
    /// From 0, shrunk, to 1, expanded.
    SCENE_STATE(double, expansion)
public:
    void Init(int position, const QString& title, ICategorySelectable* mainScript);
    Q_INVOKABLE void PressSelf();

private:
    ICategorySelectable* m_mainScript = nullptr;
    int m_position = 0;
};

/// Expands and shrinks the strip's buttons. The state belongs to the position, so it outlasts a new set of buttons.
class CategoriesAnimator : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    enum State { Shrinked, Expanded };

    /// Indexes count from 1.
    void RegisterCategoryView(int categoryIndex, CategoryScript* categoryView);
    /// A button that is still moving finishes that move first, and then goes on to the state asked for last.
    void AnimateByIndex(int categoryIndex, State targetState);

protected:
    void onFrame(double frameTime) override;

private:
    struct AnimationData {
        void play() const;
        void start(State state);

        double progress = 1;
        double elapsed = 0;
        bool isEnded = true;
        State targetState = Shrinked;
        /// What the last request asked for. A fling selects faster than a button moves.
        State wantedState = Shrinked;
        QPointer<CategoryScript> animationObject;
    };

    QHash<int, AnimationData> m_animatorsData;
};

/// The row of category buttons: it marks one of them, slides the selection under it and keeps it in view.
class CategoryStrip : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowPool, buttons)
    SCENE_REF(ScrollAdvanced, scrollCategories)
    SCENE_REF(Node, categorySlider)
    SCENE_REF(CategoriesAnimator, animator)
    SCENE_VALUE(double, categorySpeed, 10)
    SETTING(SettingColor, selectedColor, "accentContrast")
    SETTING(SettingColor, unselectedColor, "textSecondary")
public:
    /// The selection stays, as far as there are categories, and comes into view without a glide.
    void SetCategories(const QStringList& titles, ICategorySelectable* mainScript);
    /// With `needLerp` the strip glides to have that button in its middle.
    void SetCategory(int value, bool needLerp);
    int prevCategory() const { return m_selected; }

protected:
    void onCreated() override;
    void onFrame(double frameTime) override;

private:
    double centredOn(const Node& button) const;

    QList<CategoryScript*> m_buttons;
    int m_selected = 0;
    bool m_isCanLerpCategories = false;
    /// New buttons take a moment to get their widths; until then everything jumps to its place.
    int m_settlingFrames = 0;
};
