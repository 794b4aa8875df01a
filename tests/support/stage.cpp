/*
 * Drives a QML scene with hand-stepped time and synthetic input, and reads back what it shows.
 * Gestures and keys go through the window, and most then call settle(), which steps frames until
 * pending work has stayed quiet. Look-ups walk the item tree by name or text, and isInReach()
 * tells whether a finger on the item's centre would meet it. Meanwhile the message handler,
 * installed for the stage's lifetime, turns unexpected warnings into test failures.
 */
#include "support/stage.h"

#include "engine/input/pointer_dispatcher.h"
#include "engine/time/pending_work.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "support/waiting.h"

#include <QDir>
#include <QMutex>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <private/qquicktext_p.h>

namespace {

// Qt calls a message handler on the thread that logs, so recordMessage() takes this lock before it
// touches the log or the expected warnings.
QMutex logMutex;
QStringList logged;
/// It starts with what Qt Multimedia and Qt WebEngine say of themselves on a machine without sound or a GPU.
QStringList expectedWarnings{"PulseAudioService", "No RHI backend", "You should not use it as a QML type",
                             "No suitable graphics backend"};

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QMutexLocker locker(&logMutex);
    logged.append(message);
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("TIFFIN_LOG"))
        fprintf(stderr, "%s\n", qPrintable(message));
    // Only the default and QML categories can fail a test: a warning in "qt.qml.binding" does, one
    // in "qt.multimedia" is merely logged.
    const QByteArray category = context.category ? context.category : "default";
    const bool isOurFault = category == "default" || category == "qml" || category.startsWith("qt.qml");
    const bool isExpected =
        std::ranges::any_of(expectedWarnings, [&](const QString& part) { return message.contains(part); });
    if ((type == QtWarningMsg || type == QtCriticalMsg) && isOurFault && !isExpected)
        ADD_FAILURE() << "Warning: " << message.toStdString();
}

// Lists a parent before its children and earlier siblings before later ones, an order find()
// relies on. With shownOnly, a hidden or fully transparent item takes its whole subtree out, since
// opacity() knows nothing of the parents.
void collectNodes(QQuickItem* item, bool shownOnly, QList<Node*>& nodes)
{
    if (shownOnly && (!item->isVisible() || item->opacity() == 0))
        return;
    if (auto* node = qobject_cast<Node*>(item))
        nodes.append(node);
    for (QQuickItem* child : item->childItems())
        collectNodes(child, shownOnly, nodes);
}

QList<Node*> nodesBelow(QQuickItem* root, bool shownOnly = true)
{
    QList<Node*> nodes;
    collectNodes(root, shownOnly, nodes);
    return nodes;
}

// No value means that the node is not a text at all; a blank label gives an empty string.
std::optional<QString> textIn(Node* node)
{
    if (const auto* label = qobject_cast<Label*>(node))
        return label->plainText();
    if (const auto* field = qobject_cast<InputField*>(node))
        return field->shownText();
    return {};
}

Node* nodeAt(QPointF point)
{
    const Node* canvas = scene().canvas();
    const QPointF onCanvas = canvas->mapFromScene(point);
    // The pointer counts y upwards from the canvas's bottom: on a canvas 812 high, a point 100
    // below the top is asked for as 712.
    return scene().pointer().finger().nodeAt({onCanvas.x(), canvas->height() - onCanvas.y()});
}

QRectF windowRectOf(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF({}, item->size()));
}

/// Where a label's letters are, which may be less than the label.
QRectF drawnRectOf(const Label* label)
{
    // Letters narrower than their box sit where the alignment puts them: 80 wide and centred in
    // 200, they start at (200 - 80) * 0.5 = 60. Content that overflows is cut to the box.
    for (QQuickItem* child : label->childItems()) {
        if (const auto* text = qobject_cast<QQuickText*>(child)) {
            const QSizeF drawn(std::min(text->contentWidth(), text->width()),
                               std::min(text->contentHeight(), text->height()));
            const qreal across = text->effectiveHAlign() == QQuickText::AlignHCenter ? 0.5
                                 : text->effectiveHAlign() == QQuickText::AlignRight ? 1
                                                                                     : 0;
            const qreal down = text->vAlign() == QQuickText::AlignVCenter  ? 0.5
                               : text->vAlign() == QQuickText::AlignBottom ? 1
                                                                           : 0;
            const QPointF corner((text->width() - drawn.width()) * across, (text->height() - drawn.height()) * down);
            return text->mapRectToScene(QRectF(corner, drawn));
        }
    }
    return {};
}

