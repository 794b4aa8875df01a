/*
 * Runs the form that books a table, from loading the server's proposal to showing how the booking
 * ended. LoadData empties the form and asks for the proposal, fillForm or a failure sets the next
 * stage, and ReserveTable checks the fields before send posts them. The answer goes to
 * showOutcome, or to loseAnswer when it was lost, after which SendAgain can post the form once
 * more. Each load raises m_load, and a request remembers the number it started with, so that what
 * comes back for an earlier load is dropped.
 */
#include "places/reservation/reservation_window.h"

#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/shell/outside_links.h"
#include "foundation/text/formats.h"
#include "places/choice/places_data.h"
#include "places/restaurants/restaurants_list.h"
#include "platform/system/phone_number.h"

void ReservationWindow::Open()
{
    node()->show();
    PressBackManager::OpenWindow(this, [this] { Close(); });
    // Its phone, should a booking's answer be lost.
    if (LoadAddressesScript* places = LoadAddressesScript::instance())
        places->LoadData();
    LoadData();
}

void ReservationWindow::Close()
{
    node()->hide();
    PressBackManager::CloseLastWindow(this);
}

void ReservationWindow::SelectDateTime()
{
    QList<TimeSlot> offered;
    // The slots are those of the place now taken, so choosing another place changes what is
    // offered here.
    for (const ReservationsLastDataTimeList& slot : std::as_const(m_place.allowedOrderTimeList))
        offered.append({slot.datetime});
    dateTimeScript->OpenDateTimeSelector(offered, DayNames::Localised, [this](const DatetimeTimeData& time) {
        reservationDate = time.datetime;
        describeDate();
        // The marks of the text fields are cleared by the connections in onMade; the date has no
        // input field, so its mark is cleared where it is chosen.
        lacksDate = false;
    });
}

void ReservationWindow::ReserveTable()
{
    // Runs before the place is tested, so that the empty fields are marked even when the place
    // takes no bookings.
    const bool isComplete = checkForm();
    // Also stops a form for which no place has been taken yet, since an empty place has
    // canReservate false.
    if (!m_place.canReservate)
        return showError(localised("ReservateTable/MissOrg",
                                   "Невозможно забронировать столик в этой организации, пожалуйста, выберите другую"));
    if (!isComplete)
        return;

    send();
}

void ReservationWindow::SendAgain()
{
    // The stage leaves Unconfirmed before the request goes out, so a second tap ends here instead
    // of sending another booking.
    if (stage != Unconfirmed)
        return;
    stage = Form;
    send();
}

void ReservationWindow::CallPlace()
{
    if (!placePhone.value().isEmpty())
        openOutsideLink("tel://" + placePhone.value());
}

void ReservationWindow::ShowPlaces()
{
    AllOrganisationsScript::instance()->Open(node());
}

void ReservationWindow::send()
{
    sending = true;
    // Holds the load number by value: a booking sent during load 3 finds 4 after the screen is
    // opened again, and its answer leaves the new form alone.
    const auto isCurrent = [this, load = m_load] { return load == m_load; };
    server()
        .post("NewApi/Reservations/CreateReservation.php")
        .field("Name", inputName->text())
        .field("Phone", inputPhone->text())
        .field("Guests", inputGuests->text())
        .field("Comment", inputComment->text())
        .field("Date", reservationDate.value())
        .field("OrganisationID", m_place.id)
        .unlessCustomerChanged()
        .then<ReservationsLastData>(this,
                                    [this, isCurrent](const auto& answer) {
                                        if (isCurrent())
                                            showOutcome(answer);
                                    })
        .changes(AfterLoss::SayItMayBeDone,
                 [this, isCurrent] {
                     if (isCurrent())
                         loseAnswer();
                 })
        .unreadableFails()
        .failed([this, isCurrent] {
            // The stage is left as it was, so the form keeps what was typed and can be sent again.
            if (isCurrent())
                sending = false;
        });
}

void ReservationWindow::onMade()
{
    // A red mark goes as soon as its field is filled.
    for (const auto& [input, mark] :
         {std::pair(inputPhone, &lacksPhone), std::pair(inputName, &lacksName), std::pair(inputGuests, &lacksGuests)})
        connect(input, &InputField::edited, this, [input, mark] {
            if (!input->text().isEmpty())
                *mark = false;
        });
    // The text of the date is stored, not bound to the language, so it has to be written again.
    connect(&localisation(), &Localisation::languageChanged, this, &ReservationWindow::describeDate);
    // The name and phone belong to the customer who was signed in and must not stay in the form
    // for the next one.
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] {
        inputName->setText({});
        inputPhone->setText({});
    });
}

void ReservationWindow::LoadData()
{
    stage = Loading;
    // A booking still under way belongs to an earlier load, so its handlers will no longer clear
    // this flag; without this line the new form would stay marked as sending.
    sending = false;
    ++m_load;
    scroll->SetPosition(0, 0);
    for (QProperty<bool>* mark : {&lacksPhone, &lacksName, &lacksGuests, &lacksDate})
        *mark = false;
    inputGuests->setText({});
    inputComment->setText({});
    // An empty place has no slots and canReservate false, which keeps ReserveTable from sending
    // until a place has been taken from the answer.
    takePlace({});
    m_places.clear();
    listPlaces();

    // The answer to an earlier opening would overwrite what has been typed since.
    const auto isCurrent = [this, load = m_load] { return load == m_load; };
    server()
        .get("NewApi/Reservations/GetLastData.php")
        .withLanguage()
        .unlessCustomerChanged()
        .then<ReservationsLastData>(this,
                                    [this, isCurrent](const auto& answer) {
                                        if (isCurrent())
                                            fillForm(answer);
                                    })
        .unreadableFails()
        .failed([this, isCurrent] {
            if (!isCurrent())
                return;
            // A failed request brings no words from the server, so those of an earlier refusal are
            // removed.
            refusal = QString();
            stage = Unavailable;
        });
}

