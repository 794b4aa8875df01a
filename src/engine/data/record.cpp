/*
 * Turns loosely typed JSON values into the plain fields of records, and prepares the key tables by
 * which a record finds its fields. Values from a parsed document and from the text reader both
 * become a `Scalar` first, so one set of rules serves both. Numeric fields pass through `numberIn`
 * and a range check, texts through `drawable`, and refusals through `Refusal::sentenceIn`. Except
 * for refusals, a value that cannot be used returns false and leaves the field untouched.
 */
#include "engine/data/record.h"

#include <QJsonDocument>

#include <algorithm>

namespace {

std::optional<double> numberIn(const json::Scalar& value)
{
    using Kind = json::Scalar::Kind;
    if (value.kind == Kind::Number)
        return value.number;
    if (value.kind == Kind::Flag)
        return value.flag;
    if (value.kind != Kind::Text)
        return {};
    bool isNumber = false;
    const double number = QString(value.text).replace(',', '.').toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <class T>
bool readNumber(const json::Scalar& value, T& field)
{
    const std::optional<double> number = numberIn(value);
    // Checked before the cast, since casting a double that does not fit an integer is undefined.
    // For int the upper bound is 2147483648, exclusive, so 2147483647.5 passes and is cut to
    // 2147483647. For qint64 the maximum already rounds up to 2^63 as a double, which is why the
    // comparison is `>=`.
    if (!number || *number < double(std::numeric_limits<T>::lowest()) ||
        *number >= double(std::numeric_limits<T>::max()) + 1)
        return false;
    field = static_cast<T>(*number);
    return true;
}

/// Keys are sorted by length first, which tells most of them apart without comparing a byte.
std::pair<std::size_t, std::string_view> orderOf(std::string_view key)
{
    return {key.size(), key};
}

std::pair<std::size_t, std::string_view> orderOfField(const json::FieldKey& key)
{
    return orderOf(key.key);
}

bool isHiddenControl(QChar letter)
{
    const char16_t code = letter.unicode();
    // Embeddings and overrides, then isolates.
    if ((code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069))
        return true;
    // The controls' category holds these two ranges and nothing else.
    const bool isControl = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    return isControl && code != u'\n' && code != u'\t' && code != u'\r';
}

} // namespace

QString json::drawable(QString text)
{
    if (std::ranges::none_of(text, [](QChar letter) { return isHiddenControl(letter) || letter == u'\r'; }))
        return text;
    // The pair goes first; otherwise "\r\n" would end up as two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    text.removeIf(isHiddenControl);
    return text;
}

// "id, class_" gives "id" and "class". The keys point into `list` without copying it, so it must
// outlive them; the string literal made by RECORD does.
std::vector<QLatin1String> json::splitKeys(const char* list)
{
    std::vector<QLatin1String> keys;
    for (const QLatin1String name : QLatin1String(list).tokenize(QLatin1Char(','))) {
        const QLatin1String key = name.trimmed();
        keys.push_back(key.endsWith('_') ? key.chopped(1) : key);
    }
    return keys;
}

std::vector<json::FieldKey> json::sortedKeys(const std::vector<QLatin1String>& keys)
{
    std::vector<FieldKey> sorted;
    // The size before the append is the field's index in its record, which sorting must not lose:
    // id, url, logo in the order id, logo, url keep the indexes 0, 2, 1.
    for (const QLatin1String key : keys)
        sorted.push_back({std::string_view(key.data(), key.size()), int(sorted.size())});
    std::ranges::sort(sorted, {}, orderOfField);
    return sorted;
}

int json::fieldOf(const std::vector<FieldKey>& keys, QByteArrayView key)
{
    const std::string_view wanted(key.data(), key.size());
    const auto found = std::ranges::lower_bound(keys, orderOf(wanted), {}, orderOfField);
    // The search gives the first key not ordered before the wanted one, which may be a different
    // key, hence the comparison.
    return found != keys.end() && found->key == wanted ? found->field : -1;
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

// Integers count as doubles here too, so whole numbers beyond 2^53 may lose their last digits.
// Null and undefined fall through to `Other`.
json::Scalar json::scalarOf(const QJsonValue& value)
{
    if (value.isBool())
        return {Scalar::Kind::Flag, value.toBool()};
    if (value.isDouble())
        return {Scalar::Kind::Number, false, value.toDouble()};
    if (value.isString())
        return {Scalar::Kind::Text, false, 0, value.toString()};
    if (value.isObject() || value.isArray())
        return {Scalar::Kind::Nested};
    return {};
}

bool json::read(Scalar value, bool& field)
{
    // Numbers go first, so "0" and "0,0" read as false and "2" as true; after that just the two
    // words are left to try. Kinds without text give an empty word and are refused.
    if (const std::optional<double> number = numberIn(value)) {
        field = *number != 0;
        return true;
    }
    const QString word = value.text.trimmed().toLower();
    if (word != u"true" && word != u"false")
        return false;
    field = word == u"true";
    return true;
}

bool json::read(Scalar value, int& field)
{
    return readNumber(value, field);
}

bool json::read(Scalar value, qint64& field)
{
    return readNumber(value, field);
}

bool json::read(Scalar value, float& field)
{
    return readNumber(value, field);
}

bool json::read(Scalar value, double& field)
{
    return readNumber(value, field);
}

bool json::read(Scalar value, QString& field)
{
    switch (value.kind) {
    case Scalar::Kind::Text:
        field = drawable(std::move(value.text));
        return true;
    case Scalar::Kind::Number:
        // Fifteen digits keep a number such as 1234567 whole, where the default of six would give
        // 1.23457e+06, and still hide rounding noise: 0.1 + 0.2 gives "0.3".
        field = QString::number(value.number, 'g', 15);
        return true;
    case Scalar::Kind::Flag:
        field = value.flag ? "true" : "false";
        return true;
    case Scalar::Kind::Other:
    case Scalar::Kind::Nested:
        return false;
    }
    return false;
}

// Unlike the other reads, this one accepts every kind and starts from a cleared field, so null
// wipes an earlier refusal.
bool json::read(Scalar value, Refusal& field)
{
    field = {};
    switch (value.kind) {
    case Scalar::Kind::Other:
        break;
    case Scalar::Kind::Flag:
        field.set = value.flag;
        break;
    case Scalar::Kind::Number:
        field.set = value.number != 0;
        break;
    case Scalar::Kind::Nested:
        field.set = true;
        break;
    case Scalar::Kind::Text: {
        const QString word = value.text.simplified().toLower();
        // Case and outer spaces do not matter, so " FALSE " does not refuse. "1" does, but leaves
        // the text empty, and `wordsOr` then falls back on the caller's words.
        field.set = !word.isEmpty() && word != u"0" && word != u"false";
        if (field.set)
            field.text = Refusal::sentenceIn(value.text);
        break;
    }
    }
    return true;
}

QString Refusal::sentenceIn(const QString& text)
{
    // Spaces are collapsed before the length is measured, so padding does not count towards the
    // limit. A text without a letter, such as "-- 42 --", is dropped as well.
    QString words = json::drawable(text).simplified();
    const QString word = words.toLower();
    // Only a short sentence is the server's word to the customer; a dump, markup or a bare flag is not.
    const bool isSentence = words.size() <= longestText && !words.contains(u'<') && !words.contains(u'{') &&
                            word != u"1" && word != u"true" && word != u"0" && word != u"false" &&
                            std::ranges::any_of(words, [](QChar letter) { return letter.isLetter(); });
    return isSentence ? words : QString();
}

bool json::read(const QJsonValue& value, Refusal& field)
{
    return read(scalarOf(value), field);
}

bool json::read(TextReader& text, Refusal& field)
{
    return read(text.scalar(), field);
}
