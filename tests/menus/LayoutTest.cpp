// The in-run screens, the shop and the rider selection at a phone's, a tall phone's and a tablet's
// size, with the largest numbers and the longest mission texts: every text and control lies whole
// on the screen and no two overlap. With CURBSTORM_SHOTS set to a folder, each state is also saved
// there as a picture.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiSpace.h"
#include "menus/MenuPause.h"
#include "menus/MenuPlay.h"
#include "menus/MenuResurrection.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "player/PlayerState.h"
#include "progression/Mission.h"
#include "screens/MenuShop.h"
#include "tests/menus/MenusFixture.h"

#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>

using namespace menus_test;

namespace {

constexpr float kSlack = 1; // pixels of rounding

struct Size {
    int width;
    int height;
};

// Inside the game's picture, which a landscape window shows between bars.
bool Inside(const engine::Rect& r) {
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    return r.x >= -kSlack && r.y >= -kSlack && r.x + r.width <= width + kSlack &&
           r.y + r.height <= height + kSlack;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
           a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
}

// Texts drawn over each other on purpose: a face over its shadow, collected letters over their
// word.
bool Layered(const std::string& a, const std::string& b) {
    return a.starts_with(b) || b.starts_with(a);
}

// Texts of a control lie on it; only the controls that can be pressed must keep apart.
void ExpectTidy(const std::string& state) {
    const auto texts = engine::UiControls::Texts();
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(Inside(texts[i].screen)) << state << ": cut off: " << texts[i].text;
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (!Layered(texts[i].text, texts[j].text)) {
                EXPECT_FALSE(Overlap(texts[i].screen, texts[j].screen))
                    << state << ": \"" << texts[i].text << "\" over \"" << texts[j].text << "\"";
            }
        }
    }
    const auto controls = engine::UiControls::Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!controls[i].pressable) {
            continue; // covered: not seen
        }
        EXPECT_TRUE(Inside(controls[i].screen)) << state << ": cut off: " << controls[i].name;
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[j].pressable) {
                EXPECT_FALSE(Overlap(controls[i].screen, controls[j].screen))
                    << state << ": " << controls[i].name << " over " << controls[j].name;
            }
        }
    }
}

// Window rectangles of what is on show: a picture by its object's name, a text by its words, a
// button by its control name.
std::optional<engine::Rect> PictureOnShow(const std::string& name) {
    for (engine::Widget* w : engine::Widget::All()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(w);
        if (sprite && sprite->IsActiveAndEnabled() && sprite->object().Name() == name &&
            sprite->ViewingCamera()) {
            return engine::UiSpace::ScreenRect(*sprite->ViewingCamera(), sprite->transform(),
                                               sprite->LocalRect());
        }
    }
    return std::nullopt;
}

std::optional<engine::Rect> TextOnShow(const std::string& text) {
    for (const auto& view : engine::UiControls::Texts()) {
        if (view.text == text) {
            return view.screen;
        }
    }
    return std::nullopt;
}

std::optional<engine::Rect> ControlOnShow(const std::string& name) {
    for (const auto& view : engine::UiControls::Controls()) {
        if (view.name == name && view.pressable) {
            return view.screen;
        }
    }
    return std::nullopt;
}

void ExpectApart(const std::string& state, const std::string& what,
                 const std::optional<engine::Rect>& a, const std::string& other,
                 const std::optional<engine::Rect>& b) {
    ASSERT_TRUE(a && b) << state << ": " << what << " or " << other << " not on show";
    EXPECT_FALSE(Overlap(*a, *b)) << state << ": " << what << " over " << other;
}

// A store header: the gem's picture keeps clear of the coins' plus button.
void ExpectWalletsApart(const std::string& state) {
    ExpectApart(state, "the gem", PictureOnShow("GemsIcon"), "the coins' plus",
                ControlOnShow("Coins"));
}

// The mission whose description is the longest, in every active slot.
void LongestMissions() {
    size_t longest = 0;
    int32_t index = 0;
    for (int32_t i = 0; i < Mission::MissionCount; ++i) {
        const std::string text = Mission::GenerateDescriptionFromMission(
            Mission::OneStarMissions[static_cast<size_t>(i)]);
        if (text.size() > longest) {
            longest = text.size();
            index = i;
        }
    }
    Mission::CurrentMissionA = Mission::CurrentMissionB = Mission::CurrentMissionC = index;
}

class Layout : public ::testing::TestWithParam<Size> {
protected:
    // A screen with a scrolling list clips its rows at the list's edges, which the tidy check
    // cannot see: such a screen checks its own parts.
    void Check(Game& game, const std::string& state, bool tidy = true) {
        game.Seconds(0.8); // everything has moved in
        const Size size = GetParam();
        if (tidy) {
            ExpectTidy(state);
        }
        if (const char* folder = std::getenv("CURBSTORM_SHOTS")) {
            game.Run(fmt::format("shot {}/{}-{}x{}.png", folder, state, size.width, size.height));
        }
    }
    Game Boot() {
        return Game({.width = GetParam().width, .height = GetParam().height, .gems = 12345678});
    }
};

} // namespace

