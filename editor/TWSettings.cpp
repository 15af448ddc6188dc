/*
 * Stores the shared coin settings, telling subscribers of each accepted change, and builds the one
 * material for editor lines on first use.
 */
#include "editor/TWSettings.h"

#include "editor/TWRecordValues.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

void TWSettings::SetCoinHeightCurve(float value) {
    if (value == coinHeightCurve_ ||
        !TWRecordValues::Acceptable(value, "TWSettings.CoinHeightCurve")) {
        return;
    }
    // Stored before the event is raised, so a handler that reads CoinHeightCurve() lays out with
    // the new value. The other two setters keep the same order.
    coinHeightCurve_ = value;
    OnCoinSettingsChanged().Raise();
}

void TWSettings::SetCoinLength(float value) {
    if (value == coinLength_ || !TWRecordValues::Acceptable(value, "TWSettings.CoinLength")) {
        return;
    }
    coinLength_ = value;
    OnCoinSettingsChanged().Raise();
}

void TWSettings::SetCoinNumberPerSpawn(int32_t value) {
    if (value == coinNumberPerSpawn_) {
        return;
    }
    coinNumberPerSpawn_ = value;
    OnCoinSettingsChanged().Raise();
}

TWEvent<>& TWSettings::OnCoinSettingsChanged() {
    static TWEvent<> event;
    return event;
}

const std::shared_ptr<engine::Material>& TWSettings::LineMaterial() {
    // The lambda runs once, on the first call; later calls return the same material, so a change
    // made to it shows wherever it is used.
    static const std::shared_ptr<engine::Material> material = [] {
        auto made = std::make_shared<engine::Material>();
        made->name = "Lines/Colored Blended";
        made->shader = engine::ShaderKind::Line;
        made->blend = engine::BlendMode::Alpha;
        made->depthWrite = false;
        made->cullBackFaces = false;
        made->fog = false;
        made->renderQueue = engine::kOverlayQueue;
        return made;
    }();
    return material;
}
