#pragma once

#include "engine/scene/component.h"

/// Every node or component of that type below the item, shown or not, in tree order.
template <class T>
QList<T*> allBelow(const QQuickItem& item)
{
    QList<T*> found;
    for (QQuickItem* child : item.childItems()) {
        auto* node = qobject_cast<Node*>(child);
        if (T* match = node ? node->component<T>() : nullptr)
            found.append(match);
        found.append(allBelow<T>(*child));
    }
    return found;
}
