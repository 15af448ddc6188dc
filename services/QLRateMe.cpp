/*
 * Runs the rating prompt, either as the store's in-app review or as two yes/no questions that end
 * at the store page. The in-app path is a routine on the persistent object: each step hands the
 * plug-in a callback tied to a shared answer slot, then waits frame by frame until the slot is
 * filled.
 */
#include "services/QLRateMe.h"

#include "core/PlayerData.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "services/PlatformPlugins.h"
#include "services/QLNativeManager.h"
#include "services/RuntimeUtility.h"

QLRateMe& QLRateMe::Instance() {
    if (QLRateMe* live = instance_.Get()) {
        return *live;
    }
    engine::SceneObject& object = engine::World::Get().Create(kObjectName);
    engine::DontDestroyOnLoad(object);
    QLRateMe& rateMe = object.AddComponent<QLRateMe>();
    instance_ = rateMe;
    return rateMe;
}

void QLRateMe::ShowRateMePopup() {
    PlayerData::SetAskedToRate(1);
    if (auto review = PlatformPlugins::Review()) {
        Instance().StartRoutine(Instance().ReviewRoutine(std::move(review)));
        return;
    }
    AskIfEnjoying();
}

void QLRateMe::AskIfEnjoying() {
    // The second question opens from this one's answer; any reply but YES ends the prompt.
    QLMsgBox::Show(kTitle, kEnjoyingQuestion, QLMsgBoxType::YES_NO, [](QLMsgBoxResponse answer) {
        if (answer == QLMsgBoxResponse::YES) {
            AskToRate();
        }
    });
}

void QLRateMe::AskToRate() {
    QLMsgBox::Show(kTitle, kRateQuestion, QLMsgBoxType::YES_NO, [](QLMsgBoxResponse answer) {
        if (answer == QLMsgBoxResponse::YES) {
            QLNativeManager::OpenStoreToRate();
        }
    });
}

// The store answers on its own thread; the answer waits for the main thread.
ReviewPlugin::Done QLRateMe::Deliver(const Answer& answer) {
    // The callback shares ownership of the slot, so an answer that comes after the time limit
    // still has somewhere to go.
    return [answer](ReviewResult result) {
        RuntimeUtility::AddThreadSafeAction(
            [answer, result = std::move(result)] { *answer = result; });
    };
}

engine::Routine QLRateMe::Await(Answer answer) {
    // Unscaled time keeps the limit running while the game's time scale is 0. At 60 frames a
    // second the wait gives up after about 1,800 frames.
    for (float waited = 0; !answer->has_value(); waited += engine::Time::UnscaledDeltaTime()) {
        if (waited >= kStepLimitSeconds) {
            *answer = ReviewResult{false, kTimedOut, {}};
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine QLRateMe::ReviewRoutine(std::shared_ptr<ReviewPlugin> review) {
    NMenuManager::SetGenericBlockerActive(true);
    auto request = std::make_shared<std::optional<ReviewResult>>();
    review->RequestReviewFlow(Deliver(request));
    co_await Await(request);
    // Await returns only once the slot is filled, by the store or by the time limit, so it can be
    // read without a check.
    if (!(*request)->ok) {
        engine::Log::Error("RateMe:: Request Error = {}", (*request)->errorCode);
    } else {
        // A slot of its own, so that a late answer to the request cannot pass for the launch's.
        auto launch = std::make_shared<std::optional<ReviewResult>>();
        review->LaunchReviewFlow((*request)->reviewInfo, Deliver(launch));
        co_await Await(launch);
        if (!(*launch)->ok) {
            engine::Log::Error("RateMe:: Launch Error = {}", (*launch)->errorCode);
        }
    }
    // Failed, timed-out and completed steps all come through here; an early co_return above would
    // leave the blocker up.
    NMenuManager::SetGenericBlockerActive(false);
}
