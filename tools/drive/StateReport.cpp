/*
 * Describes the game at this moment as one line of JSON, for the `state` command. StateReport
 * takes a single snapshot from DriveProbe and adds scene, time, controls, texts and the error
 * count from the engine. The ordered JSON type keeps the keys in the order they are set, so that
 * order is part of the output.
 */
#include "tools/drive/StateReport.h"

#include "app/DriveProbe.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiControls.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace curbstorm {

namespace {

using Json = nlohmann::ordered_json;

// Three decimals, so that the same run prints the same line.
double Rounded(double value) {
    // For example, 1.23456 becomes 1235 after scaling and rounding, and prints as 1.235.
    return std::round(value * 1000.0) / 1000.0;
}

Json Controls() {
    Json names = Json::array();
    for (const engine::ControlView& control : engine::UiControls::Controls()) {
        // Lists the names that `press` would accept at this moment; hidden or covered controls are
        // left out.
        if (control.pressable) {
            names.push_back(control.name);
        }
    }
    return names;
}

Json Texts() {
    Json texts = Json::array();
    for (const engine::TextView& text : engine::UiControls::Texts()) {
        texts.push_back(text.text);
    }
    return texts;
}

Json Rider(const std::optional<RiderSnapshot>& rider) {
    // Without a rider the key still appears, with the value null, so a reader need not test for
    // it. Run does the same.
    if (!rider) {
        return nullptr;
    }
    return {{"state", rider->state},     {"x", Rounded(rider->x)},         {"y", Rounded(rider->y)},
            {"z", Rounded(rider->z)},    {"speed", Rounded(rider->speed)}, {"tile", rider->tile},
            {"segment", rider->segment}, {"place", rider->place}};
}

Json Run(const std::optional<RunSnapshot>& run) {
    if (!run) {
        return nullptr;
    }
    return {{"score", run->score}, {"distance", run->distance}, {"coins", run->coins}};
}

} // namespace

std::string StateReport() {
    const GameSnapshot game = DriveProbe::Take();
    Json state;
    state["scene"] = engine::Scenes::ActiveName();
    state["time"] = Rounded(engine::Time::RealtimeAsDouble());
    state["gameState"] = game.gameState;
    state["screens"] = game.screens;
    // Both branches must be Json, or the conditional would have no common type.
    state["messageBox"] = game.messageBox ? Json(*game.messageBox) : Json(nullptr);
    state["controls"] = Controls();
    state["texts"] = Texts();
    state["rider"] = Rider(game.rider);
    state["run"] = Run(game.run);
    state["wallet"] = {{"coins", game.wallet.coins}, {"gems", game.wallet.gems}};
    state["errors"] = engine::Log::ErrorCount();
    // dump without an indent puts everything on one line, and line breaks inside texts are
    // escaped.
    return state.dump();
}

} // namespace curbstorm
