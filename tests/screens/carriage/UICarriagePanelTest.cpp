/*
 * Checks the carriage panel's two tabs, carriages and beast demons, against records loaded
 * straight into the player's static caches. The fixture unlocks both tabs and loads two held
 * carriages; a test then adds the beast demon records it needs, opens the panel on a tab and
 * compares the row order, card texts, gauges and marks with what those records should give. Rows
 * are read from the panel's caches, while cards are found in the scene and sorted by position, so
 * that the same index can name both. Records have to be loaded before the panel is opened, unless
 * the test is about an open panel following a change.
 */
#include <gmock/gmock.h>

#include "core/options/OptionManager.h"
#include "core/states/StateChanges.h"
#include "core/texts/Localization.h"
#include "engine/json/Json.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/carriage/UICarriageInfoPopup.h"
#include "screens/carriage/UICarriagePanel.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/soul/CompanionSlotViews.h"
#include "screens/soul/DemonPowerCard.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UICanvas.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/red_dots/UIReddotManager.h"

namespace ember {
namespace {

using testing::ElementsAre;
using Tab = UICarriagePanel::TabType;

constexpr int64_t FOURTH_LAND_FIRST_STAGE = 10040010;

// Worn, and held with a copy count of 0, so an upgrade has no copies to spend.
constexpr int OWNED_CARRIAGE = 1;
// Held with 4 copies and not worn.
constexpr int SPARE_CARRIAGE = 2;
// Looked up in the requests sent, to show that a refused upgrade never reached the server.
constexpr const char* CARRIAGE_UPGRADE_URL = "/carriage/7/upgrade";
constexpr TextId CARRIAGE_HELP_TEXT{16035};
constexpr TextId BEAST_DEMON_HELP_TEXT{31873};

/// Two whole kinds of grade 1 and 2, and three piece kinds: two crafted at 10 pieces, one without a recipe.
constexpr const char* BEAST_DEMONS = R"([
    {"id": 0, "grade": 1, "beastDemonType": 1}, {"id": 1, "grade": 2, "beastDemonType": 1},
    {"id": 2, "grade": 1, "beastDemonType": 0}, {"id": 3, "grade": 2, "beastDemonType": 0},
    {"id": 4, "grade": 2, "beastDemonType": 0}, {"id": 5, "grade": 3, "beastDemonType": 0}])";
// Each recipe turns pieces of `beastDemonId` into the whole kind `obtainBeastDemonId`. Kind 4
// appears in none of them, which is what gives its card a need of 0.
constexpr const char* RECIPES = R"([
    {"id": 0, "beastDemonId": 2, "obtainBeastDemonId": 0, "upgradePieceAmount": 10},
    {"id": 1, "beastDemonId": 3, "obtainBeastDemonId": 1, "upgradePieceAmount": 10},
    {"id": 2, "beastDemonId": 5, "obtainBeastDemonId": 1, "upgradePieceAmount": 10}])";

// A record of one whole beast demon, type 1, known by its own `pkId`; several may share a kind.
// The doubled braces come out of Format as single ones, and the flag is passed as a word because
// JSON wants a bare true or false.
std::string Whole(int pkId, int kind, int grade, int star, bool equipped = false) {
    return Format(R"({{"pkId":{0},"beastDemonId":{1},"beastDemonType":1,"grade":{2},"starGrade":{3},
                       "isEquipped":{4}}})",
                  pkId, kind, grade, star, equipped ? "true" : "false");
}

// A record of a pile of pieces, type 0: one record stands for all the pieces of its kind, with
// their number in `count`.
std::string Pieces(int pkId, int kind, int count) {
    return Format(R"({{"pkId":{0},"beastDemonId":{1},"beastDemonType":0,"count":{2}}})", pkId, kind, count);
}

