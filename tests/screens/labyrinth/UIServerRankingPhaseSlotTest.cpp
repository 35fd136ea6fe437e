/*
 * Binds one podium slot with different inputs and checks which texts, emblem layers, tint and tap
 * callback come out. The fixture fills a small mark table, has it parsed, creates the resource
 * manager and instantiates the slot; the tests then drive it through SetUI and read the result
 * back by node name. Several tests bind the same slot twice, because a later SetUI has to replace
 * what the earlier one left behind, the callback included.
 */
#include <gtest/gtest.h>

#include "core/resources/ResourceManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/shock_troop/ShockTroop.h"
#include "screens/labyrinth/UIServerRankingPhaseSlot.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

// Each entry is a markId and a colorId, and its position picks the layer it describes: first the
// background, then the deco, then the mark.
const std::vector<vantel::GuildMarkUnitDto> THREE_MARKS = {{1, 0}, {2, 0}, {3, 0}};

/// A podium place of servers, over a mark table of three colours.
class UIServerRankingPhaseSlotTest : public EngineTest {
protected:
    // The shared table is set before SetShockTroopMarkData is called, and the slot is instantiated
    // after both that and the resource manager are in place.
    UIServerRankingPhaseSlotTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"shockTroopMarkData", R"([{"id": 1, "markType": 3, "markIndex": 0, "valueKey": "#FF0000"},
                                      {"id": 2, "markType": 3, "markIndex": 1, "valueKey": "#00FF00"},
                                      {"id": 3, "markType": 3, "markIndex": 2, "valueKey": "#0000FF"}])"},
        }));
        Player::ShockTroop::SetShockTroopMarkData();
        Make<ResourceManager>();
        slot = Templates::Instantiate<UIServerRankingPhaseSlot>("UIServerRankingPhaseSlot");
        Step();
    }

    // Inactive nodes are searched too, so text left on a hidden label is still found. "(none)"
    // tells a missing node apart from a label that is there but empty.
    std::string TextOf(std::string_view name) const {
        for (const Text* text : slot->GetNode().GetComponentsInChildren<Text>(Inactive::INCLUDE)) {
            if (text->GetNode().Name() == name) {
                return text->GetText();
            }
        }
        return "(none)";
    }

    // Reads the node's own flag, not that of its parents. A name that is not found also counts as
    // not shown.
    bool IsShown(std::string_view name) const {
        const Node* node = slot->GetNode().FindDescendant(name);
        return node && node->ActiveSelf();
    }

    // Dereferences without a check, so the named node must exist and carry an Image.
    const Image& ImageOf(std::string_view name) const {
        return *slot->GetNode().FindDescendant(name)->GetComponent<Image>();
    }

    void Tap() const { slot->GetNode().GetComponent<Button>()->clicked.Emit(); }

    UIServerRankingPhaseSlot* slot = nullptr;
};

TEST_F(UIServerRankingPhaseSlotTest, AnEmptyPlaceShowsNoFrameNoTextsNotEvenItsRankAndATapDoesNothing) {
    int taps = 0;
    slot->SetUI(true, THREE_MARKS, 1, "S4", "12,345", [&taps] { ++taps; });
    EXPECT_TRUE(IsShown("_goMark"));
    EXPECT_EQ(TextOf("_textRank"), "1");
    EXPECT_EQ(TextOf("_textServerName"), "S4");
    EXPECT_EQ(TextOf("_textScore"), "12,345");
    Tap();
    EXPECT_EQ(taps, 1);

    // Rank 3 is passed and must still not appear, since the place has no data. The null callback
    // has to replace the counting one, so the tap below leaves taps at 1.
    slot->SetUI(false, {}, 3, "", "0", nullptr);
    EXPECT_FALSE(IsShown("_goMark"));
    for (const char* text : {"_textRank", "_textServerName", "_textScore"}) {
        EXPECT_EQ(TextOf(text), "") << text;
    }
    Tap();
    EXPECT_EQ(taps, 1);
}

