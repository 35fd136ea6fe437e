#include "screens/options/UIOptionPopup.h"

#include <optional>

#include "core/texts/Localization.h"
#include "core/texts/LocalizationReader.h"
#include "core/texts/NumberTexts.h"
#include "core/web/WebPages.h"
#include "engine/base/Enum.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "screens/account/UIAccountSettingPopup.h"
#include "screens/language/UISelectLanguagePopup.h"
#include "screens/nickname/UIChangeNicknamePopup.h"
#include "screens/options/UIOptionPopupSlot.h"
#include "screens/red_dot_options/UIReddotOptionPopup.h"
#include "sdk/auth/AuthRecords.h"
#include "session/ClientVersion.h"
#include "session/QXVantelManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// The account, the version, the sign-in provider and the store: the line that support asks for. A store that
// the game cannot name is left out, rather than ending the line in a dash after a dash.
constexpr TextId USER_INFO_TEXT{908622};
constexpr TextId USER_INFO_WITHOUT_STORE_TEXT{908681};
constexpr const char* APPLE_STORE = "AppStore";

// What the line shows for a part that is not known yet, as before the sign-in.
constexpr const char* NONE = "-";

/// The character and its server, once the sign-in has given them.
std::string AccountOf(const QXVantelManager* session) {
    if (!session || session->CharacterId() == 0) {
        return NONE;
    }
    const int server = session->CharacterServer();
    const std::string id = QXVantelManager::MakedUUIDbyOption();
    return server < 0 ? id : id + " (" + GameExtensions::ToServerFormString(server) + ")";
}

/// Before the sign-in the provider is none, which has no name to show.
std::string ProviderName(vantel::LoginProviderKey provider) {
    return IsDefined(provider) && provider != vantel::LoginProviderKey::Undefined ? EnumName(provider) : NONE;
}

/// The number format is a choice for Korean alone.
bool IsRowShown(OptionPopupMenuType type) {
    return type != OptionPopupMenuType::SELECT_NUMBER_FORMAT ||
           LocalizationReader::GetLanguage() == LocalizationLanguage::Korean;
}

}  // namespace

REGISTER_COMPONENT(UIOptionPopup);

void UIOptionPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
    b("userInfoText", userInfoText);
    b.Handler("OnReddotOptionBtnClick", &UIOptionPopup::OnReddotOptionBtnClick);
}

void UIOptionPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    SlotListView->Init<UIOptionPopupSlot>(this, &UIOptionPopup::OnUpdateItem, &UIOptionPopup::sortedTypeList);
    for (const OptionPopupMenuType type : EnumValues<OptionPopupMenuType>()) {
        if (IsRowShown(type)) {
            sortedTypeList.push_back(type);
        }
    }
    userInfoText->SetText(UserInfoText());
}

void UIOptionPopup::OnOpen() {
    SlotListView->Refresh(true);
    userInfoText->SetText(UserInfoText());
}

void UIOptionPopup::OnMaximize() {
    userInfoText->SetText(UserInfoText());
}

void UIOptionPopup::Redraw() {
    SlotListView->Refresh(false);
    userInfoText->SetText(UserInfoText());
}

std::string UIOptionPopup::UserInfoText() {
    const QXVantelManager* session = QXVantelManager::Find();
    const vantel::LoginProviderKey provider =
        session ? session->LoginProviderKey() : vantel::LoginProviderKey::Undefined;
    std::optional<std::string> market = Common::GetFromInstalledMarket();
    if (!market && provider == vantel::LoginProviderKey::Apple) {
        market = APPLE_STORE;
    }
    const std::string account = AccountOf(session);
    const std::string version = ClientVersion::Current().ToString();
    return market ? Localization::Dev(USER_INFO_TEXT, account, version, ProviderName(provider), *market)
                  : Localization::Dev(USER_INFO_WITHOUT_STORE_TEXT, account, version, ProviderName(provider));
}

void UIOptionPopup::OnUpdateItem(int index, UIOptionPopupSlot& slot) {
    slot.SetUI(sortedTypeList[index], Callback(this, &UIOptionPopup::OnSingleBtnClick));
}

void UIOptionPopup::OnSingleBtnClick(OptionPopupMenuType type) {
    if (type == OptionPopupMenuType::CHANGE_NICKNAME) {
        PushPanel<UIChangeNicknamePopup>();
    } else if (type == OptionPopupMenuType::SELECT_LANGUAGE) {
        PushPanel<UISelectLanguagePopup>();
    } else if (type == OptionPopupMenuType::ACCOUNT_SETTING) {
        if (Ref<UIAccountSettingPopup> popup = PushPanel<UIAccountSettingPopup>()) {
            popup->SetAccountBtnsState(true);
        }
    }
}

}  // namespace ember

namespace ember {

void UIOptionPopup::OnReddotOptionBtnClick() {
    PushPanel<UIReddotOptionPopup>();
}

}  // namespace ember
