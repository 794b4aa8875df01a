/*
 * Fills the blocks of a dish window from lists and texts, and switches each block's node on or off
 * by whether there is content. The selectors only report the pressed index; what it means is up to
 * the callback that came with the list. Recommended dishes are looked up in the hub by id and
 * shown as ordinary cards.
 */
#include "catalogue/dish/dish_blocks.h"

#include "catalogue/dish/dish_card.h"
#include "catalogue/hub/menu_hub.h"
#include "engine/widgets/label.h"

void PortionSelector::Init(const QList<ResponceGetCatalogSizes>& sizesList, Callback callback, int plateID)
{
    QStringList texts;
    int selected = 0;
    for (const ResponceGetCatalogSizes& size : sizesList) {
        // The size of `texts` before appending is this size's index: if the second of three sizes
        // matches, `selected` is 1. With no match the first stays highlighted.
        if (size.plateID == plateID)
            selected = int(texts.size());
        texts.append(size.size);
    }
    show(texts, selected, std::move(callback));
}

void PortionSelector::Init(const QList<ResponceGetCatalogValues>& massList, Callback callback)
{
    QStringList texts;
    for (const ResponceGetCatalogValues& portion : massList)
        texts.append(portion.mass);
    show(texts, 0, std::move(callback));
}

void PortionSelector::show(const QStringList& texts, int selected, Callback callback)
{
    labels = texts;
    currentSelected = selected;
    m_callback = std::move(callback);
    node()->setActive(!texts.isEmpty());
}

void PortionSelector::Press(int index)
{
    currentSelected = index;
    // The highlight has already moved when the callback runs. Filling the selector does not call
    // it, so the initial choice is not reported.
    m_callback(index);
}

void CompositionScript::SetData(const QString& composition, const QString& title)
{
    compositionText = composition;
    compositionTitleText = title;
    node()->setActive(!composition.isEmpty());
}

void CaloriesScript::SetData(const QString& calories, const QString& proteins, const QString& fats,
                             const QString& carbos)
{
    caloriesText = calories;
    proteinsText = proteins;
    fatsText = fats;
    carbosText = carbos;
    // Compared as text, so one value other than an empty string or exactly "0" is enough to show
    // the whole block.
    const auto saysSomething = [](const QString& value) { return !value.isEmpty() && value != "0"; };
    node()->setActive(std::ranges::any_of(QStringList{calories, proteins, fats, carbos}, saysSomething));
}

void AllergenesScript::SetData(const QStringList& allergenes)
{
    allergenesList->fill<Label>(allergenes, [](Label& label, const QString& name) { label.setText(name); });
    node()->setActive(!allergenes.isEmpty());
}

void RecomendationsScript::SetData(const QList<int>& platesIDs)
{
    MainMenuScript* hub = MainMenuScript::instance();
    QList<PlateRef> dishes;
    for (const int id : platesIDs)
        if (const PlateRef dish = hub->GetPlateRefByID(id))
            dishes.append(dish);
    platesList->fill<PlateScript>(dishes, [hub](PlateScript& card, const PlateRef& dish) { card.Init(dish, hub); });
    // The strip is reused for each dish and would otherwise stay where the previous one was
    // scrolled to.
    contentScroll->SetPosition(0, 0);
    node()->setActive(!dishes.isEmpty());
}

void RecomendationsScript::ClearAll()
{
    // The cards let go of their pictures first, while the list can still hand them out.
    for (PlateScript* card : platesList->rows<PlateScript>())
        card->DisablePlate();
    platesList->clear();
}