void ReservationWindow::fillForm(const ReservationsLastData& answer)
{
    // Without the server's proposal no place can be chosen, so a refusal offers to ask again, as a failure does.
    refusal = answer.error.text;
    if (answer.error) {
        stage = Unavailable;
        return showError(answer.error.wordsOr(
            localised("ReservateTable/NoData",
                      "Не удалось получить последние данные для бронирования. Пожалуйста попробуйте еще раз")));
    }
    stage = Form;
    m_places = answer.allowedOrganisations;
    // The proposal is built from the answer's own fields, with brandID 0, and is not looked up
    // among the allowed places, so it need not be one of them.
    takePlace(answer.proposedPlace());
    inputPhone->setText(answer.phone);
    inputName->setText(answer.name);
    listPlaces();
}

void ReservationWindow::SelectRestourant()
{
    SelectRestourantPanel* sheet = selectRestourant;
    // This runs at every opening of the sheet; the unique connection keeps one choice from being
    // handled several times. It relies on a pointer to a member function, as Qt cannot compare
    // lambdas for this.
    connect(sheet, &SelectRestourantPanel::chosen, this, &ReservationWindow::SelectedRestourant, Qt::UniqueConnection);
    sheet->SetOrganisationsData(m_places);
    sheet->Open();
}

/// The sheet of places is made at the first choice; until then there is nothing in it to refill.
void ReservationWindow::listPlaces()
{
    if (SelectRestourantPanel* sheet = selectRestourant.ifMade())
        sheet->SetOrganisationsData(m_places);
}

void ReservationWindow::SelectedRestourant(int targetID)
{
    // An id that is not in the list leaves the place and the date as they were.
    if (const auto place = std::ranges::find(m_places, targetID, &ReservationsLastDataAllowedOrg::id);
        place != m_places.end())
        takePlace(*place);
}

void ReservationWindow::takePlace(const ReservationsLastDataAllowedOrg& place)
{
    m_place = place;
    orgNameText = place.name;
    orgAddressText = place.address;
    // Slots belong to a place, so the date goes with the former one, even when the same place is
    // chosen again.
    reservationDate = QString();
    describeDate();
}

bool ReservationWindow::checkForm()
{
    // All four marks are set before the result is formed, so that every empty field shows at once;
    // testing them directly in the return would stop at the first.
    lacksPhone = inputPhone->text().isEmpty();
    lacksName = inputName->text().isEmpty();
    lacksGuests = inputGuests->text().isEmpty();
    lacksDate = reservationDate.value().isEmpty();
    return !lacksPhone && !lacksName && !lacksGuests && !lacksDate;
}

void ReservationWindow::showOutcome(const ReservationsLastData& answer)
{
    // Cleared for either outcome; a refusal then leaves the stage unchanged, so the customer can
    // correct the form and send it again.
    sending = false;
    // Without its number a booking cannot be named, nor found again by the place.
    if (answer.error || answer.reservationID <= 0)
        return showError(answer.error.wordsOr(
            localised("ReservateTable/FailBooking", "Не удалось забронировать столик. Пожалуйста попробуйте еще раз")));
    // For reservationID 57 the default wording gives "Бронирование №57 создано".
    reservationTitle = formatted(localised("ReservateTable/BookingOk", "Бронирование №{0} создано"),
                                 {QString::number(answer.reservationID)});
    stage = Booked;
}

/// The server may have booked the table; sending again at once could book a second one.
void ReservationWindow::loseAnswer()
{
    sending = false;
    // Emptied first, so that the number found for an earlier lost booking is not offered for this
    // place.
    placePhone = QString();
    // The booking data has no phone, so it is taken from the list that Open asked for, matched by
    // the place's id. That list may not have arrived, or may lack the place or a number that can
    // be dialled; placePhone then stays empty.
    if (const LoadAddressesScript* places = LoadAddressesScript::instance(); places && places->dataOrganisations) {
        const QList<organisationsResponceArr>& known = places->dataOrganisations->data;
        const auto place = std::ranges::find(known, m_place.id, &organisationsResponceArr::id);
        if (place != known.end() && phoneNumber::isDialable(place->phone))
            placePhone = place->phone.trimmed();
    }
    // Chosen by placePhone, so it must follow the search above: the text names a number just when
    // CallPlace has one to dial.
    unconfirmedText =
        placePhone.value().isEmpty()
            ? localised("Reservation/AnswerLostNoPhone",
                        "Ответ сервера не дошёл, и столик мог быть забронирован. Прежде чем отправлять снова, "
                        "уточните бронь по телефону заведения.")
            : formatted(localised("Reservation/AnswerLost",
                                  "Ответ сервера не дошёл, и столик мог быть забронирован. Прежде чем отправлять "
                                  "снова, уточните бронь по телефону {0}."),
                        {placePhone.value()});
    stage = Unconfirmed;
}

// Has to be called after each change of reservationDate, as dateTimeText does not follow it by
// itself.
void ReservationWindow::describeDate()
{
    dateTimeText = slotText(reservationDate.value(), scene().clock().now().date());
}
