/*
 * Holds a JSON object in memory, read from its file once by the constructor. The getters read that
 * copy, and each set or remove goes through change, which rewrites the whole file when the value
 * differs.
 */
#include "platform/storage/preferences.h"

#include "engine/log.h"

#include <QJsonDocument>

namespace {
constexpr auto fileName = "preferences.json";
constexpr auto damagedFileName = "preferences.damaged";
} // namespace

Preferences::Preferences(const QString& folder) : m_files(folder)
{
    const std::optional<QByteArray> content = m_files.read(fileName);
    if (!content)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(*content);
    if (!document.isObject()) {
        qCInfo(appLog, "The preferences are damaged; they are kept as %s and start afresh", damagedFileName);
        // The copy is made now because the next change overwrites the damaged file.
        m_files.write(damagedFileName, *content);
    }
    // A document that holds no object gives an empty one here.
    m_values = document.object();
}

bool Preferences::has(const QString& key) const
{
    return m_values.contains(key);
}

QString Preferences::text(const QString& key, const QString& fallback) const
{
    return m_values.value(key).toString(fallback);
}

int Preferences::integer(const QString& key, int fallback) const
{
    // A fraction such as 2.5 gives the fallback, not 2.
    return m_values.value(key).toInt(fallback);
}

double Preferences::number(const QString& key, double fallback) const
{
    return m_values.value(key).toDouble(fallback);
}

void Preferences::set(const QString& key, const QString& value)
{
    change(key, value);
}

void Preferences::set(const QString& key, int value)
{
    change(key, value);
}

void Preferences::set(const QString& key, double value)
{
    change(key, value);
}

void Preferences::remove(const QString& key)
{
    change(key, QJsonValue::Undefined); // inserting it removes the key
}

void Preferences::change(const QString& key, const QJsonValue& value)
{
    // A missing key reads as Undefined, so removing it again ends here without a write.
    if (m_values.value(key) == value)
        return;
    m_values.insert(key, value);
    m_files.write(fileName, QJsonDocument(m_values).toJson());
}
