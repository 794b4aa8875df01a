#include "places/choice/place_list.h"

void PlaceList::setEntries(const QList<Entry>& entries)
{
    m_entries = entries;
    loading = false;
    rows->fill<ElementScript>(
        entries, [this](ElementScript& row, const Entry& entry) { row.Init(entry.id, entry.title, this); });
    showOnly(std::nullopt);
    const bool keepsMark = std::ranges::find(entries, targetID.value(), &Entry::id) != entries.end();
    mark(keepsMark ? targetID.value() : -1);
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
    const auto belongs = [&](const Entry& entry) { return !brand || entry.brandID == brand->id; };
    for (int index = 0; const Entry& entry : std::as_const(m_entries))
        setActive(rows->at<Node>(index++), belongs(entry));
    isEmpty = std::ranges::none_of(m_entries, belongs);
    scroll->SetPosition(0, 0);
}
