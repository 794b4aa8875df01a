#pragma once

#include "engine/data/json_text.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string_view>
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

/// An answer's `error`. Loosely typed back ends word a refusal as a text as readily as `true`, so anything but a plain
/// false (false, 0, "0", "false", null, an empty text or no key at all) refuses: a default that read as success
/// would report a failure as success.
struct Refusal {
    static constexpr int longestText = 200;

    bool set = false;
    /// The server's words, when it sent a short plain sentence; empty otherwise.
    QString text;

    explicit operator bool() const { return set; }
    /// The server's words, or the caller's own where it sent none.
    QString wordsOr(const QString& fallback) const { return text.isEmpty() ? fallback : text; }

    /// The text with its spaces made plain when it is a short sentence for a customer; empty for a dump, markup or a
    /// bare flag.
    static QString sentenceIn(const QString& text);
};

/// What to tell a customer of a refused answer: the server's short sentence in `error`, else in `message` where the
/// answer has one, else the caller's own words.
template <class Answer>
QString refusalText(const Answer& answer, const QString& fallback)
{
    if (!answer.error.text.isEmpty())
        return answer.error.text;
    if constexpr (requires { QString(answer.message); }) {
        if (QString words = Refusal::sentenceIn(answer.message); !words.isEmpty())
            return words;
    }
    return fallback;
}

/// Reading is lenient: a number or flag sent as text is taken, and the reverse. `null` and a value of the wrong shape
/// leave the field as it was, and are left out of lists.
namespace json {

/// An outside text as it may be drawn: without the controls that reorder what follows them (a price or a code would
/// read reversed) and without other control characters, which show as boxes. Line breaks and tabs stay, a carriage
/// return becomes a line break. Every text field is read through it, so no screen has to.
QString drawable(QString text);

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

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_same_v<T, QString>;

// Each returns whether the value had a usable shape. The rules for plain fields are written once, for a `Scalar`.
bool read(Scalar value, bool& field);
bool read(Scalar value, int& field);
bool read(Scalar value, qint64& field);
bool read(Scalar value, float& field);
bool read(Scalar value, double& field);
bool read(Scalar value, QString& field);
bool read(Scalar value, Refusal& field);
bool read(const QJsonValue& value, Refusal& field);
bool read(TextReader& text, Refusal& field);
Scalar scalarOf(const QJsonValue& value);

template <Plain T>
bool read(const QJsonValue& value, T& field);
template <Record T>
bool read(const QJsonValue& value, T& record);
template <List T>
bool read(const QJsonValue& value, T& list);
template <class T>
bool read(const QJsonValue& value, std::optional<T>& field);
template <class T>
bool read(const QJsonValue& value, std::shared_ptr<T>& field);

// The same, straight from the text.
template <Plain T>
bool read(TextReader& text, T& field);
template <Record T>
bool read(TextReader& text, T& record);
template <List T>
bool read(TextReader& text, T& list);
template <class T>
bool read(TextReader& text, std::optional<T>& field);
template <class T>
bool read(TextReader& text, std::shared_ptr<T>& field);

/// A record's key with the index of its field, in a list sorted by key.
struct FieldKey {
    std::string_view key;
    int field = 0;
};
std::vector<FieldKey> sortedKeys(const std::vector<QLatin1String>& keys);
/// The index of the field with that key, or -1.
int fieldOf(const std::vector<FieldKey>& keys, QByteArrayView key);

template <Plain T>
bool read(const QJsonValue& value, T& field)
{
    return read(scalarOf(value), field);
}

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

template <Plain T>
bool read(TextReader& text, T& field)
{
    return read(text.scalar(), field);
}

// A key that comes again wins, as it does in a parsed document: the field starts over from its default.
template <Record T, std::size_t Field>
void readField(TextReader& text, T& record, bool isAgain)
{
    auto& field = std::get<Field>(record.recordFields());
    if (isAgain)
        field = std::get<Field>(T{}.recordFields());
    read(text, field);
}

template <Record T, std::size_t... Fields>
constexpr auto fieldReaders(std::index_sequence<Fields...>)
{
    return std::array{&readField<T, Fields>...};
}

template <Record T>
bool read(TextReader& text, T& record)
{
    if (!text.enterObject())
        return false;
    constexpr std::size_t count = std::tuple_size_v<decltype(record.recordFields())>;
    static constexpr auto readers = fieldReaders<T>(std::make_index_sequence<count>());
    static const std::vector<FieldKey> keys = sortedKeys(T::recordKeys());
    std::bitset<count> seen;
    bool first = true;
    for (QByteArrayView key; text.nextMember(first, key);) {
        if (const int field = fieldOf(keys, key); field >= 0) {
            readers[field](text, record, seen.test(field));
            seen.set(field);
        } else {
            text.skip();
        }
    }
    return true;
}

template <List T>
void readEntry(TextReader& text, T& list)
{
    if (typename T::value_type item{}; read(text, item))
        list.push_back(std::move(item));
}

template <List T>
bool read(TextReader& text, T& list)
{
    if (!text.enterArray())
        return false;
    list.clear();
    for (bool first = true; text.nextEntry(first);)
        readEntry(text, list);
    return true;
}

template <class T>
bool read(TextReader& text, std::optional<T>& field)
{
    T item{};
    if (!read(text, item))
        return false;
    field = std::move(item);
    return true;
}

template <class T>
bool read(TextReader& text, std::shared_ptr<T>& field)
{
    auto item = std::make_shared<std::remove_const_t<T>>();
    if (!read(text, *item))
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
    } else if constexpr (std::is_same_v<T, Refusal>) {
        return field.text.isEmpty() ? QJsonValue(field.set) : QJsonValue(field.text);
    } else if constexpr (requires { *field; }) {
        return field ? write(*field) : QJsonValue();
    } else {
        return field;
    }
}

/// None when the text is not a JSON object. It reads the text straight into the record, with no document between.
template <Record T>
std::optional<T> parse(const QByteArray& text)
{
    TextReader reader(text);
    std::optional<T> record;
    read(reader, record);
    if (!reader.finish())
        return std::nullopt;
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
