#pragma once

#include <string>

#include "ui/popups/QuestionPopup.h"

namespace ember {

class UIButton;

enum class BtnType {
    ONE_BTN,
    TWO_BTN,
    THREE_BTN,
};

/// What the buttons of a confirm popup do once they have closed it. Wrap what captures `this` in
/// `Callback(this, ...)`.
struct ConfirmAnswers {
    /// The only button, or the middle one of three. A popup with two has no use for it.
    std::function<void()> onOkClick;
    /// The one that agrees.
    std::function<void()> onLeftClick;
    /// The one that declines.
    std::function<void()> onRightClick;
    /// In place of "OK".
    std::string buttonName;
    bool holdOnce = false;
    /// For a question that nothing lies behind, as on the title: the back key leaves it open.
    bool staysOnBack = false;
};

/// A message with one, two or three answers. Three have no labels until the caller gives them.
class UIConfirmPopup : public QuestionPopup {
public:
    virtual void SetUI(std::string_view message, BtnType type, const ConfirmAnswers& answers);

    /// With one button, that is the answer. With more, the popup closes unanswered, unless it stays.
    void OnBackBtnClick() override;

    void Bind(Bindings& b) override;

    std::vector<Ref<UIButton>> BtnList;

private:
    void Resize(Vector2 size);
    void ShowButton(int index, bool isOn, std::string_view label, const std::function<void()>& action);

    /// The heights are the least: a long message makes the popup taller.
    Vector2 DefaultSize;
    Vector2 ExtendedSize;
    Ref<Text> TitleText;
    BtnType btnType = BtnType::ONE_BTN;
    bool staysOnBack = false;
};

}  // namespace ember
