#pragma once

#include <functional>
#include <vector>

/// Keeps free items for reuse; the last one returned is the first one taken.
template <class T>
class Pool {
public:
    Pool(std::function<T()> objectGenerator, std::function<void(T&)> objectResetter, int initialCapacity)
        : m_generator(std::move(objectGenerator)), m_resetter(std::move(objectResetter))
    {
        for (int i = 0; i < initialCapacity; ++i)
            m_objects.push_back(m_generator());
    }

    T Take()
    {
        if (m_objects.empty())
            return m_generator();
        T item = std::move(m_objects.back());
        m_objects.pop_back();
        return item;
    }

    void Return(T item)
    {
        m_resetter(item);
        m_objects.push_back(std::move(item));
    }

    /// Makes one more free item ahead of need, so that a later `Take` does not pay for it.
    void Grow() { m_objects.push_back(m_generator()); }
    /// How many items are free.
    std::size_t freeCount() const { return m_objects.size(); }

private:
    std::function<T()> m_generator;
    std::function<void(T&)> m_resetter;
    std::vector<T> m_objects;
};
