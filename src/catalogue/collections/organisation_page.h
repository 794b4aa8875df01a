#pragma once

#include "catalogue/collections/filtered_catalogue.h"
#include "catalogue/collections/story_menu.h"

/// One organisation's own page. Opening it makes that organisation the one that the customer orders from.
class ZelkCatalog : public FilteredCatalogue {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LoadImage, loadImage)
    SCENE_STATE(QString, title)
    SCENE_STATE(QString, timeText)
public:
    void Open(const ResponceZelkOrgs& zelkOrg, std::function<void()> onLoadedCallback = {});
};

/// Leads from the hub's organisation buttons and from stories' buttons to an organisation's page.
class MenuLinks : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ZelkCatalog, zelkCatalog)
    SCENE_REF(StorieCatalogScript, storieCatalog)
public:
    // Nothing happens when the menu does not list the organisation.
    Q_INVOKABLE void OpenCategoryByID(int id, int org_id);
    Q_INVOKABLE void OpenSubCategoryByID(int id, int org_id);
    Q_INVOKABLE void OpenPlateByID(int id, int org_id);

protected:
    void onMade() override;

private:
    void follow(int org_id, std::function<void()> onLoaded);
    void openPage(const ResponceZelkOrgs& org, std::function<void()> onLoaded);
};
