/*
 * Checks the life of scene objects: which callbacks run while an object is inactive, when
 * references to destroyed objects turn empty, and where a copy's references point. A component
 * counts its callbacks while the tests drive the world's passes by hand, with destruction last.
 */
#include "engine/scene/CloneMap.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Counter : Copyable<Counter> {
    int awake = 0, start = 0, update = 0, destroyed = 0;
    Ref<Transform> target;
    void Awake() override { ++awake; }
    void Start() override { ++start; }
    void Update() override { ++update; }
    void OnDestroy() override { ++destroyed; }
    // Called for the copy; without it the target would still point at the original's part.
    void RemapReferences(const CloneMap& map) override { map.Remap(target); }
};

void Frame() {
    World& w = World::Get();
    w.RunStart();
    w.RunUpdate();
    w.RunLateUpdate();
    w.RunDestruction();
}

} // namespace

TEST(Scene, CallbacksRunOnlyOnActiveObjects) {
    SceneObject& o = World::Get().Create("o");
    o.SetActive(false);
    Counter& c = o.AddComponent<Counter>();
    Frame();
    EXPECT_EQ(c.awake, 0);
    o.SetActive(true);
    // Awake comes with the activation itself, before any frame, and just once; Start waits for the
    // next frame.
    EXPECT_EQ(c.awake, 1);
    Frame();
    Frame();
    EXPECT_EQ(c.start, 1);
    EXPECT_EQ(c.update, 2);
    Destroy(o);
}

TEST(Scene, DestroyedObjectsReadAsNoneAfterTheFrame) {
    SceneObject& parent = World::Get().Create("parent");
    SceneObject& child = World::Get().Create("child", &parent.transform());
    Ref<SceneObject> ref(child);
    Ref<Counter> counter(child.AddComponent<Counter>());
    Destroy(parent);
    // Destroying the parent takes the child along, but both stay usable until the destruction
    // pass.
    EXPECT_TRUE(ref);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(counter);
    EXPECT_THROW((void)counter->awake, MissingReference);
}

TEST(Scene, CopyPointsReferencesIntoItself) {
    SceneObject& original = World::Get().Create("template");
    SceneObject& part = World::Get().Create("part", &original.transform());
    Counter& c = original.AddComponent<Counter>();
    c.target = part.transform();
    SceneObject& copy = Instantiate(original, Vec3(1, 2, 3), Identity());
    Counter* cc = copy.GetComponent<Counter>();
    ASSERT_NE(cc, nullptr);
    ASSERT_TRUE(cc->target);
    EXPECT_EQ(&cc->target->object(), &copy.transform().Child(0).object());
    // The part has no offset of its own, so it lands exactly where its copied parent was placed.
    EXPECT_EQ(copy.transform().Child(0).Position(), Vec3(1, 2, 3));
    Destroy(original);
    Destroy(copy);
    Frame();
}
