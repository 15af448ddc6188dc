#include "editor/TWSettings.h"

#include "editor/TWRecordValues.h"

void TWSettings::SetCoinHeightCurve(float value) {
    if (value == coinHeightCurve_ ||
        !TWRecordValues::Acceptable(value, "TWSettings.CoinHeightCurve")) {
        return;
    }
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