class UICarriagePanelTest : public SessionTest {
protected:
    // The tables come first because the lock flags are copied from them. The copy is changed and
    // handed to the user, so the shared tables keep their own flags for tests that start from them
    // again.
    UICarriagePanelTest() {
        shared = UseShippedTables(
            {.shared = {{"beastDemonData", BEAST_DEMONS}, {"beastDemonPieceCraftData", RECIPES}}});
        MakePopupManagers();
        vantel::ContentsLock locks = *shared->contentsLock;
        locks.carriage = false;
        locks.beastDemon = false;
        user->Contents().SetContentsLockData(locks);
        // Both open at the fourth land's first stage.
        user->Stages().SetLastAdventureStageId(FOURTH_LAND_FIRST_STAGE);
        // Carriages 1 and 2 are the ones held. The others that the panel lists are known from the
        // tables alone and count as not held.
        Player::Carriage::Init(Json::Parse<vantel::ResponseGetCarriageList>(
            R"({"carriages":[{"carriageId":1,"level":0,"count":0},{"carriageId":2,"level":0,"count":4}],
                "equippedCarriage":{"carriageId":1}})"));
        Step();
    }

    /// The bag holds `count` of `capacity`.
    void LoadBeastDemons(const std::vector<std::string>& records, int count, int capacity) {
        // The records are joined with commas between them and none at the ends, so an empty list
        // gives an empty JSON array.
        std::string joined;
        for (const std::string& record : records) {
            joined += (joined.empty() ? "" : ",") + record;
        }
        // Capacity fills {1} and count fills {2}, the reverse of the parameters' order. The count
        // is taken as given and not worked out from the records, so a test can claim 1,500 in the
        // bag while loading a single record.
        Player::BeastDemon::Init(
            Json::Parse<vantel::ResponseGetBeastDemonList>(
                Format(R"({{"beastDemon":[{0}],"characterStatus":{{"capacity":{1},"beastDemonCount":{2}}}}})",
                       joined, capacity, count)),
            {});
    }

    // The tab is chosen through the same handler a tap uses, so a locked tab would be refused here
    // too. The half second lets the panel settle before cards and texts are read.
    UICarriagePanel& Open(Tab tab) {
        Ref<UICarriagePanel> panel = UIManagedPanel::Get<UICarriagePanel>();
        panel->Open();
        panel->OnTabBtnClick(static_cast<int>(tab));
        StepSeconds(0.5);
        return *panel;
    }

    // Gives each row one signed number: a whole beast demon that is held shows its `pkId`,
    // anything else minus its kind. Pieces with pkId 20 of kind 2 thus read as -2, not 20.
    static std::vector<int> BeastDemonIds(const UICarriagePanel& panel) {
        std::vector<int> ids;
        for (const auto& cache : panel.BeastDemonRows()) {
            ids.push_back(cache->HasBeastDemon() && cache->IsComplete() ? cache->PkId() : -cache->Id());
        }
        return ids;
    }

    // The carriages' ids in the order of the panel's rows, held or not.
    static std::vector<int> CarriageIds(const UICarriagePanel& panel) {
        std::vector<int> ids;
        for (const auto& cache : panel.CarriageRows()) {
            ids.push_back(cache->Id());
        }
        return ids;
    }

    /// The beast demon cards in view, in reading order: top row first, then from the left.
    static std::vector<ViewBeastDemonSlot*> Cards() {
        std::vector<ViewBeastDemonSlot*> cards;
        for (ViewBeastDemonSlot* card : Node::FindComponents<ViewBeastDemonSlot>()) {
            if (card->GetNode().ActiveInHierarchy()) {
                cards.push_back(card);
            }
        }
        // A greater y is higher on the screen. Heights are compared exactly, so cards of one row
        // count as a row only while their centres share the same y.
        std::ranges::stable_sort(cards, [](ViewBeastDemonSlot* a, ViewBeastDemonSlot* b) {
            const Vector2 pa = RectTransform::Of(a->GetNode()).WorldRect().Center();
            const Vector2 pb = RectTransform::Of(b->GetNode()).WorldRect().Center();
            return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
        });
        return cards;
    }

    // Finds the count by its node's name among the card's texts. A card without one gives an empty
    // string, which fails the comparison instead of stopping the test.
    static std::string CountOf(ViewBeastDemonSlot& card) {
        for (const Text* text : card.GetNode().GetComponentsInChildren<Text>()) {
            if (text->GetNode().Name() == "_textCount") {
                return text->PlainText();
            }
        }
        return {};
    }

