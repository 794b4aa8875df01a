#pragma once

#include "catalogue/menu/catalogue_records.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "foundation/toolkit/rows/virtual_rows.h"
#include "foundation/toolkit/scroll/scroll_advanced.h"

// The blocks of a dish window. Each hides itself when it has nothing to show.

/// A row of buttons for the sizes or the masses of a dish, one of which is highlighted.
class PortionSelector : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QStringList, labels)
    SCENE_STATE(int, currentSelected)
public:
    using Callback = std::function<void(int)>;

    /// Highlights the last size that is ordered under `plateID`.
    void Init(const QList<ResponceGetCatalogSizes>& sizesList, Callback callback, int plateID);
    void Init(const QList<ResponceGetCatalogValues>& massList, Callback callback);
    Q_INVOKABLE void Press(int index);

private:
    void show(const QStringList& texts, int selected, Callback callback);

    Callback m_callback;
};
using SizeSelector = PortionSelector;
using MassSelector = PortionSelector;

/// What a dish is made of.
class CompositionScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, compositionText)
    SCENE_STATE(QString, compositionTitleText)
public:
    void SetData(const QString& composition, const QString& title);
};

/// A dish's nutrition values.
class CaloriesScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, caloriesText)
    SCENE_STATE(QString, proteinsText)
    SCENE_STATE(QString, fatsText)
    SCENE_STATE(QString, carbosText)
public:
    void SetData(const QString& calories, const QString& proteins, const QString& fats, const QString& carbos);
};

/// A dish's allergens.
class AllergenesScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowPool, allergenesList)
public:
    void SetData(const QStringList& allergenes);
};

/// The strip of dishes that go with a dish, made as they come near the screen. Its cards belong to the hub, which
/// opens them.
class RecomendationsScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollAdvanced, contentScroll)
    SCENE_REF(VirtualRows, platesList)
public:
    /// Dishes that are not on the menu are left out.
    void SetData(const QList<int>& platesIDs);
    void ClearAll();
};
