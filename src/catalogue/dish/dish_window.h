#pragma once

#include "catalogue/dish/add_to_cart_bar.h"
#include "catalogue/dish/dish_details.h"

/// One dish of the window's stack, with how far the dish below it was scrolled.
struct PlatesHierarhy {
    PlateRef plateRef;
    double prevPos = 0;
};

/// Shows one dish in full and puts it into the cart. A dish opened from its recommendations is stacked on it.
class PlateWindowScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(DishDetails, details)
    SCENE_REF(AddToCartBar, bar)
    SCENE_REF(Animator, favoriteAnimator)
    SCENE_STATE(bool, isFavorite)
    /// Another dish lies below the one shown.
    SCENE_STATE(bool, isStacked)
public:
    using Action = std::function<void()>;

    /// The first dish's `closeAction` runs when the window closes; that of a stacked dish is not used.
    virtual void OpenWindow(PlateRef dish, Action closeAction, double prevPos = 0, bool isAddToList = true);
    Q_INVOKABLE void PressBack();
    Q_INVOKABLE void AddToCart();
    Q_INVOKABLE void ChangeFavoriteState();

protected:
    void onMade() override;
    void onHidden() override;

    virtual void ApplyClosePlateAction(Action closeAction);
    virtual void CloseCurrentWindow();
    virtual void DeactivateAndClear();

    /// Oldest first; the last is the dish shown.
    QList<PlatesHierarhy> platesHierarhy;

private:
    /// What the customer has chosen on the dish shown.
    struct Choices {
        int dishID = 0;
        /// -1 for a dish without sizes.
        int size = -1;
        int mass = 0;
        QList<ChosenOptions> options;
        int count = 1;
    };
    Choices choices() const;
    /// Chooses the same again, when the same dish is shown.
    void choose(const Choices& chosen);
    /// A guest is sent to sign in, and finds the dish again afterwards with what was chosen on it.
    bool admitsCustomer();
    void OpenPrevious();
    void ChangeMass(int targetID);
    void ChangeSize(int targetID);
    void SetModifiersPrice(double sum);

    PlateRef plateRef;
    /// The dish's own id, or that of the chosen size.
    int plateID = 0;
    int currentMass = 0;
    double price = 0;
    double modifiersPrice = 0;
};
