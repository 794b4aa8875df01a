#pragma once

#include "engine/scene/component.h"
#include "engine/text/localisation.h"

class InputField;
class Label;

/// A scene off screen, with a hand on it and a clock that only the test moves. Input goes through the window, so a
/// covered or unwired control fails, and so does any QML warning.
///
/// `what` names a thing on screen: a node's name, else a label's whole text, else part of one. Of several, the last
/// one that is not covered counts. Points are window coordinates, y down.
class Stage {
public:
    explicit Stage(QSize windowSize = {375, 812});
    virtual ~Stage();

    /// Makes a piece of QML on the canvas; QtQuick and the app's modules are imported.
    Node* load(const QByteArray& qml);

    /// Runs frames without waiting for anything.
    void frames(int count = 1);
    /// Lets that much time pass, waiting between frames for requests, downloads and workers.
    void wait(double seconds);
    /// Lets time pass until no work is left and the animations that it started have had time to end.
    void settle();
    /// Lets time pass until the condition holds; false when it has not after `limit` seconds of frames.
    bool waitFor(const std::function<bool()>& condition, double limit = 30);
    double frameTime = 1.0 / 60;

    /// Scrolls to it if need be, taps it and settles.
    void tap(const QString& what);
    void tap(QQuickItem* item);
    void tapAt(QPointF point);
    /// Taps the field, replaces its text by typing, and leaves it selected.
    void type(const QString& field, const QString& text);
    void typeText(const QString& text);
    void pressKey(Qt::Key key);
    void back();
    /// Drags the list that holds it until it is in reach.
    void scrollTo(const QString& what);

    // Parts of a gesture; each runs one frame and does not settle.
    void press(QPointF point);
    void moveTo(QPointF point);
    void release();
    /// A drag that is let go while moving; does not settle.
    void fling(QPointF from, QPointF to, int frameCount = 6);
    /// A drag that comes to rest before it is let go; settles.
    void drag(QPointF from, QPointF to);

    /// Whether it is shown, if perhaps scrolled away or covered.
    bool shows(const QString& what) { return !matches(what).isEmpty(); }
    /// Whether it is in the window and nothing covers it.
    bool sees(const QString& what);
    /// Whether a node of that name is shown.
    bool showsScreen(const QString& name);
    /// The shown thing, or null.
    Node* find(const QString& what);
    /// The first node of that name, shown or not, or null. A screen that is made on demand is made for it, as the
    /// app's own look-ups would make it.
    Node* node(const QString& name);
    /// The text of the label or field of that name, or of the first one inside the node of that name.
    QString textOf(const QString& name);
    /// Every text shown, for failure messages and absence checks.
    QStringList texts();
    /// What a screen, sheet or pop-up shows, in the order it is drawn: every text, and every picture by its source.
    struct Looks {
        QPointer<QQuickItem> screen;
        QStringList shown;
    };
    /// What is shown outside the nodes of those names, by the screen that shows it (the innermost thing around it that
    /// is as wide as the window and at least half as high). An icon that changes (a heart filled) or a mark that shows
    /// (a chosen ring's dot) counts too. For comparing the screens with themselves at another moment.
    QList<Looks> looks(const QStringList& except = {});
    /// Pairs of texts in reach that are drawn over each other, as "first | second".
    QStringList overlappingTexts();
    static QPointF centreOf(const QQuickItem* item);

    QImage grab();
    /// Saves NAME.png when the environment variable TIFFIN_SHOTS names a folder.
    void screenshot(const QString& name);

    /// While it lives, warnings that match are expected instead of failing the test.
    class ExpectedWarnings {
    public:
        explicit ExpectedWarnings(const QString& part);
        ~ExpectedWarnings();
    };
    /// Everything logged since the stage was made.
    static QStringList log();

protected:
    /// Work that will not end by itself, such as answers that the test holds back.
    virtual int heldWork() const { return 0; }
    /// Replaces the scene by an empty one.
    void openScene();
    void closeScene() { m_scene.reset(); }

private:
    /// Returns whether there was any work to wait for.
    bool finishWork();
    QList<Node*> matches(const QString& what);
    bool isInReach(QQuickItem* item);
    void bringInReach(QQuickItem* item);
    void sendMouse(QEvent::Type type);

    QSize m_windowSize;
    QtMessageHandler m_previousHandler;
    Localisation m_texts;
    std::unique_ptr<Scene> m_scene;
    QPointF m_finger;
};
