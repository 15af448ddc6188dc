#pragma once
// A bare scene for the screens' own logic: frames run by hand, the screens' UI root on a 540 x 960
// window, and the errors logged. Each case is a launch of its own, as ctest runs it.
#include "engine/scene/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/TextMesh.h"
#include "screens/ScreenKit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace screens_test {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        handler_ = engine::Log::AddHandler(
            [this](engine::LogType type, std::string_view message, std::string_view) {
                if (type == engine::LogType::Error || type == engine::LogType::Exception) {
                    errors.emplace_back(message);
                }
            });
        ScreenKit::Root();
    }
    void TearDown() override {
        engine::Log::RemoveHandler(handler_);
        engine::World::Get().ClearScene();
    }
    void Frames(int count, float dt = 1.0f / 60) {
        engine::World& world = engine::World::Get();
        for (int i = 0; i < count; ++i) {
            engine::Time::BeginFrame(dt);
            world.RunStart();
            world.RunUpdate();
            engine::RoutineScheduler::Get().ResumeFrameRoutines();
            world.RunLateUpdate();
            engine::RoutineScheduler::Get().ResumeEndOfFrameRoutines();
            world.RunDestruction();
        }
    }
    // Builds as a scene does: creation callbacks once everything is in place.
    template <class Build> static auto& Built(Build build) {
        engine::World::Get().BeginBatch();
        auto& made = build();
        engine::World::Get().EndBatch();
        return made;
    }
    static std::string Text(const engine::Ref<engine::TextMesh>& text) {
        return text ? text->Text() : "<none>";
    }

    std::vector<std::string> errors;

private:
    int handler_ = 0;
};

} // namespace screens_test
