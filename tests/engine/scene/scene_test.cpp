/*
 * Checks the life of objects in a scene: the order of phases within a frame, delayed destruction
 * and loading, look-ups, routines and parenting. Two small components do the observing by writing
 * a line into the fixture's journal whenever the engine calls them, so that an expected order can
 * be written as a list of strings. Random numbers and key names are checked at the end without a
 * scene.
 */
#include "support/log_capture.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace tf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Journal = std::vector<std::string>;

class Diarist final : public Component {
public:
    explicit Diarist(Journal& journal) : journal_(journal) {}
    std::function<void()> onStart;

    // Leaves a line before the first wait, after the delay and at the end of the frame. The delay
    // sits in a routine of its own, so this also covers one routine waiting for another.
    Routine tick(float delay) {
        note("began");
        co_await pause(delay);
        note("ticked");
        co_await endOfFrame();
        note("ended");
    }

private:
    static Routine pause(float delay) { co_await seconds(delay); }
    void note(const std::string& event) { journal_.push_back(object().name() + " " + event); }
    void start() override {
        note("start");
        if (onStart) onStart();
    }

    Journal& journal_;
};

class Stepper final : public Component {
public:
    Journal* journal = nullptr;
    // Stays empty unless a test fills it; lateUpdate then fails on it, which the test of empty
    // handles relies on.
    Ref<GameObject> friendOfMine;

private:
    // Records the clock's frame time instead of the argument, to show that during a physics step
    // the clock reports the step's length and not the frame's.
    void physicsStep(float) override { journal->push_back("step " + std::to_string(clock().frameTime())); }
    void update(float) override { journal->push_back("update"); }
    void lateUpdate(float) override { journal->push_back("late " + friendOfMine->name()); }
};

class SceneTest : public testing::Test {
protected:
    TestGame game{TestGame::Content::none};
    Scene& scene = game.scene();
    Journal journal;
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrderAndAnObjectMadeInAFirstFrameStartsBeforeAnyUpdate) {
    GameObject& first = scene.create("First");
    auto& stepper = first.add<Stepper>();
    stepper.journal = &journal;
    stepper.friendOfMine = first;
    auto& diarist = first.add<Diarist>(journal);
    // Makes the second object while the first is starting, the latest moment at which it can still
    // join the same frame's starts.
    diarist.onStart = [&] {
        scene.instantiate({"Second", [&](GameObject& root) { root.add<Diarist>(journal); }});
    };
    // A routine runs at once up to its first wait, which is why "First began" comes ahead of
    // "First start".
    diarist.run(diarist.tick(0.0f));
    // A frame of 0.03 s holds one whole physics step of 0.02 s, hence a single "step" line.
    game.game().frame(0.03f, [&] { journal.push_back("draw"); });
    EXPECT_THAT(journal, ElementsAre("First began", "First start", "Second(Clone) start", "step 0.020000",
                                     "update", "First ticked", "late First", "draw", "First ended"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryHandle) {
    GameObject& parent = scene.create("Parent");
    const Ref<GameObject> child = parent.addChild("Child");
    const Ref<Diarist> component = child->addChild("Grandchild").add<Diarist>(journal);
    child->destroy();
    // A second call before the end of the frame must change nothing.
    child->destroy();
    EXPECT_EQ(parent.childCount(), 1);
    game.step();
    // New objects may land where the destroyed ones lay; the old handles must stay empty even
    // then.
    for (int i = 0; i < 5; ++i) scene.create("Reuses the memory");
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_FALSE(child);
    EXPECT_FALSE(component);
}

TEST_F(SceneTest, AnEmptyHandleEndsOneCallbackWithAnErrorThatNamesTheComponent) {
    const LogCapture log;
    scene.create("Lonely").add<Stepper>().journal = &journal;
    game.step();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Stepper on \"Lonely\"")));
    // The error cuts short one callback, not the component: its update runs again in the next
    // frame, making two in all.
    game.step();
    EXPECT_EQ(std::ranges::count(journal, "update"), 2);
}

