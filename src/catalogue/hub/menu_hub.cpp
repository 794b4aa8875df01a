/*
 * Runs the menu screen: it asks CatalogueSource for a menu, moves the state from Loading to
 * Listed, Empty or Failed by the signals that come back, and opens dishes. Showing the node
 * normally runs reload(), whose signal lets HubDelivery restore the delivery choice and call
 * OpenCatalog or giveUpLoading. A new menu goes through applyCatalogue, an unchanged one straight
 * to showList. One-shot members carry intent across these steps: m_notReload skips one reload,
 * m_dishToOpen waits for a list, and m_failure waits for the reading to end.
 */
#include "catalogue/hub/menu_hub.h"

#include "catalogue/dish/dish_cart.h"
#include "engine/text/localisation.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"
#include "places/choice/delivery_choice.h"
#include "places/choice/places_data.h"

namespace {
constexpr auto oneLineKey = "isOneLineCatalog";
} // namespace

void MainMenuScript::OpenCatalog(bool isAllOrganisations)
{
    // Set first, because request() can confirm an unchanged cached text at once, and Loading would
    // then overwrite the state that showList has set.
    showLoading();
    m_source.request(isAllOrganisations ? 0 : DeliveryChoice::organisationId());
}

void MainMenuScript::ClearData()
{
    m_source.forgetText();
    m_notReload = false;
}

void MainMenuScript::OpenMenuWithoutReload()
{
    // Under the sliding panel it was never hidden. Its next showing comes from another tab, where the cart may have
    // changed, and must reload, or the cards would keep counts that the server no longer has.
    m_notReload = !node()->isActive();
    node()->show();
    // With the reload skipped, no signal from the source renews the cards, so it is done here.
    refreshCards();
}

void MainMenuScript::OpenFromHomeScreen()
{
    leadsHome = true;
    PressBackManager::OpenWindow(this, [this] { Close(); });
}

void MainMenuScript::Close()
{
    leaveLevelsAndSearch();
    leadsHome = false;
    setActive(homeWindowScreen, true);
    PressBackManager::CloseLastWindow(this);
}

void MainMenuScript::ChangeViewCatalog()
{
    isOneLine = !isOneLine;
    service<Preferences>().set(oneLineKey, isOneLine ? 1 : 0);
    // Without this the same text would only be confirmed, and applyCatalogue, which fills the
    // categories, would not run.
    ClearData();
    reload();
}

void MainMenuScript::OpenSearchPlates()
{
    if (!searchPlates->isShown())
        searchPlates->Open();
}

void MainMenuScript::reload()
{
    searchPlates->CloseObject();
    // Comes before the signal, since restoreChoice may show the cached menu while handling it.
    showLoading();
    emit reloading();
}

void MainMenuScript::showCached()
{
    m_source.loadCached(DeliveryChoice::organisationId());
}

void MainMenuScript::awaitAnotherMenu()
{
    // Cancelled first, so that a late answer cannot list the previous place's menu while the new
    // choice is being saved.
    m_source.cancel();
    showLoading();
}

void MainMenuScript::giveUpLoading()
{
    failLoading();
}

void MainMenuScript::failLoading(const QString& untold)
{
    if (state != Loading)
        return;
    // A text still being read may yet give a menu, so the failure waits for readingEnded. If the
    // cached menu is listed by then, the state check above drops the failure; if not, the state
    // becomes Failed.
    if (m_source.isReading()) {
        m_failure = untold;
        return;
    }
    m_failure.reset();
    if (!untold.isEmpty())
        showError(untold);
    state = Failed;
}

void MainMenuScript::openDish(const PlateRef& dish, Node* opener, const std::function<void()>& closeAction)
{
    if (!dish)
        return;
    // The opener hides only if this window reports that it opened; the sliding panel below leaves
    // it visible, which OpenMenuWithoutReload tells by isActive().
    if (dish->IsPartPizza) {
        if (pizzaPartWindow->OpenWindow(dish, closeAction))
            opener->hide();
    } else if (settings->isPlateSlided.targetBool) {
        plateSliderPanel->OpenWindow(dish, closeAction);
    } else {
        plateWindow->OpenWindow(dish, closeAction);
        opener->hide();
    }
}

void MainMenuScript::OpenPlate(int targetID)
{
    openDish(GetPlateRefByID(targetID), node(), [this] { OpenMenuWithoutReload(); });
}

void MainMenuScript::OpenPlateWhenListed(int targetID, std::function<void()> opened)
{
    if (homeWindowScreen && homeWindowScreen->isActive()) {
        OpenFromHomeScreen();
        homeWindowScreen->hide();
    }
    // An id of 0 stands for no waiting dish. A second call before the list is ready replaces both
    // the id and the callback of the first.
    m_dishToOpen = targetID;
    m_whenDishOpened = std::move(opened);
    if (state == Listed && !m_source.isReading())
        openWaitingDish();
}

