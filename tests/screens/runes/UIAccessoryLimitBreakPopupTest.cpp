/*
 * Tests the popup that tries to raise an accessory's break level, and the result popup that
 * follows a try. The fixture owns one ring and gives it materials by the number of tries, and Try
 * opens the popup and makes one attempt with a fixed draw. The tests then read the ring's level
 * and failure count, the items left and how often the callback ran. One test holds back the
 * server's answers to see which result each of them brings up.
 */
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/RuneRecords.h"
#include "player/rules/cloud_save/SaveServices.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneInheritanceRules.h"
#include "player/rules/runes/RuneRules.h"
#include "screens/results/UIBulkAccessoryLimitBreakResultPopup.h"
#include "screens/runes/UIAccessoryLimitBreakPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/rows/RuneRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tests/support/HeldUploads.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t GOLD = GameVariables::GoldItemId;
/// The first break's materials: 50 of this and 100,000,000 gold.
constexpr int64_t STONE = 562;
constexpr int STONES = 50;
constexpr int64_t GOLD_PER_TRY = 100'000'000;
// Draws at the two ends: 0 wins the try, while 1 loses it unless the try is certain.
constexpr double WINS = 0;
constexpr double LOSES = 1;

// Gives the same draw at every call, so the test settles the outcome and not chance.
class SteadyRolls final : public RandomSource {
public:
    explicit SteadyRolls(double draw) : draw(draw) {}
    double NextDouble() override { return draw; }

private:
    double draw;
};

class UIAccessoryLimitBreakPopupTest : public UITest {
protected:
    UIAccessoryLimitBreakPopupTest() {
        // The cache is built from the table's rows by address, so it has to be built again
        // whenever a test replaces them.
        MailbundleManager::InitMailBundleCache(&shared->mailBundleData.Rows());
        dbKey = OwnRing();
    }

    // Adds the first ring of the table at +0. Its key is read from the front of the list, which is
    // right only as long as the player holds no other rune.
    int64_t OwnRing() {
        for (const auto& [id, row] : TableManager::RuneInfoTable()) {
            if (row.RuneType == RuneType::RING) {
                player->Runes().AddRune(id, 0);
                break;
            }
        }
        return player->RuneEquipment().GetUserRuneList(RuneType::NONE).front()->DBKey;
    }

    static bool ResultShown() {
        return UIPanelStackManager::Instance().Contains(
            *UIManagedPanel::Get<UIBulkAccessoryLimitBreakResultPopup>());
    }

    // Looks the ring up anew at each call, so the checks read its present state and the tests can
    // write to it.
    UserRuneInfo& Rune() const { return *player->Runes().GetUserRuneInfo(dbKey); }

    // Sets the amounts rather than adding to them, so leftovers of an earlier try do not count: 2
    // tries mean exactly 100 stones and 200,000,000 gold.
    void GiveTries(int tries) {
        player->Items().SetItem(STONE, STONES * tries);
        player->Items().SetItem(GOLD, GOLD_PER_TRY * tries);
    }

    Ref<UIAccessoryLimitBreakPopup> Open() {
        Ref<UIAccessoryLimitBreakPopup> popup = UIManagedPanel::Get<UIAccessoryLimitBreakPopup>();
        // The callback only counts, which lets a test tell a try that went through from one that
        // was refused.
        popup->Open(dbKey, [this] { ++callbacks; });
        return popup;
    }

    void Try(double draw) {
        Random::SetSource(std::make_unique<SteadyRolls>(draw));
        Open()->TryLimitBreak();
    }

    // Members are made in this order: the tables first, then the player, and the constructor body,
    // which needs both, runs last.
    std::shared_ptr<vantel::SharedStaticDataWrapper> shared = UseShippedTables();
    Ref<UserInfoManager> player = Make<UserInfoManager>();
    int64_t dbKey = 0;
    int callbacks = 0;
};

