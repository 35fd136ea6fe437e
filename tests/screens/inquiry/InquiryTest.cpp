/*
 * Checks the mail text helpers and the two inquiry screens without a mail program: the virtual
 * device records the URLs it is asked to open, and the tests read those back. The panel tests
 * write into input fields found by node name, send, and then expect either one new mailto URL or
 * none and a notice. Installing the device in the fixture's constructor gives each test its own
 * empty record to count from.
 */
#include "core/texts/Localization.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "screens/inquiry/InquiryMail.h"
#include "screens/inquiry/UIInquiryPanel.h"
#include "screens/inquiry/UIInquiryPopup.h"
#include "session/QXVantelManager.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

TEST(InquiryMailTest, SpacesAndPlusSignsSurviveTheMailProgram) {
    // A space must become %20 and a real plus %2b, since mail programs do not turn a plus in a
    // mailto link back into a space.
    EXPECT_EQ(InquiryMail::MyEscapeURL("Lost 5+ gems"), "Lost%205%2b%20gems");
    // Left bare, the ampersand would end the subject parameter and cut the title short.
    EXPECT_EQ(InquiryMail::MyEscapeURL("a&b=c"), "a%26b%3dc");
}

TEST(InquiryMailTest, TheTimeZoneCountsWholeHours) {
    // The minutes are dropped, so 5 h 30 min gives 5.
    EXPECT_EQ(InquiryMail::TimeZoneText(TimeSpan(0, 5, 30, 0)), "UTC(5)");
    EXPECT_EQ(InquiryMail::TimeZoneText(TimeSpan(0, -3, 0, 0)), "UTC(-3)");
    EXPECT_EQ(InquiryMail::TimeZoneText(TimeSpan()), "UTC(0)");
}

class UIInquiryPanelTest : public UITest {
protected:
    UIInquiryPanelTest() {
        UseShippedTables();
        device = &Device::Install<VirtualDevice>();
    }

    static TextInput& Field(std::string_view name) { return *Shown(name).GetComponent<TextInput>(); }

    Ref<UIInquiryPanel> Open(int category) {
        Ref<UIInquiryPanel> panel = UIManagedPanel::Get<UIInquiryPanel>();
        panel->Open(category);
        Step();
        return panel;
    }

    VirtualDevice* device = nullptr;
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIInquiryPanelTest, ABlankTitleIsRefusedAndNothingIsSent) {
    Ref<UIInquiryPanel> panel = Open(1);
    Field("_inputFieldTitle").SetText("   ");
    panel->SendInquiryMessage();
    EXPECT_TRUE(device->openedUrls.empty());

    // The same panel is used again, so a refusal must leave it able to send; the count of one also
    // proves the blank try added no URL.
    Field("_inputFieldTitle").SetText("Lost gems");
    panel->SendInquiryMessage();
    ASSERT_EQ(device->openedUrls.size(), 1);
    const std::string& url = device->openedUrls[0];
    EXPECT_TRUE(url.starts_with("mailto:")) << url;
    // Decoded, the subject reads "[Emberhorn] [Purchases] Lost gems", the second bracket coming
    // from category 1.
    EXPECT_NE(url.find("?subject=%5bEmberhorn%5d%20%5bPurchases%5d%20Lost%20gems&body="), std::string::npos)
        << url;
    EXPECT_EQ(url.find('+'), std::string::npos) << url;
}

// The full-width space of the Chinese and Japanese keyboards is white space too.
TEST_F(UIInquiryPanelTest, ATitleOfFullWidthSpacesOnlyIsRefusedAsBlank) {
    Ref<UIInquiryPanel> panel = Open(1);
    Field("_inputFieldTitle").SetText("\u3000\u3000");
    panel->SendInquiryMessage();
    EXPECT_TRUE(device->openedUrls.empty());
    EXPECT_EQ(LastNotice(), Localization::Dev(TextId{10705}));
}

TEST_F(UIInquiryPanelTest, AnotherCategoryStartsAfreshAndAChangedTextAsksBeforeClosing) {
    Ref<UIInquiryPanel> panel = Open(0);
    Field("_inputFieldTitle").SetText("Hello");
    const std::string firstTemplate = Field("_inputFieldDetail").GetText();

    // The value is set on the dropdown, not on the panel, so this also covers the path from the
    // widget to CurIndex.
    Shown("_dropdownCategory").GetComponent<Dropdown>()->SetValue(2);
    EXPECT_EQ(panel->CurIndex(), 2);
    EXPECT_EQ(Field("_inputFieldTitle").GetText(), "");
    EXPECT_NE(Field("_inputFieldDetail").GetText(), firstTemplate);

    // The untouched template closes at once.
    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());

    Open(2);
    Field("_inputFieldDetail").SetText("Something broke.");
    PressBack();
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());
}

// The plain inquiry sends nothing while a field is blank or still its template, and says which field waits.
TEST_F(UIInquiryPanelTest, ThePlainInquirySaysWhatItWaitsForAndSendsOnceBothAreWritten) {
    Make<QXVantelManager>();
    PushPanel<UIInquiryPopup>();
    Step();
    // Both fields are still unwritten here; the title is checked first, so its notice comes before
    // the one for the detail.
    Tap("sendBtn");
    EXPECT_EQ(LastNotice(), Localization::Dev(TextId{10705}));

    Field("iquiryTitle").SetText("Lost 5+ gems");
    Tap("sendBtn");
    EXPECT_EQ(LastNotice(), Localization::Dev(TextId{9455}));
    EXPECT_TRUE(device->openedUrls.empty());

    Field("iquiryDetail").SetText("They were gone after the fight.");
    Tap("sendBtn");
    ASSERT_EQ(device->openedUrls.size(), 1);
    EXPECT_NE(device->openedUrls[0].find("?subject=%5bEmberhorn%5d%20%28Lost%205%2b%20gems%29&body="),
              std::string::npos)
        << device->openedUrls[0];
}

}  // namespace
}  // namespace ember
