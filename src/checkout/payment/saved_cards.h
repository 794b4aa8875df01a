#pragma once

#include "checkout/cart/cart_records.h"
#include "checkout/payment/new_card_form.h"
#include "checkout/payment/payment_page.h"
#include "foundation/server/common_answers.h"
#include "foundation/toolkit/rows/virtual_rows.h"

/// A saved card is the same record here as in the cart.
using cardResponce = CartServerResponceSavedCard;

/// The customer's cards, and the merchant's identifier at the card provider.
struct cardsResponce {
    Refusal error;
    QString publicId;
    QList<cardResponce> data;
    RECORD(error, publicId, data)
};

/// Lists the customer's saved cards, adds one and deletes one.
class CardsList : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(VirtualRows, rows)
    SCENE_REF(ScrollAdvanced, scroll)
    SCENE_OPTIONAL_REF(Node, profileObject)
    SCENE_STATE(bool, loading)
    /// The list did not load, and so says nothing of the cards.
    SCENE_STATE(bool, failed)
    /// The server's words when it refused the list.
    SCENE_STATE(QString, refusal)
    SCENE_STATE(bool, adding)
public:
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void AddCard();
    Q_INVOKABLE void Retry() { loadCards(); }
    void deleteCard(int cardId);

private:
    void loadCards();
    void showCards(const cardsResponce& answer);
    void sendCard(const QString& cryptogram);
    void confirmCard(const DefaultServerResponce& answer);
    void showRows(const QList<cardResponce>& cards);

    QString publicId;
    QList<cardResponce> m_cards;
};

/// A saved card's row; pressing it offers to delete the card.
class CardTemplate : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, text)
    SCENE_STATE(QString, cardType)
public:
    void Init(const cardResponce& card, CardsList* list);
    Q_INVOKABLE void PressSelf();

private:
    CardsList* mainScript = nullptr;
    int m_cardId = 0;
};
