#pragma once

#include "foundation/toolkit/rows/row_pool.h"

struct CityData {
    int ID = 0;
    QString name;
};

/// One city's button.
class CitySelectView : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, name)
    SCENE_STATE(bool, selected)

public:
    void Init(const QString& cityName) { name = cityName; }
    void SetSelected(bool value) { selected = value; }
};

/// A column of cities, exactly one of them selected. The choice is not stored.
class ChooseCityScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowPool, cities)

public:
    /// Builds the buttons, by default of the fixed list. Showing the chooser is up to the caller.
    void OpenWindow(const std::optional<QList<CityData>>& data = std::nullopt);
    Q_INVOKABLE void SelectCity(int index);
    int SelectedID() const { return m_selected; }
    /// Leads on from registration to the main window.
    Q_INVOKABLE void CloseWindow();

private:
    int m_selected = 0;
};
