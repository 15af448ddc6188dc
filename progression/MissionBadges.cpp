#include "progression/MissionBadges.h"

#include "engine/scene/Log.h"

void MissionBadges::Awake() {
    _Instance = this;
}

void MissionBadges::OnDestroy() {
    if (_Instance.Get() == this) {
        _Instance.Reset();
    }
}

// A number listed twice is a fault of the scene: the map keeps what came before it and the rest
// falls back to MoreComingSoon.
void MissionBadges::Start() {
    BadgeToLevel.emplace();
    for (const Badge& badge : AllBadges) {
        for (int32_t level : badge.LevelsShownAt) {
            if (!BadgeToLevel->emplace(level, badge.BadgeIcon).second) {
                engine::Log::Error("MissionBadges: rank {} has more than one badge", level);
                return;
            }
        }
    }
}

engine::SceneObject* MissionBadges::GetBadgeAtLevel(int32_t level) const {
    if (BadgeToLevel) {
        if (auto found = BadgeToLevel->find(level); found != BadgeToLevel->end() && found->second) {
            return found->second.Get();
        }
    }
    return MoreComingSoon.Get();
}
