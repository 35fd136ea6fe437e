#include "screens/shock_troop/UIChangeShockTroopNoticePopup.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId BANNED_WORD_TEXT{12147};
constexpr int BANNED_WORD_CODE = 5;

}  // namespace

REGISTER_COMPONENT(UIChangeShockTroopNoticePopup);

void UIChangeShockTroopNoticePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_inputField", _inputField);
    b("_buttonModify", _buttonModify);
    b("_buttonClose", _buttonClose);
}

void UIChangeShockTroopNoticePopup::OnOpen() {
    Init();
}

void UIChangeShockTroopNoticePopup::Init() {
    const auto& troop = QXVantelManager::Instance().Of<ShockTroopCalls>().MyShockTroopDto();
    _inputField->SetTextWithoutNotify(troop ? troop->notice : std::string{});
    if (_init) {
        return;
    }
    _init = true;
    _uIShockTroopPanel = UIManagedPanel::Get<UIShockTroopPanel>();
    _buttonClose->SetOnClick(this, &UIChangeShockTroopNoticePopup::OnClickClose);
    _buttonModify->SetOnClick(this, &UIChangeShockTroopNoticePopup::OnClickModify);
}

void UIChangeShockTroopNoticePopup::OnClickModify() {
    (void)AsyncModifyInfoShockTroop(_inputField->GetText());
}

void UIChangeShockTroopNoticePopup::OnClickClose() {
    PopPanel();
}

Task<> UIChangeShockTroopNoticePopup::AsyncModifyInfoShockTroop(std::string notice) {
    ShockTroopCalls& troops = QXVantelManager::Instance().Of<ShockTroopCalls>();
    const vantel::ShockTroopUnitDto troop = troops.MyShockTroopDto().value_or(vantel::ShockTroopUnitDto{});
    const vantel::ResponseBase answer =
        co_await troops.AsyncModifyInfoShockTroop(troop.id, troop.joinType, notice);
    if (answer.successCode == BANNED_WORD_CODE) {
        UINoticeManager::ShowDefaultNotice(BANNED_WORD_TEXT);
        co_return;
    }
    PopPanel();
    if (_uIShockTroopPanel) {
        _uIShockTroopPanel->InitNoticeTranslate();
        _uIShockTroopPanel->SetUI(static_cast<int>(ShockTroopTabType::INFO));
    }
}

}  // namespace ember
