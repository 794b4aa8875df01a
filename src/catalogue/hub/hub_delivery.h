#pragma once

#include "catalogue/hub/menu_hub.h"
#include "places/choice/brand_chooser.h"
#include "places/choice/delivery_choice.h"
#include "places/choice/delivery_hub.h"

/// The hub's side of the delivery choice: it takes the choice from the user record, shows it in the header, stores a
/// new one, and leads a customer who has none through the first choice.
class HubDelivery : public Component, public DeliveryHub {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MainMenuScript, hub)
    /// The chooser of the first run, and its screen.
    SCENE_REF(BrandsScript, brandsStartup)
    SCENE_REF(Node, brandsScreen)
    SCENE_STATE(QString, deliveryType)
    SCENE_STATE(QString, addressText)
    SCENE_STATE(QString, cityText)
    SCENE_STATE(bool, isDelivery)
    SCENE_STATE(bool, loadingAddressBar)
public:
    void SaveLastDeliveryData(std::function<void()> callback) override;
    void SaveAddress(int targetID, bool toAddress) override;
    void SetUserLocation(const ChosenBrand& brand, Result callback) override;
    void ShowOnMap(const ChosenBrand& brand, const organisationsResponce& dataOrganisations, Result callback) override;
    Q_INVOKABLE void OpenDeliverySelector();
    Q_INVOKABLE void BackFromBrands();

protected:
    void onMade() override;

private:
    bool isPickupOnly() const { return hub->settings->isPickupOnly.targetBool; }
    void sendChoice(std::function<void()> callback);
    void readChoiceBack(std::function<void(const QString&)> finish, const QString& notSaved);
    void putBackHeldChoice();
    void restoreChoice();
    void takeUserRecord(const UserDataResponce& user);
    bool hasUsableChoice() const;
    void keepGuestsChoice();
    void openChosenMenu();
    void fillHeader();
    void clearHeader();
    void nameFromPlaces();
    void showHub(bool isShown);
    void returnFromMap(int chosenId);

    void startFirstChoice();
    void pickFirstAddress(const ChosenBrand& brand);
    void skipFirstChoice();
    void hideBrands();
    void takeOrganisations(const organisationsResponce& answer);
    void chooseMeanwhile(const organisationsResponceArr& place);

    /// The choice that the server is known to hold, which a choice that it does not take gives way to.
    std::optional<DeliveryChoice::Whole> m_held;
    int m_savesSent = 0;
    int m_savesAnswered = 0;
    /// Until the customer has chosen, the nearest place stands in.
    bool m_awaitsFirstChoice = false;
    /// Leaving the first choice shows the hub, which must not lead straight back into it.
    bool m_hasSkippedFirstChoice = false;
    bool m_wasGuest = true;
    /// The next user record is the first of a customer who has just signed up or in as a guest.
    bool m_keepsGuestsChoice = false;
};
