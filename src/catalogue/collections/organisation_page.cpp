/*
 * Leads to an organisation's page and, once it has loaded, to a category, sub-category or dish on
 * it. The public calls of MenuLinks pack their target into a callback and look the organisation up
 * by id in the hub's list; a choice made in the hub goes straight to the page with no target.
 * Either way the other screens are put away first, and the page then records which organisation is
 * open.
 */
#include "catalogue/collections/organisation_page.h"

#include "catalogue/dish/cart_guard.h"
#include "catalogue/hub/menu_hub.h"
#include "platform/storage/preferences.h"

namespace {
constexpr auto openPolygonKey = "currentZelkPolygon";
} // namespace

void ZelkCatalog::Open(const ResponceZelkOrgs& zelkOrg, std::function<void()> onLoadedCallback)
{
    title = zelkOrg.name;
    timeText = zelkOrg.time;
    loadImage->Load(zelkOrg.headerLogo);
    // CartGuard reads this preference whenever a dish is added, to decide whose cart it is, so it
    // must name the new organisation before its dishes can be tapped.
    service<Preferences>().set(CartGuard::openOrganisationKey, zelkOrg.id);
    service<Preferences>().set(openPolygonKey, zelkOrg.polygonId);
    openWith(zelkOrg.categories, std::move(onLoadedCallback));
}

void MenuLinks::OpenCategoryByID(int id, int org_id)
{
    follow(org_id, [this, id] {
        // Read inside the callback, since the list belongs to the organisation that has just
        // loaded.
        const QList<ReadyCategoriesDatabase>& listed = zelkCatalog->readyCategoriesDatabase();
        // SelectCategory takes a position and not an id. An id that is not listed leaves 0, the
        // first entry.
        int position = 0;
        for (int i = 0; i < listed.size(); ++i)
            if (listed[i].id == id)
                position = i;
        zelkCatalog->categories->SelectCategory(position, true);
    });
}

void MenuLinks::OpenSubCategoryByID(int id, int org_id)
{
    follow(org_id, [this, id] {
        if (const PlateRef entry = zelkCatalog->GetPlateRefByID(id))
            zelkCatalog->OpenSubCategory(entry->id, entry->name);
    });
}

void MenuLinks::OpenPlateByID(int id, int org_id)
{
    follow(org_id, [this, id] { zelkCatalog->OpenPlate(id); });
}

void MenuLinks::onMade()
{
    connect(MainMenuScript::instance(), &MainMenuScript::organisationChosen, this,
            [this](const ResponceZelkOrgs& org) { openPage(org, {}); });
}

void MenuLinks::follow(int org_id, std::function<void()> onLoaded)
{
    const QList<ResponceZelkOrgs>& organisations = MainMenuScript::instance()->catalogue().dataCatalog().zelkOrgs;
    const auto found = std::ranges::find(organisations, org_id, &ResponceZelkOrgs::id);
    // Without a match the callback is dropped and the current screen stays.
    if (found != organisations.end())
        openPage(*found, std::move(onLoaded));
}

void MenuLinks::openPage(const ResponceZelkOrgs& org, std::function<void()> onLoaded)
{
    const MainMenuScript& hub = *MainMenuScript::instance();
    storieCatalog->Close(true);
    setActive(hub.homeWindowScreen, false);
    hub.node()->hide();
    zelkCatalog->Open(org, std::move(onLoaded));
}
