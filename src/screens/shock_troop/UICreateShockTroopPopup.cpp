#include "screens/shock_troop/UICreateShockTroopPopup.h"

#include "core/names/BannedWordManager.h"
#include "core/names/TextFilter.h"
#include "core/texts/Localization.h"
#include "engine/base/Random.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId CREATE_TITLE_TEXT{13312};
constexpr TextId RENAME_TITLE_TEXT{11988};
constexpr TextId UNUSABLE_NAME_TEXT{10098};
constexpr TextId ALREADY_IN_A_TROOP_TEXT{13332};
constexpr TextId NAME_TAKEN_TEXT{20997};
constexpr TextId BANNED_WORD_TEXT{12147};

constexpr int MIN_NAME_LENGTH = 2;
constexpr int ALREADY_IN_A_TROOP_CODE = 2;
constexpr int NAME_TAKEN_CODE = 4;
constexpr int BANNED_WORD_CODE = 5;
constexpr int LAYER_COUNT = 3;

/// A random place in one layer's list of the panel's mark table.
int RandomIndexOf(vantel::GuildMarkType type) {
    const Ref<UIShockTroopPanel> panel = UIManagedPanel::Get<UIShockTroopPanel>();
    const Player::ShockTroop::MarkMap map = panel ? panel->Marks() : Player::ShockTroop::BuildMarkMap();
    const auto parts = map.find(type);
    return Random::Range(0, parts == map.end() ? 0 : static_cast<int>(parts->second.size()));
}

/// Shows the notice of a refusal the server explains; true when the answer was one.
bool IsRefusal(int successCode, bool isCreation) {
    if (isCreation && successCode == ALREADY_IN_A_TROOP_CODE) {
        UINoticeManager::ShowDefaultNotice(ALREADY_IN_A_TROOP_TEXT);
        return true;
    }
    if (successCode == NAME_TAKEN_CODE) {
        UINoticeManager::ShowDefaultNotice(NAME_TAKEN_TEXT);
        return true;
    }
    if (successCode == BANNED_WORD_CODE) {
        UINoticeManager::ShowDefaultNotice(BANNED_WORD_TEXT);
        return true;
    }
    return false;
}

}  // namespace

REGISTER_COMPONENT(UICreateShockTroopPopup);

void UICreateShockTroopPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_inputField", _inputField);
    b("_createButton", _createButton);
    b("_closeButton", _closeButton);
    b("_textTitle", _textTitle);
}

void UICreateShockTroopPopup::OnOpen(int attachment) {
    _type = attachment;
    Init();
}

void UICreateShockTroopPopup::Init() {
    _inputField->SetTextWithoutNotify("");
    _textTitle->SetText(Localization::Dev(_type == CREATE ? CREATE_TITLE_TEXT : RENAME_TITLE_TEXT));
    if (_init) {
        return;
    }
    _init = true;
    _uIShockTroopPanel = UIManagedPanel::Get<UIShockTroopPanel>();
    _closeButton->SetOnClick(this, &UICreateShockTroopPopup::OnClickClose);
    _createButton->SetOnClick(this, &UICreateShockTroopPopup::OnClickCreate);
}

void UICreateShockTroopPopup::OnClickClose() {
    PopPanel();
}

void UICreateShockTroopPopup::OnClickCreate() {
    // The length is of the text as typed, before the filter drops anything.
    const std::string typed = _inputField->GetText();
    if (Utf16Length(typed) < MIN_NAME_LENGTH) {
        UINoticeManager::ShowDefaultNotice(UNUSABLE_NAME_TEXT);
        return;
    }
    const std::string name = GameExtensions::ToFilteredString(typed);
    if (!CanUseName(name)) {
        UINoticeManager::ShowDefaultNotice(UNUSABLE_NAME_TEXT);
        return;
    }
    if (_type == RENAME) {
        (void)AsyncChangeShockTroopName(name);
    } else {
        (void)AsyncCreateShockTroop(name);
    }
}

bool UICreateShockTroopPopup::CanUseName(std::string_view text) {
    return BannedWordManager::Instance().IsUsableName(text);
}

std::vector<int> UICreateShockTroopPopup::RandomGuildMark() {
    return {RandomIndexOf(vantel::GuildMarkType::Background), RandomIndexOf(vantel::GuildMarkType::Deco),
            RandomIndexOf(vantel::GuildMarkType::Mark)};
}

std::vector<int> UICreateShockTroopPopup::RandomGuildMarkColor() {
    std::vector<int> colors;
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        colors.push_back(RandomIndexOf(vantel::GuildMarkType::Color));
    }
    return colors;
}

Task<> UICreateShockTroopPopup::AsyncCreateShockTroop(std::string shockTroopName) {
    const vantel::ResponseBase answer =
        co_await QXVantelManager::Instance().Of<ShockTroopCalls>().AsyncCreateShockTroop(
            shockTroopName, RandomGuildMark(), RandomGuildMarkColor());
    if (!IsRefusal(answer.successCode, true)) {
        AfterAccepted();
    }
}

Task<> UICreateShockTroopPopup::AsyncChangeShockTroopName(std::string shockTroopName) {
    ShockTroopCalls& troops = QXVantelManager::Instance().Of<ShockTroopCalls>();
    const int shockTroopId = troops.MyShockTroopDto() ? troops.MyShockTroopDto()->id : troops.ShockTroopId();
    const vantel::ResponseBase answer =
        co_await troops.AsyncChangeShockTroopName(shockTroopId, shockTroopName);
    if (!IsRefusal(answer.successCode, false)) {
        AfterAccepted();
    }
}

// Any other answer closes too: the panel then shows what the server holds.
void UICreateShockTroopPopup::AfterAccepted() {
    PopPanel();
    if (_uIShockTroopPanel) {
        _uIShockTroopPanel->SetUI(static_cast<int>(ShockTroopTabType::INFO));
    }
}

}  // namespace ember
