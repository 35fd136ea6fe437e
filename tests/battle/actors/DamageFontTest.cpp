/*
 * Checks the floating damage numbers shown over fighters: stacking, pooling, the display option,
 * the screen edge and the ceiling. Hit asks the manager for a number at the monster's position,
 * and steps then let it ease, rise and fade. The manager's active list runs from oldest to newest,
 * so back() is the number just shown. Offsets ease towards their targets, so the stacking tests
 * wait slightly longer than the ease time before reading them.
 */
#include <vector>

#include "battle/effects/DamageFontBase.h"
#include "battle/effects/UIDamageFontManager.h"
#include "core/options/OptionManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/text/TextBlock.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "tables/wording/AmountTexts.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"

namespace ember {
namespace {

struct DamageFontTest : UITest {
    DamageFontTest() {
        LoadShippedTexts();
        Make<Camera>();
        // Numbers are suppressed while this option is 0, so it is switched on for every test and
        // turned off where that is the subject.
        OptionManager::SetOption(OptionType::TURN_ON_DAMAGE_TEXT, 1);
        fonts = Templates::RootComponent<UIDamageFontManager>(Show("<UIDamageFontManager/>"));
    }

    // The same amount and fighter each time, so repeated hits stack unless the test moves the
    // monster in between.
    void Hit(DamageFontType type = DamageFontType::NORMAL_DAMAGE) {
        fonts->ShowDamageFont(type, 1234, monster, monster->Position());
    }

    // Hangs a bar just over where a number of this type starts, lower than a number rises, and returns its
    // bottom edge.
    float HangCeilingOverTheNumbers(DamageFontType type) {
        // A trial number shows where this type starts, so the bar's height need not be written
        // down as a fixed value.
        Hit(type);
        Step();
        const float start = fonts->ActiveFonts().back()->Rt().WorldRect().Center().y;
        // Lets the trial number fade before the bar is attached, so the caller begins with no
        // number of its own on screen.
        StepSeconds(2);

        const float bottom = start + 60;
        Node* ceiling = Node::Create("Ceiling", &UICanvas::Instance().GetNode());
        RectTransform& bar = RectTransform::Of(*ceiling);
        // Both anchors at the zero corner make the offsets below plain canvas coordinates; the bar
        // spans the whole canvas width.
        bar.SetAnchors({}, {});
        bar.SetOffsets({0, bottom}, {Screen::CanvasSize().x, bottom + 100});
        fonts->Ceiling = &bar;
        return bottom;
    }

    UIDamageFontManager* fonts = nullptr;
    Ref<Node> monster = Node::Create("Monster");
};

TEST_F(DamageFontTest, NewerNumbersPushTheOlderOnesOfTheSameFighterUp) {
    Hit();
    Hit();
    Hit();
    Node* other = Node::Create("Other");
    // A second fighter's number must neither push the monster's numbers nor be pushed by them.
    fonts->ShowDamageFont(DamageFontType::NORMAL_DAMAGE, 1, other, {2, 0, 0});
    StepSeconds(DamageFontBase::STACK_EASE_SECONDS + 0.02);

    const auto& shown = fonts->ActiveFonts();
    ASSERT_EQ(shown.size(), 4u);
    // Each newer normal number pushes by 60, so the oldest of three stands at 2 * 60 = 120, the
    // middle one at 60 and the newest at 0.
    EXPECT_FLOAT_EQ(shown[0]->CurOffset().y, 120);
    EXPECT_FLOAT_EQ(shown[1]->CurOffset().y, 60);
    EXPECT_FLOAT_EQ(shown[2]->CurOffset().y, 0);
    EXPECT_FLOAT_EQ(shown[3]->CurOffset().y, 0);

    // The push depends on the kind of number: a critical one moves the last normal number from 0
    // to 70, not 60. The list is held by reference, so the old indices still name the same
    // numbers.
    Hit(DamageFontType::CRITICAL_DAMAGE);
    StepSeconds(DamageFontBase::STACK_EASE_SECONDS + 0.02);
    EXPECT_FLOAT_EQ(shown[2]->CurOffset().y, 70);
    EXPECT_EQ(WordsOf("DamageText", &shown[0]->GetNode()), CommonUI::GetDamageText(1234));
}

TEST_F(DamageFontTest, AFighterThatWalkedOnLeavesItsOlderNumbersBehind) {
    monster->SetPosition({1, 0, 0});
    Hit();
    // After a move of 0.3 the older number no longer shares the spot, so it stays at 0 where a
    // standing fighter's would rise to 60.
    monster->SetPosition({1.3f, 0, 0});
    Hit();
    StepSeconds(DamageFontBase::STACK_EASE_SECONDS + 0.02);
    EXPECT_FLOAT_EQ(fonts->ActiveFonts()[0]->CurOffset().y, 0);
}

TEST_F(DamageFontTest, FadedNumbersGoBackToTheirOwnPoolsClean) {
    // Enough rounds for the first numbers to fade and be used again while new ones keep coming.
    for (int each = 0; each < 1000; ++each) {
        Hit();
        Hit(DamageFontType::DOUBLE_CRITICAL_DAMAGE);
        Step();
    }
    StepSeconds(2);
    EXPECT_TRUE(fonts->ActiveFonts().empty());
    const size_t peak = fonts->PoolSize(DamageFontType::NORMAL_DAMAGE);
    EXPECT_GT(peak, 1u);
    // A thousand hits of this type needed fewer than a hundred objects, which is possible only
    // through reuse.
    EXPECT_LT(peak, 100u);
    EXPECT_GT(fonts->PoolSize(DamageFontType::DOUBLE_CRITICAL_DAMAGE), 0u);
    // A type that was never shown has nothing in its pool, so the types do not share one.
    EXPECT_EQ(fonts->PoolSize(DamageFontType::DOUBLE_DAMAGE), 0u);

    Hit();
    ASSERT_EQ(fonts->ActiveFonts().size(), 1u);
    // Numbers were pushed up during the long run; a reused one must not bring its old offset
    // along.
    EXPECT_FLOAT_EQ(fonts->ActiveFonts()[0]->TargetOffset().y, 0);
    // The size is unchanged with one number on screen, so it counts numbers in use as well, and
    // none was created for this hit.
    EXPECT_EQ(fonts->PoolSize(DamageFontType::NORMAL_DAMAGE), peak);
}

TEST_F(DamageFontTest, TheOptionHidesNumbersButNotWords) {
    OptionManager::SetOption(OptionType::TURN_ON_DAMAGE_TEXT, 0);
    Hit();
    EXPECT_TRUE(fonts->ActiveFonts().empty());
    // Same type as the hidden number, so it is the call and not the type that decides whether the
    // option applies.
    fonts->ShowText(DamageFontType::NORMAL_DAMAGE, "Miss", monster, monster->Position(), Color::White());
    ASSERT_EQ(fonts->ActiveFonts().size(), 1u);
    EXPECT_EQ(WordsOf("DamageText", &fonts->ActiveFonts()[0]->GetNode()), "Miss");
}

TEST_F(DamageFontTest, ANumberLeftBehindAtTheEdgeStaysWholeOnTheScreen) {
    // Far beyond the left and the right edge, so the number has to be pulled back in from either
    // side.
    for (const float x : {-20.f, 20.f}) {
        monster->SetPosition({x, 0, 0});
        Hit(DamageFontType::NORMAL_HEAL);
        Step();
        // The letters with their outline, which reach out of the number's rectangle.
        const Text& number =
            *Shown("DamageText", &fonts->ActiveFonts().back()->GetNode()).GetComponent<Text>();
        const Rect box = number.Rt().WorldRect();
        const Rect ink = number.Lines().Arrange(box.Size()).ink;
        // The ink rectangle is relative to the text box, so the box's left edge is added to get
        // canvas coordinates.
        EXPECT_GE(box.XMin() + ink.XMin(), -0.01f) << x;
        EXPECT_LE(box.XMin() + ink.XMax(), Screen::CanvasSize().x + 0.01f) << x;
        // An empty box could pass the edge checks without showing anything.
        EXPECT_GT(box.width, 0) << x;
    }
}

TEST_F(DamageFontTest, NumbersStayUnderTheCeilingAndThosePushedPastItGo) {
    const float bottom = HangCeilingOverTheNumbers(DamageFontType::NORMAL_DAMAGE);

    Hit();
    // Kept by reference, because after the next hit back() names another number.
    Ref<DamageFontBase> first = fonts->ActiveFonts().back();
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        // Checked at each frame, since a number that crossed the bar briefly while rising would be
        // missed by one check at the end.
        EXPECT_LE(first->Rt().WorldRect().YMax(), bottom + 0.01f) << "frame " << frame;
    }
    EXPECT_TRUE(first->ActiveSelf()) << "a fresh number waits under the ceiling";

