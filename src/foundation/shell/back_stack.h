#pragma once

#include "engine/scene/component.h"

/// Gives the device's Back key its meaning: it closes the top window that is shown, and with none it asks before
/// quitting.
///
/// An entry belongs to an owner, a component or a node, whose node tells whether the window is shown.
class PressBackManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_SINGLETON(PressBackManager)
    /// "Press again to leave"; it hides itself.
    SCENE_REF(Node, fastMessage)
public:
    using Action = std::function<void()>;

    /// Back runs `method`, which closes the window and thereby calls CloseLastWindow; `openMethod` runs when the entry
    /// is removed. Entries that the owner already has are replaced.
    static void OpenWindow(QObject* owner, Action method, Action openMethod = {});
    /// One more entry of the same owner, for a level inside its window.
    static void OpenLevel(QObject* owner, Action method);
    /// An entry that stays above all windows and survives a tab switch, as its pop-up does.
    static void OpenPopUp(Node* popUp, Action method);
    /// Removes the owner's newest entry and no other.
    static void CloseLastWindow(QObject* owner);
    /// Removes all the owner's entries without running anything.
    static void ForgetWindow(QObject* owner);
    /// Removes the entries of all windows without running anything.
    static void ClearActions();
    static int entryCount();

protected:
    void onCreated() override;

private:
    struct Entry {
        QPointer<QObject> owner;
        Action method;
        Action openMethod;
        bool isPopUp = false;
    };

    static void push(Entry entry);
    void pressBack();

    QList<Entry> backMethodsList;
};
