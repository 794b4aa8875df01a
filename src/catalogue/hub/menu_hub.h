#pragma once

#include "catalogue/dish/dish_window.h"
#include "catalogue/dish/halves_window.h"
#include "catalogue/hub/catalogue_source.h"
#include "catalogue/list/category_tracker.h"
#include "catalogue/list/dish_search.h"
#include "catalogue/list/sub_category_levels.h"
#include "foundation/toolkit/rows/virtual_rows.h"

/// What the brand decides about the menu screens.
class CatalogWindowSettings : public Setting {
    Q_OBJECT
    QML_ELEMENT
    /// The list's form until the customer picks one.
    SETTING(SettingBools, isOneLineCatalog, "hasOneLineList")
    SETTING(SettingBools, isHaveHomeScreen, "hasHomeScreen")
    /// Dishes open in a panel over the list.
    SETTING(SettingBools, isPlateSlided, "hasSlidingDish")
    SETTING(SettingBools, isPickupOnly, "isPickupOnly")
};

/// The menu tab: it loads the current organisation's menu whenever it is shown, and opens what its cards lead to.
class MainMenuScript : public Component, public IPlateSelectable {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(MainMenuScript)
    SCENE_REF(CatalogWindowSettings, settings)
    SCENE_REF(CategoryTracker, categories)
    SCENE_REF(SubCategoryLevels, subCategories)
    SCENE_REF(SearchPlates, searchPlates)
    SCENE_REF(VirtualRows, organisationButtons)
    SCENE_REF(PlateWindowScript, plateWindow)
    SCENE_REF(PlateWindowScript, plateSliderPanel)
    SCENE_REF(PizzaPartWindow, pizzaPartWindow)
    SCENE_OPTIONAL_REF(Node, homeWindowScreen)
public:
    enum State { Loading, Listed, Empty, Failed };
    Q_ENUM(State)

    SCENE_STATE(State, state, Loading)
    SCENE_STATE(bool, isOneLine)
    SCENE_STATE(bool, hasStories)
    /// It was opened from the home screen, and Back leads there.
    SCENE_STATE(bool, leadsHome)

    /// Empty until a menu has been read.
    const CatalogueIndex& catalogue() const { return m_source.catalogue(); }
    PlateRef GetPlateRefByID(int id) const { return catalogue().GetPlateRefByID(id); }

    /// Requests the menu, and shows the cached one meanwhile.
    Q_INVOKABLE void OpenCatalog(bool isAllOrganisations = false);
    /// The next load reads and lays out its text, even if that has not changed.
    Q_INVOKABLE void ClearData();
    /// Shows the screen as it was: the close action of the windows that cover it.
    Q_INVOKABLE void OpenMenuWithoutReload();
    Q_INVOKABLE void OpenFromHomeScreen();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void ChangeViewCatalog();
    Q_INVOKABLE void OpenSearchPlates();
    /// Everything that a showing does.
    Q_INVOKABLE void reload();

    /// Shows the cached menu of the current organisation, if there is one.
    void showCached();
    /// Another organisation is about to be asked for: the list goes, and what is on its way is dropped.
    void awaitAnotherMenu();
    /// No menu will be asked for; a cached one stays.
    void giveUpLoading();

    /// Opens a dish, for any list, in the window that it and the brand call for. `opener` is hidden unless that window
    /// slides over it, and `closeAction` is to show it again. Nothing opens for a null dish.
    void openDish(const PlateRef& dish, Node* opener, const std::function<void()>& closeAction);
    Q_INVOKABLE void OpenPlate(int targetID) override;
    /// Shows the menu and opens the dish once the menu is listed, which after a sign-in is the new customer's; `opened`
    /// runs once it is open.
    void OpenPlateWhenListed(int targetID, std::function<void()> opened = {});
    void OpenSubCategory(int targetID, const QString& title) override;
    void OpenPizzaPart(int targetID) override;
    void OpenZelkCatalog(const ResponceZelkOrgs& org) { emit organisationChosen(org); }

signals:
    /// A showing has begun to load everything afresh.
    void reloading();
    void OnLoadMenuFromJson(const QByteArray& json);
    /// `catalogue()` is a new one, and is laid out.
    void catalogueApplied();
    void organisationChosen(const ResponceZelkOrgs& org);

protected:
    void onMade() override;
    void onShown() override;

private:
    void showLoading();
    /// Ends a load that brought no menu, telling `untold` first, unless a menu is on screen. While the stored menu is
    /// being read this waits for it, since it may yet show.
    void failLoading(const QString& untold = {});
    void showList();
    void applyCatalogue();
    void leaveLevelsAndSearch();
    void refreshCards();
    void openWaitingDish();

    CatalogueSource m_source;
    /// A failure that came while the stored menu was being read, with what it has still to tell.
    std::optional<QString> m_failure;
    bool m_notReload = false;
    int m_dishToOpen = 0;
    std::function<void()> m_whenDishOpened;
};

/// Leads to one organisation's own page.
class ZelkOrgButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MainMenuScript, mainMenu)
    SCENE_REF(LoadImage, image)
    SCENE_STATE(QString, title)
public:
    void Init(const ResponceZelkOrgs& org);
    Q_INVOKABLE void PressSelf() { mainMenu->OpenZelkCatalog(m_org); }

private:
    ResponceZelkOrgs m_org;
};
