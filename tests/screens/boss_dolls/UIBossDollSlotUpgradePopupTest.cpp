#include <functional>
#include <memory>
#include <utility>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/platform/VirtualDevice.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/boss_dolls/UIBossDollSlotUpgradePopup.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {
namespace {

constexpr TextId NO_NETWORK_TEXT{9561};

constexpr BossDollType DOLL = BossDollType::UNCOMMON;
constexpr ItemType SLOT = ItemType::LEGGINGS;
/// The stage that opens the first further slot of the first doll, and the materials of its first stars.
constexpr int64_t OPENING_STAGE = 10040150;
constexpr int MATERIALS = 11;
/// The dark stones of those materials.
constexpr int STONES_PER_TRY = 120;
constexpr int64_t DARK_STONE = GameVariables::DarkStoneId;
constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr int ROLLS = 1'000'000;
/// Enough frames of a tenth of a second for the upload to be answered.
constexpr int UPLOAD_FRAMES = 20;
constexpr const char* UPLOAD_URL = "/character/7/data/common/string";

/// A stream whose every draw is the same roll out of a million.
class FixedRoll final : public RandomSource {
public:
    explicit FixedRoll(int roll) : roll(roll) {}
    double NextDouble() override { return (roll + 0.5) / ROLLS; }

private:
    int roll;
};

class UIBossDollSlotUpgradePopupTest : public UITest {
protected:
    UIBossDollSlotUpgradePopupTest() {
        shared = UseShippedTables(user);
        user.Stages().AddClearStage(OPENING_STAGE);
        MailbundleManager::InitMailBundleCache(&shared->mailBundleData.Rows());
    }

    /// One star of the first slot, at that chance and with that many tries before a sure one.
    void UseRow(double successRates, int maxUpgradeCnt, int materials = MATERIALS) {
        shared->bossDollEquipmentSlotUpgradeData.Replace({{.id = 1,
                                                           .bossDollType = vantel::BossDollType::UNCOMMON,
                                                           .itemType = static_cast<int>(SLOT),
                                                           .maxUpgradeCnt = maxUpgradeCnt,
                                                           .requireMailBundleId = materials,
                                                           .star = 0,
                                                           .successRates = successRates}});
    }
    void GiveMaterials(int dark, int64_t gold) {
        user.Items().SetItem(DARK_STONE, dark);
        user.Items().SetItem(GOLD, gold);
    }
    void Upgrade(int roll) {
        Random::SetSource(std::make_unique<FixedRoll>(roll));
        Ref<UIBossDollSlotUpgradePopup> popup = PushPanel<UIBossDollSlotUpgradePopup>();
        popup->SetUI(DOLL);
        popup->RunUpgrade();
    }
    int64_t Stars() const { return user.BossDollEquipment().GetBossDollSlotLevel(DOLL, SLOT); }

    std::shared_ptr<vantel::SharedStaticDataWrapper> shared;
    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(UIBossDollSlotUpgradePopupTest, TheRollSucceedsBelowTheRateInMillionths) {
    struct Case {
        double rate;
        int roll;
        bool succeeds;
    };
    const Case cases[] = {{5, 49'999, true}, {5, 50'000, false}, {0.0001, 0, true}, {0.0001, 1, false}};
    for (const Case& c : cases) {
        UseRow(c.rate, 100);
        user.BossDollEquipment().SetBossDollSlotLevel(DOLL, SLOT, 0);
        GiveMaterials(1'000, 100'000'000);
        Upgrade(c.roll);
        EXPECT_EQ(Stars(), c.succeeds ? 1 : 0) << c.rate << "% at " << c.roll;
        UIPanelStackManager::Instance().PopPanel();
    }
}

TEST_F(UIBossDollSlotUpgradePopupTest, AFailureCountsATryAndEnoughOfThemMakeTheNextSure) {
    UseRow(1, 2);
    GiveMaterials(1'000, 100'000'000);
    Upgrade(ROLLS - 1);
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(user.BossDollEquipment().GetBossDollSlotUpgradeTryCnt(DOLL, SLOT, 0), 1);
    EXPECT_EQ(user.Items().GetItemCount(DARK_STONE), 1'000 - STONES_PER_TRY);

    user.BossDollEquipment().SetBossDollSlotUpgradeTryCnt(DOLL, SLOT, 0, 2);
    Upgrade(ROLLS - 1);
    EXPECT_EQ(Stars(), 1);
}

TEST_F(UIBossDollSlotUpgradePopupTest, AShortMaterialSpendsNothing) {
    UseRow(100, 1);
    GiveMaterials(STONES_PER_TRY - 1, 100'000'000);
    Upgrade(0);
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(user.Items().GetItemCount(DARK_STONE), STONES_PER_TRY - 1);
    EXPECT_EQ(user.Items().GetItemCount(GOLD), 100'000'000);
    EXPECT_TRUE(IsTextShown("You lack the materials."));
}

/// The try is uploaded before its result shows, which waits for a network: without one it is not begun, so
/// the popup is never held locked with its price paid.
TEST_F(UIBossDollSlotUpgradePopupTest, WithoutANetworkNoTryIsBegunAndNothingIsPaid) {
    UseRow(100, 1);
    GiveMaterials(STONES_PER_TRY, 100'000'000);
    Device::Install<VirtualDevice>().isNetworkReachable = false;
    Upgrade(0);
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(user.Items().GetItemCount(DARK_STONE), STONES_PER_TRY);
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_TRUE(IsTextShown(Localization::Dev(NO_NETWORK_TEXT)));
}

/// With a star to raise the popup shows the slot before and after it and the chance; once every star is
/// raised, the slot alone at its last star.
TEST_F(UIBossDollSlotUpgradePopupTest, TheStarsAndTheChanceShowUntilTheLastStarIsRaised) {
    UseRow(100, 1);
    GiveMaterials(STONES_PER_TRY, 100'000'000);
    Upgrade(0);
    const auto isShown = [](std::string_view name) {
        return UIManagedPanel::Get<UIBossDollSlotUpgradePopup>()
            ->GetNode()
            .FindDescendant(name)
            ->ActiveSelf();
    };
    StepSeconds(3);
    ASSERT_EQ(Stars(), 1);
    EXPECT_TRUE(isShown("singleSlot"));
    EXPECT_FALSE(isShown("prevSlot") || isShown("nextSlot") || isShown("showUpgradePerList"));

    user.BossDollEquipment().SetBossDollSlotLevel(DOLL, SLOT, 0);
    UIManagedPanel::Get<UIBossDollSlotUpgradePopup>()->SetUI(DOLL);
    EXPECT_TRUE(isShown("prevSlot") && isShown("nextSlot") && isShown("showUpgradePerList"));
    EXPECT_FALSE(isShown("singleSlot"));
}

/// Once every star is raised, the slot alone shows the star that it stands at, not the one its last row
/// raised it from nor another doll's, and no arrow points from it.
TEST_F(UIBossDollSlotUpgradePopupTest, AtTheTopTheSlotAloneShowsTheStarItReached) {
    UseRow(100, 1);
    std::vector<vantel::BossDollEquipmentSlotUpgradeData> rows =
        shared->bossDollEquipmentSlotUpgradeData.Rows();
    rows.push_back({.id = 2,
                    .bossDollType = vantel::BossDollType::RARE,
                    .itemType = static_cast<int>(ItemType::BOOTS),
                    .maxUpgradeCnt = 1,
                    .requireMailBundleId = MATERIALS,
                    .star = 3,
                    .successRates = 100});
    shared->bossDollEquipmentSlotUpgradeData.Replace(std::move(rows));
    GiveMaterials(STONES_PER_TRY, 100'000'000);
    Upgrade(0);
    StepSeconds(3);
    ASSERT_EQ(Stars(), 1);
    ASSERT_NE(FindShown("singleSlot"), nullptr);
    EXPECT_EQ(WordsOf("singleStarNum"), "1");
    EXPECT_EQ(FindShown("arrow"), nullptr);

    user.BossDollEquipment().SetBossDollSlotLevel(DOLL, SLOT, 0);
    UIManagedPanel::Get<UIBossDollSlotUpgradePopup>()->SetUI(DOLL);
    EXPECT_NE(FindShown("arrow"), nullptr);
}

TEST_F(UIBossDollSlotUpgradePopupTest, AMaterialListedTwiceMustBeHeldForBoth) {
    // A bundle of its own, since the others are read already.
    std::vector<vantel::MailBundleData> bundles = shared->mailBundleData.Rows();
    const int twice = static_cast<int>(bundles.size());
    bundles.push_back({.id = twice,
                       .bundleGroup = Format(
                           R"([{{"itemId": {0}, "itemCount": {1}}}, {{"itemId": {0}, "itemCount": {1}}}])",
                           DARK_STONE, STONES_PER_TRY),
                       .isGroup = true});
    shared->mailBundleData.Replace(std::move(bundles));
    MailbundleManager::InitMailBundleCache(&shared->mailBundleData.Rows());
    UseRow(100, 1, twice);
    GiveMaterials(STONES_PER_TRY * 2 - 1, 0);
    Upgrade(0);
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(user.Items().GetItemCount(DARK_STONE), STONES_PER_TRY * 2 - 1);
    UIPanelStackManager::Instance().PopPanel();

    GiveMaterials(STONES_PER_TRY * 2, 0);
    Upgrade(0);
    EXPECT_EQ(Stars(), 1);
    EXPECT_EQ(user.Items().GetItemCount(DARK_STONE), 0);
}

TEST_F(UIBossDollSlotUpgradePopupTest, TheOpenPopupShowsWhatAFreshOpeningWouldAfterAnyChange) {
    UseRow(50, 3);
    GiveMaterials(0, 0);
    BossDollEquipmentRules& slots = user.BossDollEquipment();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"dark stones drop in the fight behind it", [&] { GiveMaterials(STONES_PER_TRY, 0); }},
        {"a try is counted", [&] { slots.SetBossDollSlotUpgradeTryCnt(DOLL, SLOT, 0, 1); }},
        {"the star is raised", [&] { slots.SetBossDollSlotLevel(DOLL, SLOT, 1); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        ExpectFollowsTheState(
            [&]() -> UIManagedPanel& {
                Ref<UIBossDollSlotUpgradePopup> popup = PushPanel<UIBossDollSlotUpgradePopup>();
                popup->SetUI(DOLL);
                return *popup;
            },
            change);
    }
}

/// The popup over a server whose answer to the upload takes a while, as the state it waits on changes.
class UIBossDollSlotUpgradeUploadTest : public PanelSessionTest<UIBossDollSlotUpgradePopup> {};

TEST_F(UIBossDollSlotUpgradeUploadTest, TheFlashShowsTheStarThatWasTriedNotTheNextOne) {
    user->Stages().AddClearStage(OPENING_STAGE);
    MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
    user->Items().SetItem(DARK_STONE, 1'000);
    user->Items().SetItem(GOLD, 100'000'000'000);
    Make<SaveLoadManager>();
    network->Answer(UPLOAD_URL, R"({"saveToken":"next","integratedSaveCount":2})");
    Random::SetSource(std::make_unique<FixedRoll>(0));
    PushPanel<UIBossDollSlotUpgradePopup>()->SetUI(DOLL);
    Step();
    ASSERT_EQ(Popup().UpgradeData()->star, 0);

    Popup().RunUpgrade();
    // A frame's pass while the upload is on its way: the written star names the next row.
    UIStateFollower::RedrawThoseInView();
    for (int frame = 0; frame < UPLOAD_FRAMES && !IsShown("upgradeSlot"); ++frame) {
        StepSeconds(0.1);
    }
    ASSERT_TRUE(IsShown("upgradeSlot"));
    ASSERT_EQ(user->BossDollEquipment().GetBossDollSlotLevel(DOLL, SLOT), 1);
    EXPECT_FALSE(IsShown("upgradeStar"));
}

}  // namespace
}  // namespace ember