    // Looks through the whole scene, not one panel, and the words must match a text in full.
    // Hidden texts do not count.
    static bool IsTextShown(std::string_view words) {
        const std::vector<Text*> texts = Node::FindComponents<Text>();
        return std::ranges::any_of(texts, [&](const Text* text) {
            return text->PlainText() == words && text->GetNode().ActiveInHierarchy();
        });
    }

    // Searches below the canvas. Callers use the result at once, so the name must exist there,
    // even if its node is hidden.
    static Node* Named(std::string_view name) { return UICanvas::Instance().GetNode().FindDescendant(name); }

    // Returns a reference so that both words and colour can be checked; with no such text there is
    // nothing to refer to, hence the throw.
    static const Text& BagCount() {
        for (const Text* text : Node::FindComponents<Text>()) {
            if (text->GetNode().Name() == "_textBagCount") {
                return *text;
            }
        }
        throw InvalidOperationError("No bag count");
    }

    // Filled in the constructor's body and kept so that a test can build another set of locks from
    // the same tables.
    std::shared_ptr<vantel::SharedStaticDataWrapper> shared;
    // Made by its initializer, before the constructor's body runs, which already needs it to set
    // locks and stages.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

// Among the whole ones grade outweighs stars: 14 (grade 2, one star), 12 (grade 2, none), then 11,
// which has two stars but grade 1. Number 13 has the lowest grade and no stars, and leads because
// it is worn.
TEST_F(UICarriagePanelTest, BeastDemonsListTheWornOneThenCraftablePiecesThenWholeOnesThenThePiecesShort) {
    LoadBeastDemons({Whole(11, 0, 1, 2), Whole(12, 1, 2, 0), Whole(13, 0, 1, 0, true), Whole(14, 1, 2, 1),
                     Pieces(20, 2, 10), Pieces(21, 3, 12), Pieces(22, 4, 3)},
                    4, 5);
    const UICarriagePanel& panel = Open(Tab::BEASTDEMON);
    // Pieces show as minus their kind: the two craftable kinds last kind first, and kind 5, held by none.
    EXPECT_THAT(BeastDemonIds(panel), ElementsAre(13, -3, -2, 14, 12, 11, -4, -5));
    EXPECT_EQ(BagCount().PlainText(), "4/5");
    // At 4 of 5 there is still room, so the count stays white; the next test fills the bag to see
    // it turn red.
    EXPECT_EQ(BagCount().GetColor(), Color::White());
}

// Kinds 3 and 5 have no record here and are listed all the same, with 0 pieces. Kind 2 leads
// because its 10 pieces meet the recipe's 10.
TEST_F(UICarriagePanelTest, APieceCardShowsItsGaugeTowardsACraftAndAKindWithoutARecipeNeverCrafts) {
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    LoadBeastDemons({Pieces(20, 2, 10), Pieces(21, 4, 7)}, 5, 5);
    const UICarriagePanel& panel = Open(Tab::BEASTDEMON);
    EXPECT_EQ(BagCount().GetColor(), Color::Red());
    EXPECT_THAT(BeastDemonIds(panel), ElementsAre(-2, -3, -4, -5));
    // The cards follow the order of the rows, so cards 0, 1 and 2 are kinds 2, 3 and 4.
    const std::vector<ViewBeastDemonSlot*> cards = Cards();
    ASSERT_EQ(cards.size(), 4u);

    ViewBeastDemonSlot& full = *cards[0];
    EXPECT_EQ(CountOf(full), "10/10");
    EXPECT_FLOAT_EQ(full.ImageGauge->FillAmount(), 1.0f);
    EXPECT_TRUE(Ref(full.RedDot)->IsRedDotOn());

    ViewBeastDemonSlot& none = *cards[1];
    EXPECT_EQ(CountOf(none), "0/10");
    EXPECT_FLOAT_EQ(none.ImageGauge->FillAmount(), 0.0f);
    EXPECT_FALSE(Ref(none.RedDot)->IsRedDotOn());

    // Seven pieces of a kind that no recipe crafts: a count over 0 and an empty gauge, never a division.
    ViewBeastDemonSlot& orphan = *cards[2];
    EXPECT_EQ(CountOf(orphan), "7/0");
    EXPECT_FLOAT_EQ(orphan.ImageGauge->FillAmount(), 0.0f);
    EXPECT_FALSE(Ref(orphan.RedDot)->IsRedDotOn());
}

// The count may exceed the need: 12,345 pieces towards 10 are shown in full, not cut to the need.
TEST_F(UICarriagePanelTest, ThePieceCountsAndTheBagCountAreGrouped) {
    LoadBeastDemons({Pieces(20, 2, 12345)}, 1500, 2000);
    Open(Tab::BEASTDEMON);
    EXPECT_EQ(BagCount().PlainText(), "1,500/2,000");
    ASSERT_FALSE(Cards().empty());
    EXPECT_EQ(CountOf(*Cards()[0]), "12,345/10");
}

TEST_F(UICarriagePanelTest, ABagAtItsLastStepRefusesToGrowAndALockedTabKeepsTheOneShown) {
    LoadBeastDemons({}, 0, 5);
    // The expansion table has a single step, ending at 5, and the capacity is already 5, so no
    // step is left to buy.
    Player::BeastDemon::StatusCache = Player::BeastDemonCharacterStatusCache(
        vantel::BeastDemonCharacterStatus{.capacity = 5}, {vantel::BagExpansionData{.bagCount = 5}});
    UICarriagePanel& panel = Open(Tab::BEASTDEMON);
    Input::InjectTap(RectTransform::Of(*Named("_buttonBagExpansion")).WorldRect().Center());
    StepSeconds(0.5);
    EXPECT_TRUE(IsTextShown("The bag is already at its largest."));

    // Both flags are set outright, so the result does not hang on what the tables say.
    vantel::ContentsLock locks = *shared->contentsLock;
    locks.carriage = false;
    locks.beastDemon = true;
    user->Contents().SetContentsLockData(locks);
    // The carriage tab is opened first: with the beast demon tab still showing, a refused tap on
    // it could not be told from an accepted one.
    panel.OnTabBtnClick(static_cast<int>(Tab::CARRIAGE));
    panel.OnTabBtnClick(static_cast<int>(Tab::BEASTDEMON));
    EXPECT_EQ(panel.CurTabType(), Tab::CARRIAGE);
    EXPECT_TRUE(Named("beastDemonLock")->ActiveInHierarchy());
    EXPECT_FALSE(Named("carriageLock")->ActiveInHierarchy());
    // NONE is no tab to show, so it too leaves the carriages in place.
    panel.OnTabBtnClick(static_cast<int>(Tab::NONE));
    EXPECT_EQ(panel.CurTabType(), Tab::CARRIAGE);
    EXPECT_TRUE(IsTextShown("This region is locked."));
}

TEST_F(UICarriagePanelTest, TheOpenTabShowsWhatAFreshOpeningWouldOnceTheServerTellsOfACarriage) {
    ExpectFollowsTheState(
        *this, [&]() -> UIManagedPanel& { return Open(Tab::CARRIAGE); },
        [] {
            // The fixture's list with carriage 3 added, which turns from not held to held while
            // the panel is open.
            Player::Carriage::Init(Json::Parse<vantel::ResponseGetCarriageList>(
                R"({"carriages":[{"carriageId":1,"level":0,"count":0},{"carriageId":2,"level":0,"count":4},
                    {"carriageId":3,"level":0,"count":1}],"equippedCarriage":{"carriageId":1}})"));
            // As the answer's reading tells.
            StateChanges::Note();
        });
}

