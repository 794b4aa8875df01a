/*
 * Tests a pair of pooled radio rows, from set-up to reported taps, and the lifetime of a spawned
 * particle effect. Both fixtures are plain aliases of the stage, so each test loads its own scene.
 */
#include "foundation/toolkit/effects/particles.h"
#include "foundation/toolkit/rows/element_script.h"
#include "foundation/toolkit/rows/row_pool.h"
#include "foundation/toolkit/toolkit_stage.h"

using namespace testing;

namespace {

struct RecordingSelector : AddressSelector {
    void SelectAddress(int id, int siblingIndex) override { presses.emplace_back(id, siblingIndex); }
    std::vector<std::pair<int, int>> presses;
};

} // namespace

using RadioRows = ToolkitStage;

TEST_F(RadioRows, ReportIdAndPlaceToTheCallbackElseToTheSheetAndShowTheChoice)
{
    auto* pool = load("Node { Column { width: 375; RowPool { RadioRow {} } } }")->findChild<RowPool*>();
    RecordingSelector sheet;
    std::vector<std::pair<int, int>> called;
    ElementScript& home = *pool->add<ElementScript>();
    ElementScript& work = *pool->add<ElementScript>();
    home.Init(70, "Home", &sheet);
    work.Init(80, "Work", &sheet);
    // A second Init replaces the first: the tap on this row must yield 90 through the callback,
    // and neither 80 nor a call to the sheet.
    work.Init(
        90, "Work", [&](int id, int index) { called.emplace_back(id, index); }, true);
    frames();

    EXPECT_FALSE(home.mark->selectorCircle->isActive());
    EXPECT_TRUE(work.mark->selectorCircle->isActive());
    EXPECT_TRUE(work.mark->selectorCircle->hasTexture());
    EXPECT_NE(home.mark->selectorBorder->color(), work.mark->selectorBorder->color());

    tap("Home");
    tap("Work");
    // Each pair holds the row's id and its place among its siblings, so the first row gives 0.
    EXPECT_THAT(sheet.presses, ElementsAre(Pair(70, 0)));
    EXPECT_THAT(called, ElementsAre(Pair(90, 1)));
}

using Effects = ToolkitStage;

TEST_F(Effects, SpawnedEffectRemovesItself)
{
    load(
        R"(Node { name: "Spawner"; ParticleSpawner { particle: Node { name: "Spark"; ParticleAutoDelete { timer: 1 } } } })");
    part<ParticleSpawner>("Spawner").Spawn();
    // Stops just short of the 1 second timer; the next wait brings the total to 1.1.
    wait(0.9);
    EXPECT_TRUE(shows("Spark"));
    wait(0.2);
    EXPECT_FALSE(node("Spark"));
}
