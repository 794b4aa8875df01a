/*
 * Shows the customer's marked dishes, with the parent node hidden behind them. Each load sends two
 * requests: one for the favourites, which decides what is listed and the state, and one for the
 * whole catalogue, which only serves to look dishes up. Opening a dish passes LoadData() as its
 * close action, so the list is fetched afresh afterwards. A load number shared by both requests
 * keeps late answers out.
 */
#include "catalogue/collections/favourites.h"

#include "catalogue/hub/menu_hub.h"
#include "foundation/server/request.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"

void FavoritePlatesWindow::Open(Node* parent)
{
    m_parentObject = parent;
    setActive(parent, false);
    PressBackManager::OpenWindow(this, [this] { Close(); });
    LoadData();
}

void FavoritePlatesWindow::Close()
{
    setActive(m_parentObject, true);
    node()->hide();
    PressBackManager::CloseLastWindow(this);
}

void FavoritePlatesWindow::LoadData()
{
    // Answers carry the number of their load. If load 4 starts while load 3 is still waiting, the
    // answers to 3 no longer match and are dropped.
    const int load = ++m_latestLoad;
    loadCatalogue(load);
    node()->show();
    state = Loading;
    list->scroll->SetPosition(0, 0);
    loadFavourites(load);
}

PlateRef FavoritePlatesWindow::GetPlateRefByID(int id) const
{
    // The catalogue may still be on its way or have failed to load; a listed dish is then found in
    // the favourites.
    for (const ReadyPlatesDatabase* dishes : {&m_readyDatabase, &m_favourites})
        if (const auto found = std::ranges::find(*dishes, id, &ResponceGetCatalogPlates::id); found != dishes->end())
            return *found;
    return nullptr;
}

void FavoritePlatesWindow::OpenPlate(int targetID)
{
    MainMenuScript::instance()->openDish(GetPlateRefByID(targetID), node(), [this] { LoadData(); });
}

void FavoritePlatesWindow::loadCatalogue(int load)
{
    // The marks in an earlier catalogue may be out of date, or another customer's.
    m_readyDatabase.clear();
    // A parse still running for the previous load would otherwise fill the database that was just
    // cleared.
    m_worker.cancel();
    server()
        .post(CatalogueSource::path)
        .field("OrganisationID", 0)
        .withLanguage()
        .silent()
        .thenText(this, [this, load](const QByteArray& text) {
            if (load != m_latestLoad)
                return;
            // Parsed by the worker, as the whole catalogue comes in one answer. Unreadable text
            // gives an empty catalogue, and lookups fall back on the favourites.
            m_worker.run([text] { return json::parse<ResponceGetCatalog>(text).value_or(ResponceGetCatalog()).plates; },
                         [this](ReadyPlatesDatabase dishes) { m_readyDatabase = std::move(dishes); });
        });
}

void FavoritePlatesWindow::loadFavourites(int load)
{
    server()
        .post("NewApi/User/GetFavoritePlates.php")
        .withLanguage()
        .unreadableFails()
        .unlessCustomerChanged()
        .then<ResponceGetFavoritePlates>(this,
                                         [this, load](const ResponceGetFavoritePlates& answer) {
                                             if (load != m_latestLoad)
                                                 return;
                                             if (!answer.error)
                                                 return show(answer.plates);
                                             showNoAccountError(answer);
                                             showFailure(answer.error.text);
                                         })
        .failed([this, load] {
            if (load == m_latestLoad)
                showFailure({});
        });
}

void FavoritePlatesWindow::show(const ReadyPlatesDatabase& favourites)
{
    // Kept for GetPlateRefByID() as well as shown.
    m_favourites = favourites;
    list->MakeOrderInList(favourites);
    state = favourites.isEmpty() ? Empty : Listed;
}

void FavoritePlatesWindow::showFailure(const QString& words)
{
    // Empties the list and the lookup, but also sets the state to Empty, so Failed has to be set
    // after it.
    show({});
    refusal = words;
    state = Failed;
}
