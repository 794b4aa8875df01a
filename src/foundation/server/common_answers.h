#pragma once

#include "engine/data/record.h"

/// The answer of most requests that change something.
struct DefaultServerResponce {
    Refusal error;
    bool success = false;
    QString message;
    QString url;
    RECORD(error, success, message, url)
};

/// The answer of saving an address.
struct DefaultResponce {
    Refusal error;
    int id = 0;
    int id_org = 0;
    bool success = false;
    RECORD(error, id, id_org, success)

    /// A saved address is known by its id.
    bool isSaved() const { return success && !error && id > 0; }
};

/// The answer of the sign-in requests and of saving the last address.
struct NewApiDefaultResponce {
    Refusal error;
    bool success = false;
    QString token;
    bool isHaveAccount = false;
    bool isInArea = false;
    QString outOfAreaTitle;
    QString outOfAreaMessage;
    RECORD(error, success, token, isHaveAccount, isInArea, outOfAreaTitle, outOfAreaMessage)
};

/// Which tiles the maps draw; docs/map.md describes the settings text.
struct MapsDataResponce {
    QString map_type;
    QString type_settings;
    RECORD(map_type, type_settings)
};
