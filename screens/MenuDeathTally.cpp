// The death screen's count-up of the run: the score, then the distance, then the coins with the
// wallet climbing beside them. Each counter rises by a share of its total every frame, so that a
// large one fills in about two thirds of a second and a small one rises by one a frame.
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/QLUtility.h"
#include "engine/scene/Time.h"
#include "menus/NumberFormat.h"
#include "menus/RefSetters.h"
#include "screens/MenuDeath.h"

#include <algorithm>

namespace {

using ref_setters::SetText;

// The score jumps to its end once it is this close.
constexpr int32_t kScoreSnap = 2;

int32_t Step(int32_t total) {
    const double share =
        static_cast<double>(total) * engine::Time::DeltaTime() * MenuDeath::TallyTimeFactor;
    return std::max<int32_t>(1, QLUtility::SaturatingCast(static_cast<int64_t>(share)));
}

} // namespace

engine::Routine MenuDeath::TallyScores() {
    co_await engine::WaitForSeconds(TallyStartDelay);
    SetText(TotalCoins,
            NumberFormat::N0(int64_t{GameData::CoinsToSpend()} - GameData::CoinsCollectedOnRun));
    SetText(TotalGems, NumberFormat::N0(GameData::GemsToSpend));
    GameAudioController::StopScoreTally();
    GameAudioController::PlayScoreTally();
    co_await CountScore();
    GameAudioController::StopScoreTally();
    if (GameData::HitHighscore) {
        GameAudioController::PlayHighScore();
        co_await HoldForBestScore();
    } else {
        GameAudioController::PlayScoreTallyEnd();
    }
    GameAudioController::PlayScoreTally();
    co_await CountUp(DistanceValue, GameData::DistanceThisRun, true, false);
    GameAudioController::PlayScoreTallyEnd();
    GameAudioController::PlayScoreTally();
    co_await CountUp(CoinsValue, GameData::CoinsCollectedOnRun, false, true);
    GameAudioController::StopScoreTally();
    GameAudioController::PlayScoreTallyEnd();
    GameData::HasSeenDeathScreenThisRun = true;
}

engine::Routine MenuDeath::CountScore() {
    const int32_t score = QLUtility::SaturatingTruncate(GameData::ScoreThisRun);
    for (int32_t shown = 0; shown < score;) {
        shown = QLUtility::SaturatingAdd(shown, Step(score));
        if (shown > score - kScoreSnap) {
            shown = score;
        }
        SetText(ScoreValue, NumberFormat::N0(shown));
        co_await engine::EndOfFrame();
    }
}

// A pause stops the clock of the hold; nothing else lengthens it, so the tally always ends.
engine::Routine MenuDeath::HoldForBestScore() {
    for (float held = 0; held < HighScoreHold;) {
        co_await engine::EndOfFrame();
        if (GameData::GameState != GameState::Pause) {
            held += engine::Time::DeltaTime();
        }
    }
}

engine::Routine MenuDeath::CountUp(engine::Ref<engine::TextMesh> text, int32_t total,
                                   bool isDistance, bool withWallet) {
    for (int32_t shown = 0; shown < total;) {
        shown = std::min(total, QLUtility::SaturatingAdd(shown, Step(total)));
        SetText(text, NumberFormat::N0(shown) + (isDistance ? "m" : ""));
        if (withWallet) {
            SetText(TotalCoins, NumberFormat::N0(int64_t{GameData::CoinsToSpend()} + shown -
                                                 GameData::CoinsCollectedOnRun));
        }
        co_await engine::EndOfFrame();
    }
}
