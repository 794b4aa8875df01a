#pragma once

#include "catalogue/dish/dish_counter.h"
#include "catalogue/menu/list_interfaces.h"
#include "foundation/settings/setting.h"

/// What the brand decides about dish cards.
class PlateTemplateSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    /// 0 words, 1 icons.
    SETTING(SettingInt, tagsType, "dishTagStyle")
    SETTING(SettingBools, haveSaleTag, "hasDiscountTag")
};

/// The card of a dish or a sub-category in any list; it is filled again for each entry that it shows.
class PlateScript : public DishCounter {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PlateTemplateSettings, settings)
    SCENE_STATE(int, tagsType)
    SCENE_STATE(QString, massText)
    /// The old price and the discount tag; empty when they are not shown.
    SCENE_STATE(QString, salePriceText)
    SCENE_STATE(QString, saleText)
    SCENE_STATE(bool, isHit)
    SCENE_STATE(bool, isNew)
    SCENE_STATE(bool, isSpicy)
    SCENE_STATE(bool, isSeason)
    SCENE_STATE(bool, isFavorite)
    /// A tap on the card's body opens something.
    SCENE_STATE(bool, canPress)
public:
    /// Fills and shows the card. `mainScript` must outlive it.
    void Init(const PlateRef& plate, IPlateSelectable* mainScript);
    /// The form for dishes bought with points: priced in points, starting at `count`, and opening nothing.
    void Init(const PlateRef& plate, std::function<void()> changeCountCallback, double totalBonuses, int count = 0);
    /// Takes the count and the favourite mark from the record again.
    void Reinit();
    void UpdateTotalBonuses(double totalBonuses);
    /// Lets go of the picture and hides the card.
    void DisablePlate();

    void PressSelf() override;
    void RefreshPricesRender() override;

protected:
    bool canAffordOneMore() const override;
    bool countsTheCart() const override { return !m_totalBonuses; }
    void onCountChanged() override;
    void onMade() override;

private:
    void fillCard(const PlateRef& plate, int count);

    IPlateSelectable* m_mainScript = nullptr;
    std::function<void()> m_changeCountCallback;
    /// The points left; only the bonus form has them.
    std::optional<double> m_totalBonuses;
};
