#include "catalogue/hub/menu_hub.h"
#include "measurement.h"
#include "support/app.h"

#include <QQuickWindow>

#include <thread>

namespace {

/// Runs frames in real time, so that pictures arrive as they would, and times their logic and their drawing apart.
class FrameTimer : public QObject {
public:
    FrameTimer() { scene().window().installEventFilter(this); }

    void run(const std::function<void()>& step)
    {
        const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::microseconds(16'667);
        logic.push_back(millisecondsOf([&] {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            step();
        }));
        whole.push_back(logic.back() + millisecondsOf([this] { draw(); }));
        std::this_thread::sleep_until(frameEnd);
    }

    std::vector<double> logic;
    std::vector<double> whole;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest && !m_mayDraw; }

private:
    void draw()
    {
        QEvent request(QEvent::UpdateRequest);
        m_mayDraw = true;
        QCoreApplication::sendEvent(&scene().window(), &request);
        m_mayDraw = false;
    }

    bool m_mayDraw = false;
};

struct Fling {
    std::vector<double> logic;
    std::vector<double> whole;
    /// Where the list was after each frame.
    std::vector<double> positions;
};

Fling flingHub(int dishes, int categories)
{
    constexpr int flings = 12;
    constexpr int dragFrames = 6;
    constexpr int coastFrames = 36;

    App app({.dishes = dishes, .categories = categories});
    app.start();
    const ScrollAdvanced& scroll = *MainMenuScript::instance()->categories->list->scroll;
    FrameTimer timer;
    std::vector<double> positions;
    const auto frame = [&](const std::function<void()>& step) {
        timer.run(step);
        positions.push_back(scroll.position().y());
    };
    for (int fling = 0; fling < flings; ++fling) {
        frame([&] { app.press({187, 700}); });
        for (int step = 1; step <= dragFrames; ++step)
            frame([&] { app.moveTo({187, 700 - 60.0 * step}); });
        frame([&] { app.release(); });
        for (int step = 0; step < coastFrames; ++step)
            frame([&] { app.frames(); });
    }
    return {timer.logic, timer.whole, positions};
}

/// The same cards in Qt's own view, moved through the same positions.
std::vector<double> flingGridView(int dishes, int categories, const std::vector<double>& positions)
{
    App app({.dishes = dishes, .categories = categories});
    app.start();
    MainMenuScript& hub = *MainMenuScript::instance();
    hub.node()->hide();
    const Node* page = app.load(R"(TabScreen {
        active: true
        GridView {
            objectName: "grid"
            anchors { fill: parent; topMargin: 68; leftMargin: 14 }
            clip: true
            cellWidth: 178
            cellHeight: 296
            reuseItems: true
            delegate: DishCard { required property int index }
        }
    })");
    auto* grid = page->findChild<QQuickItem*>("grid");
    const ReadyPlatesDatabase& entries = hub.catalogue().readyDatabase();
    grid->setProperty("model", int(entries.size()));

    const auto moveTo = [&](double position) {
        grid->setProperty("contentY", position);
        app.frames();
        for (QQuickItem* item : grid->property("contentItem").value<QQuickItem*>()->childItems()) {
            auto* delegate = qobject_cast<Node*>(item);
            auto* card = delegate ? delegate->component<PlateScript>() : nullptr;
            const PlateRef plate = card ? entries.value(item->property("index").toInt()) : nullptr;
            if (plate && card->plateRef() != plate)
                card->Init(plate, &hub);
        }
    };
    moveTo(0);
    app.settle();
    FrameTimer timer;
    for (const double position : positions)
        timer.run([&] { moveTo(position); });
    return timer.whole;
}

const Measurement scrolling("scroll", [] {
    const Fling large = flingHub(5000, 50);
    const Fling small = flingHub(200, 2);
    const std::vector<double> stock = flingGridView(5000, 50, large.positions);
    report("scroll_vs_gridview", median(large.whole) / median(stock));
    report("scroll_5000_vs_200", median(large.whole) / median(small.whole));
    report("logic_p99_ms", percentile(large.logic, 0.99));
});

} // namespace