TEST_F(UICarriagePanelTest, CarriagesShowOwnedFirstAndTheInfoPopupRefusesAnUpgradeShortOfCopies) {
    const UICarriagePanel& panel = Open(Tab::CARRIAGE);
    // Held ones lead, and the worn carriage 1 still comes after 2. Those not held follow from the
    // highest id down.
    EXPECT_THAT(CarriageIds(panel), ElementsAre(SPARE_CARRIAGE, OWNED_CARRIAGE, 6, 5, 4, 3));

    Ref<UICarriageInfoPopup> popup = UIManagedPanel::Get<UICarriageInfoPopup>();
    Player::CarriageCache& owned = Player::Carriage::GetCarriageCache(OWNED_CARRIAGE);
    // The 1 is carriage 1's place in the rows passed along; the arrows move through those same
    // rows.
    popup->Open(owned, true, 1, panel.CarriageRows());
    StepSeconds(0.5);
    popup->OnClickUpgrade();
    EXPECT_TRUE(IsTextShown("Not enough copies to grow it."));
    popup->OnClickEquip();
    EXPECT_TRUE(IsTextShown("It is worn already."));
    EXPECT_TRUE(IsTextShown("It has no skill."));
    EXPECT_FALSE(Named("_uiButtonAppearance")->ActiveInHierarchy());
    EXPECT_FALSE(Named("_buttonPreview")->ActiveInHierarchy());
    // One step right of place 1 is place 2, which holds carriage 6.
    popup->OnClickRight(popup->CurrentIndex());
    EXPECT_EQ(popup->ShownId(), 6);
    // Place 0 is passed by hand, although carriage 6 is showing, to reach the refusal at the left
    // end.
    popup->OnClickLeft(0);
    EXPECT_TRUE(IsTextShown("This is the first carriage."));
    StepSeconds(0.5);
    // Checked after half a second more, so that a request sent late would be seen as well.
    EXPECT_TRUE(network->Sent(CARRIAGE_UPGRADE_URL).empty());
}

