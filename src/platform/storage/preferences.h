#pragma once

#include "platform/storage/files.h"

#include <QJsonObject>

/// Small values kept between runs. Every change is on disk when the call returns.
class Preferences {
public:
    explicit Preferences(const QString& folder);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool has(const QString& key) const;

    // A value of another kind reads as the fallback.
    QString text(const QString& key, const QString& fallback = {}) const;
    int integer(const QString& key, int fallback = 0) const;
    double number(const QString& key, double fallback = 0) const;

    void set(const QString& key, const QString& value);
    void set(const QString& key, int value);
    void set(const QString& key, double value);
    void remove(const QString& key);

private:
    void change(const QString& key, const QJsonValue& value);

    Files m_files;
    QJsonObject m_values;
};
