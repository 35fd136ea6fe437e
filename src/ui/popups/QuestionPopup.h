#pragma once

#include <functional>
#include <vector>

#include "engine/base/TextId.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;

constexpr TextId OK_TEXT{9841};
constexpr TextId CANCEL_TEXT{10431};

/// The base of popups that show a message over a row of answers.
class QuestionPopup : public UIManagedPanel {
public:
    /// Does nothing when there is no such button.
    void SetBtnLabel(int index, std::string_view text);
    void SetBtnLabel(int index, TextId text);

    /// Rewrites the message of a question already open, as one whose time runs while it waits.
    void SetMessage(std::string_view message);

    /// Replaces what the button does. It pops before the action, so that the action may open another panel.
    void AddListener(Button& button, std::function<void()> action, bool popPanel = true);

    void Bind(Bindings& b) override;

protected:
    Ref<Text> MessageText;

private:
    std::vector<Ref<Text>> BtnTextList;
};

}  // namespace ember
