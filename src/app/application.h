#pragma once

#include "app/device.h"
#include "engine/text/localisation.h"
#include "foundation/settings/brand_folder.h"
#include "platform/map/map_provider.h"
#include "platform/network/http_client.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

/// One brand on one device: makes what the components need and hands it to the current scene.
class Application {
public:
    Application(BrandFolder brand, const Device& device);
    ~Application();

    /// Shows the splash, which leads on to the main scene. False when it cannot be made.
    bool start();

private:
    BrandFolder m_brand;
    OperatingSystem m_system;
    Files m_files;
    Preferences m_preferences;
    HttpClient m_http;
    Localisation m_texts;
    MapProvider m_maps;
};
