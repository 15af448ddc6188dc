#pragma once
// Once a frame, after the frame's work, waits for the stand-ins' thread to answer what the frame
// asked of it, so that the answers reach the game in the next frame. It never waits long: a task
// that takes longer than the limit is left to arrive when it may.
#include "engine/scene/Component.h"
#include "standins/StandinThread.h"

#include <memory>

class StandinThreadFence : public engine::Component {
public:
    static constexpr int kLimitMilliseconds = 250;

    std::shared_ptr<StandinThread> thread;

protected:
    void LateUpdate() override;

private:
    bool warned_ = false;
};
