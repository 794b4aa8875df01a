/*
 * Builds a column of city buttons in the brand's colours and keeps one of them marked. OpenWindow
 * takes the colours from the settings on its own node, fills the rows and selects the first;
 * SelectCity repaints the rows after each press.
 */
#include "places/choice/city_chooser.h"

#include "engine/text/localisation.h"
#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"
#include "foundation/settings/universal_settings.h"

void CitySelectView::Init(const QString& cityName, const QColor& selectedColor, const QColor& selectedBackgroundColor,
                          const QColor& unselectedColor, const QColor& unselectedBackgroundColor)
{
    name = cityName;
    m_selectedColor = selectedColor;
    m_selectedBackgroundColor = selectedBackgroundColor;
    m_unselectedColor = unselectedColor;
    m_unselectedBackgroundColor = unselectedBackgroundColor;
    // The frame's colour does not depend on the selection, so SetSelected leaves it alone.
    frameColor = selectedColor;
}

void CitySelectView::SetSelected(bool value)
{
    selected = value;
    backgroundColor = value ? m_selectedBackgroundColor : m_unselectedBackgroundColor;
    textColor = value ? m_selectedColor : m_unselectedColor;
}

void ChooseCityScript::OpenWindow(const std::optional<QList<CityData>>& data)
{
    const auto* settings = node()->component<UniversalSettings>();
    if (!settings)
        return;
    const auto colour = [settings](const char* keyword) { return settings->colorOr(keyword, {}); };
    const QColor selectedBackground = colour(SELECT_BACK_TEG);
    const QColor unselectedBackground = colour(UNSELECT_BACK_TEG);
    const QColor selected = colour(ACCENT_TEG);
    const QColor unselected = colour(NONACCENT_TEG);

    const QList<CityData> fixedList{{0, localised("Places/Almaty", "Алматы")},
                                    {1, localised("Places/Karaganda", "Караганда")},
                                    {2, localised("Places/Astana", "Астана")}};
    // Only a missing list is replaced by the fixed one; a list that is given but empty yields no
    // buttons.
    cities->fill<CitySelectView>(data.value_or(fixedList), [&](CitySelectView& view, const CityData& city) {
        view.Init(city.name, selected, selectedBackground, unselected, unselectedBackground);
    });
    // This has to follow the fill, since Init only stores the background and text colours and
    // SetSelected applies them.
    SelectCity(0);
}

void ChooseCityScript::SelectCity(int index)
{
    m_selected = index;
    // Rows are counted from 0: with three rows and index 1 they get false, true, false. An index
    // beyond the rows would leave none marked.
    for (int position = 0; CitySelectView * view : cities->rows<CitySelectView>())
        view->SetSelected(position++ == index);
}

void ChooseCityScript::CloseWindow()
{
    node()->hide();
    AuthScript::instance()->OpenMainWindow();
    Constaints::instance()->CreateBonusesData();
}