    // The push of 60 would lift the first number past the bar, so it is hidden at once instead of
    // waiting for its fade.
    Hit();
    StepSeconds(DamageFontBase::STACK_EASE_SECONDS + 0.02);
    EXPECT_FALSE(first->ActiveSelf()) << "pushed past the ceiling, it goes";
    EXPECT_TRUE(fonts->ActiveFonts().back()->ActiveSelf());
}

// In the compact view the ceiling stands just over the fighters, where every fresh number waits.
TEST_F(DamageFontTest, NumbersHeldUnderTheCeilingDoNotRunIntoOneAnother) {
    monster->SetPosition({0.01f, 0, 0});
    HangCeilingOverTheNumbers(DamageFontType::NORMAL_HEAL);

    // Two heals a step apart, as the player walks on: the first is left behind, not pushed.
    Hit(DamageFontType::NORMAL_HEAL);
    StepSeconds(0.3);
    // A walk of 0.25 is enough to leave the older number unstacked, so the two are kept apart by
    // something other than the usual push.
    monster->SetPosition({0.26f, 0, 0});
    Hit(DamageFontType::NORMAL_HEAL);
    const Ref<DamageFontBase> newest = fonts->ActiveFonts().back();
    ASSERT_TRUE(newest);

    for (int frame = 0; frame < 20; ++frame) {
        Step();
        std::vector<Rect> boxes;
        for (const Ref<DamageFontBase>& font : fonts->ActiveFonts()) {
            // The list may hold empty or hidden entries, which take no room on screen.
            if (!font || !font->ActiveSelf()) {
                continue;
            }
            Node* number = font->GetNode().FindDescendant("DamageText");
            ASSERT_TRUE(number);
            // Measures the text's own rectangle, not that of the number's root node.
            boxes.push_back(RectTransform::Of(*number).WorldRect());
        }
        for (size_t older = 0; older < boxes.size(); ++older) {
            // Starting after the older index compares each pair once and never a box with itself.
            for (size_t later = older + 1; later < boxes.size(); ++later) {
                ASSERT_FALSE(boxes[older].Overlaps(boxes[later]))
                    << "frame " << frame << ": at " << boxes[older].XMin() << " and " << boxes[later].XMin()
                    << ", " << boxes[older].width << " wide";
            }
        }
    }
    // Hiding both numbers would also avoid an overlap, so the newest must still be visible.
    EXPECT_TRUE(newest->ActiveSelf()) << "the newest number stays";
}

}  // namespace
}  // namespace ember
