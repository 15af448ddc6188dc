// The pool hands out idle copies before it makes new ones, and never hands out a dead one.
#include "core/PoolingManager.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

// Sets up one pool and one template for the pool's static calls. The world is shared between
// tests, so TearDown destroys both and runs the destruction before the next pool is made.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World& world = engine::World::Get();
        poolObject_ = &world.Create("Pool");
        pool = &poolObject_->AddComponent<PoolingManager>();
        original = &world.Create("Bus");
        // The template is inactive, so that a copy found active was switched on by the pool.
        original->SetActive(false);
    }
    void TearDown() override {
        engine::Destroy(*poolObject_);
        engine::Destroy(*original);
        engine::World::Get().RunDestruction();
    }

    PoolingManager* pool = nullptr;
    engine::SceneObject* original = nullptr;

private:
    engine::SceneObject* poolObject_ = nullptr;
};

} // namespace

TEST_F(PoolTest, RecycledCopyIsHandedOutAgainWhereAsked) {
    const auto first = PoolingManager::Create(original, engine::Vec3(1, 2, 3));
    const auto second = PoolingManager::Create(original);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->gameObject(), second->gameObject());
    EXPECT_TRUE(first->gameObject()->ActiveSelf());
    // The handle remembers its template, and its copy hangs under the pool's own object.
    EXPECT_EQ(first->prefab(), original);
    EXPECT_TRUE(first->transform()->IsChildOf(pool->transform()));

    first->transform()->SetLocalScale(engine::Vec3(2));
    PoolingManager::Recycle(first);
    // Recycling twice must count once: a copy listed as idle twice could be handed to two users at
    // the same time.
    PoolingManager::Recycle(first);
    EXPECT_FALSE(first->activeInScene());
    EXPECT_FALSE(first->gameObject()->ActiveSelf());

    const engine::Quat turned = engine::Euler(0, 90, 0);
    // Two copies exist and only the first is idle, so it is reused and the pool stays at 2. Create
    // sets position and rotation but not scale; a user who needs a certain scale has to set it.
    const auto again = PoolingManager::Create(original, engine::Vec3(0, 0, 40), turned);
    EXPECT_EQ(again, first);
    EXPECT_EQ(pool->PoolSize(*original), 2u);
    EXPECT_NEAR(again->transform()->Position().z, 40, 1e-4f);
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(again->transform()->Rotation(), turned), 1, 1e-4f);
    EXPECT_EQ(again->transform()->LocalScale(), engine::Vec3(2)); // left by its last user
}

TEST_F(PoolTest, IdleCopyIsToldApartFromBusyOnes) {
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(original));
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(nullptr));
    const auto copy = PoolingManager::Create(original);
    // A copy exists by now, but it is in use, and only an idle one counts.
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(original));
    PoolingManager::Recycle(copy);
    EXPECT_TRUE(PoolingManager::GetIsOneInPool(original));
    PoolingManager::Create(original);
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(original));
    // An empty handle is accepted and ignored.
    PoolingManager::Recycle(PoolingManager::Handle());
}

TEST_F(PoolTest, MissingTemplateGivesNoHandleAndAnError) {
    int errors = 0;
    const int handler =
        engine::Log::AddHandler([&](engine::LogType type, std::string_view, std::string_view) {
            errors += type == engine::LogType::Error ? 1 : 0;
        });
    // A null template and an empty list each give a null handle and log one error, hence the 2
    // below. Callers have to check the handle before using it.
    EXPECT_EQ(PoolingManager::Create(nullptr), nullptr);
    EXPECT_EQ(PoolingManager::CreateRandom({}), nullptr);
    // The handler refers to the local counter and must be gone before that goes out of scope.
    engine::Log::RemoveHandler(handler);
    EXPECT_EQ(errors, 2);
}

TEST_F(PoolTest, CopyDestroyedBehindThePoolsBackIsReplaced) {
    const auto copy = PoolingManager::Create(original);
    PoolingManager::Recycle(copy);
    engine::Destroy(*copy->gameObject());
    // The object is only gone after this call; before it the pool could still find the idle copy
    // whole.
    engine::World::Get().RunDestruction();
    const auto fresh = PoolingManager::Create(original);
    ASSERT_TRUE(fresh && fresh->gameObject());
    EXPECT_NE(fresh, copy);
    // The size of 1 shows that the dead copy's entry was dropped, not kept beside the new one.
    EXPECT_EQ(pool->PoolSize(*original), 1u);
}

TEST_F(PoolTest, NukeDestroysEveryCopy) {
    const auto copy = PoolingManager::Create(original);
    PoolingManager::_NUKE();
    engine::World::Get().RunDestruction();
    // A handle outlives its object: whoever still holds one finds a null gameObject and has to
    // check for it.
    EXPECT_EQ(copy->gameObject(), nullptr);
    EXPECT_EQ(pool->PoolSize(*original), 0u);
}
