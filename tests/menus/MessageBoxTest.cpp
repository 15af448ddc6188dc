// The queued message box: order, answers by button and by Escape, and handlers.
#include "engine/scene/Log.h"
#include "menus/QLMsgBox.h"
#include "tests/menus/MenusFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace menus_test;

TEST(MessageBox, RequestsShowOneAfterAnotherWithoutClosingBetween) {
    Game game;
    std::vector<QLMsgBoxResponse> answers;
    QLMsgBox::Show("first", "One.", QLMsgBoxType::YES_NO,
                   [&](QLMsgBoxResponse r) { answers.push_back(r); });
    QLMsgBox::Show("second", "Two.");
    EXPECT_FALSE(QLMsgBox::IsShowingDialog()) << "a queued request is not on show yet";
    game.Frames(1);
    // The box upper-cases its title. value_or turns a missing title into a plain mismatch instead
    // of reading an empty optional.
    EXPECT_EQ(QLMsgBox::ShowingTitle().value_or(""), "FIRST");
    ASSERT_TRUE(game.Press("ButtonYes"));
    // The test runs no frame of its own after the press, so the next request has to leave the
    // queue while the answer is handled.
    EXPECT_EQ(QLMsgBox::ShowingTitle().value_or(""), "SECOND") << "shown at once";
    EXPECT_TRUE(game.Box().PanelParent->ActiveSelf());
    EXPECT_TRUE(game.Pressable("ButtonOk"));
    EXPECT_FALSE(game.Pressable("ButtonYes"));
    ASSERT_TRUE(game.Press("ButtonOk"));
    EXPECT_FALSE(QLMsgBox::IsShowingDialog());
    // The dialog counts as closed right after the answer, but its panel is checked a frame later,
    // when no further request has claimed it.
    game.Frames(1);
    EXPECT_FALSE(game.Box().PanelParent->ActiveSelf());
    // Only the first request came with a handler, so the OK on the second adds no answer.
    EXPECT_EQ(answers, std::vector<QLMsgBoxResponse>{QLMsgBoxResponse::YES});
}

TEST(MessageBox, ABoxAskedForByAHandlerShowsRightAfterIt) {
    Game game;
    bool showingInHandler = false;
    QLMsgBox::Show("Ask", "Sure?", QLMsgBoxType::YES_NO, [&](QLMsgBoxResponse) {
        // Read before the new request is made, so a true value can only come from the box whose
        // handler is running.
        showingInHandler = QLMsgBox::IsShowingDialog();
        QLMsgBox::Show("Reward ", "You earned 1 Gem(s)!");
    });
    game.Frames(1);
    ASSERT_TRUE(game.Press("ButtonNo"));
    EXPECT_TRUE(showingInHandler);
    EXPECT_EQ(QLMsgBox::ShowingTitle().value_or(""), "REWARD ") << "upper-cased, blank kept";
}

TEST(MessageBox, EscapeAnswersOkOrNoByTheKindOfBox) {
    Game game;
    std::vector<QLMsgBoxResponse> answers;
    const auto keep = [&](QLMsgBoxResponse r) { answers.push_back(r); };
    QLMsgBox::Show("a", "OK box", QLMsgBoxType::OK, keep);
    QLMsgBox::Show("b", "Advert box", QLMsgBoxType::YES_NO_ADVERT, keep);
    game.Frames(1);
    ASSERT_TRUE(game.Run("key Escape"));
    // The first Escape closed the OK box and the second request took its place, so this caption
    // belongs to the advert box, which the next Escape answers with NO.
    EXPECT_TRUE(game.Box().advertLabel->ActiveSelf()) << "the advert caption";
    ASSERT_TRUE(game.Run("key Escape"));
    // The inner parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(answers, (std::vector{QLMsgBoxResponse::OK, QLMsgBoxResponse::NO}));
}

// A handler that throws is logged, and its box still closes instead of staying for good.
TEST(MessageBox, AHandlerThatThrowsStillClosesItsBox) {
    Game game;
    // Errors may have been logged during the boot, so the test compares with this count and not
    // with zero.
    const uint64_t errors = engine::Log::ErrorCount();
    QLMsgBox::Show("Oops", "Broken.", QLMsgBoxType::OK,
                   [](QLMsgBoxResponse) { throw std::runtime_error("handler failed"); });
    game.Frames(1);
    ASSERT_TRUE(game.Press("ButtonOk"));
    EXPECT_FALSE(QLMsgBox::IsShowingDialog());
    EXPECT_GT(engine::Log::ErrorCount(), errors);
}

TEST(MessageBox, AnOutsideTextShowsOnlyWithItsSeparator) {
    Game game;
    game.Box().ShowOkDialogFromExternalRequest("no separator");
    game.Frames(1);
    EXPECT_FALSE(QLMsgBox::IsShowingDialog());
    // The first # ends the title and the second ends the text. Shows compares whole strings, so
    // the check below would fail if "#ignored" stayed attached.
    game.Box().ShowOkDialogFromExternalRequest("News#A new board is out!#ignored");
    game.Frames(1);
    EXPECT_EQ(QLMsgBox::ShowingTitle().value_or(""), "NEWS");
    EXPECT_TRUE(game.Shows("A new board is out!"));
}
