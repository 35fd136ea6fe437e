#include "screens/options/UIOptionPopupSlot.h"

#include <cmath>

#include "core/input/InputManager.h"
#include "core/options/OptionManager.h"
#include "core/texts/Localization.h"
#include "core/web/WebPages.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "screens/options/OptionRows.h"
#include "services/notifications/LocalPushManager.h"
#include "ui/controls/UIButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId SAVED_TEXT{10442};
constexpr TextId SAVE_FAILED_TEXT{10200};
constexpr std::string_view TERMS_PAGE = "/terms";
constexpr std::string_view PRIVACY_PAGE = "/privacy";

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

void UIOptionPopupSlot::SetUI(OptionPopupMenuType type, SingleBtnClick onClick) {
    curType = type;
    onSingleBtnClick = std::move(onClick);
    RefreshUI();
}

void UIOptionPopupSlot::ShowLayout(const Ref<Node>& shown) {
    for (const Ref<Node>& layout : {SingleBtnObj, SelectObj, Ref<Node>(&SlotSlider->GetNode()), ToggleObj}) {
        layout->SetActive(layout == shown);
    }
}

void UIOptionPopupSlot::RefreshUI() {
    const OptionRow& row = OptionRows::Of(curType);
    TitleText->SetText(Localization::Dev(row.title));
    if (row.kind == OptionRowKind::BUTTON) {
        ShowLayout(SingleBtnObj);
        SingleBtn->SetBtnText(row.labels[0]);
        return;
    }
    if (row.kind == OptionRowKind::SLIDER) {
        ShowLayout(Ref<Node>(&SlotSlider->GetNode()));
        SlotSlider->SetValueWithoutNotify(OptionManager::GetSavedOption(row.option));
        return;
    }
    ShowLayout(SelectObj);
    SelectLeftBtn->SetBtnText(row.labels[0]);
    SelectRightBtn->SetBtnText(row.labels[1]);
    const float value = std::nearbyint(OptionManager::GetSavedOption(row.option));
    SelectLeftBtn->DoClick(value == 0);
    SelectRightBtn->DoClick(value == 1);
}

void UIOptionPopupSlot::OnSingleBtnClick() {
    switch (curType) {
        case OptionPopupMenuType::TERMS_OF_USE_1:
            Common::ShowWebView(Settings::Current().webSiteUrl + std::string(TERMS_PAGE));
            break;
        case OptionPopupMenuType::TERMS_OF_USE_2:
            Common::ShowWebView(Settings::Current().webSiteUrl + std::string(PRIVACY_PAGE));
            break;
        case OptionPopupMenuType::SAVE:
            AsyncSave();
            break;
        default:
            if (onSingleBtnClick) {
                onSingleBtnClick(curType);
            }
            break;
    }
}

Task<> UIOptionPopupSlot::AsyncSave() {
    const InputLock lock(true);
    const bool isSaved = co_await UserInfoManager::Instance().CloudSave().SaveDataAllToServer();
    UINoticeManager::ShowDefaultNotice(isSaved ? SAVED_TEXT : SAVE_FAILED_TEXT);
}

void UIOptionPopupSlot::OnSelectLeftBtnClick() {
    Select(0);
}

void UIOptionPopupSlot::OnSelectRightBtnClick() {
    Select(1);
    if (curType == OptionPopupMenuType::NOTIFICATION) {
        if (LocalPushManager* push = LocalPushManager::Find()) {
            push->NotificationPermission();
        }
    }
}

void UIOptionPopupSlot::Select(float value) {
    OptionManager::SetOption(OptionRows::Of(curType).option, value);
    RefreshUI();
    if (const std::optional<UIEventType> event = EventOf(curType)) {
        UIEventManager::Call(*event);
    }
    if (curType == OptionPopupMenuType::TURN_ON_PHANTOM_SKILL) {
        UserInfoManager::Instance().Phantoms().UpdatePhantomStat();
    }
}

void UIOptionPopupSlot::OnSliderValueChanged(float value) {
    OptionManager::SetOption(OptionRows::Of(curType).option, value);
}

}  // namespace ember
