/*
 * Tells the result of one golem promotion in a single popup with two faces: a tall one listing the
 * effects whose values rose, and a short one with the try count. Both entries store the close
 * callback, call SetBack for background and height, and then set or hide what the other face may
 * have left behind, because one popup object can serve many results. OnBackBtnClick, which the
 * close button also calls, runs the callback before the base class's handling.
 */
#include "screens/results/UIBulkGolemEvolutionlResultPopup.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/models/demon_town/MagicLab.h"
#include "player/models/soul/Soul.h"
#include "screens/appearance/ViewSoulEffectSlot.h"
#include "screens/results/ResultCallbacks.h"
#include "tables/GameVariables.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {

namespace {

constexpr TextId SUCCESS_TITLE_TEXT{21810};
constexpr TextId FAIL_TITLE_TEXT{21809};
constexpr TextId TRY_COUNT_TEXT{21808};
constexpr const char* ARROW = "▶";

// Reads past the end count as 0, so lists of unequal length can be compared: index 2 of a
// two-value list gives 0.
float ValueAt(const std::vector<float>& values, size_t index) {
    return index < values.size() ? values[index] : 0.0f;
}

}  // namespace

REGISTER_COMPONENT(UIBulkGolemEvolutionlResultPopup);

void UIBulkGolemEvolutionlResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_textChangeCount", _textChangeCount);
    b("_viewSoulEffectSlots", _viewSoulEffectSlots);
    b("_goEffect", _goEffect);
    b("_rectTransform", _rectTransform);
    b("_goSuccessBack", _goSuccessBack);
    b("_goFailBack", _goFailBack);
    b("_buttonClose", _buttonClose);
    b.Handler("OnCloseBtnClick", &UIBulkGolemEvolutionlResultPopup::OnCloseBtnClick);
}

// The close button is bound in the layout once and for all, which is what the first opening wires up.
void UIBulkGolemEvolutionlResultPopup::OnOpen() {
    _init = true;
}

void UIBulkGolemEvolutionlResultPopup::OnCloseBtnClick() {
    OnBackBtnClick();
}

void UIBulkGolemEvolutionlResultPopup::OnBackBtnClick() {
    RunCloseCallback(_callback);
    UIManagedPanel::OnBackBtnClick();
}

void UIBulkGolemEvolutionlResultPopup::SetBack(bool isSuccess, float height) {
    _goSuccessBack->SetActive(isSuccess);
    _goFailBack->SetActive(!isSuccess);
    // Only the height changes; the present width is read back and kept.
    _rectTransform->SetSizeDelta({_rectTransform->SizeDelta().x, height});
}

void UIBulkGolemEvolutionlResultPopup::GolemEvolutionSuccessUI(const Player::MagicLabGolemCache& golem,
                                                               std::function<void()> callback) {
    _callback = std::move(callback);
    SetBack(true, SUCCESS_HEIGHT);
    _textChangeCount->SetText("");
    _textTitle->SetText(Localization::Dev(SUCCESS_TITLE_TEXT));
    _goEffect->SetActive(true);
    for (const Ref<ViewSoulEffectSlot>& row : _viewSoulEffectSlots) {
        row->GetNode().SetActive(false);
    }
    // With no current upgrade row there is nothing to compare, so the popup keeps its success
    // title and background and shows no effect rows.
    const Player::MagicLabGolemUpgradeCache* current = golem.CurMagicLabGolemUpgradeCache();
    if (!current) {
        return;
    }
    const Player::MagicLabGolemUpgradeCache* before = golem.BeforeMagicLabGolemUpgradeCache();
    const std::vector<vantel::SoulEffectType>& types = current->EffectTypes();
    // Row i belongs to effect i, so an effect that did not rise leaves its row hidden and the
    // later ones do not move up. Values 10, 5 before and 12, 5, 3 now show 10 to 12 in the first
    // row, nothing in the second and 0 to 3 in the third. Effects beyond the bound rows are left
    // out.
    for (size_t i = 0; i < types.size() && i < _viewSoulEffectSlots.size(); ++i) {
        // A previous row with fewer values counts the missing ones as nothing.
        const float was = before ? ValueAt(before->EffectValues(), i) : 0.0f;
        const float now = ValueAt(current->EffectValues(), i);
        // An effect that the effect table no longer has has no name to show.
        const auto* effect = Player::Soul::SoulEffectTypeMap->Find(types[i]);
        if (now <= was || !effect) {
            continue;
        }
        _viewSoulEffectSlots[i]->SetDemonPowerUI(effect->Name, was, now, effect->Format);
        _viewSoulEffectSlots[i]->GetNode().SetActive(true);
    }
}

void UIBulkGolemEvolutionlResultPopup::GolemEvolutionFailUI(const Player::MagicLabGolemCache& golem,
                                                            std::function<void()> callback) {
    _callback = std::move(callback);
    SetBack(false, FAIL_HEIGHT);
    _goEffect->SetActive(false);
    _textTitle->SetText(Localization::Dev(FAIL_TITLE_TEXT));
    const std::string green = GameVariables::HexColorString_BrightGreen;
    // The golem must arrive with the failed try already counted: a count of 4 is written as 3 ▶ 4,
    // the old value being derived by taking one off.
    _textChangeCount->SetText(
        Format("{0} {1} {2} {3}", Localization::Dev(TRY_COUNT_TEXT), golem.UpgradeTryCount() - 1,
               CommonUI::AddColorToString(green, ARROW),
               CommonUI::AddColorToString(green, std::to_string(golem.UpgradeTryCount()))));
}

}  // namespace ember
