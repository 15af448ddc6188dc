/*
 * Checks the queue that carries actions from other threads to the main thread. Create has to come
 * first, AddThreadSafeAction then accepts work from any thread, and the next RunFrame carries it
 * out in the order it was added. The tests run inside Launch, because the queue's state is static
 * and the first test needs a process where Create has not been called.
 */
#include "services/RuntimeUtility.h"

#include "ServiceFixture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <atomic>
#include <condition_variable>

using namespace services_test;

namespace {

// Skips objects that are marked destroyed but still in the world's list.
int ObjectsNamed(std::string_view name) {
    const auto& objects = engine::World::Get().Objects();
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [name](const auto& o) {
        return !o->IsDestroyed() && o->Name() == name;
    }));
}

// Two threads that take turns, so that the order of their appends is known.
class TakingTurns {
public:
    // The condition is tested under the lock, so a turn that has already come is not missed and a
    // chance wake-up goes back to waiting.
    void Wait(int turn) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return turn_ == turn; });
    }
    void Pass() {
        {
            std::lock_guard lock(mutex_);
            ++turn_;
        }
        // Wakes both threads, since a single notice could reach one that waits for another turn.
        // The lock is already free, so the woken thread can go on at once.
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int turn_ = 0;
};

} // namespace

TEST(RuntimeUtility, RefusesActionsBeforeCreateAndCreatesOnce) {
    TempFolder folder;
    Launch(folder.path(), [] {
        LogCapture log;
        bool ran = false;
        try {
            RuntimeUtility::AddThreadSafeAction([&] { ran = true; });
            ADD_FAILURE() << "an action before Create was accepted";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "QLRuntimeUtility:: You must call PluginInterface."
                                   "RuntimeUtility.Create() before any other plugin is created!!!");
        }
        RuntimeUtility::Create();
        // The second call must change nothing: one object and one "Created" line are expected
        // below.
        RuntimeUtility::Create();
        RunFrame();
        // The refused action must not have been kept and run after Create.
        EXPECT_FALSE(ran);
        EXPECT_EQ(ObjectsNamed(RuntimeUtility::kObjectName), 1);
        EXPECT_EQ(log.Count("QLRuntimeUtility:: Created"), 1);
        EXPECT_EQ(&RuntimeUtility::Instance(), &RuntimeUtility::Instance());
    });
}

TEST(RuntimeUtility, RunsActionsOfOtherThreadsInOrderOnTheMainThreadNextFrame) {
    TempFolder folder;
    Launch(folder.path(), [] {
        RuntimeUtility::Create();
        std::vector<std::string> ran;
        std::vector<std::thread::id> threads;
        const auto record = [&](const std::string& name) {
            return [&, name] {
                ran.push_back(name);
                threads.push_back(std::this_thread::get_id());
            };
        };
        TakingTurns turns;
        // Thread a takes turns 0 and 2, thread b turns 1 and 3, which fixes the order as a0, b0,
        // a1, b1.
        const auto appender = [&](int first, const std::string& name) {
            for (int i = 0; i < 2; ++i) {
                turns.Wait(first + 2 * i);
                RuntimeUtility::AddThreadSafeAction(record(name + std::to_string(i)));
                turns.Pass();
            }
        };
        std::thread a(appender, 0, "a");
        std::thread b(appender, 1, "b");
        a.join();
        b.join();
        // An empty action must neither throw now nor disturb the frame that empties the queue.
        RuntimeUtility::AddThreadSafeAction(nullptr);
        // An action may queue another while it runs. "inner" is expected in the same frame, after
        // "outer", so the queue has to be emptied until nothing is left.
        RuntimeUtility::AddThreadSafeAction([&] {
            ran.emplace_back("outer");
            RuntimeUtility::AddThreadSafeAction(record("inner"));
        });
        EXPECT_TRUE(ran.empty()) << "nothing runs before the next frame";
        RunFrame();
        EXPECT_EQ(ran, (std::vector<std::string>{"a0", "b0", "a1", "b1", "outer", "inner"}));
        for (const std::thread::id id : threads) {
            EXPECT_EQ(id, std::this_thread::get_id());
        }
    });
}

TEST(RuntimeUtility, KeepsQueuedActionsAcrossASceneLoad) {
    TempFolder folder;
    Launch(folder.path(), [] {
        RuntimeUtility::Create();
        engine::Scenes::Register({"empty", nullptr, [] { engine::World::Get().Create("Thing"); }});
        bool ran = false;
        RuntimeUtility::AddThreadSafeAction([&] { ran = true; });
        engine::Scenes::Load("empty");
        // Carries out the load without a frame's logic, so the check below shows that the load
        // itself runs no action.
        engine::Scenes::ApplyPending();
        EXPECT_FALSE(ran);
        RunFrame();
        EXPECT_TRUE(ran);
        // The object survived the change of scene and was not made twice.
        EXPECT_EQ(ObjectsNamed(RuntimeUtility::kObjectName), 1);
    });
}
