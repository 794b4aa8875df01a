/*
 * Sets the `lang` header from the current language through a fixed table, so Kazakh goes out as
 * "kz" and a language the table lacks as "ru".
 */
#pragma once

#include "engine/text/localisation.h"
#include "platform/network/http_messages.h"

/// Tells the server which language to answer in.
struct LanguageExtension {
    static const QHash<QString, QString>& languageShorts()
    {
        static const QHash<QString, QString> shorts{{"Russian", "ru"}, {"Kazakh", "kz"}, {"English", "en"}};
        return shorts;
    }

    static HttpRequest& AddLanguageHeader(HttpRequest& request)
    {
        request.setHeader("lang", languageShorts().value(localisation().language(), "ru"));
        return request;
    }
};
