#include "places/reservation/reservation_window.h"

#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/text/formats.h"

void ReservationWindow::Open()
{
    node()->show();
    PressBackManager::OpenWindow(this, [this] { Close(); });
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
    for (const ReservationsLastDataTimeList& slot : std::as_const(m_place.allowedOrderTimeList))
        offered.append({slot.datetime});
    dateTimeScript->OpenDateTimeSelector(offered, DayNames::Localised, [this](const DatetimeTimeData& time) {
        reservationDate = time.datetime;
        lacksDate = false;
    });
}

void ReservationWindow::ReserveTable()
{
    const bool isComplete = checkForm();
    if (!m_place.canReservate)
        return showError(localised("ReservateTable/MissOrg",
                                   "Невозможно забронировать столик в этой организации, пожалуйста, выберите другую"));
    if (!isComplete)
        return;

    sending = true;
    server()
        .post("NewApi/Reservations/CreateReservation.php")
        .field("Name", inputName->text())
        .field("Phone", inputPhone->text())
        .field("Guests", inputGuests->text())
        .field("Comment", inputComment->text())
        .field("Date", reservationDate.value())
        .field("OrganisationID", m_place.id)
        .unlessCustomerChanged()
        .then<ReservationsLastData>(this, [this](const auto& answer) { showOutcome(answer); })
        .unreadableFails()
        .failed([this] { sending = false; });
}

void ReservationWindow::onMade()
{
    connect(selectRestourant, &SelectRestourantPanel::chosen, this, &ReservationWindow::SelectedRestourant);
    // A red mark goes as soon as its field is filled.
    for (const auto& [input, mark] :
         {std::pair(inputPhone, &lacksPhone), std::pair(inputName, &lacksName), std::pair(inputGuests, &lacksGuests)})
        connect(input, &InputField::edited, this, [input, mark] {
            if (!input->text().isEmpty())
                *mark = false;
        });
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] {
        inputName->setText({});
        inputPhone->setText({});
    });
}

void ReservationWindow::LoadData()
{
    stage = Loading;
    sending = false;
    scroll->SetPosition(0, 0);
    for (QProperty<bool>* mark : {&lacksPhone, &lacksName, &lacksGuests, &lacksDate})
        *mark = false;
    inputGuests->setText({});
    inputComment->setText({});
    takePlace({});
    m_places.clear();
    selectRestourant->SetOrganisationsData({});

    // The answer to an earlier opening would overwrite what has been typed since.
    const auto isCurrent = [this, load = ++m_load] { return load == m_load; };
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
            if (isCurrent())
                stage = Unavailable;
        });
}

void ReservationWindow::fillForm(const ReservationsLastData& answer)
{
    // Without the server's proposal no place can be chosen, so a refusal offers to ask again, as a failure does.
    if (answer.error) {
        stage = Unavailable;
        return showError(
            localised("ReservateTable/NoData",
                      "Не удалось получить последние данные для бронирования. Пожалуйста попробуйте еще раз"));
    }
    stage = Form;
    m_places = answer.allowedOrganisations;
    takePlace(answer.proposedPlace());
    inputPhone->setText(answer.phone);
    inputName->setText(answer.name);
    selectRestourant->SetOrganisationsData(answer);
}

void ReservationWindow::SelectedRestourant(int targetID)
{
    if (const auto place = std::ranges::find(m_places, targetID, &ReservationsLastDataAllowedOrg::id);
        place != m_places.end())
        takePlace(*place);
}

void ReservationWindow::takePlace(const ReservationsLastDataAllowedOrg& place)
{
    m_place = place;
    orgNameText = place.name;
    orgAddressText = place.address;
    reservationDate = QString();
}

bool ReservationWindow::checkForm()
{
    lacksPhone = inputPhone->text().isEmpty();
    lacksName = inputName->text().isEmpty();
    lacksGuests = inputGuests->text().isEmpty();
    lacksDate = reservationDate.value().isEmpty();
    return !lacksPhone && !lacksName && !lacksGuests && !lacksDate;
}

void ReservationWindow::showOutcome(const ReservationsLastData& answer)
{
    sending = false;
    if (answer.error)
        return showError(
            localised("ReservateTable/FailBooking", "Не удалось забронировать столик. Пожалуйста попробуйте еще раз"));
    reservationTitle = formatted(localised("ReservateTable/BookingOk", "Бронирование №{0} создано"),
                                 {QString::number(answer.reservationID)});
    stage = Booked;
}
