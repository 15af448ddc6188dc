#pragma once
// The desktop's placeholder adverts, drawn by the game above its own screens: a banner strip
// across the foot, a closable card between screens and a rewarded video that fills the window.
// Each is marked "AD" so that none passes for the game's own screen.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIRoot.h"

struct AdvertOverlayParts {
    engine::Ref<engine::UIRoot> root;
    engine::Ref<engine::SceneObject> banner;
    engine::Ref<engine::Sprite> bannerStrip;
    engine::Ref<engine::TextMesh> bannerHeadline;
    engine::Ref<engine::TextMesh> bannerCaption;
    // Under both full-screen adverts: eats every touch meant for the game.
    engine::Ref<engine::SceneObject> fullscreen;
    engine::Ref<engine::Sprite> dim;
    engine::Ref<engine::SceneObject> interstitial;
    engine::Ref<engine::SceneObject> video;
    engine::Ref<engine::Sprite> videoFrame;
    engine::Ref<engine::TextMesh> countdownText;
    // Shown once the reward is earned.
    engine::Ref<engine::TextMesh> earnedHint;
    engine::Ref<engine::TextMesh> countdownDigit;
    engine::Ref<engine::Sprite> countdownRing;
    engine::Ref<engine::SceneObject> playGlyph;
    engine::Ref<engine::Button> interstitialClose;
    engine::Ref<engine::Button> videoClose;
};

class AdvertOverlayLayout {
public:
    static constexpr const char* kRootName = "DesktopAdverts";
    static constexpr float kCameraDepth = 60.0f;
    // Design pixels of the banner strip's height, as a phone's banner of 50 points.
    static constexpr float kBannerHeight = 84.0f;
    // Design pixels of the strip's picture and button, which do not stretch.
    static constexpr float kBannerLeftCap = 92.0f;
    static constexpr float kBannerRightCap = 72.0f;
    static constexpr float kBannerTextMargin = 12.0f;
    static constexpr const char* kCloseName = "AdClose";

    // Everything starts hidden.
    static AdvertOverlayParts Build();

private:
    static void BuildBanner(AdvertOverlayParts& parts);
    static void BuildFullscreen(AdvertOverlayParts& parts);
    static void BuildInterstitial(AdvertOverlayParts& parts);
    static void BuildVideo(AdvertOverlayParts& parts);
    static void BuildCountdown(AdvertOverlayParts& parts, engine::Transform& video);
    static engine::Button& AddClose(engine::Transform& parent, engine::Vec2 designPosition);
    static void AddMark(engine::Transform& parent, engine::Vec2 designPosition, int depth);
};
