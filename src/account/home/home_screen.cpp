/*
 * Fills the home screen with stories and leads on to delivery, pick-up or booking. The answer
 * saved on the last run is shown first, and the server's answer replaces it when it comes; both go
 * through LoadFromJson. The user record is asked for at the same time and restores the customer's
 * last delivery choice, which openMenu later compares with the button pressed.
 */
#include "account/home/home_screen.h"

#include "catalogue/hub/menu_hub.h"
#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/server/user_service.h"
#include "foundation/shell/message_pop_up.h"
#include "places/choice/delivery_choice.h"
#include "places/choice/delivery_sheet.h"
#include "places/choice/places_data.h"
#include "places/reservation/reservation_window.h"

namespace {

constexpr auto lastAnswerKey = "LastHomeData";

struct HomeDataResponce {
    QString supportLink;
    QList<StoryBundle> stories;
    RECORD(supportLink, stories)
};

} // namespace

void HomeWindowScript::OpenDelivery()
{
    openMenu(DeliveryChoice::Delivery);
}

void HomeWindowScript::OpenSelfPickup()
{
    openMenu(DeliveryChoice::PickUp);
}

void HomeWindowScript::OpenBooking()
{
    // In a scene without a reservation window the button does nothing.
    if (auto* reservation = findInScene<ReservationWindow>())
        reservation->Open();
}

void HomeWindowScript::onFirstFrame()
{
    LoadFromJson(service<Preferences>().text(lastAnswerKey));
    Constaints::instance()->LoadUserData(takeUserRecord);
    loadStories();
    // The bundles' names and pictures come in the language that was asked for.
    connect(&localisation(), &Localisation::languageChanged, this, &HomeWindowScript::loadStories,
            Qt::UniqueConnection);
}

void HomeWindowScript::loadStories()
{
    server().post("NewApi/User/GetAllStories.php").withLanguage().thenText(this, [this](const QByteArray& text) {
        LoadFromJson(QString::fromUtf8(text));
    });
}

void HomeWindowScript::LoadFromJson(const QString& text)
{
    // Text equal to the last one taken is skipped, so an unchanged answer does not set the stories
    // again. An empty text equals the initial m_lastJson and is skipped as well.
    const std::optional<HomeDataResponce> data =
        text == m_lastJson ? std::nullopt : json::parse<HomeDataResponce>(text);
    if (!data)
        return;
    // Reached only once the text has parsed, so an unreadable answer never overwrites the saved
    // one.
    m_lastJson = text;
    service<Preferences>().set(lastAnswerKey, text);
    stories->setBundles(data->stories);
}

void HomeWindowScript::takeUserRecord(bool hasArrived)
{
    const UserDataResponce* user = Constaints::instance()->GetUserData();
    // The record is read only after both tests, since it may be null.
    if (!hasArrived || !user)
        return showError(localised("Errors/Unknown", "Что-то пошло не так"));
    DeliveryChoice::set(user->lastAddressType, user->lastAddressID, user->lastAddressOrgID, user->lastAddressName);
    LoadAddressesScript::instance()->LoadData();
    LoadAddressesScript::instance()->LoadDeliveryData();
}

void HomeWindowScript::openMenu(int deliveryType)
{
    // If the current choice is already of this type, the menu opens at once. Otherwise the panel
    // asks first, and the home screen stays visible until the panel calls back.
    if (DeliveryChoice::type() == deliveryType) {
        MainMenuScript::instance()->OpenFromHomeScreen();
        node()->hide();
    } else {
        DeliverySelectionPanel::instance()->Open(deliveryType == DeliveryChoice::Delivery, false,
                                                 [this] { node()->hide(); });
    }
}