TEST_F(UIServerRankingPhaseSlotTest,
       TheEmblemBackgroundShowsExactlyWhenAMarkSetIsGivenAndIsDrawnOnlyWithData) {
    struct Case {
        bool hasData;
        std::vector<vantel::GuildMarkUnitDto> marks;
        bool backgroundShown;
        bool emblemDrawn;
    };
    // The background depends on the marks alone, while the deco and mark layers need both marks
    // and data. The second row separates the two rules: marks without data give a background with
    // no emblem on it.
    const Case cases[] = {{true, {}, false, false},
                          {false, THREE_MARKS, true, false},
                          {false, {}, false, false},
                          {true, THREE_MARKS, true, true}};
    for (const Case& c : cases) {
        // A new slot for each case keeps layers shown by one row from leaking into the next. The
        // label reads as data flag and mark count, so "0 3" is the row with marks but no data.
        slot = Templates::Instantiate<UIServerRankingPhaseSlot>("UIServerRankingPhaseSlot");
        slot->SetUI(c.hasData, c.marks, 2, "S1", "99", nullptr);
        const std::string label = std::to_string(c.hasData) + " " + std::to_string(c.marks.size());
        EXPECT_EQ(IsShown("ImageMarkBackground"), c.backgroundShown) << label;
        EXPECT_EQ(IsShown("ImageMarkDeco"), c.emblemDrawn) << label;
        EXPECT_EQ(IsShown("ImageMark"), c.emblemDrawn) << label;
        EXPECT_EQ(IsShown("_goMark"), c.hasData) << label;
    }
    // Data without marks still names the server.
    slot->SetUI(true, {}, 2, "S1", "99", nullptr);
    EXPECT_EQ(TextOf("_textRank"), "2");
    EXPECT_EQ(TextOf("_textServerName"), "S1");
}

/// The podium is bound again at every load: a server without an emblem that takes the place of one with an
/// emblem shows none of the other's layers.
TEST_F(UIServerRankingPhaseSlotTest, APlaceBoundAgainWithoutMarksKeepsNoLayerOfTheServerBefore) {
    slot->SetUI(true, THREE_MARKS, 1, "S4", "12,345", nullptr);
    ASSERT_TRUE(IsShown("ImageMarkDeco"));
    slot->SetUI(true, {}, 1, "S1", "99", nullptr);
    for (const char* layer : {"ImageMarkBackground", "ImageMarkDeco", "ImageMark"}) {
        EXPECT_FALSE(IsShown(layer)) << layer << " of S4 over S1";
    }
}

TEST_F(UIServerRankingPhaseSlotTest, EachEmblemLayerIsTintedWithTheColourAtItsUnitsPositionInTheColourList) {
    // colorId counts from zero, unlike the ids of the table rows: colorId 2 gives #0000FF, the row
    // with id 3 and markIndex 2. The three colours are out of order and differ from the mark ids,
    // so mixing up layers or fields changes a tint.
    slot->SetUI(true, {{.markId = 0, .colorId = 2}, {.markId = 1, .colorId = 0}, {.markId = 3, .colorId = 1}},
                1, "S4", "12,345", nullptr);
    const std::pair<const char*, const char*> layers[] = {
        {"ImageMarkBackground", "#0000FF"}, {"ImageMarkDeco", "#FF0000"}, {"ImageMark", "#00FF00"}};
    for (const auto& [layer, color] : layers) {
        EXPECT_TRUE(IsShown(layer)) << layer;
        EXPECT_EQ(ImageOf(layer).GetColor(), Color::TryParse(color).value()) << layer;
    }
}

TEST_F(UIServerRankingPhaseSlotTest, APlaceBoundTwiceRunsOnlyTheSecondCallback) {
    std::vector<int> opened;
    // Each callback pushes its own number, so callbacks that piled up would give {1, 2} and a
    // first one that stayed would give {1}.
    slot->SetUI(true, {}, 1, "S4", "10", [&opened] { opened.push_back(1); });
    slot->SetUI(true, {}, 1, "S1", "9", [&opened] { opened.push_back(2); });
    Tap();
    EXPECT_EQ(opened, std::vector<int>{2});
}

}  // namespace
}  // namespace ember
