#pragma once

#include "engine/scene/component.h"

/// One named animation of an animator, and what starts it.
class Clip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "animation")
    SCENE_OPTIONAL_REF(QObject, animation)
    /// Defaults to the trigger.
    SCENE_VALUE(QString, name)
    SCENE_VALUE(QString, trigger)
    /// Plays when this flag takes the value `when`.
    SCENE_VALUE(QString, flag)
    SCENE_VALUE(bool, when, true)
    /// Plays each time the node is shown.
    SCENE_VALUE(bool, playsWhenShown)
signals:
    /// It played to its end; a clip that is cut off does not finish.
    void finished();
};

/// Maps named triggers and flags to QML animations, one playing at a time.
///
///     Animator { Clip { trigger: "Close"; onFinished: sheet.CloseObject(); NumberAnimation { ... } } }
class Animator : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "clips")
    SCENE_LIST(Clip, clips)
public:
    /// A trigger that has no clip, or is fired while the node is hidden, does nothing.
    Q_INVOKABLE void SetTrigger(const QString& trigger);
    /// A flag set while the node is hidden takes effect when it is shown.
    Q_INVOKABLE void SetBool(const QString& flag, bool value);
    bool GetBool(const QString& flag) const { return m_flags.value(flag); }
    Q_INVOKABLE void Play(const QString& clipName);
    /// The name of the clip that is playing, or the empty text.
    QString currentClip() const;

protected:
    void onShown() override;
    void onHidden() override { stop(); }

private:
    void playFirst(const std::function<bool(const Clip&)>& matches);
    void stop();

    QHash<QString, bool> m_flags;
    Clip* m_playing = nullptr;
    QMetaObject::Connection m_ending;
};

/// Fires a trigger on the node's animator, when there is a node and it has one.
void fireTrigger(Node* node, const QString& trigger);
