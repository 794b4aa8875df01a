#pragma once

#include "foundation/settings/setting.h"
#include "foundation/toolkit/sheet/expanding_panel_movement.h"
#include "places/choice/city_chooser.h"
#include "places/choice/delivery_hub.h"
#include "places/choice/place_list.h"

class SelectDeliverySettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingBools, isNeedCitySelector, "hasCityStep")
};

/// The sheet in which the customer chooses a saved address or a pick-up place. The hub stores the choice.
class DeliverySelectionPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(DeliverySelectionPanel)
    SCENE_REF(SelectDeliverySettings, settings)
    SCENE_REF(ExpandingPanelMovement, sheet)
    SCENE_REF(PlaceList, deliveryList)
    SCENE_REF(PlaceList, restourantList)
    SCENE_REF(ChooseCityScript, chooseCity)
    SCENE_STATE(bool, isDelivery)
    SCENE_STATE(bool, showsTypeSwitch)
    SCENE_STATE(bool, isCityChoose)

public:
    /// The callback runs when a choice has been made.
    void Open(bool delivery, bool canChangeType, std::function<void()> callback = {});
    Q_INVOKABLE void Close() { sheet->Close(); }

    Q_INVOKABLE void SelectDelivery() { selectTab(true); }
    Q_INVOKABLE void SelectRestourant() { selectTab(false); }
    /// The main button.
    Q_INVOKABLE void SaveAddress();
    Q_INVOKABLE void AddUserLocation();
    Q_INVOKABLE void ShowOnMap();
    /// No control leads here, since the hub cannot change an address.
    void ChangeDeliveryAddress(int id);
    void OnChooseCityApply() { selectTab(isDelivery); }

    void SetDeliveryDataData(const userDeliveryResponce& data);
    void SetOrganisationsData(const organisationsResponce& data);

protected:
    void onMade() override;
    void onCreated() override;
    void onShown() override;

private:
    void showOrganisations();
    void showAddresses();
    struct Position {
        float latitude = 0;
        float longitude = 0;
        bool found = false;
    };

    PlaceList& currentList() const { return isDelivery ? *deliveryList : *restourantList; }
    void selectTab(bool delivery);
    void listOrganisations(float latitude, float longitude, bool found);
    /// Hides the sheet for a screen of the hub's; the result brings it back unless a choice was made there.
    DeliveryHub::Result stepAside();
    void finish();

    organisationsResponce dataOrganisations;
    /// A position that came while the sheet was closed; its rows are made when it opens.
    std::optional<Position> m_unlisted;
    std::function<void()> m_callback;
};
