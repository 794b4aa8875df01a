#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace json {

/// A JSON value that is not an object or array, as the lenient reader sees it.
struct Scalar {
    /// `Other` is null or a missing value; `Nested` an object or an array.
    enum class Kind { Other, Flag, Number, Text, Nested };
    Kind kind = Kind::Other;
    bool flag = false;
    double number = 0;
    QString text;
};

/// Walks JSON text from the front, so that records can be read straight from it. Qt has only a document parser, and
/// building a document just to copy it into records and free it again cost more than the parse itself.
///
/// It takes what QJsonDocument takes, with its leniencies. After bad text it has failed, and reads nothing more.
class TextReader {
public:
    explicit TextReader(QByteArrayView text);
    /// Walks the array's text, which `source` then shares.
    explicit TextReader(const QByteArray& text);

    bool failed() const { return m_failed; }
    /// How many bytes are left to read.
    qsizetype unread() const { return m_end - m_at; }
    /// Whether the text ends after the value that was read, leaving no more than blanks.
    bool finish();

    /// Each enters an object or an array when one comes next, and otherwise skips the value.
    bool enterObject();
    bool enterArray();
    /// Moves to the next member and gives its key in UTF-8, or leaves the object at its end. `first` starts true.
    bool nextMember(bool& first, QByteArrayView& key);
    /// Moves to the next entry, or leaves the array at its end. `first` starts true.
    bool nextEntry(bool& first);
    /// Where the reader stands in the text.
    const char* position() const { return m_at; }
    /// The array it walks, when it was given one; null otherwise.
    const QByteArray& source() const { return m_source; }
    /// Whether an object comes next, after any blanks.
    bool objectComes();
    /// Reads a value; an object or array is skipped and gives `Other`.
    Scalar scalar();
    void skip();

    /// Where an object stands in the text, from its opening brace to just after its closing one.
    struct Span {
        const char* from;
        const char* to;
    };
    /// Checks what is left of the array just entered, and leaves it, giving where each object among its entries
    /// stands; the other entries are checked and left out. A long array is checked in parts side by side.
    std::vector<Span> objectsOfArray();

private:
    /// How checking a part of an array ended.
    enum class PartEnd { ArrayEnded, Failed, Reached };
    /// Checks entries from here to the array's end, or up to the first entry that starts at `until` or beyond.
    /// `first` is true at the array's start, or where an entry is known to start.
    PartEnd checkEntries(bool first, const char* until, std::vector<Span>& objects);
    void checkEntry(std::vector<Span>& objects);
    /// Where the entries after the first may start, in a text cut into that many parts of about the same length.
    std::vector<const char*> likelyStarts(int parts);

    char peek();
    bool take(char expected);
    void skipBlanks();
    bool fail();
    bool enter(char open);
    bool readString(QString* text, QByteArrayView* raw);
    /// `number` may be null, for a number that is only checked.
    bool readNumber(double* number);
    bool readWord(QLatin1String word);

    QByteArray m_source;
    const char* m_at;
    const char* m_end;
    int m_depth = 0;
    bool m_failed = false;
    QByteArray m_key;
};

} // namespace json
