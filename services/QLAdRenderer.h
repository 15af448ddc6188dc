#pragma once
// A view of one house-advert slot: each time it is enabled it shows the slot's next advert (never
// this game's own) and a tap opens its store page; with nothing to show it runs HideInactive.
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "services/QLHouseAd.h"

#include <functional>
#include <memory>
#include <string>

class QLAdRenderer : public engine::Component {
public:
    static constexpr const char* kOwnPackageId = "com.quenlow.curbstorm";

    std::string slotName;
    engine::Ref<engine::Button> clickItem;
    // Where the advert's picture goes; the object's own sprite when none is set.
    engine::Ref<engine::Sprite> view;
    std::function<void()> HideInactive;
    std::shared_ptr<QLHouseAd> advert;
    // Per-platform fallbacks for a slot without an advert; nothing reads them yet.
    std::string defaultLocationAndroid, defaultLocationAmazon, defaultLocationWP8,
        defaultLocationW8, defaultLocationWeb, defaultLocationIos;
    std::shared_ptr<engine::Texture> webDefault, WP8Default;

    void Click();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowAdvert(const std::shared_ptr<QLHouseAd>& next);
    static bool IsOwn(const std::shared_ptr<QLHouseAd>& ad);
};
