/*
 * Builds the object tree for the banner, the card and the video under one root, and returns
 * references to the pieces that change later. Build makes the root first, then the shared
 * full-screen layer, then the two adverts that hang from that layer, with each step filling its
 * own fields of one AdvertOverlayParts. Positions are in design pixels. Depths rise in bands: the
 * banner from 10, the dim and touch blocker at 20, the card and video from 30. Clicks and the
 * countdown are handled elsewhere, through the returned references.
 */
#include "standins/AdvertOverlayLayout.h"

#include "engine/ui/Blocker.h"
#include "standins/OverlayKit.h"

namespace {

using engine::AnchorEdge;
using engine::SpriteMode;
using engine::Vec2;
using K = OverlayKit;

// Each band must stay clear of the next: the banner's topmost piece, the "AD" label, reaches 13,
// still under the dim at 20.
constexpr int kBannerDepth = 10;
constexpr int kDimDepth = 20;
constexpr int kCardDepth = 30;
constexpr Vec2 kCardSize{420, 640};
// Centre line of the card's foot: headline, caption and button hang from it at -163, -205 and
// -275. The button's lower edge is then at -317, just inside the card's edge at -320.
constexpr float kFootY = -225;
constexpr Vec2 kLearnMoreSize{250, 84};
constexpr Vec2 kArtSize{460, 460};
constexpr engine::Rect kArtClip{0.04f, 0.37f, 0.92f, 0.6f};
// Half the clipped band's height above the picture's own centre, the other way.
constexpr float kArtShift = -(0.37f + 0.3f - 0.5f) * 460;
constexpr float kGlyphSize = 168;
constexpr float kRingSize = 96;

const engine::Color kGold = engine::Color::FromHex("FFE94A");
const engine::Color kLilac = engine::Color::FromHex("D9CCFF");

// Returns the object rather than its text, so callers that must change the words later fetch the
// TextMesh from it.
engine::SceneObject& Text(engine::Transform& parent, const char* name, Vec2 at,
                          const std::string& text, float size, engine::Color fill, int depth) {
    engine::SceneObject& object = K::Child(parent, name, at);
    K::AddText(object, text, size, fill, depth);
    return object;
}

} // namespace

AdvertOverlayParts AdvertOverlayLayout::Build() {
    AdvertOverlayParts parts;
    // The root has to exist before any step below, as they all hang their objects from it directly
    // or through parts.fullscreen.
    parts.root = K::MakeRoot(kRootName, 0, kCameraDepth);
    BuildBanner(parts);
    BuildFullscreen(parts);
    BuildInterstitial(parts);
    BuildVideo(parts);
    return parts;
}

void AdvertOverlayLayout::BuildBanner(AdvertOverlayParts& parts) {
    engine::Transform& root = parts.root->transform();
    // Raised by half its height, 42, so that the strip's lower edge rests on the foot of the view.
    engine::SceneObject& banner =
        K::Anchored(root, "Banner", AnchorEdge::Bottom, Vec2(0, kBannerHeight / 2), false);
    parts.banner = banner;
    parts.bannerStrip =
        K::AddSprite(banner, K::kAdvertAtlas, "AdBanner", Vec2(540, kBannerHeight), kBannerDepth);
    // Centred between the strip's picture on the left and its button on the right.
    const float middle = (kBannerLeftCap - kBannerRightCap) / 2;
    parts.bannerHeadline =
        Text(banner.transform(), "Headline", Vec2(middle, 12), "Curbstorm Skate Shop", 26,
             engine::colors::kWhite, kBannerDepth + 2)
            .GetComponent<engine::TextMesh>();
    parts.bannerCaption = Text(banner.transform(), "Caption", Vec2(middle, -18),
                               "Test advert: new decks every week", 16, kLilac, kBannerDepth + 2)
                              .GetComponent<engine::TextMesh>();
    // At 38 above the strip's middle and 28 tall, the mark spans 24 to 52 and so straddles the
    // strip's top edge at 42.
    AddMark(banner.transform(), Vec2(-150, kBannerHeight / 2 - 4), kBannerDepth + 2);
    banner.SetActive(false);
}

