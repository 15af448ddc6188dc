/*
 * Boots the program inside the test and drives it frame by frame, keeping a copy of what it logs.
 * Open comes first in a test, because it makes the driver that runs the frames and commands for
 * the other helpers. Actions go through Run as text commands, waits go through Until, and the
 * state is read afresh from the drive probe and the drawn controls; Press joins the three. An
 * assertion that fails in a helper ends that helper but not the test that called it.
 */
#include "tests/mainroad/MainRoadFixture.h"

#include "app/DriveProbe.h"
#include "core/PlayerData.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/UiControls.h"
#include "menus/KeyboardFocus.h"
#include "standins/DesktopAdverts.h"
#include "standins/DesktopPlatformServices.h"

#include <algorithm>

namespace mainroad_test {

namespace {

// These limits are turned into frames, so they count the program's time and not the machine's, and
// a slow machine gets no fewer frames.
constexpr double kBootSeconds = 30;
// The hub's loading bar of its first showing lasts 6 s.
constexpr double kHubSeconds = 12;
// Long enough for the course to bring the rider down unaided.
constexpr double kRideSeconds = 120;

// The tutorial stops the rider until the gesture its prompt asks for.
struct TutorialStep {
    const char* prompt;
    const char* command;
};
// Each prompt has to match the text on the screen letter for letter, since Shows compares whole
// texts.
constexpr TutorialStep kTutorialSteps[]{
    {"Swipe Left!", "swipe left"},          {"Swipe Right!", "swipe right"},
    {"Swipe Up To Jump!", "swipe up"},      {"Swipe Up To Grind!", "swipe up"},
    {"Swipe Down To Slide!", "swipe down"}, {"Double Tap For A Helmet!", "doubletap"},
};
constexpr double kTutorialSeconds = 240;
// A speed below this counts as standing still, which spares a comparison with exactly zero.
constexpr float kStopped = 0.001f;

// Any of these on top means that the ride is over: the offer to revive, or one of the results
// screens.
const std::vector<std::string> kCrashScreens{"MenuResurrection", "MenuDeath", "MenuHighScore",
                                             "MenuMissionsComplete"};

} // namespace

void MainRoad::SetUp() {
    // Added before the boot, so that errors of the loading screen are kept too. The handler holds
    // this fixture, so TearDown has to remove it.
    logHandler_ = engine::Log::AddHandler(
        [this](engine::LogType type, std::string_view message, std::string_view) {
            // The message is only a view, so its text is copied. Errors and exceptions go into
            // both lists.
            messages.emplace_back(message);
            const bool error = type == engine::LogType::Error || type == engine::LogType::Exception;
            if (error) {
                errors.emplace_back(message);
            }
        });
}

void MainRoad::TearDown() {
    // The driver goes before the handler, so that lines logged while the program closes still find
    // it.
    driver_.reset();
    engine::Log::RemoveHandler(logHandler_);
}

void MainRoad::Open(const Launch& launch) {
    curbstorm::DriveOptions options;
    options.skipTutorial = launch.skipTutorial;
    options.coins = launch.coins;
    options.gems = launch.gems;
    std::string error;
    driver_ = curbstorm::Driver::Boot(options, error);
    ASSERT_TRUE(driver_) << error;
    // Turned off before the waits below run their frames.
    if (!launch.advertFill) {
        DesktopPlatformServices::Adverts()->SetFill(false);
    }
    ASSERT_TRUE(Until([this] { return Top() == "MenuMain2"; }, kBootSeconds))
        << "the loading screen hands over to the hub";
    // The hub can be on top while its loading bar still keeps the button from being pressed, hence
    // a second wait.
    ASSERT_TRUE(Until([this] { return Pressable("TapToPlay"); }, kHubSeconds));
}

// Counts lines of every log type, and a line that holds the part twice counts once.
int MainRoad::Logged(std::string_view part) const {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [part](const auto& m) {
        return m.find(part) != std::string::npos;
    }));
}

