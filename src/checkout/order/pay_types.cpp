/*
 * Decides when a cart must be paid online and runs the sheet where the customer picks a payment
 * type. A choice travels as the row's position in the list given to `Open`, so whoever receives
 * `chosen` must look the type up in that same list.
 */
#include "checkout/order/pay_types.h"

#include "checkout/history/order_texts.h"
#include "engine/text/localisation.h"
#include "foundation/text/formats.h"
#include "foundation/toolkit/rows/element_script.h"

std::optional<QString> onlineOnlyReason(const CartServerResponce& cart)
{
    if (cart.isOnlyForOnlinePayment)
        return localised("CreateOrder/PayTypeInfo", "* Для вашего адреса оплата только онлайн");
    // Zero means that there is no limit. The limit itself may still be paid either way: with 3000,
    // a total of 3000 gives no reason and 3001 does.
    if (cart.onlyPayOnlineWhen != 0 && cart.totalPrice > cart.onlyPayOnlineWhen)
        return formatted(localised("CreateOrder/PayOverSum", "* На заказ свыше {0} оплата только онлайн"),
                         {moneyText(cart.onlyPayOnlineWhen)});
    return std::nullopt;
}

void SelectPayTypeScript::Open(const QList<CartServerResponcePaymentType>& types, int currentType)
{
    const auto choose = [this](int, int position) { SelectPayType(position); };
    payTypeContent->fill<ElementScript>(types, [&](ElementScript& row, const CartServerResponcePaymentType& type) {
        row.Init(type.paymentType, payTypeTitle(type.paymentType), choose, type.paymentType == currentType);
    });
    sheet->Open();
}

void SelectPayTypeScript::SelectPayType(int siblingID)
{
    int position = 0;
    for (ElementScript* row : payTypeContent->rows<ElementScript>())
        row->SetSelectedState(position++ == siblingID);
    emit chosen(siblingID);
    sheet->Close();
}
