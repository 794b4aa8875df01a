#pragma once

#include "catalogue/list/category_tracker.h"
#include "engine/time/worker.h"

/// A page that lists the plain dishes of some categories, from its own copy of the hub's menu.
class FilteredCatalogue : public Component, public IPlateSelectable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use ZelkCatalog or StorieCatalogScript")
    SCENE_REF(CategoryTracker, categories)
    SCENE_STATE(bool, isListed)
    SCENE_STATE(bool, isEmpty)
public:
    Q_INVOKABLE void OnClickBack() { Close(false); }
    /// With `toStorie` something else is about to open, and the hub is left as it is.
    void Close(bool toStorie);
    /// Shows the page as it was: the close action of the dish windows.
    void OpenMenuWithoutReload();

    PlateRef GetPlateRefByID(int id) const { return m_copy.index.GetPlateRefByID(id); }
    const QList<ReadyCategoriesDatabase>& readyCategoriesDatabase() const { return m_copy.categories; }

    void OpenPlate(int targetID) override;
    void OpenSubCategory(int targetID, const QString& title) override;
    void OpenPizzaPart(int targetID) override;

protected:
    void onMade() override;
    bool isOpened() const { return m_isOpened; }
    /// Shows the whole menu when it has none of those categories. `onLoaded` runs once the list has settled.
    void openWith(const QList<int>& categoryIds, std::function<void()> onLoaded = {});
    virtual void disappear() { node()->hide(); }

private:
    struct Copy {
        CatalogueIndex index;
        QList<ReadyCategoriesDatabase> categories;
    };

    static Copy makeCopy(ResponceGetCatalog menu, const QList<ResponceGetCatalogPlates>& entries);
    void handMarksBack();
    void forget();

    Copy m_copy;
    /// The hub's entries, in the order of their copies.
    ReadyPlatesDatabase m_originals;
    Worker m_worker;
    Task m_settling;
    bool m_isOpened = false;
};