TEST_F(UIAccessoryLimitBreakPopupTest, ATrySpendsItsMaterialsWhetherItBreaksOrNot) {
    GiveTries(2);
    Try(LOSES);
    EXPECT_EQ(Rune().BreakLevel, 0);
    EXPECT_EQ(Rune().LimitBreakTryCount, 1);
    EXPECT_EQ(player->Items().GetItemCount(STONE), STONES);

    Try(WINS);
    EXPECT_EQ(Rune().BreakLevel, 1);
    // A success sets the failure count back to 0, so the lost try before it no longer counts.
    EXPECT_EQ(Rune().LimitBreakTryCount, 0);
    EXPECT_EQ(player->Items().GetItemCount(STONE), 0);
    EXPECT_EQ(player->Items().GetItemCount(GOLD), 0);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(UIAccessoryLimitBreakPopupTest, ABreakShowsTheOldLevelUnderLightningThenTheNewOne) {
    // The result popup is shown alone, without a try, so the level it is to show as new is written
    // directly.
    Rune().BreakLevel = 1;
    const Ref<UIBulkAccessoryLimitBreakResultPopup> popup = PushPanel<UIBulkAccessoryLimitBreakResultPopup>();
    popup->LimitBreakAccessoryUI(dbKey, true);
    const Node& result = popup->GetNode();
    const auto shown = [&result](const char* name) {
        return result.FindDescendant(name)->ActiveInHierarchy();
    };
    Step();
    EXPECT_TRUE(shown("_uIRuneSlotEffect"));
    EXPECT_FALSE(shown("_uIRuneSlotResult"));
    // Input is locked while the lightning plays and has to be free again once the result is there.
    EXPECT_TRUE(InputManager::IsLocked());

    StepSeconds(1.1);
    EXPECT_FALSE(shown("_uIRuneSlotEffect"));
    EXPECT_TRUE(shown("_uIRuneSlotResult"));
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIAccessoryLimitBreakPopupTest, ALateUploadTellsItsOwnTryAndAFailedOneSaysSo) {
    HeldUploads& server = player->Services().Install<SaveServices, HeldUploads>();
    GiveTries(2);
    // Both tries are made before the server answers either, so the ring is already at level 1 when
    // the answer to the lost try arrives.
    Try(LOSES);
    Try(WINS);
    ASSERT_EQ(server.answers.size(), 2u);
    EXPECT_FALSE(ResultShown());

    server.answers[0].SetResult(true);
    Step();
    const Text& line = *Shown("_textChangeLevel").GetComponent<Text>();
    EXPECT_EQ(line.GetText(), Localization::Dev(TextId{32199}, 0)) << "the failed try, at the level it left";
    // The first result is closed, so that the next check can only see one opened by the second
    // answer.
    PopPanel();

    server.answers[1].SetResult(false);
    Step();
    EXPECT_FALSE(ResultShown());
    EXPECT_EQ(LastNotice(),
              "Your progress could not be saved on the server just now.\nThe game will try again.");
}

TEST_F(UIAccessoryLimitBreakPopupTest, ThePityTryBreaksWhateverIsDrawnAndShowsACertainChance) {
    const vantel::AccessoryLimitBreakData& first = *UIAccessoryLimitBreakPopup::RowOf(0);
    // A save may hold more failures than the bound, after the table has lowered it.
    for (const int beyond : {0, 3}) {
        // The pass before has broken the ring and cleared its count, so both are set again for
        // this one.
        Rune().BreakLevel = 0;
        Rune().LimitBreakTryCount = first.maxTryCount + beyond;
        GiveTries(1);
        Ref<UIAccessoryLimitBreakPopup> popup = Open();
        EXPECT_TRUE(IsTextShown("Success chance: 100%")) << beyond;
        // A draw that loses an ordinary try, so only the failure count can make this one succeed.
        Random::SetSource(std::make_unique<SteadyRolls>(LOSES));
        popup->TryLimitBreak();
        EXPECT_EQ(Rune().BreakLevel, 1) << beyond;
        EXPECT_EQ(Rune().LimitBreakTryCount, 0) << beyond;
    }
}

TEST_F(UIAccessoryLimitBreakPopupTest, AShortMaterialIsShownInRedAndNothingIsRolledOrSpent) {
    // One stone short, with enough gold, so the stones alone hold the try back.
    player->Items().SetItem(STONE, STONES - 1);
    player->Items().SetItem(GOLD, GOLD_PER_TRY);
    Open();
    const Text& amount = *Shown("_textItemAmount").GetComponent<Text>();
    EXPECT_EQ(amount.GetText(), "<color=red>49</color>/50");
    // The draw would win, so a level still at 0 shows that the try was refused before any roll.
    Try(WINS);
    EXPECT_EQ(Rune().BreakLevel, 0);
    EXPECT_EQ(Rune().LimitBreakTryCount, 0);
    EXPECT_EQ(player->Items().GetItemCount(GOLD), GOLD_PER_TRY);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(UIAccessoryLimitBreakPopupTest, AMaterialListedTwiceMustBeHeldForBothAndIsSpentForBoth) {
    // A bundle of its own, since the others are read already.
    std::vector<vantel::MailBundleData> bundles = shared->mailBundleData.Rows();
    const int twice = static_cast<int>(bundles.size());
    bundles.push_back(
        {.id = twice,
         .bundleGroup = Format(
             R"([{{"itemId": {0}, "itemCount": {1}}}, {{"itemId": {0}, "itemCount": {1}}}])", STONE, STONES),
         .isGroup = true});
    shared->mailBundleData.Replace(std::move(bundles));
    // The rows have just been replaced, so the cache is built again to know the new bundle.
    MailbundleManager::InitMailBundleCache(&shared->mailBundleData.Rows());
    std::vector<vantel::AccessoryLimitBreakData> rows = shared->accessoryLimitBreakData.Rows();
    // Only the first row changes, the one that a ring at break level 0 reads.
    rows.front().materialMailbundleId = twice;
    shared->accessoryLimitBreakData.Replace(std::move(rows));

    // 99 stones cover either entry of 50 alone but not both, so checking the entries one by one
    // would let this try through.
    player->Items().SetItem(STONE, STONES * 2 - 1);
    Try(WINS);
    EXPECT_EQ(Rune().BreakLevel, 0);
    EXPECT_EQ(player->Items().GetItemCount(STONE), STONES * 2 - 1);
    EXPECT_EQ(callbacks, 0);

    player->Items().SetItem(STONE, STONES * 2 + 1);
    Try(WINS);
    EXPECT_EQ(Rune().BreakLevel, 1);
    // 101 held less 2 times 50 leaves 1.
    EXPECT_EQ(player->Items().GetItemCount(STONE), 1);
}

TEST_F(UIAccessoryLimitBreakPopupTest, ABreakLevelOutsideTheTableReadsItsNearestRow) {
    const auto& rows = shared->accessoryLimitBreakData.Rows();
    // Compares addresses, so it must be the table's own row and not just an equal one.
    EXPECT_EQ(UIAccessoryLimitBreakPopup::RowOf(-1), &rows.front());
    EXPECT_EQ(UIAccessoryLimitBreakPopup::RowOf(99), &rows.back());
}

TEST_F(UIAccessoryLimitBreakPopupTest, TheOpenPopupFollowsTheMaterialsHeld) {
    GiveTries(1);
    // Each change carries a description, so a failure tells which one the popup missed.
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a stone drops in the fight behind it",
         [&] { player->Items().AddItemCount(STONE, 1, LogSourceType::item_use); }},
        {"the gold is spent elsewhere", [&] { player->Items().UseItem(GOLD, 1, LogSourceType::item_use); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return *Open(); }, change.make);
    }
}

}  // namespace
}  // namespace ember
