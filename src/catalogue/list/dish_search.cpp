/*
 * Searches the dish names held in memory and shows the matches as rows. Typing updates the query
 * at once but searches only after a pause, while opening the panel or receiving new entries when
 * it is shown searches directly. Choosing a row closes the panel first and then asks the owner to
 * open the dish.
 */
#include "catalogue/list/dish_search.h"

#include "foundation/shell/back_stack.h"

namespace {
constexpr double quietTime = 0.3;
constexpr int mostRows = 15;
} // namespace

ReadyPlatesDatabase findDishes(const ReadyPlatesDatabase& entries, const QString& query, qsizetype maxCount)
{
    const QStringList words = query.trimmed().toLower().split(' ', Qt::SkipEmptyParts);
    ReadyPlatesDatabase found;
    for (const PlateRef& entry : entries) {
        if (found.size() == maxCount)
            break;
        if (entry->isSubCategory || !entry->isHaveCategory)
            continue;
        const QString name = entry->name.toLower();
        const QString folded = QString(name).replace(u'ё', u'е');
        // A word typed with ё must find ё in the name, while one typed with е also matches ё,
        // since it is compared with the folded name.
        const auto isInName = [&](const QString& word) { return (word.contains(u'ё') ? name : folded).contains(word); };
        // Words may stand in any order and match inside longer ones. An empty query has no word to
        // fail, so it lists the first entries up to the limit.
        if (std::ranges::all_of(words, isInName))
            found.append(entry);
    }
    return found;
}

void SearchPlates::setEntries(const ReadyPlatesDatabase& entries)
{
    m_entries = entries;
    // A hidden panel needs no refill here, since opening it searches anyway.
    if (isShown())
        CheckPlaces();
}

void SearchPlates::Open()
{
    scroll->SetPosition(0, 0);
    PressBackManager::OpenWindow(this, [this] { Close(); });
    node()->show();
    input->select();
    CheckPlaces();
}

void SearchPlates::OnInputChanged()
{
    query = input->text().trimmed();
    notFound = false;
    // Each change restarts the wait, so only the last of several quick keystrokes leads to a
    // search.
    m_quietTime.stop();
    m_quietTime = after(quietTime, [this] {
        scroll->SetPosition(0, 0);
        CheckPlaces();
    });
}

void SearchPlates::OnCleanButtonClick()
{
    input->setText({});
    input->select();
    OnInputChanged();
}

void SearchPlates::CheckPlaces()
{
    const ReadyPlatesDatabase found = findDishes(m_entries, query, mostRows);
    rows->fill<PlatePromptScript>(found, [](PlatePromptScript& row, const PlateRef& plate) { row.Init(plate); });
    notFound = found.isEmpty();
}

void SearchPlates::PressPrompt(const PlateRef& plateRef)
{
    // At once: the dish window may hide this screen, and with it the closing animation.
    CloseObject();
    if (!owner || !plateRef)
        return;
    if (plateRef->IsPartPizza)
        owner->OpenPizzaPart(plateRef->id);
    else
        owner->OpenPlate(plateRef->id);
}

void SearchPlates::CloseObject()
{
    // Makes a repeated close harmless: the back stack is left alone and the closing signal is not
    // sent twice.
    if (!node()->isActive())
        return;
    // A search still waiting would otherwise refill the rows after the panel has closed.
    m_quietTime.stop();
    PressBackManager::CloseLastWindow(this);
    node()->hide();
    // A search ends with its panel: the next one starts empty, and the menu's field shows its placeholder again.
    input->setText({});
    query = QString();
    notFound = false;
    emit closed();
}
