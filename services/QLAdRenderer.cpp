#include "services/QLAdRenderer.h"

#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SpriteAtlas.h"
#include "services/QLHouseAdManager.h"

#include <fmt/format.h>

namespace {

constexpr const char* kFrame = "Advert";

} // namespace

void QLAdRenderer::Awake() {
    if (!clickItem) {
        clickItem = object().GetComponent<engine::Button>();
    }
    if (!view) {
        view = object().GetComponent<engine::Sprite>();
    }
    if (engine::Button* button = clickItem.Get()) {
        button->onClick.Subscribe([ref = engine::Ref<QLAdRenderer>(*this)] {
            if (QLAdRenderer* renderer = ref.Get()) {
                renderer->Click();
            }
        });
    }
}

bool QLAdRenderer::IsOwn(const std::shared_ptr<QLHouseAd>& ad) {
    return ad && ad->adURL == kOwnPackageId;
}

void QLAdRenderer::OnEnable() {
    engine::Log::Info("QLAdRenderer: {}", slotName);
    QLHouseAdManager& manager = QLHouseAdManager::Manager();
    std::shared_ptr<QLHouseAd> next = manager.GetAdFromSlot(slotName);
    if (!next || IsOwn(next)) {
        next = manager.GetAdFromSlot(slotName);
    }
    advert.reset();
    ShowAdvert(next);
    if (IsOwn(advert)) {
        ShowAdvert(manager.GetAdFromSlot(slotName));
    }
    if (!advert && HideInactive) {
        HideInactive();
    }
}

void QLAdRenderer::ShowAdvert(const std::shared_ptr<QLHouseAd>& next) {
    advert = next;
    if (!advert) {
        return;
    }
    if (!advert->active && HideInactive) {
        HideInactive();
    }
    if (advert->image) {
        if (engine::Sprite* sprite = view.Get()) {
            const engine::Texture& image = *advert->image;
            const std::string frames =
                fmt::format(R"({{"frames": {{"{}": {{"x": 0, "y": 0, "w": {}, "h": {}}}}}}})",
                            kFrame, image.Width(), image.Height());
            if (auto atlas = engine::SpriteAtlas::Parse(advert->image, frames, advert->slotId)) {
                const engine::Vec2 size = sprite->Size();
                sprite->SetAtlas(atlas);
                sprite->SetFrame(kFrame);
                sprite->SetSize(size);
            }
        }
    }
}

void QLAdRenderer::Click() {
    if (advert) {
        advert->AdvertPressed();
    }
}
