// The button in keyboard focus stands inside a gold ring: round round a round button, sliced
// round a long one, moving with the focus and gone once the focus is.
#include "menus/KeyboardFocus.h"

#include "MenusFixture.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiControls.h"

#include <gtest/gtest.h>
#include <string>

using menus_test::Game;

namespace {

// The ring's sprite while it is on show, or null.
engine::Sprite* ShownRing() {
    for (engine::Sprite* sprite : engine::World::Get().FindObjectsOfType<engine::Sprite>(true)) {
        if (sprite->object().Name() == "FocusRing" && sprite->object().ActiveInHierarchy()) {
            return sprite;
        }
    }
    return nullptr;
}

std::string Focused() {
    const auto* focus = engine::World::Get().FindObjectOfType<KeyboardFocus>();
    return focus ? focus->FocusedName() : std::string();
}

// The ring stands on the focused button, centred on it and wider and higher than it.
void ExpectRingRound(const std::string& name, bool round) {
    SCOPED_TRACE(name);
    const engine::Button* button = engine::UiControls::Find(name);
    engine::Sprite* ring = ShownRing();
    ASSERT_TRUE(button && ring);
    EXPECT_EQ(ring->transform().Parent(), &button->transform());
    const engine::Rect area = button->HitRect();
    const engine::Rect drawn = ring->LocalRect();
    EXPECT_GT(drawn.width, area.width);
    EXPECT_GT(drawn.height, area.height);
    EXPECT_NEAR(ring->transform().LocalPosition().x + drawn.Center().x, area.Center().x, 1e-4f);
    EXPECT_NEAR(ring->transform().LocalPosition().y + drawn.Center().y, area.Center().y, 1e-4f);
    EXPECT_EQ(ring->Frame() && ring->Frame()->name == "FocusRingRound", round);
    EXPECT_GT(ring->Depth(), button->HitDepth());
}

} // namespace

TEST(KeyboardFocus, ARingMarksTheFocusedButtonAndGoesWithTheFocus) {
    Game game;
    ASSERT_TRUE(game.Until([&] { return game.Pressable("TapToPlay"); }, 10));
    EXPECT_EQ(ShownRing(), nullptr);
    for (int step = 0; step < 20 && Focused() != "TapToPlay"; ++step) {
        ASSERT_TRUE(game.Run("key Tab"));
    }
    ASSERT_EQ(Focused(), "TapToPlay");
    ExpectRingRound("TapToPlay", false);
    ASSERT_TRUE(game.Run("key Escape"));
    game.Seconds(0.5);
    ASSERT_TRUE(game.Run("key Tab"));
    ASSERT_TRUE(game.Run("key Right"));
    ASSERT_EQ(Focused(), "ButtonNo");
    ExpectRingRound("ButtonNo", false);
    ASSERT_TRUE(game.Run("key Return"));
    game.Seconds(0.5);
    EXPECT_EQ(ShownRing(), nullptr) << "a pressed button leaves the focus";
    ASSERT_TRUE(game.Run("key Tab"));
    ASSERT_EQ(Focused(), "CoinsPlus");
    ExpectRingRound("CoinsPlus", true);
}
