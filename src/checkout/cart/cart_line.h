#pragma once

#include "checkout/cart/folding_block.h"
#include "checkout/cart/gift_lists.h"
#include "engine/widgets/input_field.h"

/// One line of the cart, with its count and comment.
class CartPlateScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The list that it stands in.
    SCENE_REF(RowPool, lines)
    SCENE_REF(FoldingBlock, block)
    SCENE_REF(LoadImage, loadImage)
    SCENE_REF(InputField, inputComment)
    SCENE_REF(PlateGiftCartManager, plateGifts)
    SCENE_STATE(QString, titleText)
    SCENE_STATE(QString, massText)
    SCENE_STATE(QString, priceText)
    SCENE_STATE(QString, modifiersText)
    SCENE_STATE(int, currentCount)
    SCENE_STATE(bool, needToDelete)
    SCENE_STATE(bool, lower_line)
public:
    using Line = std::shared_ptr<CartServerResponcePlate>;

    void Init(const Line& line, bool hide_lower_line);
    const CartServerResponcePlate& line() const { return *plateRef; }

    /// A step down from 1 asks whether to remove the line.
    Q_INVOKABLE void ChangePlateCount(int step);
    Q_INVOKABLE void RemoveFromCart();
    /// The removal is sent once the line has shrunk away.
    void RemoveFromCartNow();
    /// Sends a removal that is under way, before the view is given another line.
    void finishRemoval();
    Q_INVOKABLE void ChangeCommentory();

protected:
    void onMade() override;

private:
    void ChangeCount(int newCount);
    void DestroyPlate();
    void DisablePlate();

    Line plateRef = std::make_shared<CartServerResponcePlate>();
};
