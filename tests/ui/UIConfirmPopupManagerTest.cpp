/*
 * Puts confirm, cost and help popups on the screen, answers them by tap or back key and checks
 * what the callbacks did. Callbacks made by Note append a word to the answered string, which so
 * tells which of them ran and in what order. The popups go on the same panel stack as windows, so
 * several tests also look at what is left there once a question has ended.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using enum BtnType;

class UIConfirmPopupManagerTest : public UITest {
protected:
    std::function<void()> Note(std::string word) {
        return [this, word] { answered += word; };
    }

    Ref<UIConfirmPopup> Ask(BtnType type) {
        // The callbacks go in the order sole or middle button, left, right, as the table of
        // answers below bears out.
        return UIConfirmPopupManager::CreateConfirmPopup("Sure?", type,
                                                         {Note("ok"), Note("left"), Note("right")});
    }

    std::string answered;
};

TEST_F(UIConfirmPopupManagerTest, EachButtonClosesThePopupAndGivesItsAnswer) {
    struct Case {
        BtnType type;
        std::string button;
        std::string answer;
    };
    // The back key gives an answer only where there is one button, and that answer is ok; with two
    // or three it closes the popup and runs no callback.
    const Case cases[] = {
        {ONE_BTN, "first", "ok"},     {ONE_BTN, "back", "ok"},       {TWO_BTN, "first", "left"},
        {TWO_BTN, "second", "right"}, {TWO_BTN, "back", ""},         {THREE_BTN, "first", "left"},
        {THREE_BTN, "second", "ok"},  {THREE_BTN, "third", "right"}, {THREE_BTN, "back", ""},
    };

    for (const auto& [type, button, answer] : cases) {
        const Ref<UIConfirmPopup> popup = Ask(type);
        button == "back" ? PressBack() : Tap(button);

        // Takes the answer and empties the string, so each case starts from nothing.
        EXPECT_EQ(std::exchange(answered, {}), answer) << button;
        EXPECT_FALSE(popup);
        EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    }
}

TEST_F(UIConfirmPopupManagerTest, EachLayoutShowsItsButtonsInTheirLooksAndWidth) {
    struct Case {
        BtnType type;
        std::vector<std::string> looks;
        float width;
    };
    const Case cases[] = {
        {ONE_BTN, {"on"}, 860},
        {TWO_BTN, {"on", "off"}, 860},
        {THREE_BTN, {"on", "on", "off"}, 1000},
    };

    for (const auto& [type, looks, width] : cases) {
        const Ref<UIConfirmPopup> popup = Ask(type);
        std::vector<std::string> shown;
        for (const std::string_view name : {"first", "second", "third"}) {
            const Node* node = FindShown(name, &popup->GetNode());
            if (!node) {
                // A missing button adds no entry, so comparing the lists also checks how many
                // buttons the layout has.
                continue;
            }
            const UIButton* button = node->GetComponent<UIButton>();
            const std::string sprite = button->TargetImage->GetSprite().Name();
            shown.emplace_back(sprite == button->TabOnSpriteName ? "on" : "off");
        }

        EXPECT_EQ(shown, looks) << static_cast<int>(type);
        EXPECT_EQ(RectTransform::Of(popup->GetNode()).Width(), width) << static_cast<int>(type);
        PopPanel();
    }
}

TEST_F(UIConfirmPopupManagerTest, QuestionsStackAndAnAnswerMayAskAgain) {
    const Ref<UIConfirmPopup> lower = Ask(TWO_BTN);
    const auto upper = UIConfirmPopupManager::CreateConfirmPopup(
        "Really?", TWO_BTN, {.onLeftClick = [this] { Ask(ONE_BTN); }, .buttonName = "Burn"});
    EXPECT_EQ(WordsOf("first", &upper->GetNode()), "Burn");

    // The left answer closes this popup and its callback asks a one-button question, so the one in
    // front is new and not the lower one.
    Tap("first", &upper->GetNode());
    EXPECT_NE(UIConfirmPopupManager::GetNowConfirmPopup(), lower);

    // Back on the one-button question notes ok; the lower one is in front again, still unanswered.
    PressBack();
    EXPECT_EQ(UIConfirmPopupManager::GetNowConfirmPopup(), lower);
    EXPECT_EQ(answered, "ok");
}

TEST_F(UIConfirmPopupManagerTest, AWindowEndsTheQuestionsUnderIt) {
    UIManagedPanel& window = *Show(R"(<Window active="false"/>)")->GetComponent<UIManagedPanel>();
    Ask(TWO_BTN);
    UIHelpPopupManager::CreateHelpPopup("Title", "Help");

    PushPanel(window);
    PopPanel();

    EXPECT_FALSE(UIConfirmPopupManager::GetNowConfirmPopup() || UIHelpPopupManager::GetNowHelpPopup());
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    // The window dropped the question without running a callback.
    EXPECT_EQ(answered, "");
}

TEST_F(UIConfirmPopupManagerTest, ACostPopupShowsOneOrTwoPrices) {
    UIConfirmPopupManager::CreateCostConfirmPopup("Buy?", "gallery_coin", 1500, "gallery_gem", 2,
                                                  Note("both"));
    EXPECT_EQ(WordsOf("secondCost"), "2");
    Tap("cancel");

    UIConfirmPopupManager::CreateCostConfirmPopup("Buy?", "gallery_coin", 1500, Note("one"));
    EXPECT_EQ(WordsOf("firstCost"), "1,500");
    // With a single price the second label is not shown at all, and looking it up throws.
    EXPECT_THROW(Shown("secondCost"), InvalidOperationError);
    Tap("buy");

    EXPECT_EQ(answered, "one");
    EXPECT_FALSE(UIConfirmPopupManager::GetNowCostConfirmPopup());
}

}  // namespace
}  // namespace ember
