#include "places/choice/city_chooser.h"

#include "foundation/server/token_store.h"
#include "foundation/server/user_service.h"

void ChooseCityScript::OpenWindow(const std::optional<QList<CityData>>& data)
{
    const QList<CityData> fixedList{{0, "Алматы"}, {1, "Караганда"}, {2, "Астана"}};
    cities->fill<CitySelectView>(data.value_or(fixedList),
                                 [](CitySelectView& view, const CityData& city) { view.Init(city.name); });
    SelectCity(0);
}

void ChooseCityScript::SelectCity(int index)
{
    m_selected = index;
    for (int position = 0; CitySelectView * view : cities->rows<CitySelectView>())
        view->SetSelected(position++ == index);
}

void ChooseCityScript::CloseWindow()
{
    node()->hide();
    AuthScript::instance()->OpenMainWindow();
    Constaints::instance()->CreateBonusesData();
}
