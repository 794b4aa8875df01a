#pragma once

#include "catalogue/list/dish_list.h"

/// Lists the dishes that bonus points can buy, and counts the points that are left.
class BonusPlatesScript : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(BonusPlatesScript)
    SCENE_REF(DishList, list)
    /// Hidden while this window is open over it.
    SCENE_REF(Node, cartWindow)
    SETTING(SettingColor, bonusCartTopLableColor, "bonusCartTopLableColor")
    SCENE_STATE(QString, bonusesText)
    SCENE_STATE(bool, scrollUpActive)
public:
    void Open(const QList<PlateRef>& bonusPlates, double totalBonuses);
    /// Takes the brand's form of list and makes its first card ahead of the opening.
    void Prepare();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void ScrollUpClick() { m_isScrollingUp = true; }

protected:
    void onCreated() override;
    void onFrame(double frameTime) override;
    void onHidden() override;

private:
    double pointsLeft() const;
    void RecalculatePrice();

    /// The window's own copies, whose `countInCart` is what has been added since it opened.
    ReadyPlatesDatabase m_bonusPlates;
    double m_totalBonuses = 0;
    bool m_coversCart = false;
    bool m_isScrollingUp = false;
};
