/*
 * Tests the list of lines that names dropped items: additions wait in a queue, leave it over time,
 * and become slots that stack upwards beside the place of the drop. The fixture loads the shipped
 * tables and texts, switches the option on and builds one alarm from its template. The tests call
 * AddItem, step frames until the queue is empty, and then read the slots or the position of the
 * whole list. Optional ceiling, floor and wall rectangles limit where the lines may go.
 */
#include "battle/effects/UIDropItemAlarm.h"
#include "battle/effects/UIDropItemAlarmSlot.h"
#include "core/options/OptionManager.h"
#include "core/texts/Localization.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/RectTransform.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"

namespace ember {
namespace {

constexpr int64_t GOLD = GameVariables::GoldItemId;

struct DropItemAlarmTest : UITest {
    DropItemAlarmTest() {
        LoadShippedTables();
        LoadShippedTexts();
        // AddItem queues nothing while this option is 0, so the tests depend on it being on from
        // the start.
        OptionManager::SetOption(OptionType::ITEM_ACQUIRE_INFO, 1);
        alarm = Templates::RootComponent<UIDropItemAlarm>(Show("<UIDropItemAlarm/>"));
    }

    // Slots() also holds hidden slots that wait for reuse, so only the active ones count as lines.
    // The result keeps the order of the slots, which need not be their order on the screen.
    std::vector<UIDropItemAlarmSlot*> Shown() const {
        std::vector<UIDropItemAlarmSlot*> shown;
        for (const Ref<UIDropItemAlarmSlot>& slot : alarm->Slots()) {
            if (slot->ActiveSelf()) {
                shown.push_back(slot.Get());
            }
        }
        return shown;
    }

    static std::string GoldName() {
        return Localization::Dev(TableManager::ItemInfoTable().GetValue(GOLD)->Name);
    }

    UIDropItemAlarm* alarm = nullptr;
};

TEST_F(DropItemAlarmTest, ABurstIsReleasedLineByLineAndPushesTheOldestOut) {
    for (int each = 0; each < 10; ++each) {
        alarm->AddItem(GOLD, 1, {});
    }
    Step();
    EXPECT_EQ(alarm->QueuedCount(), 9u) << "the first goes at once";
    StepSeconds(0.2);
    // At one release every 0.05 s about four more leave in 0.2 s, so 9 - 4 = 5 remain. The check
    // fails if five or more go in that time.
    EXPECT_GT(alarm->QueuedCount(), 4u) << "then about one every 0.05 s";
    EXPECT_TRUE(StepUntil([&] { return alarm->QueuedCount() == 0; }));
    // Each push moves the older lines up by easing, so the last shift has to end before exact
    // heights are compared.
    StepSeconds(UIDropItemAlarmSlot::OFFSET_EASE_SECONDS + 0.05);

    const std::vector<UIDropItemAlarmSlot*> shown = Shown();
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(alarm->Slots().size(), 9u) << "the first was pushed out, and its line took the tenth";
    std::vector<float> offsets;
    for (const UIDropItemAlarmSlot* slot : shown) {
        offsets.push_back(slot->CurOffset().y);
    }
    // A reused slot breaks the link between slot order and height, so the offsets are sorted
    // first. They must then be 0, 1, 2 and so on up to 8 line heights, with no gap and no two
    // lines at one height.
    std::ranges::sort(offsets);
    for (size_t each = 0; each < offsets.size(); ++each) {
        EXPECT_FLOAT_EQ(offsets[each], UIDropItemAlarm::LINE_HEIGHT * static_cast<float>(each));
    }
}

TEST_F(DropItemAlarmTest, LinesHangBesideTheDemonAndStopUnderTheDisplayOverTheFight) {
    const Camera& camera = *Make<Camera>();
    // With a height of 0 the rectangle's lower and upper edges both lie at y = 300, the limit that
    // TopY is held to below.
    Show(R"(<Rect name="ceiling" anchor="center" y="300" size="100 0"/>)");
    alarm->Ceiling = UITest::Shown("ceiling").GetComponent<RectTransform>();
    const Vector3 demon{-1, 0, 0};
    for (int each = 0; each < 10; ++each) {
        alarm->AddItem(GOLD, 1, demon);
    }
    ASSERT_TRUE(StepUntil([&] { return alarm->QueuedCount() == 0; }));
    StepSeconds(UIDropItemAlarmSlot::OFFSET_EASE_SECONDS + 0.05);

    const Vector2 pickUp = UICanvas::Instance().WorldToCanvasPos(camera, demon);
    auto& lines = *alarm->Pos->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(lines.AnchoredPosition().x, pickUp.x + UIDropItemAlarm::BESIDE_PICK_UP);
    const std::vector<UIDropItemAlarmSlot*> shown = Shown();
    // The same ten drops leave nine lines when there is no ceiling. Here some must give way, but
    // not all of them.
    EXPECT_LT(shown.size(), 9u);
    EXPECT_FALSE(shown.empty());
    for (const UIDropItemAlarmSlot* line : shown) {
        EXPECT_LE(line->TopY(), 300);
    }
}

TEST_F(DropItemAlarmTest, ALineStartsOverTheDisplayUnderTheFightNotUnderItsWords) {
    Make<Camera>();
    Show(R"(<Rect name="floor" anchor="center" y="-100" size="100 200"/>)");
    alarm->Floor = UITest::Shown("floor").GetComponent<RectTransform>();
    alarm->AddItem(GOLD, 1, {0, -3, 0});
    ASSERT_TRUE(StepUntil([&] { return alarm->QueuedCount() == 0; }));

    StepSeconds(1);

    const std::vector<UIDropItemAlarmSlot*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    const float floorTop = alarm->Floor->WorldRect().YMax();
    // Both edges are taken as world rectangles, so they compare directly; 0.01 absorbs float
    // rounding.
    EXPECT_GE(shown[0]->GetComponent<RectTransform>()->WorldRect().YMin(), floorTop - 0.01f);
}

TEST_F(DropItemAlarmTest, LinesOfADemonStillWalkingInStayOnTheScreen) {
    const Camera& camera = *Make<Camera>();
    const Vector3 offScreen{-100, 0, 0};
    // The screen ends half a canvas width from the middle. The point must project more than a
    // whole width to the left, or the list would not have to be held back at all.
    ASSERT_LT(UICanvas::Instance().WorldToCanvasPos(camera, offScreen).x,
              -UICanvas::Instance().Rt().Size().x);
    alarm->AddItem(GOLD, 1, offScreen);
    ASSERT_TRUE(StepUntil([&] { return alarm->QueuedCount() == 0; }));

    // Canvas positions count from the middle, so the left edge lies at minus half the width.
    const float leftEdge = -UICanvas::Instance().Rt().Size().x / 2;
    EXPECT_FLOAT_EQ(alarm->Pos->GetComponent<RectTransform>()->AnchoredPosition().x,
                    leftEdge + UIDropItemAlarm::EDGE_MARGIN);
}

// The side buttons stand at the screen's left: the lines of a demon walking in hang right of them, not over.
TEST_F(DropItemAlarmTest, LinesOfADemonWalkingInHangRightOfTheSideButtons) {
    Make<Camera>();
    Show(R"(<Rect name="wall" anchor="left" x="0" size="400 600"/>)");
    alarm->Wall = UITest::Shown("wall").GetComponent<RectTransform>();
    alarm->AddItem(GOLD, 1, {-100, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return alarm->QueuedCount() == 0; }));

