#include "catalogue/dish/halves_window.h"

#include "catalogue/dish/cart_guard.h"
#include "catalogue/dish/option_groups.h"
#include "engine/text/localisation.h"
#include "foundation/shell/back_stack.h"
#include "foundation/text/formats.h"

bool PizzaPartWindow::OpenWindow(PlateRef entry, std::function<void()> closeAction)
{
    const QList<ResponceGetCatalogModifiers> halves = entry->modifierBundles.value(0).modifiers;
    if (halves.isEmpty())
        return false;

    PressBackManager::OpenWindow(
        this, [this] { PressBack(); }, std::move(closeAction));
    plateRef = std::move(entry);
    title = plateRef->name;
    bar->reset(plateRef->maxCount, localised("PlateWindow/AddFor", "Добавить за {0}"), currencySign());
    const auto fill = [&](ScrollingPartsScript& picker, ResponceGetCatalogModifiers* side) {
        picker.Init(halves, [this, halves, side](int index) {
            *side = halves.value(index);
            bar->setUnitPrice(unitPrice());
        });
    };
    fill(*leftScroll, &m_left);
    fill(*rightScroll, &m_right);
    node()->show();
    return true;
}

void PizzaPartWindow::AddToCart()
{
    if (!CartGuard::admitsCustomer())
        return;
    const ChosenOptions halves{plateRef->modifierBundles.value(0).id, {m_left.id, m_right.id}};
    CartGuard::add(this, [this, halves, id = plateRef->id, count = bar->countToAdd.value(),
                          names = QString(m_left.name + '\n' + m_right.name), price = unitPrice()](DishCart& cart) {
        cart.AddToCart(id, count, names, optionIdsText({halves}), {}, price, false);
        bar->showAdded();
    });
}

void PizzaPartWindow::PressBack()
{
    PressBackManager::CloseLastWindow(this);
    node()->hide();
}

void PizzaPartWindow::onHidden()
{
    PressBackManager::ForgetWindow(this);
}
