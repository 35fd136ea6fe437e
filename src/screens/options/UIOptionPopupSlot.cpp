/*
 * Draws one row of the options popup and carries out what the player does on it. SetUI gives the
 * slot its row type, and RefreshUI shows one layout for it, filled from OptionRows and the saved
 * option. The selector buttons go through Select, which stores the value, redraws the row and then
 * tells the rest of the game, while the slider only stores. A single button acts here for the
 * terms, the inquiry and the save, and hands other types to the callback from the popup. The
 * handlers work on the current type, so it has to match the row on show.
 */
#include "screens/options/UIOptionPopupSlot.h"

#include <cmath>

#include "core/input/InputManager.h"
#include "core/options/OptionManager.h"
#include "core/texts/Localization.h"
#include "core/texts/NumberTexts.h"
#include "core/web/WebPages.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "screens/inquiry/InquiryMail.h"
#include "screens/inquiry/UISelectInquiryPopup.h"
#include "screens/options/OptionRows.h"
#include "services/notifications/LocalPushManager.h"
#include "session/ClientVersion.h"
#include "session/QXVantelManager.h"
#include "tables/GameVariables.h"
#include "ui/controls/UIButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId SAVED_TEXT{10442};
constexpr TextId SAVE_FAILED_TEXT{10200};
constexpr TextId BLANK_TITLE_TEXT{10705};
constexpr TextId BLANK_DETAIL_TEXT{9455};
constexpr TextId NO_CATEGORY_TEXT{9942};
constexpr TextId GAME_NAME_TEXT{11770};
// These follow the placeholder in inquiryOption, so a category is one more than its index here:
// category 1 is the first text and category 6 the last.
constexpr TextId INQUIRY_CATEGORY_TEXTS[] = {TextId{10182}, TextId{10661}, TextId{9866},
                                             TextId{9892},  TextId{9821},  TextId{10204}};
constexpr const char* NO_CATEGORY = "-";
// Filled with the client version, the device language, the server and the sign-in provider, in
// that order.
constexpr const char* FACTS_FORMAT = "\n[{0}/{1}/{2}/{3}]";

/// The event that a selector row raises after it has stored its value, if any.
std::optional<UIEventType> EventOf(OptionPopupMenuType type) {
    switch (type) {
        case OptionPopupMenuType::SHOW_RANKING:
            return UIEventType::UPDATE_USER_RANKING;
        case OptionPopupMenuType::TURN_ON_QUEST_INFO:
            return UIEventType::UPDATE_QUEST_INFO_VIEW;
        case OptionPopupMenuType::TURN_ON_AUTO_SLEEP:
            return UIEventType::UPDATE_AUTO_SLEEP_MODE;
        case OptionPopupMenuType::TURN_ON_LOBBY_ARTICLE:
            return UIEventType::UPDATE_LOBBY_ARTICLE;
        case OptionPopupMenuType::TURN_ON_LOBBY_MAIL:
            return UIEventType::UPDATE_LOBBY_MAIL;
        // Other rows raise no event; Select has still stored their value.
        default:
            return std::nullopt;
    }
}

}  // namespace

REGISTER_COMPONENT(UIOptionPopupSlot);

void UIOptionPopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("TitleText", TitleText);
    b("SingleBtnObj", SingleBtnObj);
    b("SingleBtn", SingleBtn);
    b("SelectObj", SelectObj);
    b("SelectLeftBtn", SelectLeftBtn);
    b("SelectRightBtn", SelectRightBtn);
    b("SlotSlider", SlotSlider);
    b("ToggleObj", ToggleObj);
    b("ToggleOn", ToggleOn);
    b("ToggleOff", ToggleOff);
    b.Handler("OnSingleBtnClick", &UIOptionPopupSlot::OnSingleBtnClick);
    b.Handler("OnSelectLeftBtnClick", &UIOptionPopupSlot::OnSelectLeftBtnClick);
    b.Handler("OnSelectRightBtnClick", &UIOptionPopupSlot::OnSelectRightBtnClick);
    b.Handler("OnSliderValueChanged", &UIOptionPopupSlot::OnSliderValueChanged);
}

void UIOptionPopupSlot::OnCreate() {
    Component::OnCreate();
    // The placeholder takes index 0, so a picker that starts at 0 has no category chosen. The
    // texts are looked up once, at creation.
    inquiryOption = {NO_CATEGORY};
    for (const TextId category : INQUIRY_CATEGORY_TEXTS) {
        inquiryOption.push_back(Localization::Dev(category));
    }
}

// The checks run in order and stop at the first that fails, so the player sees one notice at a
// time and nothing is sent. The title comes first, then the detail, then the category.
void UIOptionPopupSlot::SendInquiryMessage(const std::string& title, const std::string& detail,
                                           int category) {
    if (IsBlank(title)) {
        UINoticeManager::ShowDefaultNotice(BLANK_TITLE_TEXT);
        return;
    }
    if (IsBlank(detail)) {
        UINoticeManager::ShowDefaultNotice(BLANK_DETAIL_TEXT);
        return;
    }
    // With the placeholder and six categories the size is 7, so 1 to 6 pass, and 0, negative
    // numbers and 7 do not. The check must come before the category is used as an index below.
    if (category <= 0 || category >= std::ssize(inquiryOption)) {
        UINoticeManager::ShowDefaultNotice(NO_CATEGORY_TEXT);
        return;
    }
    // This may be null, in which case the mail gives server 0 and an undefined provider.
    const QXVantelManager* session = QXVantelManager::Find();
    const std::string subject =
        "[" + Localization::Dev(GAME_NAME_TEXT) + "] [" + inquiryOption[category] + "] " + title;
    const std::string name = UserInfoManager::Instance().Account().GetUserName();
    const std::string body =
        detail + "\n\n=========================\n Nickname : " + name +
        "\t UUID : " + QXVantelManager::MakedUUID() +
        Format(FACTS_FORMAT, ClientVersion::Current().ToString(), EnumName(Device::Current().Language()),
               GameExtensions::ToServerFormString(session ? session->CharacterServer() : 0),
               EnumName(session ? session->LoginProviderKey() : vantel::LoginProviderKey::Undefined));
    InquiryMail::SendEmail(subject, body);
}

