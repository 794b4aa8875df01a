#include "engine/data/json_text.h"

#include "engine/data/part_threads.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <thread>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <utility>

namespace {

// QJsonDocument refuses text nested deeper than this.
constexpr int deepest = 1024;
/// An array checked side by side is cut into parts at least this long, and into no more than `mostParts`.
constexpr qsizetype shortestPart = 128 << 10;
constexpr int mostParts = 8;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Whether the bytes are well-formed UTF-8, which QJsonDocument demands of a string. The bytes up to `readable` may be
/// read, beyond the end.
bool isUtf8(const char* from, const char* to, const char* readable)
{
#if defined(__SSE2__)
    // Sixteen bytes at a time while they hold only ASCII and two-byte letters, as Cyrillic does. Then a continuation
    // byte must stand right after each lead and nowhere else; a lead at the end of a block carries into the next.
    const __m128i continuationEnd = _mm_set1_epi8(char(0xC0));
    const __m128i beforeLead = _mm_set1_epi8(char(0xC1));
    const __m128i afterLead = _mm_set1_epi8(char(0xE0));
    unsigned carried = 0;
    while (from < to && readable - from >= 16) {
        const int length = int(std::min<qsizetype>(to - from, 16));
        const unsigned taken = length == 16 ? 0xFFFF : (1u << length) - 1;
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const unsigned high = unsigned(_mm_movemask_epi8(bytes)) & taken;
        // Taken as signed, 0x80-0xBF are the least of all bytes, and the leads 0xC2-0xDF come right after 0xC1.
        const unsigned continuations = unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(bytes, continuationEnd))) & taken;
        const unsigned leads = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(bytes, beforeLead),
                                                                        _mm_cmplt_epi8(bytes, afterLead)))) &
                               taken;
        // Any other byte is left to the check below, from the lead carried.
        if ((continuations | leads) != high)
            break;
        if (continuations != (((leads << 1) | carried) & taken))
            return false;
        carried = (leads >> (length - 1)) & 1;
        from += length;
    }
    from -= carried;
#endif
    const auto* at = reinterpret_cast<const unsigned char*>(from);
    const auto* end = reinterpret_cast<const unsigned char*>(to);
    const auto follows = [&](int count, unsigned char low, unsigned char high) {
        if (end - at <= count)
            return false;
        if (at[1] < low || at[1] > high)
            return false;
        for (int index = 2; index <= count; ++index)
            if ((at[index] & 0xC0) != 0x80)
                return false;
        at += count + 1;
        return true;
    };
    while (at < end) {
        const unsigned char lead = *at;
        bool isWellFormed = true;
        if (lead < 0x80)
            ++at;
        else if (lead >= 0xC2 && lead <= 0xDF && end - at > 1 && (at[1] & 0xC0) == 0x80)
            at += 2; // the usual letter of a language written in another alphabet, taken without more ado
        else if (lead >= 0xC2 && lead <= 0xDF)
            isWellFormed = follows(1, 0x80, 0xBF);
        else if (lead == 0xE0)
            isWellFormed = follows(2, 0xA0, 0xBF);
        else if (lead == 0xED)
            isWellFormed = follows(2, 0x80, 0x9F);
        else if (lead >= 0xE1 && lead <= 0xEF)
            isWellFormed = follows(2, 0x80, 0xBF);
        else if (lead == 0xF0)
            isWellFormed = follows(3, 0x90, 0xBF);
        else if (lead >= 0xF1 && lead <= 0xF3)
            isWellFormed = follows(3, 0x80, 0xBF);
        else if (lead == 0xF4)
            isWellFormed = follows(3, 0x80, 0x8F);
        else
            isWellFormed = false;
        if (!isWellFormed)
            return false;
    }
    return true;
}

/// The end of the run of bytes from `at` that holds no quote or backslash; `isAscii` is cleared when one of them has
/// its high bit set. A string is checked sixteen bytes at a time where the processor can.
[[gnu::always_inline]] inline const char* plainRun(const char* at, const char* end, bool& isAscii)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (; end - at >= 16; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const int stops =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
        const int high = _mm_movemask_epi8(bytes);
        if (stops != 0) {
            const int first = __builtin_ctz(unsigned(stops));
            isAscii = isAscii && (high & ((1 << first) - 1)) == 0;
            return at + first;
        }
        isAscii = isAscii && high == 0;
    }
#endif
    for (; at < end && *at != '"' && *at != '\\'; ++at)
        isAscii = isAscii && static_cast<unsigned char>(*at) < 0x80;
    return at;
}