void AdvertOverlayLayout::BuildFullscreen(AdvertOverlayParts& parts) {
    engine::SceneObject& fullscreen = K::Child(parts.root->transform(), "Fullscreen");
    parts.fullscreen = fullscreen;
    parts.dim = K::AddFill(fullscreen, K::Ink().WithAlpha(0.88f), Vec2(4, 4), kDimDepth);
    // The blocker shares the dim's depth: above the banner's 10 to 13, yet below the card's and
    // video's buttons, which must still get their touches.
    engine::Blocker& blocker = fullscreen.AddComponent<engine::Blocker>();
    blocker.wholeScreen = true;
    blocker.depth = kDimDepth;
    fullscreen.SetActive(false);
}

// Needs parts.fullscreen from BuildFullscreen. The card has its own active flag beside that of the
// layer, so showing it takes both.
void AdvertOverlayLayout::BuildInterstitial(AdvertOverlayParts& parts) {
    engine::SceneObject& card =
        K::Anchored(parts.fullscreen->transform(), "Interstitial", AnchorEdge::Center, {}, true);
    parts.interstitial = card;
    K::AddSprite(card, K::kAdvertAtlas, "AdInterstitial", kCardSize, kCardDepth,
                 SpriteMode::Simple);
    engine::Transform& t = card.transform();
    Text(t, "Headline", Vec2(0, kFootY + 62), "Ride the storm!", 40, kGold, kCardDepth + 2);
    Text(t, "Caption", Vec2(0, kFootY + 20), "A test advert between runs", 20, kLilac,
         kCardDepth + 2);
    engine::SceneObject& learn = K::Child(t, "LearnMore", Vec2(0, kFootY - 50));
    K::AddSprite(learn, K::kCommonAtlas, "ButtonGreen", kLearnMoreSize, kCardDepth + 1);
    Text(learn.transform(), "Label", Vec2(0, 4), "LEARN MORE", 28, engine::colors::kWhite,
         kCardDepth + 3);
    learn.AddComponent<engine::Button>().controlName = "AdLearnMore";
    AddMark(t, Vec2(-162, 290), kCardDepth + 2);
    // Centred 14 in from the card's corner, at (196, 306), so the 60-wide picture overhangs the
    // card's edges by 16.
    parts.interstitialClose = AddClose(t, Vec2(kCardSize.x / 2 - 14, kCardSize.y / 2 - 14));
    card.SetActive(false);
}

// The middle of the video hangs from the centre anchor, while the close button and the timer hang
// from the top corners, so they follow the corners of the view and not the stage. Needs
// parts.fullscreen, like the card.
void AdvertOverlayLayout::BuildVideo(AdvertOverlayParts& parts) {
    engine::SceneObject& video = K::Child(parts.fullscreen->transform(), "RewardedVideo");
    parts.video = video;
    parts.videoFrame =
        K::AddSprite(video, K::kAdvertAtlas, "AdVideoFrame", Vec2(540, 960), kCardDepth);
    engine::SceneObject& stage =
        K::Anchored(video.transform(), "Stage", AnchorEdge::Center, Vec2(0, 20), true);
    // The picture is the card's art: the clipped band's middle stands at the stage's centre.
    engine::SceneObject& art = K::Child(stage.transform(), "Picture", Vec2(0, kArtShift));
    // The clipped band is 0.6 * 460 = 276 tall, so it runs from -138 to 138 on the stage and
    // leaves room for the title at 205 and the countdown at -200.
    K::AddSprite(art, K::kAdvertAtlas, "AdInterstitial", kArtSize, kCardDepth + 1,
                 SpriteMode::Clipped)
        .SetClipRegion(kArtClip);
    engine::SceneObject& glyph = K::Child(stage.transform(), "Play");
    K::AddSprite(glyph, K::kAdvertAtlas, "AdPlayGlyph", Vec2(kGlyphSize, kGlyphSize),
                 kCardDepth + 2, SpriteMode::Simple);
    parts.playGlyph = glyph;
    Text(stage.transform(), "Title", Vec2(0, 205), "TEST VIDEO", 44, engine::colors::kWhite,
         kCardDepth + 3);
    // These are the words AdvertOverlay's kCountdownFormat gives at its full kRewardSeconds of 5;
    // the digit in BuildCountdown starts from the same number.
    parts.countdownText = Text(stage.transform(), "Countdown", Vec2(0, -200), "Reward in 5...", 40,
                               kGold, kCardDepth + 3)
                              .GetComponent<engine::TextMesh>();
    parts.earnedHint = Text(stage.transform(), "Hint", Vec2(0, -248), "Close the video to carry on",
                            22, kLilac, kCardDepth + 3)
                           .GetComponent<engine::TextMesh>();
    BuildCountdown(parts, video.transform());
    engine::SceneObject& corner =
        K::Anchored(video.transform(), "CloseCorner", AnchorEdge::TopLeft, Vec2(56, -56), true);
    parts.videoClose = AddClose(corner.transform(), {});
    // The mark's left edge is at 70 - 24 = 46, just past the close button's hit area, which ends
    // at 42, so the two do not overlap.
    AddMark(corner.transform(), Vec2(70, 0), kCardDepth + 2);
    video.SetActive(false);
}