// The list gives the same slot different rows as it scrolls, so type and callback are both
// replaced. They must be set before the redraw, which reads the type.
void UIOptionPopupSlot::SetUI(OptionPopupMenuType type, SingleBtnClick onClick) {
    curType = type;
    onSingleBtnClick = std::move(onClick);
    RefreshUI();
}

// Activates the given layout and hides the other three, so nothing is left over from the row that
// the slot showed before. The slider is held as a widget, so its node is wrapped in a Ref to be
// compared with the rest.
void UIOptionPopupSlot::ShowLayout(const Ref<Node>& shown) {
    for (const Ref<Node>& layout : {SingleBtnObj, SelectObj, Ref<Node>(&SlotSlider->GetNode()), ToggleObj}) {
        layout->SetActive(layout == shown);
    }
}

void UIOptionPopupSlot::RefreshUI() {
    // Of returns by value; the const reference keeps that row alive until the end of the method.
    const OptionRow& row = OptionRows::Of(curType);
    TitleText->SetText(Localization::Dev(row.title));
    if (row.kind == OptionRowKind::BUTTON) {
        ShowLayout(SingleBtnObj);
        SingleBtn->SetBtnText(row.labels[0]);
        return;
    }
    if (row.kind == OptionRowKind::SLIDER) {
        ShowLayout(Ref<Node>(&SlotSlider->GetNode()));
        // Setting the value without notifying keeps a mere redraw from coming back through
        // OnSliderValueChanged and storing the option again.
        SlotSlider->SetValueWithoutNotify(OptionManager::GetSavedOption(row.option));
        return;
    }
    ShowLayout(SelectObj);
    SelectLeftBtn->SetBtnText(row.labels[0]);
    SelectRightBtn->SetBtnText(row.labels[1]);
    // Rounding lets the value be compared exactly: 0.2 counts as 0 and 0.9 as 1. A value that
    // rounds to something else, such as 2, matches neither button.
    const float value = std::nearbyint(OptionManager::GetSavedOption(row.option));
    SelectLeftBtn->DoClick(value == 0);
    SelectRightBtn->DoClick(value == 1);
}

void UIOptionPopupSlot::OnSingleBtnClick() {
    switch (curType) {
        case OptionPopupMenuType::TERMS_OF_USE_1:
            Common::ShowWebView(GameVariables::TermsOfUseUrl1());
            break;
        case OptionPopupMenuType::TERMS_OF_USE_2:
            Common::ShowWebView(GameVariables::TermsOfUseUrl2());
            break;
        case OptionPopupMenuType::SEND_INQUIRY:
            if (Ref<UISelectInquiryPopup> popup = UIManagedPanel::Get<UISelectInquiryPopup>()) {
                popup->Open();
            }
            break;
        case OptionPopupMenuType::SAVE:
            AsyncSave();
            break;
        // Types not handled above, such as the nickname, language and account rows, open panels
        // from the popup. The callback is tested first because calling an empty std::function
        // throws.
        default:
            if (onSingleBtnClick) {
                onSingleBtnClick(curType);
            }
            break;
    }
}

Task<> UIOptionPopupSlot::AsyncSave() {
    // The lock lives in the coroutine, so it is held across the wait for the server and released
    // when the coroutine ends, after the notice.
    const InputLock lock(true);
    const bool isSaved = co_await UserInfoManager::Instance().CloudSave().SaveDataAllToServer();
    UINoticeManager::ShowDefaultNotice(isSaved ? SAVED_TEXT : SAVE_FAILED_TEXT);
}

void UIOptionPopupSlot::OnSelectLeftBtnClick() {
    Select(0);
}

void UIOptionPopupSlot::OnSelectRightBtnClick() {
    Select(1);
    // Only turning notifications on asks for the permission, and by then Select has stored the
    // value and redrawn the row.
    if (curType == OptionPopupMenuType::NOTIFICATION) {
        if (LocalPushManager* push = LocalPushManager::Find()) {
            push->NotificationPermission();
        }
    }
}

void UIOptionPopupSlot::Select(float value) {
    // The value must be stored first: RefreshUI reads it back to mark the chosen button, and the
    // event and the phantom update below come after the change.
    OptionManager::SetOption(OptionRows::Of(curType).option, value);
    RefreshUI();
    if (const std::optional<UIEventType> event = EventOf(curType)) {
        UIEventManager::Call(*event);
    }
    if (curType == OptionPopupMenuType::TURN_ON_PHANTOM_SKILL) {
        UserInfoManager::Instance().Phantoms().UpdatePhantomStat();
    }
}

// Stores each value as it arrives and does not redraw, since the slider already stands where the
// player moved it.
void UIOptionPopupSlot::OnSliderValueChanged(float value) {
    OptionManager::SetOption(OptionRows::Of(curType).option, value);
}

}  // namespace ember
