#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>

#include <functional>
#include <list>

/// The pictures decoded in this run, one copy of each however many items show it. A picture is held while a copy of
/// its image lives outside the store (an item shows it, a texture is made from it); the store keeps the held ones
/// whatever they weigh, and those that nothing holds up to a ceiling of decoded bytes, the least recently used going
/// first. Safe on any thread.
class SharedImages {
public:
    /// Some thirty full-screen pictures of a phone.
    static constexpr qint64 defaultCeiling = 24 << 20;

    explicit SharedImages(qint64 ceiling = defaultCeiling) : m_ceiling(ceiling) {}

    /// A picture as kept: its image, and the size of its file when it was scaled down on decoding.
    struct Decoded {
        QImage image;
        QSize fullSize;
    };

    /// The one store of the program.
    static SharedImages& instance();

    /// The copy kept under `key`, or a null image.
    Decoded find(const QString& key);
    /// Keeps `picture` under `key`, unless a copy is kept there already, and gives the copy that is kept from now on.
    Decoded share(const QString& key, const Decoded& picture);
    void forget(const std::function<bool(const QString& key)>& isForgotten);
    /// Drops what nothing holds beyond the ceiling; a holder that lets go calls it.
    void trim();
    /// Drops all that nothing holds, after a phase whose pictures are not shown again, such as the start.
    void forgetUnheld();

    struct Weight {
        int pictures = 0;
        qint64 heldBytes = 0;
        qint64 unheldBytes = 0;
    };
    Weight weight() const;

private:
    struct Entry {
        QString key;
        Decoded picture;
    };
    using Entries = std::list<Entry>;

    void trimLocked();
    void forgetLocked(Entries::iterator entry);

    mutable QMutex m_mutex;
    /// The most recently used first.
    Entries m_entries;
    QHash<QString, Entries::iterator> m_index;
    qint64 m_ceiling;
};
