/*
 * Plays a customer who acts at random against the whole app, once for each brand, and checks after
 * every sixty steps that the back button still leads out. A step draws one number to choose its
 * action, then lets less than half a second pass. Answers held back by one step stay held until a
 * later step or the end of the round lets them go in random order. The choices come from one
 * seeded generator, so the same seed asks for the same walk.
 */
#include "engine/input/pointer_dispatcher.h"
#include "foundation/server/token_store.h"
#include "journeys/way_out.h"

#include <QQuickWindow>
#include <QRandomGenerator>

namespace {

/// A customer who does anything at any moment. TIFFIN_WALK_STEPS and TIFFIN_WALK_SEED make a longer or another walk.
class RandomWalk : public testing::TestWithParam<const char*> {
protected:
    static int setting(const char* name, int fallback)
    {
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
    }

    // Braces fix the order of the two draws, x before y, which a plain function call would leave
    // to the compiler.
    QPointF anyPoint() { return {m_random.bounded(375.0), m_random.bounded(812.0)}; }

    /// Each control in reach is about as likely as any other, whatever its size; the tabs less so, as they end
    /// everything.
    QPointF anyControl()
    {
        QList<Node*> seen;
        QList<QPointF> points;
        for (int probe = 0; probe < 80; ++probe) {
            const QPointF point = anyPoint();
            // Points here count y from the top and the finger from the bottom, so y 100 is looked
            // up at 712.
            Node* control = Pointer::nearestHandler(scene().pointer().finger().nodeAt({point.x(), 812 - point.y()}),
                                                    PointerHandler::Click);
            // A tab that loses its one-in-three draw is not remembered, so a later probe that hits
            // it draws again.
            if (control && !seen.contains(control) &&
                (!control->objectName().endsWith("Tab") || m_random.bounded(3) == 0)) {
                seen.append(control);
                points.append(point);
            }
        }
        return points.isEmpty() ? anyPoint() : points[m_random.bounded(points.size())];
    }

    void sendKey(int key, const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&scene().window(), &event);
    }

    void step()
    {
        static const QStringList texts{"9001234567", "1234", "пиц", "TIFFIN10", "Садовая 12", "<b>{0}</color>", " "};
        const int dice = m_random.bounded(100);
        // Of 100 throws, 62 press, 15 fling, 8 type, 7 send Escape, 2 take the focus away, 2 hold
        // answers and 4 release them.
        if (dice < 62) {
            app.press(anyControl());
            app.release();
        } else if (dice < 77) {
            const QPointF from = anyPoint();
            app.fling(from, anyPoint(), 2 + m_random.bounded(4));
        } else if (dice < 85) {
            for (const QChar character : texts[m_random.bounded(texts.size())])
                sendKey(Qt::Key_unknown, character);
        } else if (dice < 92) {
            sendKey(Qt::Key_Escape);
        } else if (dice < 94) {
            scene().setFocus(false);
            app.frames();
            scene().setFocus(true);
        } else if (dice < 96) {
            app.backEnd.hold(".php");
        } else {
            releaseAnswersInAnyOrder();
        }
        app.wait(m_random.bounded(0.5));
    }

    void releaseAnswersInAnyOrder()
    {
        // The count is taken once. Requests that arrive during the waits are let go by the release
        // after the loop.
        for (int held = app.backEnd.heldCount(); held > 0; --held) {
            app.backEnd.releaseOne(".php", m_random.bounded(held));
            app.wait(0);
        }
        app.backEnd.release(".php");
    }

    App app{{.brand = GetParam(), .token = demo::customerToken}};
    QRandomGenerator m_random{quint32(setting("TIFFIN_WALK_SEED", 1))};
};

} // namespace

TEST_P(RandomWalk, NeverCrashesOrWarnsAndBackAlwaysGetsOut)
{
    constexpr int stepsPerRound = 60;
    app.frameTime = 1.0 / 15;
    app.start();
    // Rounds are whole, so a setting of 100 walks 120 steps.
    for (int done = 0; done < setting("TIFFIN_WALK_STEPS", 300); done += stepsPerRound) {
        for (int i = 0; i < stepsPerRound; ++i)
            step();
        releaseAnswersInAnyOrder();
        ASSERT_TRUE(backGetsOut(app)) << "after step " << done + stepsPerRound;
        // A walk that has signed itself out is signed in again about half the time, so later
        // rounds can go on either way.
        if (AuthScript::isGuest() && m_random.bounded(2) == 0)
            AuthScript::instance()->SaveToken(demo::customerToken);
    }
}

INSTANTIATE_TEST_SUITE_P(Brands, RandomWalk, testing::Values("bistro", "cafe", "shop"),
                         [](const auto& test) { return std::string(test.param); });
