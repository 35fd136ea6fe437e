/*
 * Drives the golem feeding popup over a scripted network and checks what the player sees, what is
 * sent and what is spent. A test sets the held material, opens the popup on a golem gauge, moves
 * the quantity picker and may send; it then reads widgets by node name, the item count, the
 * recorded requests and the counter that the popup's callback raises. The network's answer has to
 * be in place before the send. Material changed while the popup is open needs a step before the
 * popup is read again.
 */
#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/MagicLab.h"
#include "player/rules/items/ItemRules.h"
#include "screens/demon_town/UIDemonTownGolemInputPopup.h"
#include "tables/wording/ColorHelpers.h"
#include "tests/support/Notices.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "ui/controls/QuantityController.h"

namespace ember {
namespace {

constexpr const char* INPUT_URL = "/demon-town/7/magic-lab/golem/input/material";
constexpr int SAP = 20201;
constexpr int USED = 40;
constexpr int TOTAL = 100;
/// What a refusal the town does not name says.
constexpr TextId REFUSED_TEXT{11375};

std::shared_ptr<const Player::MagicLabGolemCache> GolemAt(int used, int total) {
    vantel::DemonTownMagicLabGolemDto golem;
    golem.grade = 1;
    golem.materialCurrencyKey = SAP;
    golem.usedMaterialCurrencyAmount = used;
    golem.totalMaterialCurrencyAmount = total;
    return std::make_shared<Player::MagicLabGolemCache>(golem);
}

class UIDemonTownGolemInputPopupTest : public SessionTest {
protected:
    UIDemonTownGolemInputPopupTest() {
        UseShippedTables();
        MakePopupManagers();
    }

    // Sets the stock to an absolute count by adding the difference: Hold(8) after Hold(5) adds 3,
    // and Hold(25) with 25 held adds 0.
    void Hold(int count) {
        user->Items().AddItemCount(SAP, count - Held(), LogSourceType::demon_town_magiclab_input);
    }
    int Held() const { return user->Items().GetItemCount(SAP).ToInt(); }

    UIDemonTownGolemInputPopup& Open(int used = USED, int total = TOTAL) {
        OpenGolemInputPopup(GolemAt(used, total), [this] { ++fed; });
        StepSeconds(0.5);
        return *UIManagedPanel::Get<UIDemonTownGolemInputPopup>();
    }

    static Node& Part(UIDemonTownGolemInputPopup& popup, std::string_view name) {
        return *popup.GetNode().FindDescendant(name);
    }
    static QuantityController& Picker(UIDemonTownGolemInputPopup& popup) {
        return *Ref(Part(popup, "_quantityController").GetComponent<QuantityController>());
    }
    // Reads the fill that includes the chosen amount; _imageGauge shows only what the golem has
    // already taken.
    static float Preview(UIDemonTownGolemInputPopup& popup) {
        return Ref(Part(popup, "_imageTotalGauge").GetComponent<Image>())->FillAmount();
    }