    const float middle = UICanvas::Instance().Rt().Size().x / 2;
    // The wall's world rectangle counts from the canvas's left edge, the list's position from its
    // middle. On a canvas 1000 wide, a wall ending at 400 would end at 400 - 500 = -100.
    const float wallRight = alarm->Wall->WorldRect().XMax() - middle;
    EXPECT_FLOAT_EQ(alarm->Pos->GetComponent<RectTransform>()->AnchoredPosition().x,
                    wallRight + UIDropItemAlarm::EDGE_MARGIN);
}

TEST_F(DropItemAlarmTest, ALineNamesTheItemWithItsCountAboveOne) {
    // A count of one shows the bare name. The text for 25000 comes from GetCostText itself, so
    // this case fixes where the amount stands and not how it is shortened.
    const std::vector<std::pair<Decimal, std::string>> cases = {
        {Decimal(1), GoldName()},
        {Decimal(2), "2 " + GoldName()},
        {Decimal(25000), CommonUI::GetCostText(25000) + " " + GoldName()},
    };
    for (const auto& [count, words] : cases) {
        // Removes the line of the case before, so that exactly one is visible and front() belongs
        // to this case.
        alarm->Clear();
        alarm->AddItem(GOLD, count, {});
        ASSERT_TRUE(StepUntil([&] { return alarm->QueuedCount() == 0; }));
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(WordsOf("ItemNameText", &Shown().front()->GetNode()), words);
    }
}

TEST_F(DropItemAlarmTest, DevilsBloodAndAnUnknownItemShowNothingAndAStageStartClearsAll) {
    alarm->AddItem(GameVariables::DevilBloodItemId, 1, {});
    EXPECT_EQ(alarm->QueuedCount(), 0u);
    alarm->AddItem(424242, 1, {});
    // Unlike the blood, the unknown id is checked only after a step: whether or not it was queued,
    // no line may come of it.
    Step();
    EXPECT_TRUE(Shown().empty());

    OptionManager::SetOption(OptionType::ITEM_ACQUIRE_INFO, 0);
    alarm->AddItem(GOLD, 1, {});
    EXPECT_EQ(alarm->QueuedCount(), 0u) << "the option is off";

    OptionManager::SetOption(OptionType::ITEM_ACQUIRE_INFO, 1);
    alarm->AddItem(GOLD, 1, {});
    alarm->AddItem(GOLD, 1, {});
    // One step shows the first item and leaves the second in the queue, so Clear has both a
    // visible line and a waiting one to remove.
    Step();
    alarm->Clear();
    EXPECT_EQ(alarm->QueuedCount(), 0u);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DropItemAlarmTest, AReusedLineStartsAtNoOffsetAndSlidesInFromTheRight) {
    // The first round leaves a hidden slot behind. The second must take that slot, which is why
    // the list still holds only one.
    alarm->AddItem(GOLD, 1, {});
    Step();
    alarm->Clear();
    alarm->AddItem(GOLD, 1, {});
    Step();

    ASSERT_EQ(alarm->Slots().size(), 1u);
    const UIDropItemAlarmSlot& line = *alarm->Slots().front();
    EXPECT_EQ(line.TargetOffset().y, 0);
    EXPECT_GT(line.RootTr->AnchoredPosition().x, 0);
    // The line starts to the right of its place and needs SLIDE_SECONDS to reach x = 0; the extra
    // 0.05 s covers the last frame.
    StepSeconds(UIDropItemAlarmSlot::SLIDE_SECONDS + 0.05);
    EXPECT_FLOAT_EQ(line.RootTr->AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace ember
