#pragma once

#include "engine/data/record.h"

#include <QJsonDocument>
#include <QList>

#include <iterator>
#include <memory>
#include <vector>

namespace json {

/// A list of records in an answer, kept as its text and read an entry at a time, when the entry is asked for: a list
/// of thousands is shown at the cost of the screenful that is read. The whole text has been checked as it would be
/// read, so every entry reads; what a list of records leaves out (an entry that is not an object) is left out here
/// too. Copies share what they hold. It may also hold records already read.
template <Record T>
class Entries {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Entries* list, qsizetype index) : m_list(list), m_index(index) {}
        T operator*() const { return (*m_list)[m_index]; }
        Iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_index == other.m_index; }

    private:
        const Entries* m_list = nullptr;
        qsizetype m_index = 0;
    };

    Entries() = default;
    explicit Entries(QList<T> read) : m_held(std::make_shared<const Held>(Held{.read = std::move(read)})) {}

    qsizetype size() const
    {
        return m_held ? (m_held->spans.empty() ? m_held->read.size() : qsizetype(m_held->spans.size())) : 0;
    }
    bool isEmpty() const { return size() == 0; }
    T operator[](qsizetype index) const;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }
    QList<T> toList() const
    {
        QList<T> list;
        list.reserve(size());
        for (qsizetype index = 0; index < size(); ++index)
            list.append((*this)[index]);
        return list;
    }

    /// Takes the array that comes next, checking it whole; false, with the list left as it was, when no array comes.
    bool readFrom(TextReader& text);

private:
    struct Span {
        qsizetype from = 0;
        qsizetype to = 0;
    };
    struct Held {
        /// The array's text, or the whole text that it came in, and where each entry stands in it.
        QByteArray text;
        std::vector<Span> spans;
        QList<T> read;
    };
    std::shared_ptr<const Held> m_held;
};

template <Record T>
T Entries<T>::operator[](qsizetype index) const
{
    if (m_held->spans.empty())
        return m_held->read[index];
    const Span span = m_held->spans[std::size_t(index)];
    TextReader text(QByteArrayView(m_held->text).sliced(span.from, span.to - span.from));
    T entry{};
    read(text, entry);
    return entry;
}

template <Record T>
bool Entries<T>::readFrom(TextReader& text)
{
    if (!text.enterArray())
        return false;
    const char* const start = text.position();
    Held held;
    for (const TextReader::Span object : text.objectsOfArray())
        held.spans.push_back({object.from - start, object.to - start});
    if (text.failed())
        return true;
    // The text that the reader walks is shared where it can be: copying a long list would cost more than checking it.
    if (const QByteArray& whole = text.source(); !held.spans.empty() && !whole.isNull()) {
        held.text = whole;
        for (Span& span : held.spans) {
            span.from += start - whole.constData();
            span.to += start - whole.constData();
        }
    } else if (!held.spans.empty()) {
        held.text = QByteArray(start, held.spans.back().to);
    }
    m_held = held.spans.empty() ? nullptr : std::make_shared<const Held>(std::move(held));
    return true;
}

template <Record T>
bool read(TextReader& text, Entries<T>& list)
{
    return list.readFrom(text);
}

template <Record T>
bool read(const QJsonValue& value, Entries<T>& list)
{
    if (!value.isArray())
        return false;
    const QByteArray text = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    TextReader reader(text);
    return list.readFrom(reader);
}

} // namespace json
