#include <gmock/gmock.h>

#include "core/options/OptionManager.h"
#include "engine/json/Json.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ego/Ego.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/soul/DemonPowerCard.h"
#include "screens/soul/UISoulInventoryPanel.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using testing::ElementsAre;
using Tab = UISoulInventoryPanel::TabType;

constexpr const char* LOOK_URL = "/character-look/";
constexpr int TOP_SOUL = 6;
constexpr int HELD_SOUL = 2;
constexpr int MAXED_SOUL = 3;

/// Souls of three grades; the player holds two, one at its last level with copies to spare.
constexpr const char* SOULS = R"({"souls":[{"soulId":2,"level":0,"count":1},{"soulId":3,"level":4,"count":9}],
                                  "equippedSoul":{"soulId":2,"level":0}})";

class UISoulInventoryPanelTest : public SessionTest {
protected:
    UISoulInventoryPanelTest() {
        shared = SharedTables();
        vantel::VantelStaticData::Get().SetShared(shared);
        LoadShippedTables();
        MakePopupManagers();
        Player::Soul::Init({}, Json::Parse<vantel::ResponseGetSoulList>(SOULS));
        Player::Wing::Init({}, {});
        Player::Ego::Init({}, {});
        Step();
    }

    UISoulInventoryPanel& Open() {
        Ref<UISoulInventoryPanel> panel = UIManagedPanel::Get<UISoulInventoryPanel>();
        panel->Open();
        StepSeconds(0.5);
        return *panel;
    }

    static std::vector<int> SoulIds(const UISoulInventoryPanel& panel) {
        std::vector<int> ids;
        for (const auto& cache : panel.SoulCaches()) {
            ids.push_back(cache->Id());
        }
        return ids;
    }

    /// The cards in view, in reading order: top row first, then from the left.
    static std::vector<ViewSoulSlot*> Cards() {
        std::vector<ViewSoulSlot*> cards;
        for (ViewSoulSlot* card : UICanvas::Instance().GetNode().GetComponentsInChildren<ViewSoulSlot>()) {
            if (card->GetNode().ActiveInHierarchy()) {
                cards.push_back(card);
            }
        }
        std::ranges::stable_sort(cards, [](ViewSoulSlot* a, ViewSoulSlot* b) {
            const Vector2 pa = CenterOf(a->GetNode());
            const Vector2 pb = CenterOf(b->GetNode());
            return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
        });
        return cards;
    }

    static Vector2 CenterOf(Node& node) { return RectTransform::Of(node).WorldRect().Center(); }

    /// Whether the card of that row shows its red dot.
    static bool HasRedDot(const UISoulInventoryPanel& panel, int soulId) {
        const std::vector<int> ids = SoulIds(panel);
        const auto row = static_cast<size_t>(std::ranges::find(ids, soulId) - ids.begin());
        return Ref(Cards().at(row)->GetNode().GetComponentInChildren<UIReddot>())->IsRedDotOn();
    }

    void TapAt(Node& node) {
        Input::InjectTap(CenterOf(node));
        StepSeconds(0.5);
    }

    /// The second look card is the one that hides the soul.
    void ChooseNoLook() { TapAt(Cards().at(1)->GetNode()); }

    void Answer(std::string_view button) {
        Step();
        for (RectTransform* rect : UIConfirmPopupManager::GetNowConfirmPopup()
                                       ->GetNode()
                                       .GetComponentsInChildren<RectTransform>()) {
            if (rect->GetNode().Name() == button) {
                TapAt(rect->GetNode());
                return;
            }
        }
        ADD_FAILURE() << "No button " << button;
    }

    static bool IsTextShown(std::string_view words) {
        const std::vector<Text*> texts = Node::FindComponents<Text>();
        return std::ranges::any_of(texts, [&](const Text* text) { return text->PlainText() == words; });
    }

    std::shared_ptr<vantel::SharedStaticDataWrapper> shared;
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UISoulInventoryPanelTest, SoulsShowHeldFirstThenByGradeAndTheMaxedOneHasNoUpgradeMark) {
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    UISoulInventoryPanel& panel = Open();
    EXPECT_EQ(panel.CurTabType(), Tab::SOUL);
    EXPECT_THAT(SoulIds(panel), ElementsAre(MAXED_SOUL, HELD_SOUL, TOP_SOUL, 5, 4, 1));
    EXPECT_TRUE(HasRedDot(panel, HELD_SOUL));
    EXPECT_FALSE(HasRedDot(panel, MAXED_SOUL));
    EXPECT_FALSE(HasRedDot(panel, TOP_SOUL));
}

TEST_F(UISoulInventoryPanelTest, ALockedWingTabKeepsTheSoulTabAndTheNoneTabIsRefused) {
    vantel::ContentsLock locks = *shared->contentsLock;
    locks.wing = true;
    user->Contents().SetContentsLockData(locks);
    UISoulInventoryPanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::WING));
    EXPECT_EQ(panel.CurTabType(), Tab::SOUL);
    panel.OnTabBtnClick(static_cast<int>(Tab::NONE));
    EXPECT_EQ(panel.CurTabType(), Tab::SOUL);
    EXPECT_TRUE(IsTextShown("This region is locked."));
}

TEST_F(UISoulInventoryPanelTest, AChosenLookIsSavedBeforeTheTabChangesAndWornAfterTheServerAgrees) {
    network->Answer(LOOK_URL, R"({"successCode":0})");
    UISoulInventoryPanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    EXPECT_FALSE(panel.CheckSave());

    ChooseNoLook();
    EXPECT_TRUE(panel.CheckSave());
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    EXPECT_EQ(panel.CurTabType(), Tab::APPEARANCE);

    panel.OnTabBtnClick(static_cast<int>(Tab::SOUL));
    Answer("first");
    EXPECT_EQ(panel.CurTabType(), Tab::SOUL);
    ASSERT_EQ(network->Sent(LOOK_URL).size(), 1u);
    EXPECT_EQ(user->Companions().SoulApppearanceId(), UISoulInventoryPanel::NO_LOOK);
    EXPECT_TRUE(IsTextShown("The looks were saved."));
}

TEST_F(UISoulInventoryPanelTest, ARefusedSaveWearsNothingAndLeavingWithoutSavingDropsTheChoice) {
    network->Answer(LOOK_URL, R"({"successCode":1})");
    UISoulInventoryPanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    ChooseNoLook();
    panel.TrySaveAsync();
    StepSeconds(0.5);
    EXPECT_EQ(user->Companions().SoulApppearanceId(), UISoulInventoryPanel::DEFAULT_LOOK);
    EXPECT_TRUE(panel.CheckSave());

    panel.OnTabBtnClick(static_cast<int>(Tab::SOUL));
    Answer("second");
    EXPECT_EQ(panel.CurTabType(), Tab::SOUL);
    EXPECT_EQ(network->Sent(LOOK_URL).size(), 1u);
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    EXPECT_FALSE(panel.CheckSave());
}

TEST_F(UISoulInventoryPanelTest, TheBackKeyClosesWithoutAskingAboutUnsavedLooks) {
    UISoulInventoryPanel& panel = Open();
    panel.OnTabBtnClick(static_cast<int>(Tab::APPEARANCE));
    ChooseNoLook();
    Input::InjectKey(Input::Key::Back);
    StepSeconds(0.5);
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
}

}  // namespace
}  // namespace ember
