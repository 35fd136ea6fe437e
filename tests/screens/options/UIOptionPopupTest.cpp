/*
 * Drives the option popup and single rows of it, then reads back what was stored in OptionManager,
 * which panel stands on top of the stack, or what the support line says. The fixture loads the
 * tables before a test body runs, and a test that needs the player or the session makes those
 * managers itself before it pushes the popup. The support line tests vary the session's provider,
 * its character and the device, so that the expected text shows how each part appears or drops
 * out. The last test stands outside the fixture and pins numbers and names of the two option
 * enums.
 */
#include <algorithm>

#include "core/input/InputManager.h"
#include "core/options/OptionManager.h"
#include "engine/base/Enum.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "player/UserInfoManager.h"
#include "screens/account/UIAccountSettingPopup.h"
#include "screens/language/UISelectLanguagePopup.h"
#include "screens/nickname/UIChangeNicknamePopup.h"
#include "screens/options/UIOptionPopup.h"
#include "screens/options/UIOptionPopupSlot.h"
#include "sdk/auth/AuthRecords.h"
#include "session/ClientVersion.h"
#include "session/QXVantelManager.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// Tells a panel's dynamic type. The cast of a null pointer gives null, so a null panel counts as
// "not that panel" instead of failing. A subclass of Panel matches too.
template <class Panel>
bool IsA(const UIManagedPanel* panel) {
    return dynamic_cast<const Panel*>(panel) != nullptr;
}

class UIOptionPopupTest : public UITest {
protected:
    UIOptionPopupTest() { LoadShippedTables(); }
};

TEST_F(UIOptionPopupTest, AChoiceIsStoredAndShown) {
    PushPanel<UIOptionPopup>();
    Step();
    // The start value is checked first: it is 1, so the 0 read after the tap proves that the tap
    // wrote it.
    EXPECT_EQ(OptionManager::GetSavedOption(OptionType::FRAME_RATE), 1);

    Tap("SelectLeftBtn");
    EXPECT_EQ(OptionManager::GetSavedOption(OptionType::FRAME_RATE), 0);

    // The popup is the one panel that this test pushes, so going back has to leave the stack
    // empty.
    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UIOptionPopupTest, TheOpenSettingsShowWhatAFreshOpeningWouldOnceAnOptionIsSetElsewhere) {
    // Both steps go in as functions because the helper runs them itself. The option is set
    // straight in OptionManager, past the popup's own buttons, so the open rows cannot learn of it
    // from a click.
    ExpectFollowsTheState([]() -> UIManagedPanel& { return *PushPanel<UIOptionPopup>(); },
                          [] { OptionManager::SetOption(OptionType::FRAME_RATE, 0); });
}

TEST_F(UIOptionPopupTest, ASwitchIsOnWhereItSaysOn) {
    // The mail button shows at 1: the row's "On" must store 1 and "Off" 0.
    Node* row = Show(R"(<UIOptionPopupSlot/>)");
    UIOptionPopupSlot& slot = *row->GetComponent<UIOptionPopupSlot>();
    slot.SetUI(OptionPopupMenuType::TURN_ON_LOBBY_MAIL, {});
    EXPECT_EQ(WordsOf("SelectLeftBtn", row), "Off");
    EXPECT_EQ(WordsOf("SelectRightBtn", row), "On");

    // Left and then right have to store two different values, 0 and then 1, so a handler that
    // stores nothing fails one of the two checks.
    slot.OnSelectLeftBtnClick();
    EXPECT_EQ(OptionManager::GetSavedOption(OptionType::TURN_ON_LOBBY_MAIL), 0);
    slot.OnSelectRightBtnClick();
    EXPECT_EQ(OptionManager::GetSavedOption(OptionType::TURN_ON_LOBBY_MAIL), 1);

    // The same slot takes another row type, and the left label has to change from "Off" to that
    // type's own word.
    slot.SetUI(OptionPopupMenuType::AUTO_USE_GOLD_POTION, {});
    EXPECT_EQ(WordsOf("SelectLeftBtn", row), "Manual");
}

