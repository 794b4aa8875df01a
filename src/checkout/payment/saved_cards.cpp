/*
 * Lists the customer's saved cards and lets them add and delete cards. The server's list is the
 * authority: after an addition, a failed deletion or a lost answer, the list is read again rather
 * than patched. Adding goes from the card form to `sendCard`, then through the bank's page if the
 * server asks for one, and ends in `loadCards`. `publicId` comes with the list and is needed both
 * to make a cryptogram and to send it, so a list has to arrive before a card can be added.
 */
#include "checkout/payment/saved_cards.h"

#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"

void CardsList::Open()
{
    setActive(profileObject, false);
    node()->show();
    PressBackManager::OpenWindow(this, [this] { Close(); });
    loadCards();
}

void CardsList::Close()
{
    setActive(profileObject, true);
    node()->hide();
    PressBackManager::CloseLastWindow(this);
}

void CardsList::AddCard()
{
    // Stays set after the form has given its cryptogram, while the server is asked; `loadCards` or
    // a failure clears it. The exit callback covers a form closed without a card.
    adding = true;
    CardCreationScript::instance()->Open(publicId, std::bind_front(&CardsList::sendCard, this),
                                         [this] { adding = false; });
}

void CardsList::deleteCard(int cardId)
{
    // Its row goes at once; the answer shows what the server holds.
    QList<cardResponce> kept = m_cards;
    // Works on a copy, which `showRows` then stores: from cards 4, 7 and 9, deleting 7 leaves 4
    // and 9 on the screen at once. If the server refuses, reading the list again brings 7 back.
    kept.removeIf([cardId](const cardResponce& card) { return card.id == cardId; });
    showRows(kept);
    server()
        .post("NewApi/Card/cardDelete.php")
        .field("cardId", cardId)
        .then<cardsResponce>(
            this,
            [this](const cardsResponce& answer) {
                // A successful answer carries the remaining cards, so no second request is needed.
                if (!answer.error)
                    return showCards(answer);
                showRefusal(answer, localised("Cards/DeleteFailed", "Не удалось удалить карту. Попробуйте ещё раз."));
                loadCards();
            })
        // The card may still be there: the list says.
        .changes(AfterLoss::ReadAgain, [this] { loadCards(); })
        .failed([this] { loadCards(); })
        .unreadableFails()
        .unlessCustomerChanged();
}

void CardsList::loadCards()
{
    // Ends an addition too, since a successful one finishes by reading the list.
    adding = false;
    loading = true;
    failed = false;
    rows->clear();
    scroll->SetPosition(0, 0);
    server()
        .get("NewApi/Card/cardGet.php")
        .then<cardsResponce>(this,
                             [this](const cardsResponce& answer) {
                                 if (answer.error)
                                     showRefusal(answer, localised("Cards/Failed", "Карты не загрузились"));
                                 showCards(answer);
                             })
        .failed([this] {
            loading = false;
            failed = true;
            // An empty text tells a request that failed from one that the server refused, whose
            // own words `showCards` puts here.
            refusal = QString();
        })
        .unreadableFails()
        .unlessCustomerChanged();
}

void CardsList::showCards(const cardsResponce& answer)
{
    loading = false;
    failed = bool(answer.error);
    refusal = answer.error.text;
    if (answer.error) {
        rows->clear();
        return;
    }
    // Reached only by an accepted answer, so a refusal leaves the last known ID in place.
    publicId = answer.publicId;
    showRows(answer.data);
}

void CardsList::showRows(const QList<cardResponce>& cards)
{
    // Kept in step with the rows, because `deleteCard` works out the next list from it.
    m_cards = cards;
    rows->fill<CardTemplate>(cards, [this](CardTemplate& row, const cardResponce& card) { row.Init(card, this); });
}

void CardsList::sendCard(const QString& cryptogram)
{
    server()
        .post("NewApi/Card/cardAdd.php")
        .field("cryptogram", cryptogram)
        .field("publicId", publicId)
        .then<DefaultServerResponce>(this, std::bind_front(&CardsList::confirmCard, this))
        // The card may have been added: the list says.
        .changes(AfterLoss::ReadAgain, [this] { loadCards(); })
        .failed([this] { adding = false; })
        .unreadableFails()
        .unlessCustomerChanged();
}

void CardsList::confirmCard(const DefaultServerResponce& answer)
{
    if (answer.error) {
        adding = false;
        showRefusal(answer, localised("Cards/AddFailed", "Не удалось добавить карту. Попробуйте ещё раз."));
    } else if (answer.url.isEmpty()) {
        // Without an address the card is added already. With one, the customer first goes through
        // the bank's page, and the way it ended is ignored: the list shows whether the card was
        // added.
        loadCards();
    } else {
        WebViewPayment::instance()->OpenWebView(answer.url, [this](int) { loadCards(); });
    }
}

void CardTemplate::Init(const cardResponce& card, CardsList* list)
{
    mainScript = list;
    m_cardId = card.id;
    text = card.cardType + ' ' + card.cardMask;
    cardType = card.cardType;
}

void CardTemplate::PressSelf()
{
    // The row may hold another card by the time the customer answers.
    const auto remove = [list = mainScript, id = m_cardId] { list->deleteCard(id); };
    ShowMessage::instance()->Show(localised("Cards/DeleteQuestion", "Вы уверены, что хотите удалить карту?"),
                                  localised("Cards/DeleteTitle", "Удаление карты"), localised("Vantrel/Yes", "Да"),
                                  localised("Vantrel/No", "Нет"), remove, {}, true);
}
