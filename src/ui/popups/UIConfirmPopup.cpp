/*
 * Shows a question with one, two or three answers, drawn from a single list of buttons. `SetUI`
 * sets the size, hides every button, then shows those the type needs through `ShowButton`, which
 * ties each to its label and action. It also keeps the type and `staysOnBack`, which the back key
 * consults later.
 */
#include "ui/popups/UIConfirmPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "ui/controls/UIButton.h"

namespace ember {

namespace {

constexpr TextId TITLE_TEXT{11166};

constexpr bool ON_LOOK = true;
constexpr bool OFF_LOOK = false;

}  // namespace

REGISTER_COMPONENT(UIConfirmPopup);

void UIConfirmPopup::Bind(Bindings& b) {
    QuestionPopup::Bind(b);
    b("DefaultSize", DefaultSize);
    b("ExtendedSize", ExtendedSize);
    b.Optional("TitleText", TitleText);
    b("BtnList", BtnList);
}

void UIConfirmPopup::SetUI(std::string_view message, BtnType type, const ConfirmAnswers& answers) {
    btnType = type;
    staysOnBack = answers.staysOnBack;
    MessageText->SetText(message);
    if (TitleText) {
        TitleText->SetText(TITLE_TEXT);
    }
    Resize(type == BtnType::THREE_BTN ? ExtendedSize : DefaultSize);

    // All are hidden first, so a second `SetUI` that goes from three answers to one leaves no old
    // button showing.
    for (const Ref<UIButton>& button : BtnList) {
        button->HoldingOnce = answers.holdOnce;
        button->SetActive(false);
    }

    // With two answers this labels the left button; with three it is not used.
    const std::string okLabel = answers.buttonName.empty() ? Localization::Dev(OK_TEXT) : answers.buttonName;
    switch (type) {
        case BtnType::ONE_BTN:
            ShowButton(0, ON_LOOK, okLabel, answers.onOkClick);
            break;
        case BtnType::TWO_BTN:
            ShowButton(0, ON_LOOK, okLabel, answers.onLeftClick);
            ShowButton(1, OFF_LOOK, Localization::Dev(CANCEL_TEXT), answers.onRightClick);
            break;
        case BtnType::THREE_BTN:
            // The order is left, OK, right. The empty labels wipe old ones, so a caller sets its
            // own with `SetBtnLabel` after `SetUI`, not before.
            ShowButton(0, ON_LOOK, "", answers.onLeftClick);
            ShowButton(1, ON_LOOK, "", answers.onOkClick);
            ShowButton(2, OFF_LOOK, "", answers.onRightClick);
            break;
    }
}

void UIConfirmPopup::OnBackBtnClick() {
    if (staysOnBack) {
        return;
    }
    if (btnType == BtnType::ONE_BTN) {
        // Emits the button's own click, so the back key takes the same path as a press: the popup
        // closes, then `onOkClick` runs.
        BtnList.at(0)->TargetButton()->clicked.Emit();
    } else {
        QuestionPopup::OnBackBtnClick();
    }
}

void UIConfirmPopup::Resize(Vector2 size) {
    RectTransform& rt = RectTransform::Of(GetNode());
    LayoutElement element = rt.Element();
    // Only the minimum height is set, while the width below is fixed.
    element.height.min = size.y;
    rt.SetElement(element);
    rt.SetWidth(size.x);
}

void UIConfirmPopup::ShowButton(int index, bool isOn, std::string_view label,
                                const std::function<void()>& action) {
    // `at` throws when the popup has fewer buttons than the type needs, whereas a missing label is
    // just skipped.
    UIButton& button = *BtnList.at(index);
    button.SetActive(true);
    button.DoClick(isOn);
    SetBtnLabel(index, label);
    AddListener(*button.TargetButton(), action);
}

}  // namespace ember
