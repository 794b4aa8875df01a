#include "catalogue/dish/option_groups.h"

#include "engine/text/localisation.h"
#include "foundation/text/formats.h"

namespace {
constexpr int singleChoiceType = 2;
} // namespace

QString optionIdsText(const QList<ChosenOptions>& groups)
{
    QStringList shares;
    for (const ChosenOptions& group : groups) {
        QStringList items;
        for (const int id : group.optionIDs)
            items.append(QString::number(id));
        if (!items.isEmpty())
            shares.append(QString(R"({"id":%1,"items":"%2"})").arg(group.groupID).arg(items.join(',')));
    }
    return shares.isEmpty() ? QString() : R"({"data":[)" + shares.join(',') + "]}";
}

void Modifier::SetData(const ResponceGetCatalogModifiers& option, std::function<void(Modifier&)> callbackClicked,
                       bool isForBonuses)
{
    id = option.id;
    price = option.price;
    title = option.name;
    pictureUrl = option.pictureUrl;
    const double shown = roundToEven(price, 2);
    priceText = price == 0     ? localised("Vantrel/NoPay", "Бесплатно")
                : isForBonuses ? bonusText(shown)
                               : moneyText(shown);
    m_callbackClicked = std::move(callbackClicked);
    SetState(false);
}

void Modifier::ChangeToggle()
{
    SetState(!isChosen);
    m_callbackClicked(*this);
}

double Modifier::GetTotalPrice() const
{
    return isChosen ? roundToEven(price) : 0;
}

void ModifiersBundle::SetData(const ResponceGetCatalogModifierBundles& bundle,
                              std::function<void()> callbackChangePrice, bool isForBonuses)
{
    id = bundle.id;
    title = bundle.title;
    titleText = bundle.isRequired ? title + '*' : title;
    isRequired = bundle.isRequired;
    isSingleChoice = bundle.type == singleChoiceType;
    m_callbackChangePrice = std::move(callbackChangePrice);
    modifiers->fill<Modifier>(bundle.modifiers, [&](Modifier& view, const ResponceGetCatalogModifiers& option) {
        view.SetData(
            option, [this](Modifier& clicked) { RecalculatePrice(clicked); }, isForBonuses);
    });

    // The button that shows the rest takes a row itself, so it never stands in for a single option.
    hasHiddenOptions = modifiers->count > shownAtFirst + 1;
    for (int index = shownAtFirst; hasHiddenOptions && index < modifiers->count; ++index)
        setActive(modifiers->at<Node>(index), false);
}

void ModifiersBundle::ShowAll()
{
    hasHiddenOptions = false;
    modifiers->resize(modifiers->count);
}

QList<Modifier*> ModifiersBundle::chosen() const
{
    QList<Modifier*> options = modifiers->rows<Modifier>();
    options.removeIf([](const Modifier* option) { return !option->isChosen; });
    return options;
}

QString ModifiersBundle::GetAllData() const
{
    QString lines;
    for (const Modifier* option : chosen())
        lines += title + ' ' + option->GetName() + '\n';
    return lines;
}

ChosenOptions ModifiersBundle::chosenIDs() const
{
    ChosenOptions ids{id, {}};
    for (const Modifier* option : chosen())
        ids.optionIDs.append(option->GetID());
    return ids;
}

void ModifiersBundle::choose(const QList<int>& optionIDs)
{
    for (Modifier* option : modifiers->rows<Modifier>())
        option->SetState(optionIDs.contains(option->GetID()));
}

double ModifiersBundle::GetTotalPrice() const
{
    double sum = 0;
    for (const Modifier* option : modifiers->rows<Modifier>())
        sum += option->GetTotalPrice();
    return sum;
}

void ModifiersBundle::RecalculatePrice(Modifier& modifier)
{
    if (isSingleChoice)
        for (Modifier* option : chosen())
            option->SetState(option == &modifier);
    m_callbackChangePrice();
}

void ModifiersBundleManager::SetData(const QList<ResponceGetCatalogModifierBundles>& bundles, bool isForBonuses)
{
    QList<ResponceGetCatalogModifierBundles> shown = bundles;
    shown.removeIf([this](const auto& bundle) { return !modifiersList.contains(bundle.type); });
    groups().fill<ModifiersBundle>(shown, [&](ModifiersBundle& view, const auto& bundle) {
        view.SetData(
            bundle, [this] { UpdatePrices(); }, isForBonuses);
    });
    node()->setActive(!shown.isEmpty());
}

QString ModifiersBundleManager::GetAllModifiersData() const
{
    if (lacksChoice())
        return cannot;
    QString lines;
    for (const ModifiersBundle* group : spawnedModifiers())
        lines += group->GetAllData();
    return lines;
}

QString ModifiersBundleManager::GetAllModifiersDataJson() const
{
    if (lacksChoice())
        return cannot;
    return optionIdsText(chosen());
}

QList<ChosenOptions> ModifiersBundleManager::chosen() const
{
    QList<ChosenOptions> groups;
    for (const ModifiersBundle* group : spawnedModifiers())
        groups.append(group->chosenIDs());
    return groups;
}

void ModifiersBundleManager::choose(const QList<ChosenOptions>& chosen)
{
    for (ModifiersBundle* group : spawnedModifiers())
        for (const ChosenOptions& options : chosen)
            if (options.groupID == group->groupID())
                group->choose(options.optionIDs);
    UpdatePrices();
}

void ModifiersBundleManager::UpdatePrices()
{
    double sum = 0;
    for (const ModifiersBundle* group : spawnedModifiers())
        sum += group->GetTotalPrice();
    emit priceChanged(sum);
}