// The first load is the start-up state with 11 in it. The update repeats 11 and adds 12, so 12
// alone is new.
TEST_F(UICarriagePanelTest, AWholeBeastDemonNewSinceStartUpIsMarkedUntilItIsOpened) {
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    LoadBeastDemons({Whole(11, 0, 1, 0)}, 2, 5);
    Player::BeastDemon::UpdateBeastDemonList(
        Json::Parse<vantel::ResponseGetBeastDemonList>(
            Format(R"({{"beastDemon":[{0},{1}]}})", Whole(11, 0, 1, 0), Whole(12, 1, 2, 0))),
        {}, true);
    const UICarriagePanel& panel = Open(Tab::BEASTDEMON);
    ASSERT_THAT(BeastDemonIds(panel), ElementsAre(12, 11, -2, -3, -4, -5));
    const std::vector<ViewBeastDemonSlot*> cards = Cards();
    EXPECT_TRUE(Ref(cards[0]->RedDot)->IsRedDotOn());
    EXPECT_FALSE(Ref(cards[1]->RedDot)->IsRedDotOn());
    // Opening the details clears the card's mark and also takes the `pkId` out of the set behind
    // it, which would otherwise be left non-empty.
    cards[0]->OnClickDetail();
    EXPECT_FALSE(Ref(cards[0]->RedDot)->IsRedDotOn());
    EXPECT_TRUE(Player::BeastDemon::BeastDEmonRedDotPkIds->empty());
}

TEST_F(UICarriagePanelTest, TheCollectionButtonIsMarkedOnlyWhileACollectionWaitsToBeEnrolled) {
    Make<OptionManager>();
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    OptionManager::ApplyOptionAll();
    Make<UIReddotManager>();
    user->Reddots().BuildReddotTree();
    // Replaces the collection's contents in place while the panel stays open, so the mark has to
    // follow without a new opening.
    const auto collections = [](const char* json) {
        *Player::BeastDemon::BeastDemonCollection =
            Json::Parse<vantel::ResponseGetBeastDemonCollectionList>(json).collection;
    };
    // Waits a second before reading, to give the mark time to catch up. The dot must be both
    // visible and on.
    const auto marked = [this] {
        StepSeconds(1);
        const Node& dot = *Named("_uIReddotCollection");
        return dot.ActiveInHierarchy() && dot.GetComponent<UIReddot>()->IsRedDotOn();
    };
    collections(R"({"collection":[{"collectionId":0,"isCleared":false,"isEnrolled":false}]})");
    Open(Tab::BEASTDEMON);
    EXPECT_FALSE(marked()) << "nothing cleared";
    collections(R"({"collection":[{"collectionId":0,"isCleared":true,"isEnrolled":false}]})");
    EXPECT_TRUE(marked()) << "one cleared, waiting";
    collections(R"({"collection":[{"collectionId":0,"isCleared":true,"isEnrolled":true}]})");
    EXPECT_FALSE(marked()) << "enrolled";
}

