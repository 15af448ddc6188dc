#pragma once
// The rank badges of the scene: which picture each rank number shows, and the one for numbers
// without a badge of their own. The screens show copies of the pictures it returns.
//
//     engine::SceneObject* badge = MissionBadges::Instance()->GetBadgeAtLevel(rank + 1);
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class MissionBadges : public engine::Component {
public:
    class Badge {
    public:
        // Rank numbers, from 1, that show this badge.
        std::vector<int32_t> LevelsShownAt;
        engine::Ref<engine::SceneObject> BadgeIcon;
    };

    engine::Ref<engine::SceneObject> MoreComingSoon;
    std::vector<Badge> AllBadges;
    // Built on the first frame.
    std::optional<std::map<int32_t, engine::Ref<engine::SceneObject>>> BadgeToLevel;

    static MissionBadges* Instance() { return _Instance.Get(); }

    // The badge of a rank number, or MoreComingSoon when it has none (also before the map exists).
    engine::SceneObject* GetBadgeAtLevel(int32_t level) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<MissionBadges> _Instance;
};
