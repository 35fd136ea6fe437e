#include <optional>
#include <string>

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/account/AccountRules.h"
#include "screens/title/UIAuthKeyLoginPopUp.h"
#include "sdk/auth/AuthRecords.h"
#include "session/QXVantelManager.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::LoginProviderKey;

class UIAuthKeyLoginPopUpTest : public UITest {
protected:
    UIAuthKeyLoginPopUpTest() { popup = PushPanel<UIAuthKeyLoginPopUp>(); }

    static Dropdown& Providers() { return *Shown("dropDownProvider").GetComponent<Dropdown>(); }
    static TextInput& Field() { return *Shown("AuthKeyField").GetComponent<TextInput>(); }

    int LinkedMask() const { return user.DatabaseTool_GetUserData().userSubDataInfo.LinkedPlatform; }

    bool IsOpen() const { return UIPanelStackManager::Instance().Contains(*popup); }

    UserInfoManager& user = *Make<UserInfoManager>();
    QXVantelManager& session = *Make<QXVantelManager>();
    Ref<UIAuthKeyLoginPopUp> popup;
};

TEST_F(UIAuthKeyLoginPopUpTest, AChosenProviderIsTakenForTheSessionAndLinkedOnce) {
    Providers().SetValue(1);
    EXPECT_EQ(popup->ProviderKey(), LoginProviderKey::Google);
    EXPECT_EQ(session.LoginProviderKey(), LoginProviderKey::Google);
    EXPECT_EQ(LinkedMask(), static_cast<int>(LoginProviderKey::Google));

    Providers().SetValue(2);
    Providers().SetValue(1);
    EXPECT_EQ(session.LoginProviderKey(), LoginProviderKey::Google);
    EXPECT_EQ(LinkedMask(),
              static_cast<int>(LoginProviderKey::Google) | static_cast<int>(LoginProviderKey::Apple));
    EXPECT_EQ(WordsOf("dropdownCaption"), "Google");

    Providers().SetValue(0);
    EXPECT_EQ(session.LoginProviderKey(), LoginProviderKey::Guest);
}

TEST_F(UIAuthKeyLoginPopUpTest, AnOptionThatNamesNoProviderChangesNothing) {
    session.SetLoginProviderKey(LoginProviderKey::Apple);
    Providers().SetOptions({{"Guest"}, {"Nobody"}});
    Providers().SetValue(1);

    EXPECT_EQ(popup->ProviderKey(), std::nullopt);
    EXPECT_EQ(session.LoginProviderKey(), LoginProviderKey::Apple);
    EXPECT_EQ(LinkedMask(), 0);

    Providers().ClearOptions();
    EXPECT_EQ(popup->ProviderKey(), std::nullopt);
}

TEST_F(UIAuthKeyLoginPopUpTest, StartHandsOverTheTypedKeyAndCloses) {
    std::optional<std::string> started;
    popup->SetUI([&](const std::string& key) { started = key; });
    Field().SetText("abc-123");

    Tap("StartBtn");
    EXPECT_EQ(started, "abc-123");
    EXPECT_FALSE(IsOpen());
}

TEST_F(UIAuthKeyLoginPopUpTest, StartWithoutACallbackOnlyCloses) {
    session.SetLoginProviderKey(LoginProviderKey::Apple);
    Field().SetText("abc-123");
    Tap("StartBtn");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(session.LoginProviderKey(), LoginProviderKey::Apple);
    EXPECT_EQ(LinkedMask(), 0);
}

TEST_F(UIAuthKeyLoginPopUpTest, SettingUpAgainEmptiesTheFieldAndTheKey) {
    Field().SetText("old");
    std::optional<std::string> started;
    popup->SetUI([&](const std::string& key) { started = key; });
    EXPECT_EQ(Field().GetText(), "");

    Tap("StartBtn");
    EXPECT_EQ(started, "");
}

}  // namespace
}  // namespace ember
