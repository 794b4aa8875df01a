#pragma once

#include "foundation/toolkit/rows/row_pool.h"

#include <QColor>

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
    SCENE_STATE(QColor, backgroundColor)
    SCENE_STATE(QColor, textColor)
    /// The frame shows only around the selected city.
    SCENE_STATE(QColor, frameColor)

public:
    void Init(const QString& cityName, const QColor& selectedColor, const QColor& selectedBackgroundColor,
              const QColor& unselectedColor, const QColor& unselectedBackgroundColor);
    void SetSelected(bool value);

private:
    QColor m_selectedColor;
    QColor m_selectedBackgroundColor;
    QColor m_unselectedColor;
    QColor m_unselectedBackgroundColor;
};

/// A column of cities, exactly one of them selected. The choice is not stored. Its colours come from the brand through
/// the `UniversalSettings` beside it, without which it builds nothing.
class ChooseCityScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowPool, cities)

public:
    static constexpr auto ACCENT_TEG = "SelectCityPanel_color";
    static constexpr auto NONACCENT_TEG = "authColorPrimary";
    static constexpr auto SELECT_BACK_TEG = "chooseCitySelectedColor";
    static constexpr auto UNSELECT_BACK_TEG = "phone_inputBackColor";

    /// Builds the buttons, by default of the fixed list. Showing the chooser is up to the caller.
    void OpenWindow(const std::optional<QList<CityData>>& data = std::nullopt);
    Q_INVOKABLE void SelectCity(int index);
    int SelectedID() const { return m_selected; }
    /// Leads on from registration to the main window.
    Q_INVOKABLE void CloseWindow();

private:
    int m_selected = 0;
};
