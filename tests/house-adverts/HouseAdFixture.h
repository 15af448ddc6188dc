#pragma once
// A bare scene with the house-advert manager, a data folder of its own whose settings point the
// feed at a loopback server, and the desktop's stand-in services, whose opener writes the links
// it is given to the event journal. Frames run by hand; game time and the wall clock move only
// with them.
#include "engine/net/Http.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "services/QLHouseAdManager.h"
#include "standins/DesktopServices.h"
#include "tests/house-adverts/FeedServer.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace house_test {

struct Ad {
    std::string slot;
    std::string image;
    std::string package = "com.example.game";
    std::string updateTime = "1";
    std::string x = "0";
    std::string y = "0";
    std::string active = "1";
};

inline std::string Feed(const std::vector<Ad>& ads) {
    std::string body = R"(<?xml version="1.0" encoding="utf-8"?><ads><container slotid="death">)";
    for (const Ad& ad : ads) {
        body += fmt::format(R"(<ad updatetime="{}" slotid="{}" adurl="{}" imgurl="{}" hd="true" )"
                            R"(x="{}" y="{}" active="{}"/>)",
                            ad.updateTime, ad.slot, ad.package, ad.image, ad.x, ad.y, ad.active);
    }
    return body + "</container></ads>";
}

class HouseAdTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;
    // Frames of about a millisecond: room for a loopback fetch on a busy machine.
    static constexpr int kPatience = 20000;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "houseads-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        engine::DataFolder::SetMain(root_);
        engine::Clock::Set(*engine::Clock::Parse("2027-03-01T12:00:00"));
        UseServer(server.Address());
    }
    void TearDown() override {
        engine::Http::Shutdown();
        DesktopServices::Stop();
        engine::World::Get().ClearScene();
        std::filesystem::remove_all(root_);
    }
    // The settings that the game reads at start, with the feed at `address`.
    void UseServer(const std::string& address) {
        Folder().WriteText("settings.json",
                           fmt::format(R"({{"HouseAdSettings": {{"feedServer": "{}", )"
                                       R"("feedIdDesktop": "79.json/true"}}}})",
                                       address));
        DesktopServices::Stop();
        DesktopServices::Start(Folder());
    }
    static engine::DataFolder& Folder() { return engine::DataFolder::Main(); }
    static QLHouseAdManager& Manager() { return QLHouseAdManager::Manager(); }

    // One frame of `seconds`, with the HTTP client's turn.
    void Frame(float seconds = kFrame) {
        engine::World& world = engine::World::Get();
        engine::Time::BeginFrame(seconds);
        engine::Http::Update();
        world.RunStart();
        world.RunUpdate();
        engine::RoutineScheduler::Get().ResumeFrameRoutines();
        world.RunLateUpdate();
        engine::RoutineScheduler::Get().ResumeEndOfFrameRoutines();
        world.RunDestruction();
    }
    void Advance(float seconds) {
        const auto frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }
    // Frames of no time until the condition holds, while the loopback server answers.
    bool Until(const std::function<bool()>& done) {
        for (int i = 0; i < kPatience && !done(); ++i) {
            Frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Starts the download the loading scene forces and waits for its end.
    bool Download() {
        Manager().GetXMLFromServer(true);
        Advance(QLHouseAdManager::kDownloadDelaySeconds + kFrame);
        return Until([] { return !Manager().m_IsDownloadingNewXML; });
    }
    std::shared_ptr<QLHouseAd> Find(const std::string& slot) {
        for (const auto& ad : Manager().m_AdvertList) {
            if (ad->slotId == slot) {
                return ad;
            }
        }
        return nullptr;
    }

    FeedServer server;

private:
    std::filesystem::path root_;
};

} // namespace house_test
