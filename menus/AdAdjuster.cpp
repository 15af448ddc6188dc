/*
 * Each Update, while the banner shows, turns its height in pixels into a fraction of the camera's
 * view and puts the holder at that local height. A hidden banner leaves the holder where it was.
 */
#include "menus/AdAdjuster.h"

#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "services/QLAdMobManager.h"

void AdAdjuster::Update() {
    // True on the second Update when frames starts at 0; the first one uses the multiplier's
    // initial value.
    if (frames == 1) {
        ChooseMultiplier();
    }
    QLBanner& banner = QLAdMobManager::Banner();
    engine::SceneObject* moved = holder.Get();
    const engine::Camera* camera = cam.Get();
    if (banner.IsBannerShowing() && moved && camera) {
        // The banner's top, as a viewport height (0 to 1) of the camera.
        const engine::Rect view = camera->PixelRect();
        const float pixels = banner.GetRawHeight() * multi;
        // A 100 pixel banner with multiplier 2, in a view 1000 high starting at 0, gives 0.2.
        const float y = view.height > 0 ? (pixels - view.y) / view.height : 0;
        moved->transform().SetLocalPosition(engine::Vec3(0, y, 0));
    }
    ++frames;
}

void AdAdjuster::ChooseMultiplier() {
    const int width = engine::Screen::Width();
    const float aspect =
        width > 0 ? static_cast<float>(engine::Screen::Height()) / static_cast<float>(width) : 0;
    // 1920 by 1080 gives 1.78 and stays normal; 2400 by 1080 gives 2.22 and is tall.
    if (aspect > TallAspect) {
        multi = TallMultiplier;
        engine::Log::Info("BannerAdAdjuster: Set Multiplier to 2.5f");
    } else {
        multi = NormalMultiplier;
        engine::Log::Info("BannerAdAdjuster: Set Multiplier to 2.0f");
    }
}