// Track, fill and digit are stacked at depths 32, 33 and 34. The 96-wide ring, centred 64 in from
// the corner, keeps 16 clear of both edges.
void AdvertOverlayLayout::BuildCountdown(AdvertOverlayParts& parts, engine::Transform& video) {
    engine::SceneObject& ring =
        K::Anchored(video, "Timer", AnchorEdge::TopRight, Vec2(-64, -64), true);
    K::AddSprite(ring, K::kAdvertAtlas, "AdCountdownRingTrack", Vec2(kRingSize, kRingSize),
                 kCardDepth + 2, SpriteMode::Simple);
    // Only this upper ring is handed out, as countdownRing; the track under it stays whole and
    // shows where the fill is missing. Both use kRingSize so that they line up.
    engine::SceneObject& fill = K::Child(ring.transform(), "Fill");
    engine::Sprite& radial =
        K::AddSprite(fill, K::kAdvertAtlas, "AdCountdownRing", Vec2(kRingSize, kRingSize),
                     kCardDepth + 3, SpriteMode::Filled);
    radial.SetFillMethod(engine::FillMethod::Radial);
    parts.countdownRing = radial;
    parts.countdownDigit = Text(ring.transform(), "Seconds", Vec2(0, 2), "5", 40,
                                engine::colors::kWhite, kCardDepth + 4)
                               .GetComponent<engine::TextMesh>();
}

// Makes the close button of either full-screen advert. Both carry the same name, so tell them
// apart by interstitialClose and videoClose. Depth 35 is the highest in this layout, which keeps
// the button above all else on the card or video.
engine::Button& AdvertOverlayLayout::AddClose(engine::Transform& parent,
                                              engine::Vec2 designPosition) {
    engine::SceneObject& close = K::Child(parent, kCloseName, designPosition);
    K::AddSprite(close, K::kAdvertAtlas, "AdClose", Vec2(60, 60), kCardDepth + 5,
                 SpriteMode::Simple);
    engine::Button& button = close.AddComponent<engine::Button>();
    button.controlName = kCloseName;
    // A larger hit area than the picture, as a finger needs.
    button.size = OverlayKit::Units(84, 84);
    return button;
}

// The label takes depth + 1, so a caller must leave that depth free as well as its own.
void AdvertOverlayLayout::AddMark(engine::Transform& parent, engine::Vec2 designPosition,
                                  int depth) {
    engine::SceneObject& mark = K::Child(parent, "AdMark", designPosition);
    K::AddSprite(mark, K::kAdvertAtlas, "AdMark", Vec2(48, 28), depth);
    engine::SceneObject& label = K::Child(mark.transform(), "Label", Vec2(0, 1));
    K::AddText(label, "AD", 16, K::Ink(), depth + 1, false);
}
