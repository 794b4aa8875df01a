/*
 * Lists chosen categories of the hub's menu on a page of its own. openWith() takes a snapshot of
 * the hub's entries, a worker builds an index of copies from it, and the page shows the plain
 * dishes left after filtering. Counts and favourite marks change on the copies and go back to the
 * hub's entries by position when the page closes or is opened again. Until the worker delivers,
 * the page is neither listed nor empty.
 */
#include "catalogue/collections/filtered_catalogue.h"

#include "catalogue/collections/favourites.h"
#include "catalogue/hub/menu_hub.h"
#include "engine/log.h"
#include "foundation/server/token_store.h"
#include "foundation/shell/back_stack.h"
#include "foundation/shell/message_pop_up.h"

namespace {

// Frames to wait between showing the list and calling `onLoaded`.
constexpr int settlingFrames = 10;

/// The menu's wanted categories that have something to show, in the menu's order and still without entries.
ResponceGetCatalog reduced(const CatalogueIndex& menu, const QList<int>& categoryIds)
{
    ResponceGetCatalog part;
    // The order of the wanted ids does not matter: 7 and 3 come out as 3, 7 if the menu has them
    // so.
    for (const ReadyCategoriesDatabase& category : menu.readyCategoriesDatabase())
        if (categoryIds.contains(category.id))
            part.categories.append({.id = category.id, .name = category.title});
    // None of the wanted categories was found, so the whole menu stands in, together with its
    // message for the customer.
    if (part.categories.isEmpty()) {
        qCWarning(appLog) << "Where is no Category(or empty) in whis Storie bundle! Get full catalog...";
        part.categories = menu.dataCatalog().categories;
        part.messagePopUp = menu.dataCatalog().messagePopUp;
    }
    return part;
}

} // namespace

void FilteredCatalogue::Close(bool toStorie)
{
    // A second call must not bring the hub back over whatever has opened since.
    if (!m_isOpened)
        return;
    // Must come before forget(), which drops the originals that the marks are written to.
    handMarksBack();
    forget();
    disappear();
    // The hub also stays hidden while the favourites window is the one showing.
    if (!toStorie && !FavoritePlatesWindow::instance()->isShown())
        MainMenuScript::instance()->OpenMenuWithoutReload();
}

void FilteredCatalogue::OpenMenuWithoutReload()
{
    node()->show();
    categories->list->Reinit();
}

void FilteredCatalogue::OpenPlate(int targetID)
{
    MainMenuScript::instance()->openDish(GetPlateRefByID(targetID), node(), [this] { OpenMenuWithoutReload(); });
}

void FilteredCatalogue::OpenSubCategory(int targetID, const QString& title)
{
    qCWarning(appLog).noquote()
        << QString("%1 Does not contain a definition for OpenSubCategory params:(targetID %2, title %3)")
               .arg(node()->objectName(), QString::number(targetID), title);
}

void FilteredCatalogue::OpenPizzaPart(int targetID)
{
    qCWarning(appLog).noquote() << QString("%1 Does not contain a definition for OpenPizzaPart params:(targetID %2)")
                                       .arg(node()->objectName(), QString::number(targetID));
}

void FilteredCatalogue::onMade()
{
    categories->list->owner = this;
    // Unlike Close(), this does not show the hub.
    const auto leave = [this] {
        forget();
        node()->hide();
    };
    connect(LowerPanelScript::instance(), &LowerPanelScript::OnMenuItemClick, this, leave);
    connect(AuthScript::instance(), &AuthScript::customerChanged, this, leave);
}

void FilteredCatalogue::openWith(const QList<int>& categoryIds, std::function<void()> onLoaded)
{
    // If the page is still open, its marks go to the hub first, so the new snapshot includes them.
    // After a close there are no originals and nothing is copied.
    handMarksBack();
    forget();
    m_isOpened = true;
    isListed = false;
    isEmpty = false;
    // The old copies must not stay beside the new originals, or handMarksBack() would pair entries
    // of different snapshots.
    m_copy = {};
    PressBackManager::OpenWindow(this, [this] { OnClickBack(); });
    node()->show();
    categories->rewind();

    const CatalogueIndex& menu = MainMenuScript::instance()->catalogue();
    m_originals = menu.readyDatabase();
    // This thread changes the hub's entries in place, so the worker gets values; they share their texts and lists.
    QList<ResponceGetCatalogPlates> entries;
    entries.reserve(m_originals.size());
    for (const PlateRef& entry : std::as_const(m_originals))
        entries.append(*entry);

    // The reduced menu is made here, before the worker starts, because it reads the hub's index.
    // The worker sees only values.
    m_worker.run([part = reduced(menu, categoryIds), entries = std::move(entries)] { return makeCopy(part, entries); },
                 [this, onLoaded = std::move(onLoaded)](Copy copy) {
                     // Stored before use: the message and the categories below are read from the
                     // member.
                     m_copy = std::move(copy);
                     if (const QString& message = m_copy.index.dataCatalog().messagePopUp; !message.isEmpty())
                         showError(message);
                     categories->show(m_copy.categories);
                     isEmpty = m_copy.categories.isEmpty();
                     isListed = !isEmpty;
                     // Held in a member so that forget() can stop it if the page closes before the
                     // frames have passed.
                     if (onLoaded)
                         m_settling = afterFrames(settlingFrames, onLoaded);
                 });
}

FilteredCatalogue::Copy FilteredCatalogue::makeCopy(ResponceGetCatalog menu,
                                                    const QList<ResponceGetCatalogPlates>& entries)
{
    // Appended in the order of the snapshot, which the pairing by position in handMarksBack()
    // relies on.
    for (const ResponceGetCatalogPlates& entry : entries)
        menu.plates.append(std::make_shared<ResponceGetCatalogPlates>(entry));
    Copy copy{CatalogueIndex(std::move(menu)), {}};
    // Taken by value, so that filtering leaves the index whole and GetPlateRefByID() still finds
    // subcategories and pizza parts.
    for (ReadyCategoriesDatabase category : copy.index.readyCategoriesDatabase()) {
        category.childrenPlates.removeIf(
            [](const PlateRef& entry) { return entry->isSubCategory || entry->IsPartPizza; });
        // A category that held only subcategories or pizza parts disappears from the page.
        if (!category.childrenPlates.isEmpty())
            copy.categories.append(category);
    }
    return copy;
}

/// The hub comes back without a reload, and its cards must show what was ordered and marked here.
void FilteredCatalogue::handMarksBack()
{
    const ReadyPlatesDatabase& copies = m_copy.index.readyDatabase();
    // The shorter length covers a page closed before its copies arrived: no copies against 200
    // originals means nothing is written.
    for (qsizetype i = 0; i < std::min(copies.size(), m_originals.size()); ++i) {
        m_originals.at(i)->countInCart = copies.at(i)->countInCart;
        m_originals.at(i)->isFavorite = copies.at(i)->isFavorite;
    }
}

void FilteredCatalogue::forget()
{
    m_isOpened = false;
    m_originals.clear();
    // A result that came after closing would fill the page again and show its message. The copy
    // already made stays until the next openWith().
    m_worker.cancel();
    m_settling.stop();
    PressBackManager::ForgetWindow(this);
}
