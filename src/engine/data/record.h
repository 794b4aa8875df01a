#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

/// Lists a plain struct's fields once, for the JSON reader and writer. Each field's name is its key; a trailing
/// underscore is left out, for keys that are C++ keywords.
///
///     struct Brand { int id = 0; QString logo; RECORD(id, logo) };
///
/// A field is a bool, a number, a QString, a record, or a list, optional or shared pointer of one of these.
#define RECORD(...)                                                                                                    \
    static const std::vector<QLatin1String>& recordKeys()                                                              \
    {                                                                                                                  \
        static const std::vector<QLatin1String> keys = json::splitKeys(#__VA_ARGS__);                                  \
        return keys;                                                                                                   \
    }                                                                                                                  \
    auto recordFields()                                                                                                \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto recordFields() const                                                                                          \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

/// Reading is lenient: a number or flag sent as text is taken, and the reverse. `null` and a value of the wrong shape
/// leave the field as it was, and are left out of lists.
namespace json {

std::vector<QLatin1String> splitKeys(const char* list);
/// None when the text is not a JSON object.
std::optional<QJsonObject> parseObject(const QByteArray& text);
QString toText(const QJsonObject& object);

template <class T>
concept Record = requires
{
    T::recordKeys();
};
template <class T>
concept List = !std::is_same_v<T, QString> && requires(T list, typename T::value_type item)
{
    list.push_back(item);
};

// Each returns whether the value had a usable shape.
bool read(const QJsonValue& value, bool& field);
bool read(const QJsonValue& value, int& field);
bool read(const QJsonValue& value, qint64& field);
bool read(const QJsonValue& value, float& field);
bool read(const QJsonValue& value, double& field);
bool read(const QJsonValue& value, QString& field);
template <Record T>
bool read(const QJsonValue& value, T& record);
template <List T>
bool read(const QJsonValue& value, T& list);
template <class T>
bool read(const QJsonValue& value, std::optional<T>& field);
template <class T>
bool read(const QJsonValue& value, std::shared_ptr<T>& field);

template <Record T>
bool read(const QJsonValue& value, T& record)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    auto key = T::recordKeys().begin();
    std::apply([&](auto&... fields) { (read(object.value(*key++), fields), ...); }, record.recordFields());
    return true;
}

template <List T>
bool read(const QJsonValue& value, T& list)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    list.clear();
    list.reserve(array.size());
    for (const QJsonValue& entry : array)
        if (typename T::value_type item{}; read(entry, item))
            list.push_back(std::move(item));
    return true;
}

template <class T>
bool read(const QJsonValue& value, std::optional<T>& field)
{
    T item{};
    if (!read(value, item))
        return false;
    field = std::move(item);
    return true;
}

template <class T>
bool read(const QJsonValue& value, std::shared_ptr<T>& field)
{
    auto item = std::make_shared<std::remove_const_t<T>>();
    if (!read(value, *item))
        return false;
    field = std::move(item);
    return true;
}

template <class T>
QJsonValue write(const T& field)
{
    if constexpr (Record<T>) {
        QJsonObject object;
        auto key = T::recordKeys().begin();
        std::apply([&](const auto&... fields) { (object.insert(*key++, write(fields)), ...); }, field.recordFields());
        return object;
    } else if constexpr (List<T>) {
        QJsonArray array;
        for (const auto& item : field)
            array.append(write(item));
        return array;
    } else if constexpr (requires { *field; }) {
        return field ? write(*field) : QJsonValue();
    } else {
        return field;
    }
}

/// None when the text is not a JSON object.
template <Record T>
std::optional<T> parse(const QByteArray& text)
{
    std::optional<T> record;
    if (const std::optional<QJsonObject> object = parseObject(text))
        read(*object, record);
    return record;
}

template <Record T>
std::optional<T> parse(const QString& text)
{
    return parse<T>(text.toUtf8());
}

template <Record T>
QString toText(const T& record)
{
    return toText(write(record).toObject());
}

} // namespace json
