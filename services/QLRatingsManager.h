#pragma once
// The ratings manager of a platform: its version text, a mail link, the count of launches and the
// "rated" flag. Nothing assigns Manager, so it is always none and callers of GetVersion treat
// that as no version.
#include <cstdint>
#include <string>

class QLRatingsManager {
public:
    static constexpr const char* kTimesOpenedKey = "TimesOpened";
    static constexpr const char* kHasRatedKey = "HasRated";

    QLRatingsManager() = default;
    QLRatingsManager(const QLRatingsManager&) = delete;
    QLRatingsManager& operator=(const QLRatingsManager&) = delete;
    virtual ~QLRatingsManager() = default;

    static QLRatingsManager* Manager() { return m_CurrentManager; }

    // Raises NotImplementedError here; platforms that know their version say it.
    virtual std::string GetVersion();
    virtual void OpenEmail(const std::string& /*sendTo*/, const std::string& /*subject*/,
                           const std::string& /*contents*/) {}
    // Counts a launch under "TimesOpened".
    virtual void OnStart();
    // Stores "HasRated" = 1 and saves.
    virtual void AskToRate();

    int32_t TimesInitialized() const { return m_TimesInitialized; }
    static bool HasRated();

private:
    int32_t m_TimesInitialized = 0;
    static inline QLRatingsManager* m_CurrentManager = nullptr;
};
