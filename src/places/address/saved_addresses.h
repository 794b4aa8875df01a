#pragma once

#include "foundation/server/common_answers.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "foundation/toolkit/scroll/scroll_advanced.h"
#include "places/choice/place_records.h"

/// One saved address with its delete button.
class AddressTemplate : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, addressText)
    SCENE_STATE(QString, cityText)

public:
    void Init(const userDeliveryResponceArr& address);
    Q_INVOKABLE void PressSelf();

private:
    int m_id = 0;
};

/// Lists the customer's saved addresses and deletes one after asking.
class AddressesList : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(AddressesList)
    SCENE_REF(RowPool, rows)
    SCENE_REF(ScrollAdvanced, scrollAddresses)
    /// Hidden while the list is open.
    SCENE_OPTIONAL_REF(Node, profileObject)
    SCENE_STATE(bool, loading)
    SCENE_STATE(bool, isEmpty)

public:
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    void DeleteAddress(int id, Node* addressObject);

private:
    void LoadData();
    void showAddresses(const QList<userDeliveryResponceArr>& addresses);
    void hideRow(Node* row);
    void sendDeletion(int id);
    void takeDeletionAnswer(int id, const DefaultServerResponce& answer);
    void readAfterDeletion(int id);
};
