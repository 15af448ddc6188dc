/*
 * Two constant tables pair a packaged sound's name with a pointer to the GameAudioController
 * member that takes it, and the functions here only walk those tables or build paths from their
 * rows. Assign loads through PathOf, and so does any caller that lists the sounds beforehand, so
 * both arrive at the same paths. A further sound needs a row in a table and no change to the
 * loops. The tables are constants with static storage, so the spans handed out stay valid for the
 * whole run.
 */
#include "app/MainSceneAudio.h"

#include "engine/audio/AudioClip.h"

#include <array>

namespace curbstorm {

namespace {

using G = GameAudioController;
using Single = MainSceneAudio::Single;
using List = MainSceneAudio::List;

// Name and member are paired by hand. A row that names the wrong member still compiles, since
// these members share one type, and would play another sound.
constexpr auto kSingles = std::to_array<Single>({
    {"EventCoinChing", &G::EventCoinChing},
    {"MenuForward", &G::MenuForward},
    {"MenuBack", &G::MenuBack},
    {"MenuBongoTry", &G::MenuBongoTry},
    {"FacebookOpen", &G::FacebookOpen},
    {"ShopUpgrade", &G::ShopUpgrade},
    {"MenuAchievement", &G::MenuAchievement},
    {"MenuMultiplierPower", &G::MenuMultiplierPower},
    // Each digit of the resume countdown plays CountdownGo, its end Countdown: the files are made
    // to fit what the game plays them for.
    {"Countdown", &G::Countdown},
    {"CountdownGo", &G::CountdownGo},
    {"ScoreTally", &G::ScoreTally},
    {"ScoreTallyEnd", &G::ScoreTallyEnd},
    {"StandardUIClick", &G::StandardUIClick},
    {"UIUnlock", &G::UIUnlock},
    {"BackUIClick", &G::BackUIClick},
    {"HighScore", &G::HighScore},
    {"HighScoreSting", &G::HighScoreSting},
    {"Star", &G::Star},
    {"GameOverTimer", &G::GameOverTimer},
    {"RideNormal", &G::RideNormal},
    {"RideFreewheel", &G::RideFreewheel},
    {"RidePower", &G::RidePower},
    {"Flying", &G::Flying},
    {"WoodRamp", &G::WoodRamp},
    {"WaterSplash", &G::WaterSplash},
    {"MegaRamp", &G::MegaRamp},
    {"GliderOpen", &G::GliderOpen},
    {"GliderClose", &G::GliderClose},
    {"HelicopterRope", &G::HelicopterRope},
    {"HelmetLost", &G::HelmetLost},
    {"CarSkid", &G::CarSkid},
    {"MagnetOn", &G::MagnetOn},
    {"MagnetOff", &G::MagnetOff},
    {"PowerupPickup", &G::PowerupPickup},
    {"PickupLetter", &G::PickupLetter},
    {"DeathRocketStart", &G::DeathRocketStart},
    {"HelmetEquip", &G::HelmetEquip},
    {"DeathRocketHitGround", &G::DeathRocketHitGround},
    {"CardFlip", &G::CardFlip},
    {"SpellPoof", &G::SpellPoof},
    {"Whoosh", &G::Whoosh},
    {"FlipPop", &G::FlipPop},
    {"MainMusic", &G::MainMusic},
    {"AmbientNoise", &G::AmbientNoise},
});

// Only the first coin is ever played, so the list holds one.
constexpr auto kLists = std::to_array<List>({
    {"MoneyChings", &G::MoneyChings, 1},
    {"Jumps", &G::Jumps, 3},
    {"Slides", &G::Slides, 2},
    {"Lands", &G::Lands, 3},
    {"SkidLands", &G::SkidLands, 2},
    {"Dodges", &G::Dodges, 3},
    {"Grinds", &G::Grinds, 2},
    {"BusHits", &G::BusHits, 2},
    {"DefaultHits", &G::DefaultHits, 3},
    {"SignHits", &G::SignHits, 2},
    {"WoodHits", &G::WoodHits, 2},
    {"MaleMegaRamps", &G::MaleMegaRamps, 2},
    {"FemaleMegaRamps", &G::FemaleMegaRamps, 2},
    {"Springs", &G::Springs, 2},
    {"BusMovings", &G::BusMovings, 2},
    {"BusStationarys", &G::BusStationarys, 2},
});

} // namespace

std::span<const Single> MainSceneAudio::Singles() {
    return kSingles;
}

std::span<const List> MainSceneAudio::Lists() {
    return kLists;
}

std::string MainSceneAudio::PathOf(const Single& single) {
    return std::string(kFolder) + single.name;
}

// For the Jumps row, index 0 gives "Audio/Jumps1" and index 2 gives "Audio/Jumps3", the last of
// its three. The index is not checked against list.count.
std::string MainSceneAudio::PathOf(const List& list, int index) {
    return std::string(kFolder) + list.name + std::to_string(index + 1);
}

void MainSceneAudio::Assign(GameAudioController& catalogue) {
    for (const Single& single : kSingles) {
        // Stored even when the load gives nothing, so no clip from an earlier call lingers in the
        // field.
        catalogue.*single.field = engine::AudioClip::Load(PathOf(single));
    }
    for (const List& list : kLists) {
        GameAudioController::Clips& clips = catalogue.*list.field;
        // Emptied first, so that a second call on the same catalogue does not add the clips twice.
        clips.clear();
        for (int i = 0; i < list.count; ++i) {
            // A clip that fails to load leaves no gap: without Jumps2, Jumps3 sits at index 1 and
            // the list holds two. Readers must go by the list's size, which can be zero, and not
            // by the count in the table.
            if (auto clip = engine::AudioClip::Load(PathOf(list, i))) {
                clips.push_back(std::move(clip));
            }
        }
    }
}

} // namespace curbstorm
