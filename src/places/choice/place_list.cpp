/*
 * Keeps the full set of entries and shows those of the chosen brand, with at most one marked. The
 * mark lives in targetID rather than in the rows, so refilled rows get it back from there.
 */
#include "places/choice/place_list.h"

void PlaceList::setEntries(const QList<Entry>& entries)
{
    m_entries = entries;
    loading = false;
    // With 7 marked, new entries 4 and 9 reset the mark to -1, while 4 and 7 keep it.
    const bool keepsMark = std::ranges::find(entries, targetID.value(), &Entry::id) != entries.end();
    targetID = keepsMark ? targetID.value() : -1;
    showOnly(std::nullopt);
}

void PlaceList::showLoading()
{
    setEntries({});
    loading = true;
}

void PlaceList::restart()
{
    mark(-1);
    m_brand.reset();
    // The whole list is laid out first: without brands, Init returns false and no callback will
    // fill it later.
    showOnly(m_brand);
    isBrandStep = brands->Init([this](const UserDataResponceBrand& brand) {
        m_brand = brand;
        isBrandStep = false;
        showOnly(m_brand);
    });
}

void PlaceList::SelectAddress(int id, int /*siblingIndex*/)
{
    mark(id);
}

void PlaceList::mark(int id)
{
    targetID = id;
    for (ElementScript* row : rows->rows<ElementScript>())
        row->SetSelectedState(row->id == id);
}

void PlaceList::showOnly(const ChosenBrand& brand)
{
    QList<Entry> shown = m_entries;
    // With no brand chosen the test is false for each entry, so nothing is removed.
    shown.removeIf([&](const Entry& entry) { return brand && entry.brandID != brand->id; });
    isEmpty = shown.isEmpty();
    scroll->SetPosition(0, 0);
    rows->fill<ElementScript>(shown, [this](ElementScript& row, const Entry& entry) {
        row.Init(entry.id, entry.title, this);
        row.SetSelectedState(entry.id == targetID);
    });
}
