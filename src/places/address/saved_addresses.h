#pragma once

#include "foundation/server/common_answers.h"
#include "foundation/toolkit/rows/virtual_rows.h"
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
    SCENE_REF(VirtualRows, rows)
    SCENE_REF(ScrollAdvanced, scrollAddresses)
    /// Hidden while the list is open.
    SCENE_OPTIONAL_REF(Node, profileObject)
    SCENE_STATE(bool, loading)
    SCENE_STATE(bool, isEmpty)

public:
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    void DeleteAddress(int id);

private:
    void LoadData();
    void showAddresses(const json::Entries<userDeliveryResponceArr>& addresses);
    /// Its row goes at once, whatever the server answers, until the list is loaded again.
    /// An address taken off the list before the server has said that it deleted it, and where it stood.
    struct Removed {
        std::optional<userDeliveryResponceArr> address;
        qsizetype index = 0;
    };
    Removed removeRow(int id);
    /// Shows a removed address again where it stood, after the server kept it.
    void putBack(const Removed& removed);
    void sendDeletion(int id, const Removed& removed);
    void takeDeletionAnswer(int id, const Removed& removed, const DefaultServerResponce& answer);
    void readAfterDeletion(int id);

    json::Entries<userDeliveryResponceArr> m_addresses;
};