TEST_F(SceneTest, LookUpsSkipTheInactiveAndGiveTheOldestFirst) {
    GameObject& oldest = scene.create("Other");
    GameObject& middle = scene.create("Root").addChild("Twin");
    GameObject& leaf = middle.addChild("Leaf");
    GameObject& youngest = scene.create("Twin");
    // Renamed last and tagged last, yet it must be found first: age decides, not the order of
    // naming or tagging.
    oldest.setName("Twin");
    for (GameObject* twin : {&youngest, &middle, &oldest}) twin->setTag("Tag");
    EXPECT_THAT(scene.allTagged("Tag"), ElementsAre(Ref(oldest), Ref(middle), Ref(youngest)));
    EXPECT_EQ(scene.find("Twin"), Ref(oldest));
    // The oldest "Twin" has no child "Leaf", so the search must go on to the next object of that
    // name.
    EXPECT_EQ(scene.find("Twin/Leaf"), Ref(leaf));

    leaf.add<Diarist>(journal);
    oldest.setActive(false);
    // Switching off the parent hides the middle twin and its leaf with it, which leaves the
    // youngest as the sole match.
    middle.parent()->setActive(false);
    EXPECT_EQ(scene.find("Twin"), Ref(youngest));
    EXPECT_FALSE(scene.find("Twin/Leaf"));
    EXPECT_FALSE(scene.first<Diarist>());
}

TEST_F(SceneTest, ARoutineOutlivesDisablingButNotDeactivation) {
    for (const char* name : {"Disabled", "Blinked"}) {
        auto& diarist = scene.create(name).add<Diarist>(journal);
        diarist.setEnabled(false);
        diarist.run(diarist.tick(0.5f));
    }
    GameObject& blinked = *scene.find("Blinked");
    // Deactivating drops the routine for good; activating again does not bring it back.
    blinked.setActive(false);
    blinked.setActive(true);
    journal.clear();
    // The wait of 0.5 s outlasts 29 steps and ends in the 30th, as steps of about 1/60 s add up to
    // it.
    game.step(29);
    EXPECT_THAT(journal, ElementsAre());
    game.step();
    EXPECT_THAT(journal, ElementsAre("Disabled ticked", "Disabled ended"));
}

TEST_F(SceneTest, ALoadIsDeferredHappensOnceAndSparesWhatIsKept) {
    int loads = 0;
    scene.define("Next", [&](Scene&) { ++loads; });
    const Ref<GameObject> old = scene.create("Old");
    scene.create("Kept").keepAcrossLoads();
    scene.load("Next");
    // Asking twice before the load takes place must still run the definition once.
    scene.load("Next");
    EXPECT_TRUE(old);
    game.step(2);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(scene.find("Kept"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndAnglesReadFrom0To360) {
    GameObject& parent = scene.create("Parent");
    // The child lies (0, 4, 0) from the parent. Turned back by 90 degrees that is (4, 0, 0), and
    // halved for the scale of 2 it is (2, 0, 0). Its unturned world pose needs a local angle of
    // -90, read as 270.
    parent.setLocalPose({{5, 0, 0}, rotationZ(90), Vec3{2}});
    GameObject& child = scene.create("Child", {5, 4, 0});
    child.setParent(parent);
    EXPECT_LT(glm::distance(child.position(), {5, 4, 0}), 1e-4);
    EXPECT_LT(glm::distance(child.localPosition(), {2, 0, 0}), 1e-4);
    EXPECT_NEAR(child.localAngle(), 270, 1e-3);
}

TEST(Services, RangesExcludeTheirLimitAndKeyNamesReadBack) {
    Random random(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(random.range(-1, 2));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    // With equal limits there is nothing below the upper one, so the limit itself is returned.
    EXPECT_EQ(random.range(3, 3), 3);

    for (const Key key : {Key::A, Key::Digit0, Key::Space, Key::F12, Key::Up, Key::RightAlt, Key::Keypad0})
        EXPECT_EQ(keyNamed(keyName(key)), key);
    EXPECT_EQ(keyName(Key::Space), "Space");
    EXPECT_EQ(keyNamed("Nonsense"), Key::None);
}

} // namespace
} // namespace tf