/// A finger that sets off up the list from a slider scrolls the list, and leaves the volume as it was.
TEST_F(UIOptionPopupTest, ASwipeUpFromASliderScrollsTheList) {
    // The movement is purely vertical, which is what should give the drag to the list and not to
    // the slider under the finger.
    constexpr Vector2 UP{0, 300};
    PushPanel<UIOptionPopup>();
    ScrollView& list = Node::FindComponent<UIReuseScrollView>()->ScrollRect();
    // Halfway down, the list has room to move. At its bottom end a swipe up could not bring
    // further rows, and the test would prove nothing.
    list.SetVerticalNormalizedPosition(0.5F);
    Step();
    // The slider is found below by its node name, not by its option, so the values of all three
    // are kept and compared.
    const std::map<OptionType, float> before = {
        {OptionType::BGM, OptionManager::GetSavedOption(OptionType::BGM)},
        {OptionType::SFX, OptionManager::GetSavedOption(OptionType::SFX)},
        {OptionType::SHAKE_POWER, OptionManager::GetSavedOption(OptionType::SHAKE_POWER)}};
    // Both positions are read before the drag, since the rows and the slider with them move during
    // it.
    const Vector2 start = Shown("SlotSlider").GetComponent<RectTransform>()->WorldRect().Center();
    const Vector2 rowsAt = list.ContentPosition();

    DragAndLetGo(start, UP);

    EXPECT_GT(list.ContentPosition().y, rowsAt.y) << "the rows did not follow the finger";
    for (const auto& [option, value] : before) {
        EXPECT_EQ(OptionManager::GetSavedOption(option), value) << EnumName(option);
    }
}

TEST_F(UIOptionPopupTest, EachButtonOfAnotherScreenOpensThatScreen) {
    Make<UserInfoManager>();
    Make<QXVantelManager>();
    struct Case {
        OptionPopupMenuType row;
        // A type cannot be kept as a value in the table, so each case carries the instance of IsA
        // that checks for its panel.
        bool (*opens)(const UIManagedPanel*);
    };
    const Case cases[] = {
        {OptionPopupMenuType::CHANGE_NICKNAME, &IsA<UIChangeNicknamePopup>},
        {OptionPopupMenuType::SELECT_LANGUAGE, &IsA<UISelectLanguagePopup>},
        {OptionPopupMenuType::ACCOUNT_SETTING, &IsA<UIAccountSettingPopup>},
    };
    PushPanel<UIOptionPopup>();
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.row));
        // The slots are looked up again for each case, so no pointer is kept across the opening
        // and closing of another screen.
        const auto slots = Node::FindComponents<UIOptionPopupSlot>();
        const auto slot = std::ranges::find(slots, c.row, &UIOptionPopupSlot::CurType);
        // The iterator is dereferenced next, so a row that is not found has to end the test here.
        ASSERT_NE(slot, slots.end());
        (*slot)->OnSingleBtnClick();
        Step();
        const UIManagedPanel* top = UIPanelStackManager::Instance().GetLastPanel();
        // Asserted rather than expected, because the account case goes on to use the panel's node.
        ASSERT_TRUE(c.opens(top));
        if (c.row == OptionPopupMenuType::ACCOUNT_SETTING) {
            // The options open it with the account's own buttons, which the title's copy leaves out.
            EXPECT_TRUE(Shown("accountBtns", &top->GetNode()).ActiveInHierarchy());
        }
        // Closes the screen just opened, so that the options are on top again for the next case.
        PressBack();
    }
}

TEST_F(UIOptionPopupTest, ACloudSaveThatCannotBeSentSaysSoAndFreesTheScreen) {
    // No session: the upload cannot be sent.
    Make<UserInfoManager>();
    PushPanel<UIOptionPopup>();
    Step();
    const auto slots = Node::FindComponents<UIOptionPopupSlot>();
    const auto save = std::ranges::find(slots, OptionPopupMenuType::SAVE, &UIOptionPopupSlot::CurType);
    ASSERT_NE(save, slots.end());

    (*save)->OnSingleBtnClick();
    Step();
    EXPECT_TRUE(IsTextShown("Saving failed. Please try again."));
    // Input that stayed locked after a failed save would leave the player unable to do anything,
    // so the lock is checked besides the message.
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIOptionPopupTest, OnlyKoreanOffersTheNumberFormat) {
    // The test does not choose Korean, so the row must be missing from the list altogether, not
    // merely hidden.
    const auto& rows = PushPanel<UIOptionPopup>()->SortedTypeList();
    EXPECT_EQ(std::ranges::count(rows, OptionPopupMenuType::SELECT_NUMBER_FORMAT), 0);
    EXPECT_EQ(rows.front(), OptionPopupMenuType::CHANGE_NICKNAME);
}

TEST_F(UIOptionPopupTest, TheSupportLineShowsNoneForWhatTheSignInHasNotGivenYet) {
    Make<QXVantelManager>();
    PushPanel<UIOptionPopup>();
    // A missing character gives the dash after "UUID:". At the end, the first dash is the
    // separator and the second stands for the missing provider.
    EXPECT_EQ(WordsOf("userInfoText"), "UUID: - Client: " + ClientVersion::Current().ToString() + " - -");
}

