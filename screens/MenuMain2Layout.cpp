/*
 * Builds the hub's object tree in code and stores references to its parts in the public fields of
 * MenuMain2, through which the hub's other methods later show, hide and bind them. Build makes the
 * screen, the component and the panel, then one helper for each edge of the panel adds its parts,
 * and the last helper adds the loading cover. Parts that share a fate hang from a common parent,
 * so moving or hiding the parent takes them along. The wallets' plus buttons have no field in the
 * hub: they come back through reference parameters and are wired at the end.
 */
#include "screens/MenuMain2Layout.h"

#include "screens/CoverScreen.h"
#include "screens/MenuMain2.h"
#include "screens/ScreenKit.h"
#include "screens/WalletLayout.h"

#include <fmt/format.h>

namespace {

using engine::Vec2;
using K = ScreenKit;

// Drawing orders, a higher number lying in front. The parts of the hub stay at 31 or below, so the
// cover, from 200 up, hides them all.
constexpr int kBack = 10;
constexpr int kFace = 20;
constexpr int kText = 30;
constexpr int kLoading = 200;

constexpr Vec2 kTileSize{0.3f, 0.235f};
// Measured between tile centres: with tiles 0.3 wide it leaves a gap of 0.04.
constexpr float kTileSpacing = 0.34f;
constexpr float kTileRow = 0.135f;
// The play button reaches down to 0.375 - 0.1 = 0.275 and the tiles reach up to 0.135 + 0.1175 =
// 0.2525, so the two rows stay just apart. Changing either size or position needs this sum done
// again.
constexpr Vec2 kPlayAt{0, 0.375f};
constexpr Vec2 kPlaySize{0.62f, 0.2f};

// The two plus buttons are handed back to the caller, which wires them once the hub is complete.
void BuildTop(engine::Transform& panel, MenuMain2& hub, engine::Ref<engine::Button>& coinsPlus,
              engine::Ref<engine::Button>& gemsPlus) {
    engine::SceneObject& top = K::Anchored(panel, "Top", engine::AnchorEdge::Top);
    // The wallets, settings, logo and gift all hang from this one object, so they move together.
    engine::SceneObject& slide = K::Node(top.transform(), "SettingsObject");
    hub.SettingsObject = slide;
    engine::Transform& t = slide.transform();
    hub.CoinsValue = WalletLayout::Build(t, "Coins", "CoinsPlus", {-0.31f, -0.085f}, 0.40f,
                                         "Common", "Coin", coinsPlus);
    hub.GemsValue = WalletLayout::Build(t, "Gems", "GemsPlus", {0.13f, -0.085f}, 0.32f, "Menu",
                                        "IconGem", gemsPlus);
    hub.Settings = K::PictureButton(t, "Settings", "Popups", "ButtonSettings", {0.47f, -0.088f},
                                    kFace, {0.13f, 0.13f});
    K::Picture(t, "Logo", "Menu", "Logo", {0, -0.36f}, kFace, {0.70f, 0.416f});
    engine::Button& pack = K::PictureButton(t, "ResourcePackButton", "Menu", "IconGift",
                                            {-0.44f, -0.25f}, kFace, {0.1f, 0.1f});
    // Starts hidden; the field set below is the way to show it later.
    pack.object().SetActive(false);
    hub.ResourcePackButton = pack;
}

// A tile of the bottom row: its object slides, its picture is the button.
engine::Button& Tile(engine::Transform& bottom, const std::string& name, float x,
                     std::string_view frame, std::string_view icon, const std::string& label,
                     engine::Ref<engine::SceneObject>& slide) {
    // The position sits on the outer object and the button lies at its zero point, so sliding the
    // object takes picture, icon and label along without touching the button's own place.
    engine::SceneObject& part = K::Node(bottom, name + "Object", {x, kTileRow});
    slide = part;
    engine::Button& button =
        K::PictureButton(part.transform(), name, "Menu", frame, {0, 0}, kBack, kTileSize);
    K::Picture(button.transform(), name + "Icon", "Menu", icon, {0, 0.03f}, kFace, {0.11f, 0.11f});
    // The width limit of 0.27 keeps a long label inside the 0.3 wide tile.
    K::Label(button.transform(), name + "Label", label, {.size = 0.05f, .maxWidth = 0.27f},
             {0, -0.068f}, kText);
    return button;
}

void BuildPlay(engine::Transform& bottom, MenuMain2& hub) {
    // Split like a tile, into an outer object for the slide and a button inside it.
    engine::SceneObject& part = K::Node(bottom, "TapToPlayObject", kPlayAt);
    hub.TapToPlayObject = part;
    engine::Button& play = K::PictureButton(part.transform(), "TapToPlay", "Menu", "ButtonPlay",
                                            {0, 0}, kBack, kPlaySize);
    hub.TapToPlay = play;
    K::Picture(play.transform(), "PlayIcon", "Menu", "IconPlay", {-0.16f, 0.01f}, kFace,
               {0.1f, 0.1f});
    K::Label(play.transform(), "PlayLabel", "PLAY", {.size = 0.105f}, {0.05f, 0.012f}, kText);
}

void BuildBottom(engine::Transform& panel, MenuMain2& hub) {
    engine::SceneObject& bottom = K::Anchored(panel, "Bottom", engine::AnchorEdge::Bottom);
    engine::Transform& b = bottom.transform();
    engine::SceneObject& splat = K::Node(b, "PaintSplatObject");
    hub.PaintSplatObject = splat;
    // Order 1 puts the shade behind everything else in the hub. Centred at 0.25 and 0.56 high, it
    // runs from -0.03 to 0.53, a little past the bottom edge, so no strip is left bare there.
    engine::Sprite& shade = K::Picture(splat.transform(), "PaintSplat", "Menu", "MenuFade",
                                       {0, 0.25f}, 1, {1.6f, 0.56f});
    hub.PaintSplat = shade;
    BuildPlay(b, hub);
    hub.Shop =
        Tile(b, "Shop", -kTileSpacing, "ButtonTileOrange", "IconShop", "Shop", hub.ShopObject);
    hub.Characters =
        Tile(b, "Characters", 0, "ButtonTilePink", "IconRiders", "Riders", hub.CharactersObject);
    hub.Daily = Tile(b, "Daily", kTileSpacing, "ButtonTileBlue", "IconMissions", "Missions",
                     hub.DailyObject);
    // Reads hub.Daily back, so the missions tile has to be built and stored first. As a child of
    // that button the badge moves with the tile. It is centred just inside the tile's corner and
    // sticks out a little past it.
    engine::Sprite& badge =
        K::Picture(hub.Daily->transform(), "MissionsBadge", "Menu", "NotificationBadge",
                   {0.125f, 0.095f}, kText, {0.075f, 0.075f});
    hub.MissionsBadge = badge.object();
    // One order above the badge, which would otherwise share its order with the number.
    hub.MissionsBadgeCount = K::Label(badge.transform(), "MissionsBadgeCount", "0",
                                      {.size = 0.042f, .maxWidth = 0.06f}, {0, 0.003f}, kText + 1);
    // Friends has nothing to open: built and wired, kept out of sight.
    engine::SceneObject& friends = K::Node(b, "FriendsObject", {0, kTileRow});
    // Stands at the same spot, size and order as the riders tile, so showing it without moving one
    // of them would lay one over the other.
    hub.FriendsObject = friends;
    engine::Button& friendsButton = K::PictureButton(friends.transform(), "Friends", "Menu",
                                                     "ButtonTileTeal", {0, 0}, kBack, kTileSize);
    hub.Friends = friendsButton;
    friends.SetActive(false);
}

void BuildRight(engine::Transform& panel, MenuMain2& hub) {
    engine::SceneObject& right = K::Anchored(panel, "Right", engine::AnchorEdge::Right);
    engine::Transform& r = right.transform();
    // Measured inwards from the right edge. A button 0.16 wide centred here ends 0.02 short of the
    // edge.
    constexpr float kX = -0.1f;
    hub.WhatsNewButton = K::PictureButton(r, "WhatsNewButton", "Menu", "ButtonNews", {kX, 0.30f},
                                          kFace, {0.13f, 0.13f});
    engine::SceneObject& free = K::Node(r, "FreeButtonObject", {kX, 0.12f});
    hub.FreeButtonObject = free;
    hub.FreeStuff = K::PictureButton(free.transform(), "FreeStuff", "Menu", "ButtonVideoGem",
                                     {0, 0}, kFace, {0.16f, 0.16f});
    // Makes a small mark that stands in for a reward button. It starts hidden, and AdButtonsPass
    // decides when it shows. The lambda captures by reference, which holds because it is called
    // only inside this function.
    const auto placeholder = [&](const char* name, const char* icon, float y) {
        engine::Sprite& p =
            K::Picture(free.transform(), name, "Menu", icon, {0, y}, kFace, {0.09f, 0.09f});
        p.object().SetActive(false);
        return engine::Ref<engine::SceneObject>(p.object());
    };
    hub.noIternetGem = placeholder("noIternetGem", "IconNoInternet", 0);
    hub.noAdGem = placeholder("noAdGem", "IconNoVideo", 0);
    // The marks for the card hang from the gem button's object at 0.12, so -0.19 brings them to
    // -0.07, the height of the MysteryCards button. If either of the two moves, this offset has to
    // follow.
    hub.noIternetCard = placeholder("noIternetCard", "IconNoInternet", -0.19f);
    hub.noAdCard = placeholder("noAdCard", "IconNoVideo", -0.19f);
    hub.MysteryCards = K::PictureButton(r, "MysteryCards", "Menu", "ButtonVideoCard", {kX, -0.07f},
                                        kFace, {0.16f, 0.16f});
    // Nothing answers the robot: kept out of sight.
    engine::SceneObject& robot = K::Node(r, "RobotButtonObject", {kX, -0.26f});
    hub.RobotButtonObject = robot;
    hub.RobotButton = K::PictureButton(robot.transform(), "RobotButton", "Common",
                                       "ButtonRoundBlue", {0, 0}, kFace, {0.13f, 0.13f});
    robot.SetActive(false);
}

void BuildEventBadge(engine::Transform& panel, MenuMain2& hub) {
    engine::SceneObject& left = K::Anchored(panel, "Left", engine::AnchorEdge::Left);
    engine::SceneObject& holder = K::Node(left.transform(), "activeEventHolder", {0.12f, 0.2f});
    hub.activeEventHolder = holder;
    engine::Transform& h = holder.transform();
    // The glow lies one layer behind the disc. The field keeps the object and not the picture,
    // because UpdateEventStuff switches it on and off as a whole.
    hub.eventParticle =
        K::Picture(h, "eventParticle", "Menu", "EventGlow", {0, 0}, kBack, {0.26f, 0.26f}).object();
    engine::Button& disc = K::PictureButton(h, "btnEventPressed", "Menu", "ButtonEvent", {0, 0},
                                            kFace, {0.18f, 0.18f});
    hub.btnEventPressed = disc;
    // The order of this loop matters: the icon of event id lands at index id - 1, and
    // UpdateEventStuff matches index i with event i + 1. The icons are appended, so the list has
    // to be empty at the start.
    for (int id = 1; id <= 5; ++id) {
        engine::Sprite& token =
            K::Picture(disc.transform(), fmt::format("EventIcon{}", id), "Menu",
                       fmt::format("EventToken{}", id), {0, 0.005f}, kFace + 1, {0.1f, 0.1f});
        token.object().SetActive(false);
        hub.eventIcons.emplace_back(token.object());
    }
    // The pill and the digits share this parent, so SetClaimMarker hides both with one switch. The
    // claim marker hangs from the holder instead and can show while the time is hidden.
    engine::SceneObject& time = K::Node(h, "timeRemainingText", {0, -0.13f});
    hub.timeRemainingText = time;
    K::Picture(time.transform(), "CountdownPill", "Common", "Pill", {0, 0}, kFace, {0.22f, 0.075f});
    // Left empty until WriteCountdown fills it in.
    hub.eventTimerCountdown =
        K::Label(time.transform(), "eventTimerCountdown", "",
                 {.size = 0.04f, .maxWidth = 0.19f, .digits = true}, {0, 0.003f}, kText);
    engine::Sprite& claim = K::Picture(h, "claimEventReward", "Menu", "ClaimMarker",
                                       {0.065f, 0.065f}, kText, {0.07f, 0.07f});
    hub.claimEventReward = claim.object();
    claim.object().SetActive(false);
    // The whole badge starts hidden, and UpdateEventStuff turns it on when an event is active.
    holder.SetActive(false);
}

// The cover stands where the loading screen's logo, bar and label stood, at their sizes, so that
// the switch from that screen to this one does not jump.
constexpr Vec2 kCoverLogoAt{0, -0.521f};
constexpr Vec2 kCoverLogoSize{0.883f, 0.525f};
constexpr Vec2 kCoverBarAt{0, 0.275f};
constexpr Vec2 kCoverBarSize{0.817f, 0.058f};
// Larger than the bar by 0.016 across and 0.017 in height, so a thin rim of the groove shows all
// round the fill.
constexpr Vec2 kCoverTroughSize{0.833f, 0.075f};
constexpr Vec2 kCoverTextAt{0, 0.379f};
constexpr float kCoverTextSize = 0.0708f;

void BuildLoading(engine::Transform& panel, MenuMain2& hub) {
    engine::SceneObject& preloader = K::Node(panel, "Preloader");
    hub.Preloader = preloader;
    engine::Sprite& backdrop = K::Picture(preloader.transform(), "LoadingBackdrop", "Loading",
                                          "LoadingBackdrop", {0, 0}, kLoading);
    backdrop.object().AddComponent<CoverScreen>();
    // Anchored to the top edge by itself, as the bar and label are to the bottom, so each keeps
    // its distance from its own edge on screens of different height.
    engine::SceneObject& logoTop =
        K::Anchored(preloader.transform(), "LoadingTop", engine::AnchorEdge::Top);
    K::Picture(logoTop.transform(), "LoadingLogo", "Menu", "Logo", kCoverLogoAt, kLoading + 1,
               kCoverLogoSize);
    // Hangs from the panel and not from Preloader, so hiding Preloader leaves the bar and the
    // label in view. They have to be hidden through LoadingBar and LoadingText.
    engine::SceneObject& bottom = K::Anchored(panel, "LoadingBottom", engine::AnchorEdge::Bottom);
    engine::Sprite& bar = K::Picture(bottom.transform(), "LoadingBar", "Loading", "LoadingBarFill",
                                     kCoverBarAt, kLoading + 2, kCoverBarSize);
    // The groove goes with the bar it holds.
    K::Picture(bar.transform(), "LoadingBarTrough", "Loading", "LoadingBarTrough", {0, 0},
               kLoading + 1, kCoverTroughSize);
    // Clipping cuts the fill off where scaling would squeeze its picture. The region set next
    // leaves half of the width visible to begin with.
    bar.SetMode(engine::SpriteMode::Clipped);
    bar.SetClipRegion({0, 0, 0.5f, 1});
    hub.LoadingBar = bar;
    hub.LoadingText = K::Label(bottom.transform(), "LoadingText", "LOADING",
                               {.size = kCoverTextSize}, kCoverTextAt, kLoading + 3)
                          .object();
}

// The click holds a checked reference to the hub, so after the hub is gone it does nothing. It
// goes through ShopButtonOnClick and thus gets the same skin restore and slide as the shop tile.
void BindPlus(const engine::Ref<engine::Button>& plus, MenuMain2& hub) {
    if (engine::Button* button = plus.Get()) {
        button->onClick.Subscribe([ref = engine::Ref<MenuMain2>(hub)] {
            if (MenuMain2* menu = ref.Get()) {
                menu->ShopButtonOnClick();
            }
        });
    }
}

} // namespace

MenuMain2& MenuMain2Layout::Build() {
    engine::SceneObject& screen = K::ScreenObject("MenuMain2");
    MenuMain2& hub = screen.AddComponent<MenuMain2>();
    engine::SceneObject& panel = K::Panel(screen);
    hub.Panel = panel;
    // Empty until BuildTop fills them. BindPlus skips an empty reference without a word, so wiring
    // them any earlier would leave both plus buttons dead.
    engine::Ref<engine::Button> coinsPlus;
    engine::Ref<engine::Button> gemsPlus;
    BuildBottom(panel.transform(), hub);
    BuildRight(panel.transform(), hub);
    BuildEventBadge(panel.transform(), hub);
    BuildTop(panel.transform(), hub, coinsPlus, gemsPlus);
    BuildLoading(panel.transform(), hub);
    BindPlus(coinsPlus, hub);
    BindPlus(gemsPlus, hub);
    return hub;
}
