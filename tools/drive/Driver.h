#pragma once
// The game without a window or a sound device, on a fixed frame time, obeying drive commands. The
// command-line driver and the end-to-end tests share it.
//
//     std::string error;
//     auto driver = Driver::Boot(options, error);
//     std::string output;
//     if (!driver->Run(*ParseDriveCommand("press JumpButton", error), output, error)) { ... }
#include "tools/drive/Autopilot.h"
#include "tools/drive/DriveCommand.h"
#include "tools/drive/DriveOptions.h"
#include "tools/drive/GestureScript.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Application;
}

namespace curbstorm {

class Driver {
public:
    static std::unique_ptr<Driver> Boot(const DriveOptions& options, std::string& error);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    // Closes the game as if its window were closed.
    ~Driver();

    // Runs one command; what `state` prints goes to `output`. False, with the reason, on failure.
    bool Run(const DriveCommand& command, std::string& output, std::string& error);
    void RunFrames(long frames);
    void RunSeconds(double seconds) { RunFrames(SecondsToFrames(seconds)); }
    engine::Application& App() { return *app_; }
    int Fps() const { return options_.fps; }

private:
    explicit Driver(const DriveOptions& options);
    bool Start(std::string& error);
    long SecondsToFrames(double seconds) const;
    void FinishGesture();
    // A player who comes back later: the wall clock jumps on; game time does not pass.
    void MoveClockOn(double hours);
    bool Until(const std::string& name, double seconds, std::string& error);
    bool Press(const std::string& name, std::string& error);
    bool Swipe(const std::string& direction);
    bool Key(const std::string& name, std::string& error);
    bool Shot(const std::string& file, std::string& error);

    DriveOptions options_;
    std::filesystem::path scratchFolder_;
    std::unique_ptr<engine::Application> app_;
    GestureScript gestures_;
    Autopilot autopilot_;
};

} // namespace curbstorm