// Opacity multiplies down the tree, so a label at 0.5 in a panel at 0.5 is seen at 0.25.
qreal opacityOf(const QQuickItem* item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

} // namespace

// The handler is in place before the scene opens, so warnings from the opening count too.
Stage::Stage(QSize windowSize) : m_windowSize(windowSize), m_previousHandler(qInstallMessageHandler(recordMessage))
{
    logged.clear();
    openScene();
}

Stage::~Stage()
{
    // Closed while the handler is still installed, so a warning during teardown is recorded as
    // well.
    closeScene();
    qInstallMessageHandler(m_previousHandler);
}

void Stage::openScene()
{
    // Without this reset the new scene would be built before the assignment destroyed the old one,
    // and two would exist at once.
    m_scene.reset();
    m_scene = std::make_unique<Scene>(m_windowSize);
    m_scene->provide(m_texts);
    // A fixed moment, a Tuesday at 13:00, makes whatever depends on the date come out the same on
    // each run.
    m_scene->clock().setNow(QDateTime({2026, 3, 10}, {13, 0}));
    m_scene->window().show();
    m_scene->window().requestActivate();
    waitUntil([this] { return m_scene->window().isActive(); });
}

Node* Stage::load(const QByteArray& qml)
{
    // The imports stay on one line with the start of the snippet, so line numbers in QML errors
    // match the snippet's own.
    QByteArray imports = "import QtQuick;";
    for (const QString& module : QDir(":/Tiffin").entryList(QDir::Dirs))
        imports += "import Tiffin." + module.toUtf8() + ';';
    auto* component = new QQmlComponent(&scene().qml(), &scene().qml());
    component->setData(imports + qml, QUrl("qrc:/test.qml"));
    if (component->isError()) {
        // This warning passes through recordMessage(), so broken QML fails the test even if the
        // caller ignores the null.
        qWarning().noquote() << component->errorString();
        return nullptr;
    }
    return scene().instantiate(component, scene().canvas());
}

void Stage::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        // Queued calls and signals arrive before the step, so the frame already shows their
        // effect.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        scene().step(frameTime);
    }
}

bool Stage::finishWork()
{
    // Work that the test itself holds back is allowed to remain; waiting for it would never end.
    const auto isDone = [this] { return PendingWork::count() <= heldWork(); };
    if (isDone())
        return false;
    if (!waitUntil(isDone))
        qFatal("Work is still pending: %d", PendingWork::count());
    // True tells settle() that there was something to wait for, which starts its quiet period
    // anew.
    return true;
}

void Stage::wait(double seconds)
{
    // Seconds are those of the scene's clock. The tolerance keeps rounding in the summed frame
    // times from adding one frame too many.
    for (const double end = scene().clock().time() + seconds; scene().clock().time() < end - 1e-9;) {
        finishWork();
        frames();
    }
    finishWork();
}