int hexDigit(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// Where the string whose text starts at `start` closes, or null when the text ends first. It tells whether the string
/// holds escapes, and clears `isAscii` when it holds a byte past ASCII outside them.
[[gnu::always_inline]] inline const char* closingQuote(const char* start, const char* end, bool& isAscii,
                                                       bool& isEscaped)
{
    for (const char* stop = start;;) {
        stop = plainRun(stop, end, isAscii);
        if (stop == end)
            return nullptr;
        if (*stop == '"')
            return stop;
        isEscaped = true;
        if (end - stop < 2)
            return nullptr;
        stop += 2;
    }
}

/// How a number was scanned, as QJsonDocument scans, which takes "1." and ".5"; what the scan takes must then convert
/// in full.
struct NumberScan {
    const char* stop;
    bool isWhole;
    /// Up to 18 digits a whole number always converts, and so does a fraction without an exponent that is not
    /// absurdly long, so one that is only checked need not be.
    bool alwaysConverts;
};

[[gnu::always_inline]] inline NumberScan scanNumber(const char* at, const char* end)
{
    const char* const start = at;
    const auto take = [&](char expected) { return at < end && *at == expected && (++at, true); };
    const auto digits = [&] {
        while (at < end && isDigit(*at))
            ++at;
    };
    take('-');
    if (!take('0'))
        digits();
    bool isWhole = true;
    qsizetype digitCount = at - start - (at > start && *start == '-');
    if (take('.')) {
        isWhole = false;
        const char* const fraction = at;
        digits();
        digitCount += at - fraction;
    }
    bool hasExponent = false;
    if (take('e') || take('E')) {
        isWhole = false;
        hasExponent = true;
        if (!take('+'))
            take('-');
        digits();
    }
    return {at, isWhole, !hasExponent && digitCount > 0 && digitCount <= (isWhole ? 18 : 300)};
}

/// The number's value, when it converts in full.
std::optional<double> converted(const char* from, const char* to, bool isWhole)
{
    if (isWhole) {
        qint64 whole = 0;
        if (const auto [stop, error] = std::from_chars(from, to, whole); error == std::errc() && stop == to)
            return double(whole);
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(from, to, value);
    if (error != std::errc() || stop != to || !std::isfinite(value))
        return std::nullopt;
    // The document keeps a whole number as an integer, which has no negative zero.
    return value == 0 ? 0 : value;
}

[[gnu::always_inline]] inline const char* blanksFrom(const char* at, const char* end)
{
    while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
        ++at;
    return at;
}

/// After the string that opens at `at`, or null when it is not one that the reader takes.
[[gnu::always_inline]] inline const char* afterString(const char* at, const char* end)
{
    const char* const start = at + 1;
    bool isAscii = true;
    bool isEscaped = false;
    const char* const stop = closingQuote(start, end, isAscii, isEscaped);
    if (!stop)
        return nullptr;
    if (!isEscaped)
        return isAscii || isUtf8(start, stop, end) ? stop + 1 : nullptr;
    for (const char* run = start; run < stop;) {
        const char* escape = run;
        while (escape < stop && *escape != '\\')
            ++escape;
        if (!isAscii && !isUtf8(run, escape, end))
            return nullptr;
        if (escape == stop)
            break;
        run = escape + 2;
        if (escape[1] == 'u') {
            if (stop - run < 4 || !std::all_of(run, run + 4, [](char c) { return hexDigit(c) >= 0; }))
                return nullptr;
            run += 4;
        }
    }
    return stop + 1;
}

/// After the value that starts at `at` or after blanks there, or null when it is not one that the reader takes; the
/// values around it are `depth` deep. Walked with pointers of its own, which stay in registers, as the helpers it calls
/// are inlined: through the reader's members, each byte read would cost a store and a load of where it stands.
const char* afterValue(const char* at, const char* end, int depth)
{
    at = blanksFrom(at, end);
    if (at == end)
        return nullptr;
    const char open = *at;
    if (open == '{' || open == '[') {
        if (++depth > deepest)
            return nullptr;
        const char close = open == '{' ? '}' : ']';
        at = blanksFrom(at + 1, end);
        if (at < end && *at == close)
            return at + 1;
        for (;;) {
            if (open == '{') {
                if (at == end || *at != '"' || !(at = afterString(at, end)))
                    return nullptr;
                at = blanksFrom(at, end);
                if (at == end || *at != ':')
                    return nullptr;
                ++at;
            }
            if (!(at = afterValue(at, end, depth)))
                return nullptr;
            at = blanksFrom(at, end);
            if (at < end && *at == close)
                return at + 1;
            if (at == end || *at != ',')
                return nullptr;
            at = blanksFrom(at + 1, end);
        }
    }
    if (open == '"')
        return afterString(at, end);
    for (const QByteArrayView word : {QByteArrayView("true"), QByteArrayView("false"), QByteArrayView("null")})
        if (open == word.front())
            return end - at >= word.size() && QByteArrayView(at, word.size()) == word ? at + word.size() : nullptr;
    const NumberScan number = scanNumber(at, end);
    if (number.alwaysConverts)
        return number.stop;
    return converted(at, number.stop, number.isWhole) ? number.stop : nullptr;
}

} // namespace

json::TextReader::TextReader(QByteArrayView text) : m_at(text.data()), m_end(text.data() + text.size())
{
    if (text.startsWith("\xEF\xBB\xBF"))
        m_at += 3;
}

json::TextReader::TextReader(const QByteArray& text) : TextReader(QByteArrayView(text))
{
    m_source = text;
}

bool json::TextReader::finish()
{
    skipBlanks();
    return !m_failed && (m_at == m_end || fail());
}

bool json::TextReader::enterObject()
{
    return enter('{');
}

bool json::TextReader::enterArray()
{
    return enter('[');
}

bool json::TextReader::nextMember(bool& first, QByteArrayView& key)
{
    if (m_failed)
        return false;
    skipBlanks();
    if (take('}')) {
        --m_depth;
        return false;
    }
    if (!std::exchange(first, false)) {
        if (!take(','))
            return fail();
        skipBlanks();
    }
    if (peek() != '"' || !readString(nullptr, &key))
        return fail();
    skipBlanks();
    return take(':') || fail();
}

bool json::TextReader::nextEntry(bool& first)
{
    if (m_failed)
        return false;
    skipBlanks();
    if (take(']')) {
        --m_depth;
        return false;
    }
    return std::exchange(first, false) || take(',') || fail();
}

bool json::TextReader::objectComes()
{
    skipBlanks();
    return peek() == '{';
}

json::Scalar json::TextReader::scalar()
{
    skipBlanks();
    Scalar value;
    switch (peek()) {
    case '{':
    case '[':
        skip();
        value.kind = Scalar::Kind::Nested;
        break;
    case '"':
        if (readString(&value.text, nullptr))
            value.kind = Scalar::Kind::Text;
        break;
    case 't':
        if (readWord(QLatin1String("true")))
            value = {Scalar::Kind::Flag, true};
        break;
    case 'f':
        if (readWord(QLatin1String("false")))
            value.kind = Scalar::Kind::Flag;
        break;
    case 'n':
        readWord(QLatin1String("null"));
        break;
    default:
        if (readNumber(&value.number))
            value.kind = Scalar::Kind::Number;
    }
    return value;
}

void json::TextReader::skip()
{
    if (const char* after = afterValue(m_at, m_end, m_depth))
        m_at = after;
    else
        fail();
}

std::vector<json::TextReader::Span> json::TextReader::objectsOfArray()
{
    std::vector<Span> objects;
    const int parts = int(std::min<qsizetype>(std::min<qsizetype>(mostParts, std::thread::hardware_concurrency()),
                                              unread() / shortestPart));
    const std::vector<const char*> starts = parts > 1 ? likelyStarts(parts) : std::vector<const char*>();
    if (starts.empty()) {
        checkEntries(true, nullptr, objects);
        return objects;
    }
    // Each later part is checked on a thread of its own, from a guess of where an entry starts. A guess holds only
    // where the check of the part before it, from a place that held, reaches an entry that starts exactly there.
    std::vector<TextReader> later(starts.size(), *this);
    std::vector<std::vector<Span>> laterObjects(starts.size());
    std::vector<PartEnd> laterEnds(starts.size());
    {
        std::vector<std::function<void()>> checks;
        for (std::size_t part = 0; part < starts.size(); ++part)
            checks.emplace_back([&, part] {
                // Walked in a reader and list of its own: neighbours in one line of the cache would slow each other.
                TextReader reader = *this;
                std::vector<Span> found;
                reader.m_at = starts[part];
                laterEnds[part] =
                    reader.checkEntries(true, part + 1 < starts.size() ? starts[part + 1] : nullptr, found);
                later[part] = std::move(reader);
                laterObjects[part] = std::move(found);
            });
        PartEnd end = PartEnd::Failed;
        PartThreads::shared(mostParts - 1).run(checks, [&] { end = checkEntries(true, starts.front(), objects); });
        std::size_t part = 0;
        for (; end == PartEnd::Reached && m_at == starts[part]; ++part) {
            objects.insert(objects.end(), laterObjects[part].begin(), laterObjects[part].end());
            end = laterEnds[part];
            m_at = later[part].m_at;
            m_depth = later[part].m_depth;
            m_failed = later[part].m_failed;
            if (part + 1 == starts.size())
                return objects;
        }
        if (end != PartEnd::Reached)
            return objects;
    }
    // A guess that did not hold: the entry reached is read here, and the rest after it.
    checkEntry(objects);
    checkEntries(false, nullptr, objects);
    return objects;
}

std::vector<const char*> json::TextReader::likelyStarts(int parts)
{
    // Another entry of the list most likely starts as the first does, up to its first key.
    TextReader probe = *this;
    probe.skipBlanks();
    const char* const first = probe.m_at;
    bool isFirst = true;
    QByteArrayView key;
    if (!probe.enterObject() || !probe.nextMember(isFirst, key))
        return {};
    const QByteArray marker = "}," + QByteArray(first, probe.m_at - first);
    const QByteArrayView rest(first, m_end);
    std::vector<const char*> starts;
    for (int part = 1; part < parts; ++part) {
        const qsizetype found = rest.indexOf(marker, rest.size() * part / parts);
        if (found < 0)
            break;
        if (const char* start = first + found + 2; starts.empty() || start > starts.back())
            starts.push_back(start);
    }
    return starts;
}

json::TextReader::PartEnd json::TextReader::checkEntries(bool first, const char* until, std::vector<Span>& objects)
{
    while (nextEntry(first)) {
        skipBlanks();
        if (until && m_at >= until)
            return PartEnd::Reached;
        checkEntry(objects);
    }
    return m_failed ? PartEnd::Failed : PartEnd::ArrayEnded;
}

void json::TextReader::checkEntry(std::vector<Span>& objects)
{
    const char* const from = m_at;
    const bool isObject = peek() == '{';
    skip();
    if (isObject && !m_failed)
        objects.push_back({from, m_at});
}

inline char json::TextReader::peek()
{
    return m_at < m_end ? *m_at : '\0';
}

inline bool json::TextReader::take(char expected)
{
    if (m_at == m_end || *m_at != expected)
        return false;
    ++m_at;
    return true;
}

inline void json::TextReader::skipBlanks()
{
    while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
        ++m_at;
}

inline bool json::TextReader::fail()
{
    m_failed = true;
    m_at = m_end;
    return false;
}

bool json::TextReader::enter(char open)
{
    skipBlanks();
    if (peek() != open) {
        skip();
        return false;
    }
    ++m_at;
    return ++m_depth <= deepest || fail();
}

// A string without escapes, the usual kind, is converted in one go; `raw` then points into the text.
bool json::TextReader::readString(QString* text, QByteArrayView* raw)
{
    // Walked with a pointer of its own: for all the compiler knows, a byte read through the member could be the
    // member itself, so it would be written back at every step.
    const char* const start = m_at + 1;
    bool isAscii = true;
    bool isEscaped = false;
    const char* const stop = closingQuote(start, m_end, isAscii, isEscaped);
    if (!stop)
        return fail();
    m_at = stop + 1;
    if (!isEscaped) {
        if (!isAscii && !isUtf8(start, stop, m_end))
            return fail();
        if (raw)
            *raw = QByteArrayView(start, stop);
        if (text)
            *text = isAscii ? QString::fromLatin1(start, stop - start) : QString::fromUtf8(start, stop - start);
        return true;
    }

    QString decoded;
    for (const char* at = start; at < stop;) {
        const char* const run = at;
        while (at < stop && *at != '\\')
            ++at;
        if (!isAscii && !isUtf8(run, at, m_end))
            return fail();
        decoded += QString::fromUtf8(run, at - run);
        if (at == stop)
            break;
        const char escape = at[1];
        at += 2;
        switch (escape) {
        case 'b':
            decoded += u'\b';
            break;
        case 'f':
            decoded += u'\f';
            break;
        case 'n':
            decoded += u'\n';
            break;
        case 'r':
            decoded += u'\r';
            break;
        case 't':
            decoded += u'\t';
            break;
        case 'u': {
            if (stop - at < 4)
                return fail();
            char16_t unit = 0;
            for (int index = 0; index < 4; ++index) {
                const int digit = hexDigit(at[index]);
                if (digit < 0)
                    return fail();
                unit = char16_t(unit * 16 + digit);
            }
            at += 4;
            decoded += QChar(unit);
            break;
        }
        default:
            // As in QJsonDocument, any other escaped byte stands for itself, read as Latin-1.
            decoded += QLatin1Char(escape);
        }
    }
    if (raw) {
        m_key = decoded.toUtf8();
        *raw = m_key;
    }
    if (text)
        *text = std::move(decoded);
    return true;
}

bool json::TextReader::readNumber(double* number)
{
    const char* const start = m_at;
    const NumberScan scan = scanNumber(m_at, m_end);
    m_at = scan.stop;
    if (!number && scan.alwaysConverts)
        return true;
    const std::optional<double> value = converted(start, m_at, scan.isWhole);
    if (!value)
        return fail();
    if (number)
        *number = *value;
    return true;
}

bool json::TextReader::readWord(QLatin1String word)
{
    if (m_end - m_at < word.size() || QByteArrayView(m_at, word.size()) != QByteArrayView(word.data(), word.size()))
        return fail();
    m_at += word.size();
    return true;
}
