#pragma once
// The once-only rating prompt. "Rated" is stored first, so the prompt is never offered again
// whatever the answer. With the store's review service (a review plug-in) the in-app review runs
// behind the screen manager's generic blocker; elsewhere two questions lead to the store page.
// Main thread.
//
//     if (PlayerData::AskedToRate() != 1 && PlayerData::RunsDone() > 2) {
//     QLRateMe::ShowRateMePopup(); }
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "services/ReviewPlugin.h"

#include <memory>
#include <optional>

class QLRateMe : public engine::Component {
public:
    static constexpr const char* kObjectName = "QLRateMe";
    static constexpr const char* kTitle = "Rate This App";
    static constexpr const char* kEnjoyingQuestion = "Are you enjoying this app?";
    static constexpr const char* kRateQuestion = "Would you like to rate this app?";
    // A review service that never answers ends the flow after this long.
    static constexpr float kStepLimitSeconds = 30.0f;
    static constexpr const char* kTimedOut = "TimedOut";

    static QLRateMe& Instance();
    static void ShowRateMePopup();

    // The in-app review: request, launch, each step's error logged; the blocker is up throughout.
    engine::Routine ReviewRoutine(std::shared_ptr<ReviewPlugin> review);

private:
    using Answer = std::shared_ptr<std::optional<ReviewResult>>;

    static void AskIfEnjoying();
    static void AskToRate();
    static ReviewPlugin::Done Deliver(const Answer& answer);
    static engine::Routine Await(Answer answer);

    static inline engine::Ref<QLRateMe> instance_;
};
