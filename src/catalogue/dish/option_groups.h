#pragma once

#include "catalogue/menu/catalogue_records.h"
#include "foundation/settings/setting.h"
#include "foundation/toolkit/rows/row_pool.h"

/// The ids of the options chosen in one group.
struct ChosenOptions {
    int groupID = 0;
    QList<int> optionIDs;
};

/// The cart's "ModifiersIDs": {"data":[{"id":6,"items":"21,22"}]}, or the empty text when nothing is chosen.
QString optionIdsText(const QList<ChosenOptions>& groups);

/// One option of a dish, which is either chosen or not.
class Modifier : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, title)
    SCENE_STATE(QString, priceText)
    SCENE_STATE(QString, pictureUrl)
    SCENE_STATE(bool, isChosen)
public:
    void SetData(const ResponceGetCatalogModifiers& option, std::function<void(Modifier&)> callbackClicked,
                 bool isForBonuses);
    Q_INVOKABLE void ChangeToggle();
    void SetState(bool state) { isChosen = state; }

    int GetID() const { return id; }
    QString GetName() const { return title; }
    /// A whole number, though the label may show decimals.
    double GetTotalPrice() const;

private:
    int id = 0;
    double price = 0;
    std::function<void(Modifier&)> m_callbackClicked;
};

/// A group of options: independent ones, or a single choice that can be taken back.
class ModifiersBundle : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowPool, modifiers)
    /// How many options a long group shows until ShowAll.
    SCENE_VALUE(int, shownAtFirst, 4)
    SCENE_STATE(QString, titleText)
    SCENE_STATE(bool, isRequired)
    SCENE_STATE(bool, isSingleChoice)
    SCENE_STATE(bool, hasHiddenOptions)
public:
    void SetData(const ResponceGetCatalogModifierBundles& bundle, std::function<void()> callbackChangePrice,
                 bool isForBonuses);
    Q_INVOKABLE void ShowAll();

    bool lacksChoice() const { return isRequired && chosen().isEmpty(); }
    /// One line for each chosen option.
    QString GetAllData() const;
    ChosenOptions chosenIDs() const;
    int groupID() const { return id; }
    /// Chooses the options of those ids, and no other.
    void choose(const QList<int>& optionIDs);
    double GetTotalPrice() const;

private:
    QList<Modifier*> chosen() const;
    void RecalculatePrice(Modifier& modifier);

    int id = 0;
    QString title;
    std::function<void()> m_callbackChangePrice;
};

/// The option groups of a dish: what is chosen in them, what that costs, and how it is told to the cart.
class ModifiersBundleManager : public Setting {
    Q_OBJECT
    QML_ELEMENT
    SETTING(SettingBools, modifier_type, "hasPictureOptions")
    SCENE_REF(RowPool, plainGroups)
    SCENE_REF(RowPool, pictureGroups)
    /// The types of group that the scene can show; a group of another type is left out.
    SCENE_VALUE(QList<int>, modifiersList)
public:
    /// What both texts are while a required group has no choice.
    static constexpr auto cannot = "Cannot";

    /// Starts with nothing chosen.
    void SetData(const QList<ResponceGetCatalogModifierBundles>& bundles, bool isForBonuses);
    QString GetAllModifiersData() const;
    QString GetAllModifiersDataJson() const;
    QList<ChosenOptions> chosen() const;
    /// Chooses again what `chosen` gave, in the groups of the same ids.
    void choose(const QList<ChosenOptions>& chosen);

signals:
    void priceChanged(double sum);

private:
    RowPool& groups() const { return modifier_type.targetBool ? *pictureGroups : *plainGroups; }
    QList<ModifiersBundle*> spawnedModifiers() const { return groups().rows<ModifiersBundle>(); }
    bool lacksChoice() const { return std::ranges::any_of(spawnedModifiers(), &ModifiersBundle::lacksChoice); }
    void UpdatePrices();
};