TEST_F(UIOptionPopupTest, TheSupportLineNamesTheCharacterItsServerAndTheProvider) {
    QXVantelManager& session = *Make<QXVantelManager>();
    session.SetLoginProviderKey(vantel::LoginProviderKey::Gmail);
    session.SetCharacterId(12345);
    // The server number is padded to four digits behind an S: 1 reads "S0001".
    session.SetCharacterServer(1);
    PushPanel<UIOptionPopup>();
    EXPECT_EQ(WordsOf("userInfoText"),
              "UUID: 12345 (S0001) Client: " + ClientVersion::Current().ToString() + " - Gmail");
}

TEST_F(UIOptionPopupTest, TheSupportLineFollowsALinkMadeInTheAccountSettingsAndAReopening) {
    Make<UserInfoManager>();
    QXVantelManager& session = *Make<QXVantelManager>();
    session.SetLoginProviderKey(vantel::LoginProviderKey::Guest);
    PushPanel<UIOptionPopup>();
    Step();
    const std::string client = " Client: " + ClientVersion::Current().ToString();
    EXPECT_EQ(WordsOf("userInfoText"), "UUID: -" + client + " - Guest");

    PushPanel<UIAccountSettingPopup>();
    Step();
    // The provider changes while the account popup covers the options, so the line beneath still
    // holds the old one until the player goes back.
    session.SetLoginProviderKey(vantel::LoginProviderKey::Gmail);
    PressBack();
    EXPECT_EQ(WordsOf("userInfoText"), "UUID: -" + client + " - Gmail");

    PressBack();
    // Here the provider changes while the options are closed. Pushing them again must read the
    // session anew and not show the "Gmail" of the last opening.
    session.SetLoginProviderKey(vantel::LoginProviderKey::Apple);
    PushPanel<UIOptionPopup>();
    Step();
    // With the Apple provider the line names the store as well, though this test installs no
    // device that could tell it.
    EXPECT_EQ(WordsOf("userInfoText"), "UUID: -" + client + " - Apple - AppStore");
}

// The store is named where the device tells it; else the line ends with the provider, not in a dash.
TEST_F(UIOptionPopupTest, TheSupportLineNamesTheStoreOnlyWhereItIsKnown) {
    // The device is installed before the popup is pushed, so that the line is built from it. It
    // has no store app yet, and the line ends at "Gmail".
    VirtualDevice& device = Device::Install<VirtualDevice>();
    QXVantelManager& session = *Make<QXVantelManager>();
    session.SetLoginProviderKey(vantel::LoginProviderKey::Gmail);
    const std::string client = "UUID: - Client: " + ClientVersion::Current().ToString();
    PushPanel<UIOptionPopup>();
    EXPECT_EQ(WordsOf("userInfoText"), client + " - Gmail");

    PressBack();
    // This is the package name of the Google Play Store app. The popup is closed at this point,
    // and the next opening picks the store up.
    device.installedApps.insert("com.android.vending");
    PushPanel<UIOptionPopup>();
    Step();
    EXPECT_EQ(WordsOf("userInfoText"), client + " - Gmail - GooglePlayStore");
}

// Needs no tables or screen, hence no fixture.
TEST(OptionPopupMenuTypeTest, TheRowsOfSettingsAreNamedAsTheSettings) {
    EXPECT_EQ(EnumValues<OptionPopupMenuType>().size(), 31u);
    // The two enums share names but not numbers: FRAME_RATE is 8 as a row and 2 as an option. A
    // cast from one to the other would pick a different setting, so they have to be matched by
    // name.
    EXPECT_EQ(static_cast<int>(OptionPopupMenuType::FRAME_RATE), 8);
    EXPECT_EQ(EnumName(OptionPopupMenuType::AUTO_EQUIP_SKILL), "AUTO_EQUIP_SKILL");
    EXPECT_EQ(static_cast<int>(OptionType::FRAME_RATE), 2);
    EXPECT_EQ(static_cast<int>(OptionType::NUMBER_FORMAT), 21);
    EXPECT_EQ(EnumName(OptionType::TURN_ON_LOBBY_ARTICLE), "TURN_ON_LOBBY_ARTICLE");
    EXPECT_EQ(static_cast<int>(OptionType::AUTO_EQUIP_SKILL), 25);
}

}  // namespace
}  // namespace ember
