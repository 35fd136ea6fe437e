/*
 * Checks the shared input popup and the questions that offer a store when a currency runs short.
 * The input tests push the popup with a callback that stores the answer, press a button and look
 * at the answer and the panel stack. The store tests call the manager or the offer function and
 * look for a confirm popup, stepping first so that it can appear.
 */
#include "engine/widgets/Text.h"
#include "screens/common_popups/UICommonInputPopup.h"
#include "screens/common_popups/UICommonPopupManager.h"
#include "tables/GameVariables.h"
#include "tables/ports/StoreOffers.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/notices/TextNotice.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

// An id without an item row in the shipped tables.
constexpr int64_t UNKNOWN_ITEM = 99999999;

class CommonPopupsTest : public UITest {
protected:
    CommonPopupsTest() { UseShippedTables(); }

    // The callback stores the text in the fixture, so given stays empty until a popup is confirmed
    // with an accepted text.
    void Ask(std::string_view preset) {
        PushPanel<UICommonInputPopup>()->SetUI(
            "Preset", "Name the preset.", preset,
            [this](UICommonInputPopup& popup) { given = popup.InputText(); });
        Step();
    }

    // Reads the newest notice without its markup, or gives an empty string if there is none.
    static std::string LastNotice() {
        std::vector<UINoticeDefault*> notices = Node::FindComponents<UINoticeDefault>();
        return notices.empty() ? ""
                               : Ref(notices.back()->GetNode().GetComponentInChildren<Text>())->PlainText();
    }

    std::optional<std::string> given;
};

// Only a text of length zero is refused; two blanks are passed on untrimmed. The refused popup is
// still open when the second question is asked, yet one confirmation leaves the stack empty.
TEST_F(CommonPopupsTest, AnEmptyAnswerIsRefusedAndBlanksAreNot) {
    Ask("");
    Tap("ConfirmBtn");
    EXPECT_EQ(LastNotice(), "Enter some text first.");
    EXPECT_FALSE(given);
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());

    Ask("  ");
    Tap("ConfirmBtn");
    EXPECT_EQ(given, "  ");
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

// Going back closes the popup without running the callback.
TEST_F(CommonPopupsTest, TheBackKeyAnswersNothing) {
    Ask("Hunt");
    PressBack();
    EXPECT_FALSE(given);
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(CommonPopupsTest, TheStoreQuestionNamesTheCurrencyTwice) {
    UICommonPopupManager::ShowCurrencyStoreConfirmPopup(GameVariables::GemItemId);
    Step();
    ASSERT_TRUE(UIConfirmPopupManager::GetNowConfirmPopup());
    EXPECT_EQ(WordsOf("MessageText"), "You don't have enough Red Gem.\nGo to the store to get more Red Gem?");
}

// Without a row there is no name to put into the question, so both calls must end quietly.
TEST_F(CommonPopupsTest, NothingIsAskedAboutAnItemWithoutARow) {
    UICommonPopupManager::ShowCurrencyStoreConfirmPopup(UNKNOWN_ITEM);
    UICommonPopupManager::ShowNormalStoreConfirmPopup(UNKNOWN_ITEM);
    Step();
    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup());
}

TEST_F(CommonPopupsTest, ALackOfBlueGemsOffersTheTimeDeals) {
    OfferCurrencyStore(GameVariables::BlueGemItemId);
    Step();
    ASSERT_TRUE(UIConfirmPopupManager::GetNowConfirmPopup());
    EXPECT_EQ(WordsOf("MessageText"),
              "You don't have enough Blue Gem.\nGo to the store to get more Blue Gem?");
}

TEST_F(CommonPopupsTest, ALackOfRedGemsOffersTheGemStore) {
    OfferCurrencyStore(GameVariables::GemItemId);
    Step();
    EXPECT_TRUE(UIConfirmPopupManager::GetNowConfirmPopup());
}

}  // namespace
}  // namespace ember