void Stage::settle()
{
    // Polls never end, so there is a limit. It is longer than any chain of requests.
    constexpr double quietTime = 0.8;
    constexpr double limit = 4;
    const Clock& clock = scene().clock();
    // If work last turns up 0.5 s after the start, settling ends at 1.3 s; if it keeps turning up,
    // at 4 s.
    const double start = clock.time();
    for (double lastWork = start; clock.time() < std::min(lastWork + quietTime, start + limit); frames())
        if (finishWork())
            lastWork = clock.time();
    finishWork();
    // Objects given to deleteLater() may outlive event processing when no event loop runs, so they
    // are flushed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Stage::waitFor(const std::function<bool()>& condition, double limit)
{
    // The condition is tested before any time passes, then after each frame with its work
    // finished.
    for (const double end = scene().clock().time() + limit; !condition(); wait(frameTime))
        if (scene().clock().time() > end)
            return false;
    return true;
}

void Stage::tap(const QString& what)
{
    Node* found = find(what);
    ASSERT_TRUE(found) << "Nothing shows \"" << what.toStdString() << "\" among: " << texts().join(" | ").toStdString();
    SCOPED_TRACE("Tapping " + what.toStdString());
    tap(found);
}

void Stage::tap(QQuickItem* item)
{
    ASSERT_TRUE(item);
    bringInReach(item);
    ASSERT_TRUE(isInReach(item)) << "It is covered or outside the window";
    // A tap that no node handles would do nothing and leave the test to fail later, far from the
    // cause, so the hit node or one around it must take it.
    Node* hit = nodeAt(centreOf(item));
    ASSERT_TRUE(hit && (hit->nativeInput || Pointer::nearestHandler(hit, PointerHandler::Click) ||
                        Pointer::nearestHandler(hit, PointerHandler::Press)))
        << "Nothing there takes a tap";
    tapAt(centreOf(item));
}

void Stage::tapAt(QPointF point)
{
    press(point);
    release();
    settle();
}

void Stage::type(const QString& field, const QString& text)
{
    tap(field);
    // Selects and deletes the old text first, so the new text replaces it; typeText() alone adds
    // to what is there.
    QTest::keyClick(&scene().window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&scene().window(), Qt::Key_Backspace);
    typeText(text);
}

void Stage::typeText(const QString& text)
{
    for (const QChar character : text) {
        // Carries the character as text without a real key code, so letters missing from any
        // keyboard layout can be typed too.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(&scene().window(), &key);
    }
    settle();
}

void Stage::pressKey(Qt::Key key)
{
    QTest::keyClick(&scene().window(), key);
    settle();
}

void Stage::back()
{
    pressKey(Qt::Key_Escape);
}

void Stage::scrollTo(const QString& what)
{
    Node* found = find(what);
    ASSERT_TRUE(found) << "Nothing shows \"" << what.toStdString() << '"';
    bringInReach(found);
}

void Stage::bringInReach(QQuickItem* wanted)
{
    // Each drag settles the scene, which may destroy the item; the guarded pointer then turns null
    // and ends the loop.
    const QPointer<QQuickItem> item = wanted;
    const QRectF window({}, scene().window().size());
    for (int attempt = 0; attempt < 30 && item && !isInReach(item); ++attempt) {
        // The innermost list that is in view is dragged; one that is not is brought into view by those around it.
        Node* list = Pointer::nearestHandler(Node::nearest(item), PointerHandler::Drag);
        while (list && !isInReach(list) && Pointer::nearestHandler(list->parentNode(), PointerHandler::Drag))
            list = Pointer::nearestHandler(list->parentNode(), PointerHandler::Drag);
        if (!list)
            return;
        const QRectF view = windowRectOf(list) & window;
        const QPointF before = centreOf(item);
        // A list that is itself out of reach cannot be gripped, so the drag starts mid-window and
        // moves whatever scrolls there.
        const QPointF from = isInReach(list) ? view.center() : window.center();
        const bool sideways = isInReach(list) && (before.x() < view.left() || before.x() > view.right());
        // The way the item must travel to reach the grip. With the item at y 1000 and the grip at
        // 400 it is -600, cut to -300, so the finger moves from 400 to 100 and the next attempt
        // covers the rest.
        const QPointF way = from - before;
        drag(from, from + (sideways ? QPointF(std::clamp(way.x(), -170.0, 170.0), 0)
                                    : QPointF(0, std::clamp(way.y(), -300.0, 300.0))));
        // An item that did not move means the list is at its end or does not scroll that way, so
        // more attempts are pointless.
        if (item && centreOf(item) == before)
            return;
    }
}

void Stage::press(QPointF point)
{
    // Remembered because release() takes no point and lifts the finger where it last was.
    m_finger = point;
    sendMouse(QEvent::MouseButtonPress);
}

void Stage::moveTo(QPointF point)
{
    m_finger = point;
    sendMouse(QEvent::MouseMove);
}

void Stage::release()
{
    sendMouse(QEvent::MouseButtonRelease);
}

void Stage::sendMouse(QEvent::Type type)
{
    QQuickWindow& window = scene().window();
    // As Qt expects, a move names no button of its own but reports the left one as held, and a
    // release reports none held.
    QMouseEvent event(type, m_finger, m_finger, window.mapToGlobal(m_finger),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Stamped in milliseconds of scene time, so a speed worked out from the events fits the
    // stepped frames and not the machine's pace.
    event.setTimestamp(qRound64(scene().clock().time() * 1000));
    QCoreApplication::sendEvent(&window, &event);
    frames();
}

// Lifts the finger while it still moves and does not settle, so a test can watch the motion that
// follows. Over 4 frames, a way of 400 goes by in moves of 100.
void Stage::fling(QPointF from, QPointF to, int frameCount)
{
    press(from);
    for (int step = 1; step <= frameCount; ++step)
        moveTo(from + (to - from) * step / frameCount);
    release();
}

void Stage::drag(QPointF from, QPointF to)
{
    constexpr int steps = 12;
    press(from);
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
    // The finger rests before it lifts, so the list stops where it was dragged and is not flung
    // on.
    frames(steps);
    release();
    settle();
}

bool Stage::sees(const QString& what)
{
    Node* found = find(what);
    return found && isInReach(found);
}

bool Stage::showsScreen(const QString& name)
{
    // Being visible is enough: a screen covered by a pop-up counts as shown, unlike with sees().
    return std::ranges::any_of(nodesBelow(scene().canvas()), [&](Node* node) { return node->objectName() == name; });
}

Node* Stage::find(const QString& what)
{
    const QList<Node*> found = matches(what);
    // Searched from the end, because later siblings are normally drawn over earlier ones: of two
    // equal buttons in reach, the upper one is meant.
    const auto reachable = std::find_if(found.rbegin(), found.rend(), [this](Node* node) { return isInReach(node); });
    // With none in reach the last match is returned, so that a caller can scroll to it; with no
    // match at all, value(-1) gives null.
    return reachable != found.rend() ? *reachable : found.value(found.size() - 1);
}

Node* Stage::node(const QString& name)
{
    // Hidden nodes count here, unlike in find(), and the scene is asked for a screen only when no
    // node bears the name.
    for (Node* node : nodesBelow(scene().canvas(), false))
        if (node->objectName() == name)
            return node;
    return scene().makeScreenNamed(name);
}

QString Stage::textOf(const QString& name)
{
    // The named node may be a text or contain one, so a button's name gives its label; the first
    // text in tree order wins.
    if (Node* named = find(name))
        for (Node* node : nodesBelow(named))
            if (const std::optional<QString> text = textIn(node))
                return *text;
    return {};
}

QStringList Stage::texts()
{
    QStringList texts;
    for (Node* node : nodesBelow(scene().canvas()))
        if (const QString text = textIn(node).value_or(""); !text.isEmpty())
            texts.append(text);
    return texts;
}

QList<Stage::Looks> Stage::looks(const QStringList& except)
{
    QList<Looks> looks;
    const QSizeF window = scene().window().size();
    // Sorts texts and pictures by the screen they are on. An item as wide as the window and at
    // least half as high opens a new entry: in a 375 by 812 window, 375 by 406 is enough. The
    // entry is passed on as an index because the list grows during the walk, and by value so that
    // siblings fall back to the outer screen.
    const std::function<void(QQuickItem*, qsizetype)> look = [&](QQuickItem* item, qsizetype screen) {
        if (!item->isVisible() || item->opacity() == 0 || except.contains(item->objectName()))
            return;
        if (const QRectF rect = windowRectOf(item);
            rect.width() >= window.width() && 2 * rect.height() >= window.height()) {
            screen = looks.size();
            looks.append(Looks{item, {}});
        }
        if (auto* node = qobject_cast<Node*>(item)) {
            if (const std::optional<QString> text = textIn(node); text && !text->isEmpty())
                looks[screen].shown.append(*text);
            else if (const auto* picture = qobject_cast<Picture*>(node))
                looks[screen].shown.append(picture->source().isEmpty() ? "picture" : picture->source());
        }
        for (QQuickItem* child : item->childItems())
            look(child, screen);
    };
    // Index 0 must exist before the walk, for content outside any large item; entries left empty
    // are dropped at the end.
    looks.append(Looks{scene().canvas(), {}});
    look(scene().canvas(), 0);
    looks.removeIf([](const Looks& screen) { return screen.shown.isEmpty(); });
    return looks;
}

QStringList Stage::overlappingTexts()
{
    // Labels that are blank, covered, out of view or at most half opaque, as in a fade, are left
    // out.
    QList<std::pair<Label*, QRectF>> drawn;
    for (Node* node : nodesBelow(scene().canvas()))
        if (auto* label = qobject_cast<Label*>(node);
            label && !label->plainText().trimmed().isEmpty() && opacityOf(label) > 0.5 && isInReach(label))
            drawn.append({label, drawnRectOf(label)});
    QStringList pairs;
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        for (qsizetype j = i + 1; j < drawn.size(); ++j) {
            const auto& [first, firstRect] = drawn[i];
            const auto& [second, secondRect] = drawn[j];
            const QRectF shared = firstRect & secondRect;
            // Measured against the smaller text, so a short label under a long one is noticed.
            // With areas of 2000 and 800, the pair is reported once they share more than 160.
            const qreal smaller =
                std::min(firstRect.width() * firstRect.height(), secondRect.width() * secondRect.height());
            if (!first->isAncestorOf(second) && !second->isAncestorOf(first) &&
                shared.width() * shared.height() > 0.2 * smaller)
                pairs.append(first->plainText() + " | " + second->plainText());
        }
    }
    return pairs;
}

QList<Node*> Stage::matches(const QString& what)
{
    // Each node goes into the first list it fits. For "Pay", a node of that name comes before a
    // label "Pay", and that before "Pay now".
    QList<Node*> named;
    QList<Node*> whole;
    QList<Node*> partly;
    for (Node* node : nodesBelow(scene().canvas())) {
        const QString text = textIn(node).value_or("");
        if (node->objectName() == what)
            named.append(node);
        else if (text == what)
            whole.append(node);
        else if (text.contains(what))
            partly.append(node);
    }
    // A match under a sheet or a pop-up must not hide a lesser one on it.
    for (const QList<Node*>& kind : {named, whole, partly})
        if (std::ranges::any_of(kind, [this](Node* node) { return isInReach(node); }))
            return kind;
    // Nothing is in reach, so the best kind is returned as it is; scrollTo() and tap() need it to
    // know what to bring into view.
    return !named.isEmpty() ? named : !whole.isEmpty() ? whole : partly;
}

bool Stage::isInReach(QQuickItem* item)
{
    // Only the centre counts: an item half outside the window is in reach as long as its middle is
    // inside.
    const QPointF centre = centreOf(item);
    if (!QRectF({}, scene().window().size()).contains(centre))
        return false;
    // A list that clips hides what is scrolled out of it, though the item still lies within the
    // window.
    for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem())
        if (around->clip() && !windowRectOf(around).contains(centre))
            return false;
    const Node* hit = nodeAt(centre);
    // Hitting a child or a container of the item counts as hitting it, and so does hitting
    // nothing, as then no node covers it. Any other node lies on top.
    return !hit || hit == item || hit->isAncestorOf(item) || item->isAncestorOf(hit);
}

QPointF Stage::centreOf(const QQuickItem* item)
{
    return windowRectOf(item).center();
}

QImage Stage::grab()
{
    // What is made from a drawn frame, as the blur is, shows only in the next one.
    scene().window().grabWindow();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return scene().window().grabWindow();
}

void Stage::screenshot(const QString& name)
{
    // Without the variable no picture is taken, so calls can stay in the tests at no cost.
    const QString folder = qEnvironmentVariable("TIFFIN_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        grab().save(folder + '/' + name + ".png");
}

Stage::ExpectedWarnings::ExpectedWarnings(const QString& part)
{
    const QMutexLocker locker(&logMutex);
    expectedWarnings.append(part);
}

Stage::ExpectedWarnings::~ExpectedWarnings()
{
    const QMutexLocker locker(&logMutex);
    // Removes the newest entry, whichever it is, so these objects must end in the reverse order of
    // their making, as nested scopes do.
    expectedWarnings.removeLast();
}

QStringList Stage::log()
{
    // The copy is made under the lock, so the caller can read it while other threads go on
    // logging.
    const QMutexLocker locker(&logMutex);
    return logged;
}