void MainRoad::Run(const std::string& line) {
    std::string error;
    std::string output;
    const auto command = curbstorm::ParseDriveCommand(line, error);
    // A line that does not parse is not run, and either failure leaves its reason in the same
    // string.
    ASSERT_TRUE(command && driver_->Run(*command, output, error)) << line << ": " << error;
}

// Checks before each frame and once more after the last, so a condition that already holds costs
// no frame. At 60 frames a second, 2 seconds allow 120 frames and 121 checks.
bool MainRoad::Until(const std::function<bool()>& done, double seconds) {
    const long frames = static_cast<long>(seconds * driver_->Fps());
    for (long i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        driver_->RunFrames(1);
    }
    return done();
}

void MainRoad::Press(const std::string& control, double seconds) {
    ASSERT_TRUE(Until([&] { return Pressable(control); }, seconds))
        << control << " cannot be pressed on " << Top();
    Run("press " + control);
}

bool MainRoad::Pressable(const std::string& control) const {
    const auto controls = engine::UiControls::Controls();
    // Several controls may share the name; one that can be pressed is enough.
    return std::any_of(controls.begin(), controls.end(), [&](const engine::ControlView& view) {
        return view.name == control && view.pressable;
    });
}

bool MainRoad::Shows(const std::string& text) const {
    const auto texts = engine::UiControls::Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const engine::TextView& view) { return view.text == text; });
}

std::string MainRoad::Top() const {
    const auto screens = curbstorm::DriveProbe::Take().screens;
    // The stack is listed from the bottom up, so its last entry is the screen on top.
    return screens.empty() ? "" : screens.back();
}

std::vector<std::string> MainRoad::Stack() const {
    return curbstorm::DriveProbe::Take().screens;
}

std::optional<std::string> MainRoad::Box() const {
    return curbstorm::DriveProbe::Take().messageBox;
}

std::string MainRoad::Focused() const {
    const auto focus = engine::World::Get().FindObjectOfType<KeyboardFocus>();
    return focus ? focus->FocusedName() : std::string();
}

void MainRoad::PlayUntilCrash() {
    Press("TapToPlay");
    ASSERT_EQ(curbstorm::DriveProbe::Take().gameState, "Playing");
    RideUntilCrash();
}

void MainRoad::RideUntilCrash() {
    // Returns at once if a crash screen is already on top. After a revive, wait for the play
    // screen first, or the old screen ends the ride before it starts.
    ASSERT_TRUE(Until(
        [this] {
            return std::find(kCrashScreens.begin(), kCrashScreens.end(), Top()) !=
                   kCrashScreens.end();
        },
        kRideSeconds))
        << "the course stops a rider who never steers; on top: " << Top();
}

void MainRoad::FollowTutorial() {
    const long frames = static_cast<long>(kTutorialSeconds * driver_->Fps());
    for (long i = 0; i < frames && !PlayerData::CompletedTutorial(); ++i) {
        const auto rider = curbstorm::DriveProbe::Take().rider;
        ASSERT_TRUE(rider) << "the tutorial run ended early; on top: " << Top();
        // A gesture is given only to a rider who has stopped, not as soon as the prompt appears.
        if (rider->speed < kStopped) {
            for (const TutorialStep& step : kTutorialSteps) {
                if (Shows(step.prompt)) {
                    Run(step.command);
                    // Time for the gesture to take effect, so that the same prompt is not answered
                    // again on the next frame. This second is not counted against the loop's
                    // limit.
                    Seconds(1);
                    break;
                }
            }
        }
        driver_->RunFrames(1);
    }
    // The loop also ends when its time runs out, so the result is checked again here.
    ASSERT_TRUE(PlayerData::CompletedTutorial())
        << "the tutorial comes to its end; the rider is on "
        << curbstorm::DriveProbe::Take().rider.value_or(curbstorm::RiderSnapshot{}).tile;
}

void MainRoad::AnswerBox(const std::string& button) {
    // Any box will do; a test that cares which one compares Box itself.
    ASSERT_TRUE(Until([this] { return Box().has_value(); }, 10)) << "a message box";
    Press(button);
}

} // namespace mainroad_test
