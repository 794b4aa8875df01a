/*
 * Shows the customer's saved addresses and deletes one once the customer agrees. A row passes its
 * press up to the list, which takes the address off the screen before the request goes out and
 * keeps a copy with its index. The answer then decides: a refusal or a failure puts the copy back,
 * a success drops the stored choice if it pointed there, and a lost answer makes the list read the
 * server's addresses again. Whatever is shown goes through showAddresses, which also ends the
 * loading state.
 */
#include "places/address/saved_addresses.h"

#include "engine/text/localisation.h"
#include "engine/time/worker.h"
#include "foundation/server/common_answers.h"
#include "foundation/server/request.h"
#include "foundation/server/user_service.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"
#include "places/choice/delivery_choice.h"
#include "places/choice/places_data.h"

namespace {

/// A delivery to an address that the server no longer has cannot be ordered.
void forgetIfChosen(int id)
{
    // The user record may be absent, hence the null test. The record and the preferences are
    // checked separately, since either may name the address. The type has to match too, so a
    // pick-up choice stays even if its address id happens to be equal.
    const UserDataResponce* user = Constaints::instance()->GetUserData();
    const bool isInRecord = user && user->lastAddressType == DeliveryChoice::Delivery && user->lastAddressID == id;
    const bool isKept = DeliveryChoice::type() == DeliveryChoice::Delivery && DeliveryChoice::addressId() == id;
    if (isInRecord || isKept)
        DeliveryChoice::forgetType();
}

} // namespace

void AddressTemplate::Init(const userDeliveryResponceArr& address)
{
    m_id = address.id;
    addressText = address.line();
    cityText = address.city;
}

void AddressTemplate::PressSelf()
{
    // The row holds only its id and looks for the list among its parents; without one the press
    // does nothing.
    if (auto* list = node()->componentInParents<AddressesList>())
        list->DeleteAddress(m_id);
}

void AddressesList::Open()
{
    setActive(profileObject, false);
    node()->show();
    // Close takes this entry off the back stack again, so the two calls have to stay paired.
    PressBackManager::OpenWindow(this, [this] { Close(); });
    LoadData();
}

void AddressesList::Close()
{
    setActive(profileObject, true);
    node()->hide();
    PressBackManager::CloseLastWindow(this);
}

void AddressesList::DeleteAddress(int id)
{
    // Nothing is removed or sent before the customer agrees. removeRow runs as an argument of
    // sendDeletion, so the row is gone before the request is built.
    ShowMessage::instance()->Show(
        localised("Comon/DeleteAdressQ", "Вы уверены, что хотите удалить адрес?"),
        localised("Comon/DeleteAdressTitle", "Удаление адреса"), localised("Vantrel/Yes", "Да"),
        localised("Vantrel/No", "Нет"), [this, id] { sendDeletion(id, removeRow(id)); }, {}, true);
}

void AddressesList::LoadData()
{
    rows->clear();
    loading = true;
    // Reset here, so that an earlier empty result does not show while the new list loads.
    isEmpty = false;
    scrollAddresses->SetPosition(0, 0);
    const auto take = [this](const userDeliveryResponce& answer) {
        if (answer.error)
            showRefusal(answer, localised("Vantrel/NoAdressList",
                                          "Не удалось получить список адресов. Пожалуйста попробуйте еще раз"));
        // After a refusal the list is filled with nothing, which also turns loading off.
        showAddresses(answer.error ? json::Entries<userDeliveryResponceArr>() : answer.data);
    };
    server()
        .get(LoadAddressesScript::addressesPath)
        .unlessCustomerChanged()
        .then<userDeliveryResponce>(this, take)
        .unreadableFails()
        .failed([this] { showAddresses({}); });
}

void AddressesList::showAddresses(const json::Entries<userDeliveryResponceArr>& addresses)
{
    loading = false;
    // The exchange stores the new list and hands the old one to letGoOnPool.
    letGoOnPool(std::exchange(m_addresses, addresses));
    isEmpty = addresses.isEmpty();
    rows->fill<AddressTemplate>(addresses, [](AddressTemplate& row, const auto& address) { row.Init(address); });
}

AddressesList::Removed AddressesList::removeRow(int id)
{
    QList<userDeliveryResponceArr> kept = m_addresses.toList();
    const auto found = std::ranges::find(kept, id, &userDeliveryResponceArr::id);
    // An unknown id gives a Removed without an address, which putBack ignores.
    if (found == kept.end())
        return {};
    // The copy and the index are taken before erase, which invalidates the iterator. With ids 4, 7
    // and 9, removing 7 keeps that address with index 1 and leaves 4 and 9.
    const Removed removed{*found, found - kept.begin()};
    kept.erase(found);
    showAddresses(json::Entries(std::move(kept)));
    return removed;
}

void AddressesList::putBack(const Removed& removed)
{
    // A list read since holds what the server holds.
    if (!removed.address ||
        std::ranges::find(m_addresses, removed.address->id, &userDeliveryResponceArr::id) != m_addresses.end())
        return;
    QList<userDeliveryResponceArr> restored = m_addresses.toList();
    // The list may have become shorter since. An address taken from index 2 goes to the end, index
    // 1, if only one address is left.
    restored.insert(std::min(removed.index, restored.size()), *removed.address);
    showAddresses(json::Entries(std::move(restored)));
}

void AddressesList::sendDeletion(int id, const Removed& removed)
{
    server()
        .post("NewApi/User/DeleteUserAddress.php")
        .field("AddressID", id)
        .unlessCustomerChanged()
        .then<DefaultServerResponce>(
            this, [this, id, removed](const DefaultServerResponce& answer) { takeDeletionAnswer(id, removed, answer); })
        .changes(AfterLoss::ReadAgain, [this, id] { readAfterDeletion(id); })
        .unreadableFails()
        // The server keeps the address, so the list shows it again where it stood.
        .failed([this, removed] { putBack(removed); });
}

void AddressesList::takeDeletionAnswer(int id, const Removed& removed, const DefaultServerResponce& answer)
{
    // An answer without success counts as a refusal even when it carries no error; the error only
    // selects the text.
    if (!answer.success) {
        putBack(removed);
        return showRefusal(answer, answer.error ? noAccountText() : localised("Places/DeleteFailed"));
    }
    forgetIfChosen(id);
    LoadAddressesScript::instance()->ReloadDeliveryData();
}

/// After a lost answer the server's list tells whether the address has gone. Every list follows it, and so does the
/// choice of that address.
void AddressesList::readAfterDeletion(int id)
{
    // A null pointer means that the addresses could not be read. The outcome is then unknown, so
    // the stored choice is left as it is.
    LoadAddressesScript::instance()->readAddressesAgain([this, id](const userDeliveryResponce* addresses) {
        if (!addresses)
            return ShowMessage::instance()->Show(
                localised("Places/DeleteUnknown",
                          "Адрес мог удалиться. Откройте список адресов ещё раз, чтобы проверить."),
                localised("Places/DeleteUnconfirmed", "Удаление не подтверждено"));
        if (std::ranges::find(addresses->data, id, &userDeliveryResponceArr::id) != addresses->data.end())
            showError(localised("Places/DeleteFailed"));
        else
            forgetIfChosen(id);
        // A hidden list needs no rows, since Open loads them anew.
        if (isShown())
            showAddresses(addresses->data);
    });
}
