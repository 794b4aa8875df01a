/*
 * Shows the brand's places as cards and lets the customer search them, sort them by name or call
 * one. Open hides the screen it was called from and loads the list, and Close brings that screen
 * back. LoadData keeps the answer in m_places; searching and sorting lay out changed copies of it,
 * so the server's order can be restored without another request.
 */
#include "places/restaurants/restaurants_list.h"

#include "engine/text/localisation.h"
#include "foundation/server/request.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"
#include "foundation/shell/outside_links.h"
#include "platform/system/phone_number.h"

#include <QCollator>

namespace {

QLocale currentLocale()
{
    // A language other than these two falls back to Russian; the locale decides how titles are
    // sorted.
    const QHash<QString, QLocale::Language> languages{{"Kazakh", QLocale::Kazakh}, {"English", QLocale::English}};
    return QLocale(languages.value(localisation().language(), QLocale::Russian));
}

} // namespace

void OrganisationTemplate::Init(const OrganisationResponce& data)
{
    titleText = data.title;
    descriptionText = data.description;
    dateText = data.timetableDescription;
    phoneText = data.phone.trimmed();
    canCall = phoneNumber::isDialable(data.phone);
    image->Load(data.thumbnailPicture);
}

void OrganisationTemplate::PressPhone()
{
    if (canCall)
        openOutsideLink("tel://" + phoneText.value());
}

void AllOrganisationsScript::Open(Node* parentScreen)
{
    m_parentObject = parentScreen;
    hasParent = parentScreen != nullptr;
    // The sorting and the search text are reset because LoadData lays out the whole list in the
    // server's order.
    filterAZ = false;
    inputSearch->setText({});
    setActive(parentScreen, false);
    node()->show();
    PressBackManager::OpenWindow(this, [this] { Close(); });
    LoadData();
}

void AllOrganisationsScript::Close()
{
    // Held in a QPointer, so a parent that was deleted while the list was open reads as null, just
    // as when none was given.
    setActive(m_parentObject, true);
    node()->hide();
    PressBackManager::CloseLastWindow(this);
}

void AllOrganisationsScript::ChangeFilter()
{
    filterAZ = !filterAZ;
    if (!filterAZ)
        return layOut(m_places);
    QList<OrganisationResponce> places = m_places.toList();
    // Compares by the rules of the language, not by character codes, which would put "Ё" before
    // "А". Places with equal titles keep the server's order.
    std::ranges::stable_sort(places, QCollator(currentLocale()), &OrganisationResponce::title);
    layOut(json::Entries(std::move(places)));
}

void AllOrganisationsScript::Search()
{
    QList<OrganisationResponce> places = m_places.toList();
    // Both sides are in lower case, so case does not matter. An empty search text is contained in
    // every title and brings back the whole list.
    places.removeIf([wanted = inputSearch->text().toLower()](const OrganisationResponce& place) {
        return !place.title.toLower().contains(wanted);
    });
    layOut(json::Entries(std::move(places)));
}

void AllOrganisationsScript::LoadData()
{
    loading = true;
    // The old cards go before the request starts, so a refusal or a failure leaves an empty list
    // rather than an outdated one.
    m_places = {};
    layOut(m_places);
    const auto take = [this](const AllOrganisationsResponce& answer) {
        loading = false;
        if (answer.error)
            return showRefusal(answer,
                               localised("Vantrel/NoOrgList",
                                         "Не удалось получить список организаций. Пожалуйста попробуйте еще раз"));
        m_places = answer.organisations;
        layOut(m_places);
    };
    server()
        .get("NewApi/User/GetAllOrganisations.php")
        .withLanguage()
        .then<AllOrganisationsResponce>(this, take)
        .unreadableFails()
        .failed([this] { loading = false; });
}

void AllOrganisationsScript::layOut(const json::Entries<OrganisationResponce>& places)
{
    // The new list may be shorter than the old one, so it is shown from its top.
    scrollOrgs->SetPosition(0, 0);
    cards->fill<OrganisationTemplate>(places, [](OrganisationTemplate& card, const auto& place) { card.Init(place); });
}