TEST_P(Layout, TheDisplayAtTheStartOfARun) {
    Game game({.width = GetParam().width, .height = GetParam().height});
    PlayerData::SetSuperBoost(12);
    PlayerData::SetDeathRocket(3);
    game.StartRun();
    GameData::ScoreThisRun = 12345678;
    GameData::CoinsCollectedOnRun = 12345678;
    GameData::InnerScoreMultiplier = 36;
    MenuPlay& play = game.Play();
    play.UpdateCoinDisplay();
    play.UpdateMultiplier();
    GameData::SetHelmetQuantity(120);
    for (const PowerUpType type : {PowerUpType::Helmet, PowerUpType::Magnet,
                                   PowerUpType::DoubleJump, PowerUpType::ScoreMultiplier}) {
        play.ActivatePowerup(type, 30);
    }
    Check(game, "hud-start");
}

TEST_P(Layout, TheDisplayWithItsPromptsAndMeter) {
    Game game({.width = GetParam().width, .height = GetParam().height});
    game.StartRun();
    game.Seconds(3);
    MenuPlay& play = game.Play();
    play.ShowPause();
    play.ShowGliderMeter();
    GameData::GliderPower = 1;
    play.UpdateGliderDisplay(PlayerState::OnHill, 0);
    play.ShowHillTutorial();
    game.Manager().SendNotification("Daily Task Complete", "200 coin reward!");
    play.tutorial->SetActive(true);
    play.tutorialText->SetText("Double Tap For A Helmet!");
    game.Frames(1);
    GameData::GameState = GameState::Pause; // holds the prompts where they are
    play.tutorial->SetActive(true);
    Check(game, "hud-prompts");
}

TEST_P(Layout, TheResumeCountdown) {
    Game game({.width = GetParam().width, .height = GetParam().height});
    game.StartRun();
    game.Manager().DisplayPauseMenu();
    game.PauseScreen().BackButtonOnClick();
    game.Seconds(0.2);
    const Size size = GetParam();
    ExpectTidy("countdown");
    if (const char* folder = std::getenv("CURBSTORM_SHOTS")) {
        game.Run(fmt::format("shot {}/countdown-{}x{}.png", folder, size.width, size.height));
    }
}

TEST_P(Layout, ThePauseScreenWithTheLongestMissions) {
    Game game = Boot();
    game.StartRun();
    LongestMissions();
    game.Manager().DisplayPauseMenu();
    Check(game, "pause");
}

TEST_P(Layout, ThePaidRevivePrompt) {
    Game game = Boot();
    game.StartRun();
    GameData::BoughtResurrectionsThisRun = 40;
    game.Crash();
    Check(game, "revive");
}

TEST_P(Layout, TheFirstRevivePrompt) {
    Game game({.width = GetParam().width, .height = GetParam().height, .revivedBefore = false});
    game.StartRun();
    game.Crash();
    Check(game, "revive-first");
}

TEST_P(Layout, TheNotEnoughGemsPopup) {
    Game game({.width = GetParam().width, .height = GetParam().height, .gems = 0});
    game.StartRun();
    GameData::BoughtResurrectionsThisRun = 26;
    game.Crash();
    game.Manager().DisplayNotEnoughGemsMenu();
    Check(game, "not-enough-gems");
}

TEST_P(Layout, TheMessageBoxes) {
    Game game({.width = GetParam().width, .height = GetParam().height});
    QLMsgBox::ShowAdFailed();
    Check(game, "box-ok");
    ASSERT_TRUE(game.Press("ButtonOk"));
    game.Manager().DisplayShopMenu(NMenuManager::coin, "Missions");
    Check(game, "box-advert");
}

TEST_P(Layout, TheShopWithItsFreeCard) {
    Game game = Boot();
    game.Manager().DisplayShopMenu(NMenuManager::neither, "MainMenu");
    Check(game, "shop", false);
    ExpectWalletsApart("shop");
    const auto label = TextOnShow("FREE CARD");
    ExpectApart("shop", "FREE CARD", label, "its card", PictureOnShow("FreeCardIcon"));
    ExpectApart("shop", "FREE CARD", label, "its camera", PictureOnShow("FreeCardVideo"));
    // From the middle of a row, between its pictures and its buy button.
    ASSERT_TRUE(game.Run("swipe up"));
    game.Seconds(1);
    EXPECT_GT(game.Manager().MenuShop->itemScrollArea->Offset(), 0) << "the list did not scroll";
}

TEST_P(Layout, TheRiderSelection) {
    Game game = Boot();
    game.Manager().DisplayCharacterSelect();
    Check(game, "riders", false);
    ExpectWalletsApart("riders");
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         ::testing::Values(Size{540, 960}, Size{1080, 2400}, Size{768, 1024},
                                           Size{1280, 720}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });
