/*
 * Checks how the game world updates its objects and how it empties itself, with real physics
 * behind it and a view that does nothing. Objects go in through `add`, are visited by `update` and
 * are dropped by `release`, after which the world can be filled again. The physics space is
 * reached through a static function, so the tests inspect it directly for leftover bodies and
 * joints.
 */
#include "framework/gamecore/GameCore.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/physics/Joint.h"
#include "framework/gamecore/TorsaPhysics.h"
#include "framework/utils/TorsaUtil.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vrombo {
namespace {

struct NoView : GameView {
    void add(GameObject&) override {}
    void start() override {}
    void release() override {}
};

class GameCoreTest : public testing::Test {
protected:
    static std::shared_ptr<GameObject> ball() {
        auto object = std::make_shared<GameObject>();
        object->body = TorsaUtil::createCircleBody(physics::BodyType::Dynamic, {}, false, 10);
        return object;
    }

    // Declared before the world so that it is destroyed after it.
    HeadlessDevice device;
    GameCore world{std::make_unique<NoView>(), std::make_unique<TorsaPhysics>()};
};

TEST_F(GameCoreTest, AnObjectAddedDuringAnUpdateIsUpdatedLastInThatPass) {
    struct Script : GameObject, IUpdated {
        explicit Script(std::function<void()> function) : run(std::move(function)) {}
        void update(double) override { run(); }
        std::function<void()> run;
    };
    std::string order;
    world.add(std::make_shared<Script>([&] {
        order += 'a';
        // The addition happens while the world is walking its objects, so the walk has to cope
        // with a list that grows and still reach the new entry.
        world.add(std::make_shared<Script>([&] { order += 'c'; }));
    }));
    world.add(std::make_shared<Script>([&] { order += 'b'; }));

    world.update(0.1);
    EXPECT_EQ(order, "abc");
}

TEST_F(GameCoreTest, ReleaseFreesEveryBodyWhateverTheOrderOfBodiesAndJoints) {
    struct Hinge : GameObject {
        void release() override { joint.reset(); }
        std::optional<physics::PivotJoint> joint;
    };
    // Starts sorted because `next_permutation` reports the end when it wraps round to the sorted
    // order; this way the loop covers all 24 orders.
    std::array order{0, 1, 2, 3};
    do {
        // Weak references, because owning ones would themselves keep the bodies alive. The inner
        // block drops the local owners, so whatever survives `release` is still held by the world
        // or the physics.
        std::array<std::weak_ptr<physics::Body>, 2> bodies;
        {
            const auto hinge = std::make_shared<Hinge>();
            const std::array<std::shared_ptr<GameObject>, 4> objects{ball(), ball(), hinge, ball()};
            objects[3]->body = objects[0]->body; // two objects may hold one body
            hinge->joint.emplace(*objects[0]->body, *objects[1]->body, Vec2{});
            bodies = {objects[0]->body, objects[1]->body};
            for (const int index : order)
                world.add(objects[index]);
        }
        world.update(0.1);
        ASSERT_EQ(TorsaPhysics::space().jointCount(), 1);

        world.release();
        EXPECT_TRUE(bodies[0].expired() && bodies[1].expired());
        EXPECT_EQ(TorsaPhysics::space().jointCount(), 0);
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(GameCoreTest, AFaultyPictureDoesNotKeepTheWorldFromBeingEmptied) {
    struct Faulty : Sprite {
        void onDispose() override { throw Error("stuck"); }
    };
    // The faulty object goes in first, so the sound one after it shows that the release carries on
    // past the error.
    const auto first = ball();
    first->graphic = std::make_shared<Faulty>();
    world.add(first);
    world.add(ball());

    const ErrorCapture errors;
    world.release();
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("Error in release graphic stuck")));
    EXPECT_TRUE(world.objects().empty());
    EXPECT_TRUE(TorsaPhysics::space().bodies().empty());
}

} // namespace
} // namespace vrombo
