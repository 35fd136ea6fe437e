/*
 * Puts a question over a battle field fight and lets the fight go on once it is answered. Open
 * sets the text, the size and the buttons for the type and notes the stop timer's seconds; Close
 * restores the time scale and hands those seconds back to the timer. A click on a button goes
 * through the handler of AddListener, which closes first and then runs the caller's action, and
 * the back key takes that same path by emitting the cancel button's click.
 */
#include "screens/battle_field/UIBattleFieldConfirmPopup.h"

#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/UIBattleFieldView.h"
#include "screens/battle_field/UIStopTimer.h"
#include "ui/controls/UIButton.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;

constexpr TextId OK_LABEL_TEXT{9841};
constexpr TextId CANCEL_LABEL_TEXT{10431};
constexpr bool ON_LOOK = true;
constexpr bool OFF_LOOK = false;
constexpr bool POP_PANEL = true;
/// The button that declines, last in its row.
constexpr size_t TWO_BTN_CANCEL = 1;
constexpr size_t THREE_BTN_CANCEL = 2;

/// Both fields keep their pause in the battle field's state.
void ResumeFight() {
    *BattleField::IsStop = false;
    Time::SetTimeScale(*BattleField::LastTimeScale);
}

// Null while no battle field view is found; Open then notes no seconds and Close skips the charge.
UIStopTimer* StopTimer() {
    UIBattleFieldView* view = UIBattleFieldView::Find();
    return view ? &view->StopTimer() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(UIBattleFieldConfirmPopup);

void UIBattleFieldConfirmPopup::Bind(Bindings& b) {
    b("DefaultSize", DefaultSize);
    b("ExtendedSize", ExtendedSize);
    b("MessageText", MessageText);
    b("BtnList", BtnList);
    b("BtnTextList", BtnTextList);
    b("rt", rt);
}

void UIBattleFieldConfirmPopup::Open(std::string_view message, BtnType type,
                                     std::function<void()> onCenterClick, std::function<void()> onLeftClick,
                                     std::function<void()> onRightClick, bool holdOnce,
                                     std::string_view buttonName) {
    btnType = type;
    MessageText->SetText(message);
    // Hidden first, because the popup is reused: a one-button notice after a three-button question
    // would otherwise keep the two buttons it does not set.
    for (const Ref<UIButton>& button : BtnList) {
        button->HoldingOnce = holdOnce;
        button->SetActive(false);
    }
    const std::string okLabel =
        buttonName.empty() ? Localization::Dev(OK_LABEL_TEXT) : std::string(buttonName);
    // The type decides which callbacks count: three buttons take left, center and right in that
    // order, two take left and right, and one takes the center callback on button 0. The others
    // are dropped, and `buttonName` reaches just the one- and two-button forms.
    switch (type) {
        case BtnType::THREE_BTN:
            Resize(ExtendedSize);
            ShowButton(0, ON_LOOK, "", std::move(onLeftClick));
            ShowButton(1, ON_LOOK, "", std::move(onCenterClick));
            ShowButton(2, OFF_LOOK, "", std::move(onRightClick));
            break;
        case BtnType::TWO_BTN:
            Resize(DefaultSize);
            ShowButton(0, ON_LOOK, okLabel, std::move(onLeftClick));
            ShowButton(1, OFF_LOOK, Localization::Dev(CANCEL_LABEL_TEXT), std::move(onRightClick));
            break;
        case BtnType::ONE_BTN:
            Resize(DefaultSize);
            ShowButton(0, ON_LOOK, okLabel, std::move(onCenterClick));
            break;
    }
    GetNode().SetActive(true);
    const UIStopTimer* timer = StopTimer();
    _stopSeconds = timer ? std::optional<float>(timer->Seconds()) : std::nullopt;
}

void UIBattleFieldConfirmPopup::Close() {
    // Only a question that stands holds the fight still; otherwise the saved time scale is stale, and the
    // fight's end would freeze the game with it while the pause left runs down.
    const bool wasOpen = ActiveSelf();
    if (wasOpen && (*BattleField::IsBattleField || *WorldBattleField::IsWorldBattleField)) {
        ResumeFight();
    }
    GetNode().SetActive(false);
    if (UIStopTimer* timer = StopTimer(); timer && _stopSeconds) {
        timer->DecrementSecond(*_stopSeconds);
    }
    _stopSeconds.reset();
}

bool UIBattleFieldConfirmPopup::AnswerBackKey() {
    if (!ActiveSelf()) {
        return false;
    }
    if (btnType == BtnType::ONE_BTN) {
        return true;
    }
    const size_t cancel = btnType == BtnType::TWO_BTN ? TWO_BTN_CANCEL : THREE_BTN_CANCEL;
    // Emitting the click runs the handler that ShowButton set, so the back key closes the popup
    // and runs the right-hand callback just as a tap does.
    if (Button* button = BtnList.at(cancel)->TargetButton()) {
        button->clicked.Emit();
    }
    return true;
}

void UIBattleFieldConfirmPopup::AddListener(UIButton& button, std::function<void()> action, bool popPanel) {
    // Closing comes before the action, so the action already finds the fight resumed and the pause
    // charged, and a time scale or pause it sets itself is not undone by Close.
    button.TargetButton()->SetOnClick(this, [this, action = std::move(action), popPanel] {
        if (popPanel) {
            Close();
        }
        if (action) {
            action();
        }
    });
}

void UIBattleFieldConfirmPopup::ShowButton(int index, bool isOn, std::string_view label,
                                           std::function<void()> action) {
    UIButton& button = *BtnList.at(index);
    button.SetActive(true);
    button.DoClick(isOn);
    BtnTextList.at(index)->SetText(label);
    AddListener(button, std::move(action), POP_PANEL);
}

void UIBattleFieldConfirmPopup::Resize(Vector2 size) {
    // Read, changed and written back so that the other layout values stay; the height is set as a
    // minimum, the width directly.
    LayoutElement element = rt->Element();
    element.height.min = size.y;
    rt->SetElement(element);
    rt->SetWidth(size.x);
}

}  // namespace ember
