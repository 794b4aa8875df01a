#pragma once

#include "catalogue/dish/dish_cart.h"
#include "catalogue/menu/catalogue_records.h"
#include "foundation/toolkit/pictures/picture_widget.h"

/// A dish's name, picture and price with the stepper that changes the cart directly: what cards and search rows share.
class DishCounter : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use PlateScript or PlatePromptScript")
    SCENE_REF(LoadImage, loadImage)
    SCENE_STATE(QString, titleText)
    /// Empty for an entry that cannot be added.
    SCENE_STATE(QString, priceText)
    /// A sub-category or a half-and-half pizza: it only leads on.
    SCENE_STATE(bool, leadsOn)
    SCENE_STATE(int, currentCount)
    SCENE_STATE(int, maxCount)
    /// The count came with the dish and not from a tap, so the stepper takes its look without animation.
    SCENE_STATE(bool, openInstant, true)
    /// The add button looks out of reach.
    SCENE_STATE(bool, isDimmed)
public:
    const PlateRef& plateRef() const { return m_plate; }
    /// The unit price that goes to the cart.
    double targetPrice() const { return portion() ? portion()->price : 0; }

    Q_INVOKABLE void ChangePlateCount(int step);
    Q_INVOKABLE virtual void PressSelf() = 0;
    virtual void RefreshPricesRender();

protected:
    void onMade() override;
    void fill(const PlateRef& plate, int count);
    void showCount(int count);
    /// What is shown and ordered; null for an entry without a price.
    const ResponceGetCatalogValues* portion() const;

    virtual bool canAffordOneMore() const { return true; }
    /// Whether the count is the cart's; otherwise it is what was added here.
    virtual bool countsTheCart() const { return true; }
    virtual void onCountChanged() {}

private:
    void AddToCart(int newCount);
    void RemoveFromCart();
    void ChangeCount(int newCount);
    void keepCount(const PlateRef& plate, int count);
    /// Puts the count of this dish back when a change of it does not happen.
    DishCart::Undone undoer(const PlateRef& plate);

    PlateRef m_plate;
};
