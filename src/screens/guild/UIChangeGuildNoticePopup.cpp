#include "screens/guild/UIChangeGuildNoticePopup.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "screens/guild/UIGuildPanel.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId BANNED_WORD_TEXT{12147};
constexpr TextId REFUSED_TEXT{11375};
constexpr int BANNED_WORD_CODE = 5;

}  // namespace

REGISTER_COMPONENT(UIChangeGuildNoticePopup);

void UIChangeGuildNoticePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_inputField", _inputField);
    b("_buttonModify", _buttonModify);
    b("_buttonClose", _buttonClose);
}

void UIChangeGuildNoticePopup::OnOpen() {
    Init();
}

void UIChangeGuildNoticePopup::Init() {
    const auto& guild = QXVantelManager::Instance().Of<GuildCalls>().MyGuildDto();
    _inputField->SetTextWithoutNotify(guild ? guild->notice : std::string{});
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, &UIChangeGuildNoticePopup::OnClickClose);
    _buttonModify->SetOnClick(this, &UIChangeGuildNoticePopup::OnClickModify);
}

void UIChangeGuildNoticePopup::OnClickModify() {
    (void)AsyncModifyInfoGuild(_inputField->GetText());
}

void UIChangeGuildNoticePopup::OnClickClose() {
    PopPanel();
}

Task<> UIChangeGuildNoticePopup::AsyncModifyInfoGuild(std::string notice) {
    GuildCalls& guild = QXVantelManager::Instance().Of<GuildCalls>();
    const int joinType = guild.MyGuildDto() ? guild.MyGuildDto()->joinType : 0;
    const vantel::ResponseBase answer =
        co_await guild.AsyncModifyInfoGuild(guild.GuildId(), joinType, notice);
    // A refused notice keeps the popup open with the typed text, to be mended and sent again.
    if (answer.successCode == BANNED_WORD_CODE) {
        UINoticeManager::ShowDefaultNotice(BANNED_WORD_TEXT);
        co_return;
    }
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    PopPanel();
    if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
        panel->InitNoticeTranslate();
        panel->SetUI(GuildTabType::INFO);
    }
}

}  // namespace ember
