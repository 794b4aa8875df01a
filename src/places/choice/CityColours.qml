import QtQuick
import Tiffin.Foundation

// The brand's colours of the city buttons; a city chooser reads them from beside it.
UniversalSettings {
    settingColor: [
        SettingColor { keyword: "SelectCityPanel_color" },
        SettingColor { keyword: "authColorPrimary" },
        SettingColor { keyword: "chooseCitySelectedColor" },
        SettingColor { keyword: "phone_inputBackColor" }
    ]
}
