#pragma once

#include "catalogue/dish/dish_blocks.h"
#include "catalogue/dish/option_groups.h"
#include "foundation/toolkit/pager/swipe_script.h"

/// How the brand lays a dish window out.
class PlateWindowSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    /// 1 left, 2 right, anything else centred.
    SETTING(SettingInt, titlesAlignType, "dishTitleAlignment")
    /// 0 an arrow, 1 a chevron.
    SETTING(SettingInt, backButtonType, "dishBackStyle")
    /// A text's key, or the text itself.
    SETTING(SettingString, compositionTitleString, "compositionTitle")
    SETTING(SettingBools, isHaveMultipleMass, "hasMassSelector")
    SETTING(SettingBools, isMassUnderTitle, "massUnderTitle")
    /// 0 large, anything else compact.
    SETTING(SettingInt, titleType, "dishTitleStyle")

    SCENE_STATE(int, titleAlignment, Qt::AlignLeft)
    SCENE_STATE(QString, backIcon)
    SCENE_STATE(bool, massFollowsTitle)
    SCENE_STATE(bool, hasLargeTitle)
public:
    void ApplySettings() override;
};

/// The scrolled part of a dish window: it fills the blocks from a dish or from one of its sizes.
class DishDetails : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PlateWindowSettings, settings)
    SCENE_REF(ScrollAdvanced, scrollContent)
    SCENE_REF(SwipeScript, swipePictures)
    SCENE_REF(PortionSelector, sizeSelectorScript)
    SCENE_REF(PortionSelector, massSelectorScript)
    SCENE_REF(CompositionScript, compositionScript)
    SCENE_REF(ModifiersBundleManager, modifiersScript)
    SCENE_REF(CaloriesScript, caloriesScript)
    SCENE_REF(AllergenesScript, allergenesScript)
    SCENE_REF(RecomendationsScript, recomendationsScript)
    SCENE_STATE(QString, plateTitle)
    /// Empty while the mass selector stands in for it.
    SCENE_STATE(QString, plateMass)
    /// Hides the window's first frames, in which the blocks find their places.
    SCENE_STATE(bool, loadingBack)
public:
    void showDish(const ResponceGetCatalogPlates& dish);
    void showSize(const ResponceGetCatalogSizes& size, bool isForBonuses);
    /// Covers the content briefly and scrolls to that position; the window must be shown.
    void reveal(double position);
    /// Lets go of the pictures.
    void clear();

signals:
    void sizeChosen(int index);
    void massChosen(int index);

private:
    template <class DishOrSize>
    void describe(const DishOrSize& record, bool isForBonuses);
    Routine uncover(double position);
};
