#pragma once

#include "foundation/toolkit/rows/element_script.h"
#include "foundation/toolkit/rows/virtual_rows.h"
#include "places/choice/brand_chooser.h"
#include "places/choice/place_records.h"

/// A single-choice list of places or addresses, behind a brand step where the app has sub-brands.
class PlaceList : public Component, public AddressSelector {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(BrandsScript, brands)
    SCENE_REF(VirtualRows, rows)
    SCENE_REF(ScrollAdvanced, scroll)
    SCENE_STATE(bool, loading, true)
    SCENE_STATE(bool, isBrandStep)
    /// No row is left to show.
    SCENE_STATE(bool, isEmpty)
    /// The marked row's id; -1 when there is none.
    SCENE_STATE(int, targetID, -1)

public:
    struct Entry {
        int id = 0;
        int brandID = 0;
        QString title;
    };

    /// Shows all of them, whatever the brand. The marked one stays marked if it is among them.
    void setEntries(const QList<Entry>& entries);
    /// Drops the rows until new ones come.
    void showLoading();
    /// Goes back to the brand step, or to the whole list, with nothing marked.
    void restart();
    void SelectAddress(int id, int siblingIndex) override;
    const ChosenBrand& selectedBrand() const { return m_brand; }

private:
    void mark(int id);
    void showOnly(const ChosenBrand& brand);

    QList<Entry> m_entries;
    ChosenBrand m_brand;
};