    void Send(UIDemonTownGolemInputPopup& popup) {
        popup.OnClickUpgrade();
        StepSeconds(1);
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    int fed = 0;
};

TEST_F(UIDemonTownGolemInputPopupTest, TheChosenAmountTurnsWhiteOnceTheLumberMillHasCutIt) {
    Hold(5);
    UIDemonTownGolemInputPopup& popup = Open();
    // The picker takes 8 with only 5 held: the gauge's rest of 60 bounds it, not the stock.
    Picker(popup).SetToCurrentQuantity(8);
    Step();
    const auto red = [&popup] {
        return Ref(Part(popup, "_buttonUpgrade").FindDescendant("cost")->GetComponent<Text>())->GetColor() ==
               CommonUI::GetCustomColor(CustomColorType::RED);
    };
    EXPECT_TRUE(red());

    Hold(8);  // the mill's tick
    Step();
    EXPECT_FALSE(red());
    EXPECT_EQ(Picker(popup).GetCurrentQuantity(), 8) << "the choice stays";
}

TEST_F(UIDemonTownGolemInputPopupTest, TheMaximumButtonFollowsTheMaterialCutWhileThePopupShows) {
    Hold(25);
    UIDemonTownGolemInputPopup& popup = Open();
    Hold(35);  // the mill's tick
    Step();
    // A picked 25 would stay; untouched, the quantity moves with the stock, 35 being still under
    // the rest of 60.
    EXPECT_EQ(Picker(popup).GetCurrentQuantity(), 35) << "the amount not chosen starts as a fresh opening";
    // Down to the minimum first, or the maximum button would have nothing to move and the check
    // would pass without it.
    Picker(popup).SetToMinQuantity();
    Picker(popup).SetToMaxQuantity();
    EXPECT_EQ(Picker(popup).GetCurrentQuantity(), 35) << "as the maximum of a fresh opening";
}

TEST_F(UIDemonTownGolemInputPopupTest, ThePickerRunsToTheGaugesRestAndStartsAtWhatIsHeld) {
    struct Case {
        int held;
        int start;
    };
    // The start is the stock kept between 1 and the rest of the gauge, 100 - 40 = 60: 0 gives 1,
    // 25 stays 25 and 500 gives 60.
    for (const Case& c : {Case{0, 1}, Case{25, 25}, Case{500, TOTAL - USED}}) {
        SCOPED_TRACE(c.held);
        Hold(c.held);
        UIDemonTownGolemInputPopup& popup = Open();
        EXPECT_EQ(popup.MaxQuantity, TOTAL - USED);
        EXPECT_EQ(Picker(popup).GetCurrentQuantity(), c.start);
        EXPECT_FLOAT_EQ(Preview(popup), static_cast<float>(USED + c.start) / TOTAL);
        Picker(popup).SetToMinQuantity();
        Picker(popup).SetToMaxQuantity();
        EXPECT_EQ(Picker(popup).GetCurrentQuantity(), c.start) << "the maximum button returns to the start";
        popup.OnBackBtnClick();
        Step();
    }
}

TEST_F(UIDemonTownGolemInputPopupTest,
       TheGaugeAndTheLargestFeedingAreGroupedAndAGolemThatTakesNothingStandsEmpty) {
    struct Case {
        int used;
        int total;
        const char* words;
        float fill;
        const char* most;
    };
    // Nothing is held here, so the largest feeding comes from the gauge alone: 5000 - 1000 =
    // 4,000. A total of 0 must give no words and a fill of 0, where used / total has no value.
    const Case cases[] = {
        {1000, 5000, "1,000/5,000", 0.2f, "4,000"}, {1, 1, "1/1", 1.0f, "0"}, {0, 0, "", 0.0f, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        UIDemonTownGolemInputPopup& popup = Open(c.used, c.total);
        EXPECT_EQ(Ref(Part(popup, "_textGauge").GetComponent<Text>())->PlainText(), c.words);
        EXPECT_EQ(Ref(Part(popup, "_textMax").GetComponent<Text>())->PlainText(), c.most);
        EXPECT_FLOAT_EQ(Ref(Part(popup, "_imageGauge").GetComponent<Image>())->FillAmount(), c.fill);
        popup.OnBackBtnClick();
        Step();
    }
}

TEST_F(UIDemonTownGolemInputPopupTest, MoreThanIsHeldSendsNothing) {
    Hold(25);
    UIDemonTownGolemInputPopup& popup = Open();
    // 25 becomes 26, over the stock but well within the gauge's rest, so the stock alone can stop
    // the sending.
    Picker(popup).IncreaseQuantity();
    Send(popup);
    EXPECT_TRUE(network->Sent(INPUT_URL).empty());
    EXPECT_EQ(Held(), 25);
}

TEST_F(UIDemonTownGolemInputPopupTest, AFeedingTheServerTookSpendsItOnceAndClosesThePopup) {
    Hold(25);
    // The answer tells only the golem's new state, 40 + 25 = 65, and not what to take from the
    // stock; the client has to spend the 25 itself.
    network->Answer(INPUT_URL,
                    Format(R"({{"golem":{{"grade":1,"usedMaterialCurrencyAmount":{0}}}}})", USED + 25));
    UIDemonTownGolemInputPopup& popup = Open();
    Send(popup);
    ASSERT_EQ(network->Sent(INPUT_URL).size(), 1u);
    EXPECT_EQ(network->Sent(INPUT_URL)[0].body, R"({"inputAmount":25})");
    EXPECT_EQ(Held(), 0);
    EXPECT_EQ(fed, 1);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIDemonTownGolemInputPopupTest, ARefusalSpendsNothing) {
    struct Case {
        const char* answer;
        bool staysOpen;
        bool isSaidRefused;
    };
    // Code 1000 closes the popup and 1001 keeps it open, both without the general refusal text;
    // code 7 and a plain failure keep it open and show that text. The cases without the text come
    // first, so a notice from an earlier case cannot be taken for theirs.
    const Case cases[] = {
        {R"({"successCode":1000,"isCustomException":true,"customErrorCode":1000,"currencyKey":20201})", false,
         false},
        {R"({"successCode":1000,"isCustomException":true,"customErrorCode":1001})", true, false},
        {R"({"successCode":1000,"isCustomException":true,"customErrorCode":7})", true, true},
        {R"({"successCode":500})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Hold(25);
        network->Answer(INPUT_URL, c.answer);
        UIDemonTownGolemInputPopup& popup = Open();
        Send(popup);
        EXPECT_EQ(Held(), 25);
        EXPECT_EQ(fed, 0);
        EXPECT_EQ(popup.IsOpen(), c.staysOpen);
        EXPECT_EQ(LastNotice() == Localization::Dev(REFUSED_TEXT), c.isSaidRefused);
        EXPECT_FALSE(InputManager::IsLocked());
        if (popup.IsOpen()) {
            popup.OnBackBtnClick();
        }
        Step();
    }
}

}  // namespace
}  // namespace ember
