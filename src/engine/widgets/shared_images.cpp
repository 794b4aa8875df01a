/*
 * Keeps decoded pictures in a list ordered by last use, with a hash from key to list position, so
 * that a hit moves to the front without a search. What is held is read from the images' own
 * reference counts. The mutex is not recursive, so the steps named Locked expect it to be taken
 * already.
 */
#include "engine/widgets/shared_images.h"

namespace {
/// A copy of the image other than the store's own.
bool isHeld(const QImage& image)
{
    // The count is 1 when only the store has the pixels. A null image would read as held, but
    // share keeps none.
    return !image.isDetached();
}
} // namespace

SharedImages& SharedImages::instance()
{
    static SharedImages images;
    return images;
}

SharedImages::Decoded SharedImages::find(const QString& key)
{
    const QMutexLocker lock(&m_mutex);
    const auto found = m_index.constFind(key);
    if (found == m_index.cend())
        return {};
    // Splicing relinks the node without moving it, so the iterators in the index stay valid.
    m_entries.splice(m_entries.begin(), m_entries, *found);
    return (*found)->picture;
}

SharedImages::Decoded SharedImages::share(const QString& key, const Decoded& picture)
{
    if (picture.image.isNull())
        return picture;
    const QMutexLocker lock(&m_mutex);
    if (const auto found = m_index.constFind(key); found != m_index.cend()) {
        m_entries.splice(m_entries.begin(), m_entries, *found);
        return (*found)->picture;
    }
    m_entries.push_front({key, picture});
    m_index.insert(key, m_entries.begin());
    trimLocked();
    return picture;
}

void SharedImages::forget(const std::function<bool(const QString& key)>& isForgotten)
{
    // The predicate runs under the lock, so it must not call the store.
    const QMutexLocker lock(&m_mutex);
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        const auto next = std::next(entry);
        if (isForgotten(entry->key))
            forgetLocked(entry);
        entry = next;
    }
}

void SharedImages::trim()
{
    const QMutexLocker lock(&m_mutex);
    trimLocked();
}

void SharedImages::forgetUnheld()
{
    const QMutexLocker lock(&m_mutex);
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        const auto next = std::next(entry);
        if (!isHeld(entry->picture.image))
            forgetLocked(entry);
        entry = next;
    }
}

SharedImages::Weight SharedImages::weight() const
{
    const QMutexLocker lock(&m_mutex);
    Weight weight{.pictures = int(m_entries.size())};
    for (const Entry& entry : m_entries)
        (isHeld(entry.picture.image) ? weight.heldBytes : weight.unheldBytes) += entry.picture.image.sizeInBytes();
    return weight;
}

void SharedImages::trimLocked()
{
    qint64 unheld = 0;
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        const auto next = std::next(entry);
        // Dropped bytes stay in the sum. With a ceiling of 24 MiB and unheld pictures of 10, 10, 8
        // and 3 MiB from the front, the sums are 10, 20, 28 and 31, so the last two go.
        if (!isHeld(entry->picture.image) && (unheld += entry->picture.image.sizeInBytes()) > m_ceiling)
            forgetLocked(entry);
        entry = next;
    }
}

void SharedImages::forgetLocked(Entries::iterator entry)
{
    // The key lives in the entry, so the index is cleared first.
    m_index.remove(entry->key);
    m_entries.erase(entry);
}