TEST_F(UICarriagePanelTest, EachTabOpensItsOwnHelpAndStatsAndTheMenuMarkGoesOnceThePanelIsOpened) {
    // Set before the opening, so that its absence afterwards is the opening's doing.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::CARRIAGE), true);
    UICarriagePanel& panel = Open(Tab::BEASTDEMON);
    EXPECT_FALSE(ContentsOpen::GetContentsRedDotState(static_cast<int>(ContentsOpenType::CARRIAGE)));
    Input::InjectTap(RectTransform::Of(*Named("_buttonHelp")).WorldRect().Center());
    StepSeconds(0.5);
    EXPECT_TRUE(IsTextShown(Localization::Dev(BEAST_DEMON_HELP_TEXT)));
    EXPECT_FALSE(IsTextShown(Localization::Dev(CARRIAGE_HELP_TEXT)));
    for (const char* button :
         {"_buttonBeastDemonSummon", "_buttonBeastDemonPromote", "_buttonBeastDemonCollection"}) {
        EXPECT_TRUE(Named(button)->ActiveInHierarchy()) << button;
    }

    // No beast demon is worn, so its stats are none; the carriages' list their kinds even at 0.
    const auto emptyStats = [&panel, this] {
        // Closes the popup again after reading it, so that the next call starts from the panel
        // with whichever tab is chosen by then.
        panel.OnClickDetailStatInfoBtnClick();
        StepSeconds(0.5);
        const Ref<UICommonInfoPopup> popup = UIManagedPanel::Get<UICommonInfoPopup>();
        const bool empty = popup->GetNode().FindDescendant("_goEmpty")->ActiveInHierarchy();
        popup->OnBackBtnClick();
        StepSeconds(0.5);
        return empty;
    };
    EXPECT_TRUE(emptyStats());
    panel.OnTabBtnClick(static_cast<int>(Tab::CARRIAGE));
    EXPECT_FALSE(emptyStats());
}

TEST_F(UICarriagePanelTest, EveryCarriageShowsItsPictureANewlyHeldOneIsMarkedAndOneNotHeldIsLocked) {
    OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    user->Companions().AddNewCarriageList(OWNED_CARRIAGE, false);
    const UICarriagePanel& panel = Open(Tab::CARRIAGE);
    ASSERT_THAT(CarriageIds(panel), ElementsAre(SPARE_CARRIAGE, OWNED_CARRIAGE, 6, 5, 4, 3));
    std::vector<ViewCarriageSlot*> cards;
    for (ViewCarriageSlot* card : Node::FindComponents<ViewCarriageSlot>()) {
        if (card->GetNode().ActiveInHierarchy()) {
            cards.push_back(card);
        }
    }
    // Cards 1 and 2 are read by index below, so fewer than three has to stop the test here.
    ASSERT_GE(cards.size(), 3u);
    std::ranges::stable_sort(cards, [](ViewCarriageSlot* a, ViewCarriageSlot* b) {
        const Vector2 pa = RectTransform::Of(a->GetNode()).WorldRect().Center();
        const Vector2 pb = RectTransform::Of(b->GetNode()).WorldRect().Center();
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    const auto marked = [](const ViewCarriageSlot& card) {
        return card.GetNode().FindDescendant("RedDot")->GetComponent<UIReddot>()->IsRedDotOn();
    };
    // Card 1 is carriage 1, the one just added as new; card 2 is carriage 6, which is not held.
    EXPECT_TRUE(marked(*cards[1]));
    EXPECT_FALSE(marked(*cards[2]));
    const auto shown = [](const ViewCarriageSlot& card, std::string_view part) {
        return card.GetNode().FindDescendant(part)->ActiveInHierarchy();
    };
    for (size_t index = 0; index < cards.size(); ++index) {
        const ViewCarriageSlot& card = *cards[index];
        EXPECT_TRUE(shown(card, "_imageIcon")) << index;
        EXPECT_FALSE(shown(card, "_goRelease")) << index;
        EXPECT_FALSE(shown(card, "_goEmpty")) << index;
        EXPECT_FALSE(shown(card, "_goDefault")) << index;
        // The two held carriages fill places 0 and 1, so the lock belongs on each card from place
        // 2 on.
        EXPECT_EQ(shown(card, "_goLock"), index >= 2) << index;
    }
}

}  // namespace
}  // namespace ember
