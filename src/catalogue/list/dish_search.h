#pragma once

#include "catalogue/dish/dish_counter.h"
#include "catalogue/menu/catalogue_index.h"
#include "catalogue/menu/list_interfaces.h"
#include "engine/animation/animator.h"
#include "engine/widgets/input_field.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "foundation/toolkit/scroll/scroll_advanced.h"

/// The first `maxCount` dishes whose name holds every word of the query. A typed "е" also finds "ё".
ReadyPlatesDatabase findDishes(const ReadyPlatesDatabase& entries, const QString& query, qsizetype maxCount);

/// The panel that searches the loaded menu by name.
class SearchPlates : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputField, input)
    SCENE_REF(RowPool, rows)
    SCENE_REF(ScrollAdvanced, scroll)
    /// Gets the trigger "Close", whose end calls `CloseObject`.
    SCENE_REF(Animator, animator)
    SCENE_STATE(bool, notFound)
    /// What has been typed, trimmed.
    SCENE_STATE(QString, query)
public:
    /// Whom the rows ask to open things.
    IPlateSelectable* owner = nullptr;

    void setEntries(const ReadyPlatesDatabase& entries);
    void Open();
    Q_INVOKABLE void OnInputChanged();
    Q_INVOKABLE void OnCleanButtonClick();
    void CheckPlaces();
    void PressPrompt(const PlateRef& plateRef);
    Q_INVOKABLE void Close() { animator->SetTrigger("Close"); }
    Q_INVOKABLE void CloseObject();

signals:
    /// Counts may have changed meanwhile.
    void closed();

private:
    ReadyPlatesDatabase m_entries;
    Task m_quietTime;
};

/// One row of the search results.
class PlatePromptScript : public DishCounter {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SearchPlates, mainScript)
public:
    void Init(const PlateRef& plate) { fill(plate, plate->countInCart); }
    void PressSelf() override { mainScript->PressPrompt(plateRef()); }
};
