#pragma once

#include "engine/animation/animator.h"

/// The count stepper and the button with the total, at the foot of a dish window.
class AddToCartBar : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Animator, addToCartAnimator)
    SCENE_STATE(int, countToAdd, 1)
    SCENE_STATE(int, maxCount, 1)
    SCENE_STATE(QString, buttonText)
    SCENE_STATE(bool, canAdd)
public:
    /// Starts at one piece. The button reads `wording` with the total and `sign` in place of its {0}.
    void reset(int most, const QString& wording, const QString& sign);
    /// Without a price there is nothing to add.
    void setUnitPrice(std::optional<double> price);
    Q_INVOKABLE void ChangeCount(int count);
    void showAdded() { addToCartAnimator->SetTrigger("AddToCart"); }

private:
    void refresh();

    QString m_wording;
    QString m_sign;
    std::optional<double> m_unitPrice;
};
