#pragma once
// The user's age as chosen, else the shared default (13). Main thread.
//
//     if (AgeVerification::IsUnderage()) { ... }
//     AgeVerification::AddListenerAgeUpdated([] { QLAdMobManager::UpdateConsent(); });
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <functional>

class AgeVerification {
public:
    static constexpr const char* kHasSelectedAgeKey = "HasSelectedAgeNew";
    static constexpr const char* kSelectedAgeKey = "SelectedAgeNew";
    static constexpr int32_t kAgeOfConsent = 13;

    static bool HasSelectedAge();
    static int32_t SelectedAge();
    // Stores the age; the age-updated listeners hear of it when it differs from the one before.
    static void SetSelectedAge(int32_t age);
    static bool IsUnderage() { return SelectedAge() < kAgeOfConsent; }

    static int AddListenerAgeUpdated(std::function<void()> listener);
    static void RemoveListenerAgeUpdated(int id);

private:
    static inline engine::UiEvent<> ageUpdated_;
};
