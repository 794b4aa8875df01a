#include "engine/data/record.h"

#include <QJsonDocument>

namespace {

std::optional<double> numberIn(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isBool())
        return value.toBool();
    if (!value.isString())
        return {};
    bool isNumber = false;
    const double number = value.toString().replace(',', '.').toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <class T>
bool readNumber(const QJsonValue& value, T& field)
{
    const std::optional<double> number = numberIn(value);
    if (!number || *number < double(std::numeric_limits<T>::lowest()) ||
        *number >= double(std::numeric_limits<T>::max()) + 1)
        return false;
    field = static_cast<T>(*number);
    return true;
}

} // namespace

std::vector<QLatin1String> json::splitKeys(const char* list)
{
    std::vector<QLatin1String> keys;
    for (const QLatin1String name : QLatin1String(list).tokenize(QLatin1Char(','))) {
        const QLatin1String key = name.trimmed();
        keys.push_back(key.endsWith('_') ? key.chopped(1) : key);
    }
    return keys;
}

std::optional<QJsonObject> json::parseObject(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

QString json::toText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool json::read(const QJsonValue& value, bool& field)
{
    if (const std::optional<double> number = numberIn(value)) {
        field = *number != 0;
        return true;
    }
    const QString word = value.toString().trimmed().toLower();
    if (word != u"true" && word != u"false")
        return false;
    field = word == u"true";
    return true;
}

bool json::read(const QJsonValue& value, int& field)
{
    return readNumber(value, field);
}

bool json::read(const QJsonValue& value, qint64& field)
{
    return readNumber(value, field);
}

bool json::read(const QJsonValue& value, float& field)
{
    return readNumber(value, field);
}

bool json::read(const QJsonValue& value, double& field)
{
    return readNumber(value, field);
}

bool json::read(const QJsonValue& value, QString& field)
{
    if (value.isString())
        field = value.toString();
    else if (value.isDouble())
        field = QString::number(value.toDouble(), 'g', 15);
    else if (value.isBool())
        field = value.toBool() ? "true" : "false";
    else
        return false;
    return true;
}
