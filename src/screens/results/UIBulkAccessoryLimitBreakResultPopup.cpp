/*
 * Shows how a limit break on an accessory went, first at the old level under lightning and then at
 * the new one. The call by key looks the rune up and passes it to the call by record, which sets
 * the words, fills both slots and starts the reveal. The words also set the opening state, with
 * the effect part shown and the result part hidden, and the reveal swaps the two at its end. That
 * is why the words must be set before the routine starts.
 */
#include "screens/results/UIBulkAccessoryLimitBreakResultPopup.h"

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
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
constexpr const char* LIGHTNING_SOUND = "SFX_Summon_Lightning1";
constexpr const char* LIGHTNING_EFFECTS[] = {"UI_Fx_Lightning12_noloop", "UI_Fx_Lightning07_noloop"};
constexpr double LIGHTNING_SECONDS = 1;
const Color FLASH_COLOR{1, 1, 1, 1};

}  // namespace

REGISTER_COMPONENT(UIBulkAccessoryLimitBreakResultPopup);

void UIBulkAccessoryLimitBreakResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_trRootBg", _trRootBg);
    b("_textTitle", _textTitle);
    b("_textDesc", _textDesc);
    b("_textChangeLevel", _textChangeLevel);
    b("_uIRuneSlotEffect", _uIRuneSlotEffect);
    b("_uIRuneSlotResult", _uIRuneSlotResult);
    b("_goEffectWrap", _goEffectWrap);
    b("_goResultWrap", _goResultWrap);
    b("_goSuccessBack", _goSuccessBack);
    b("_goFailBack", _goFailBack);
    b.Handler("OnCloseBtnClick", &UIBulkAccessoryLimitBreakResultPopup::OnCloseBtnClick);
}

// Takes the same way out as the back button, so both close the panel alike.
void UIBulkAccessoryLimitBreakResultPopup::OnCloseBtnClick() {
    OnBackBtnClick();
}

void UIBulkAccessoryLimitBreakResultPopup::LimitBreakAccessoryUI(int64_t dbKey, bool isSuccess) {
    UserInfoManager& player = UserInfoManager::Instance();
    if (const UserRuneInfo* rune = player.Runes().GetUserRuneInfo(dbKey)) {
        LimitBreakAccessoryUI(*rune, player.RuneInheritance().GetInheritLevel(dbKey), isSuccess);
        return;
    }
    // Without the rune there is no level to show: the words stay, both slots are hidden and the
    // level line is cleared of any earlier text.
    ShowWords(isSuccess);
    _uIRuneSlotEffect->SetActive(false);
    _uIRuneSlotResult->SetActive(false);
    _textChangeLevel->SetText("");
}

void UIBulkAccessoryLimitBreakResultPopup::LimitBreakAccessoryUI(const UserRuneInfo& rune, int inheritLevel,
                                                                 bool isSuccess) {
    ShowWords(isSuccess);
    const int after = rune.BreakLevel;
    // The record already holds the outcome, so the old level is worked back from it: a success now
    // at 3 goes from 2 to 3, while a failure at 3 shows 3 in both slots.
    const int before = isSuccess ? after - 1 : after;
    for (const auto& [slot, breakLevel] :
         {std::pair{_uIRuneSlotEffect, before}, std::pair{_uIRuneSlotResult, after}}) {
        // Switched on again because the call by key hides both slots when it finds no rune.
        slot->SetActive(true);
        slot->SetUI(rune.DBKey, rune.RuneId, rune.Upgrade, {}, {}, 0);
        slot->SetInheritLevel(breakLevel, inheritLevel);
    }
    ShowLevelLine(before, after, isSuccess);
    RestartRoutine(_revealRoutine, RevealRoutine());
}

void UIBulkAccessoryLimitBreakResultPopup::ShowWords(bool isSuccess) {
    _goEffectWrap->SetActive(true);
    _goResultWrap->SetActive(false);
    _goSuccessBack->SetActive(isSuccess);
    _goFailBack->SetActive(!isSuccess);
    _textTitle->SetText(Localization::Dev(isSuccess ? SUCCESS_TITLE_TEXT : FAIL_TITLE_TEXT));
    _textDesc->SetText(Localization::Dev(isSuccess ? SUCCESS_TEXT : FAIL_TEXT));
}

void UIBulkAccessoryLimitBreakResultPopup::ShowLevelLine(int before, int after, bool isSuccess) {
    // A failure leaves the level as it was, so one level is shown without an arrow.
    if (!isSuccess) {
        _textChangeLevel->SetText(Localization::Dev(BREAK_LEVEL_TEXT, after));
        return;
    }
    const char* color = GameVariables::HexColorString_BrightGreen;
    // For 2 to 3 this gives the old level in the text's own colour, then the arrow and the new
    // level in green.
    _textChangeLevel->SetText(Localization::Dev(BREAK_LEVEL_TEXT, before) + GAP +
                              CommonUI::AddColorToString(color, ARROW) + GAP +
                              CommonUI::AddColorToString(color, Localization::Dev(BREAK_LEVEL_TEXT, after)));
}

// The accessory at its old level takes the lightning; the new level shows once it has struck.
Routine UIBulkAccessoryLimitBreakResultPopup::RevealRoutine() {
    // A local of the coroutine, so it lives through the wait below and goes when the routine ends.
    const InputLock lock(true);
    SoundManager::Instance().PlaySoundEffect(LIGHTNING_SOUND);
    for (const char* effect : LIGHTNING_EFFECTS) {
        // An effect that cannot be made is skipped, and the reveal goes on without it.
        if (Node* fx = ResourceManager::Instance().AddFx(ResourceType::FX_UI, effect, _goEffectWrap.Get())) {
            fx->SetLocalPosition({0, 0, 0});
        }
    }
    co_await WaitSecondsRealtime(LIGHTNING_SECONDS);
    // The swap waits for the lightning, and the flash is added with it over the root background.
    _goEffectWrap->SetActive(false);
    _goResultWrap->SetActive(true);
    CommonUI::AddRectangeFx(FLASH_COLOR, _trRootBg.Get());
}

}  // namespace ember