void MainMenuScript::openWaitingDish()
{
    // Both members are emptied as they are used, so later lists do not open the dish again. If no
    // dish is found for the id, openDish does nothing and the callback still runs.
    OpenPlate(std::exchange(m_dishToOpen, 0));
    if (const std::function<void()> opened = std::exchange(m_whenDishOpened, {}))
        opened();
}

void MainMenuScript::OpenSubCategory(int targetID, const QString& title)
{
    subCategories->OpenSubCategory(title, catalogue().listedUnder(targetID));
}

void MainMenuScript::OpenPizzaPart(int targetID)
{
    OpenPlate(targetID);
}

void MainMenuScript::onMade()
{
    categories->list->owner = subCategories->list->owner = searchPlates->owner = this;

    auto& preferences = service<Preferences>();
    // The setting only seeds the preference; from then on the stored value, which
    // ChangeViewCatalog rewrites, decides.
    if (!preferences.has(oneLineKey))
        preferences.set(oneLineKey, settings->isOneLineCatalog.targetBool ? 1 : 0);
    isOneLine = preferences.integer(oneLineKey) == 1;

    connect(&m_source, &CatalogueSource::loadStarted, this, &MainMenuScript::OnLoadMenuFromJson);
    connect(&m_source, &CatalogueSource::replaced, this, &MainMenuScript::applyCatalogue);
    connect(&m_source, &CatalogueSource::confirmed, this, &MainMenuScript::showList);
    // A list that is on screen stays, the stored one too; the spinner alone would turn for ever.
    connect(&m_source, &CatalogueSource::failed, this, [this] { failLoading(); });
    connect(&m_source, &CatalogueSource::unreadable, this, [this] { failLoading(localised("Errors/Unreadable")); });
    connect(&m_source, &CatalogueSource::readingEnded, this, [this] {
        if (const std::optional<QString> failure = std::exchange(m_failure, std::nullopt))
            failLoading(*failure);
    });
    connect(&m_source, &CatalogueSource::restartAsked, this, [this] {
        reload();
        LoadAddressesScript::instance()->ReloadDeliveryData();
    });
    connect(searchPlates, &SearchPlates::closed, this, &MainMenuScript::refreshCards);
    // A tab switch has emptied the back stack, so nothing may stay open that Back should close.
    connect(LowerPanelScript::instance(), &LowerPanelScript::OnMenuItemClick, this, [this] {
        leaveLevelsAndSearch();
        leadsHome = false;
    });
    // The menu carries the customer's counts and favourites.
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, [this] {
        m_source.forgetAll();
        m_notReload = false;
    });
}

void MainMenuScript::onShown()
{
    if (!std::exchange(m_notReload, false))
        reload();
}

void MainMenuScript::showLoading()
{
    subCategories->clear();
    // A failure left from an earlier request must not end the new loading.
    m_failure.reset();
    state = Loading;
}

void MainMenuScript::showList()
{
    state = catalogue().readyCategoriesDatabase().isEmpty() ? Empty : Listed;
    refreshCards();
    if (m_dishToOpen != 0 && state == Listed && !m_source.isReading() && isShown())
        openWaitingDish();
    if (auto* cart = findInScene<DishCart>())
        cart->GetCartData();
}

void MainMenuScript::applyCatalogue()
{
    const ResponceGetCatalog& answer = catalogue().dataCatalog();
    categories->show(catalogue().readyCategoriesDatabase());
    searchPlates->setEntries(catalogue().readyDatabase());
    organisationButtons->fill<ZelkOrgButton>(answer.zelkOrgs, std::mem_fn(&ZelkOrgButton::Init));
    hasStories = !answer.storiesBundles.isEmpty();
    emit catalogueApplied();
    showList();
    // With the menu on screen, the screens that a customer opens next are made in the frames that follow.
    (settings->isPlateSlided.targetBool ? plateSliderPanel : plateWindow).makeWhenIdle();
    scene().startIdleMaking();
}

void MainMenuScript::leaveLevelsAndSearch()
{
    subCategories->clear();
    searchPlates->CloseObject();
}

void MainMenuScript::refreshCards()
{
    // Plate records are changed in place, so the cards need this even when no new menu has come.
    categories->list->Reinit();
    subCategories->list->Reinit();
}

void ZelkOrgButton::Init(const ResponceZelkOrgs& org)
{
    m_org = org;
    title = org.name;
    image->Load(org.logo);
}
