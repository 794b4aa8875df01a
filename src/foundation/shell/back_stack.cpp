#include "foundation/shell/back_stack.h"

namespace {
bool isOnScreen(QObject* owner)
{
    const auto* component = qobject_cast<Component*>(owner);
    const Node* node = component ? component->node() : qobject_cast<Node*>(owner);
    return node && node->isShown();
}
} // namespace

void PressBackManager::OpenWindow(QObject* owner, Action method, Action openMethod)
{
    ForgetWindow(owner);
    push({owner, std::move(method), std::move(openMethod)});
}

void PressBackManager::OpenLevel(QObject* owner, Action method)
{
    push({owner, std::move(method)});
}

void PressBackManager::OpenPopUp(Node* popUp, Action method)
{
    ForgetWindow(popUp);
    push({.owner = popUp, .method = std::move(method), .isPopUp = true});
}

void PressBackManager::CloseLastWindow(QObject* owner)
{
    PressBackManager* stack = instance();
    for (qsizetype i = entryCount() - 1; i >= 0; --i) {
        if (stack->backMethodsList[i].owner != owner)
            continue;
        // Removed first, since the action may open or close other windows.
        if (const Action openMethod = stack->backMethodsList.takeAt(i).openMethod)
            openMethod();
        return;
    }
}

void PressBackManager::ForgetWindow(QObject* owner)
{
    if (PressBackManager* stack = instance())
        stack->backMethodsList.removeIf([owner](const Entry& entry) { return entry.owner == owner; });
}

void PressBackManager::ClearActions()
{
    if (PressBackManager* stack = instance())
        stack->backMethodsList.removeIf([](const Entry& entry) { return !entry.isPopUp; });
}

int PressBackManager::entryCount()
{
    return instance() ? int(instance()->backMethodsList.size()) : 0;
}

void PressBackManager::onCreated()
{
    connect(&scene(), &Scene::backPressed, this, &PressBackManager::pressBack);
}

void PressBackManager::push(Entry entry)
{
    PressBackManager* stack = instance();
    if (!stack)
        return;
    QList<Entry>& entries = stack->backMethodsList;
    const auto place = entry.isPopUp ? entries.end() : std::ranges::find(entries, true, &Entry::isPopUp);
    entries.insert(place, std::move(entry));
}

void PressBackManager::pressBack()
{
    // A window that was hidden without being closed has nothing left to close.
    while (!backMethodsList.isEmpty() && !backMethodsList.last().isPopUp && !isOnScreen(backMethodsList.last().owner))
        backMethodsList.removeLast();

    if (!backMethodsList.isEmpty()) {
        if (const Action method = backMethodsList.last().method)
            method();
    } else if (fastMessage->isActive()) {
        emit scene().quitRequested();
    } else {
        fastMessage->show();
    }
}
