#pragma once

#include "demo/options.h"

#include <QHash>
#include <QJsonObject>

namespace demo {

/// The categories and dishes on offer, in the form of data/menu.json.
class Menu {
public:
    explicit Menu(const Options& options);

    /// Every size of a dish is ordered under an id of its own; the first size has the dish's.
    static int idOfSize(int dishId, int size) { return dishId + size * 1000; }
    static int mostPerOrder(const QJsonObject& dish) { return dish["most"].toInt(20); }

    const QList<QJsonObject>& categories() const { return m_categories; }
    const QList<QJsonObject>& entries() const { return m_entries; }
    /// The dish, size or bonus dish with this id; empty if there is none.
    QJsonObject dish(int id) const { return m_byId.value(id); }

private:
    void generate(int dishes, int categories);

    QList<QJsonObject> m_categories;
    QList<QJsonObject> m_entries;
    QHash<int, QJsonObject> m_byId;
};

} // namespace demo
