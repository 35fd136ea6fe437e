#include "screens/results/UIBulkAccessoryLimitBreakResultPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/RuneRecords.h"
#include "player/rules/runes/RuneInheritanceRules.h"
#include "player/rules/runes/RuneRules.h"
#include "screens/runes/UIRuneSlot.h"
#include "tables/GameVariables.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {
namespace {

constexpr TextId SUCCESS_TITLE_TEXT{32197};
constexpr TextId FAIL_TITLE_TEXT{32198};
constexpr TextId BREAK_LEVEL_TEXT{32199};
constexpr TextId SUCCESS_TEXT{32200};
constexpr TextId FAIL_TEXT{32201};
constexpr const char* ARROW = "▶";
constexpr const char* GAP = "      ";

}  // namespace

REGISTER_COMPONENT(UIBulkAccessoryLimitBreakResultPopup);

void UIBulkAccessoryLimitBreakResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_textDesc", _textDesc);
    b("_textChangeLevel", _textChangeLevel);
    b("_runeSlot", _runeSlot);
    b("_goSuccessBack", _goSuccessBack);
    b("_goFailBack", _goFailBack);
    b.Handler("OnCloseBtnClick", &UIBulkAccessoryLimitBreakResultPopup::OnCloseBtnClick);
}

void UIBulkAccessoryLimitBreakResultPopup::OnCloseBtnClick() {
    OnBackBtnClick();
}

void UIBulkAccessoryLimitBreakResultPopup::LimitBreakAccessoryUI(int64_t dbKey, bool isSuccess) {
    UserInfoManager& player = UserInfoManager::Instance();
    const UserRuneInfo* rune = player.Runes().GetUserRuneInfo(dbKey);
    _goSuccessBack->SetActive(isSuccess);
    _goFailBack->SetActive(!isSuccess);
    _textTitle->SetText(Localization::Dev(isSuccess ? SUCCESS_TITLE_TEXT : FAIL_TITLE_TEXT));
    _textDesc->SetText(Localization::Dev(isSuccess ? SUCCESS_TEXT : FAIL_TEXT));
    if (!rune) {
        _runeSlot->SetActive(false);
        _textChangeLevel->SetText("");
        return;
    }
    _runeSlot->SetActive(true);
    _runeSlot->SetUI(rune->DBKey, rune->RuneId, rune->Upgrade, {}, {}, 0);
    _runeSlot->SetInheritLevel(rune->BreakLevel, player.RuneInheritance().GetInheritLevel(dbKey));
    const int after = rune->BreakLevel;
    const int before = isSuccess ? after - 1 : after;
    if (!isSuccess) {
        _textChangeLevel->SetText(Localization::Dev(BREAK_LEVEL_TEXT, after));
        return;
    }
    const char* color = GameVariables::HexColorString_BrightGreen;
    _textChangeLevel->SetText(Localization::Dev(BREAK_LEVEL_TEXT, before) + GAP +
                              CommonUI::AddColorToString(color, ARROW) + GAP +
                              CommonUI::AddColorToString(color, Localization::Dev(BREAK_LEVEL_TEXT, after)));
}

}  // namespace ember
