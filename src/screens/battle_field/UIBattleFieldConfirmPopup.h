#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "ui/popups/UIConfirmPopup.h"

namespace ember {

class RectTransform;
class Text;
class UIButton;

/// A question asked inside a battle field fight, while the fight stands still. It lies in the fight's own
/// view rather than on the panel stack, which a pause of the app empties, and each answer lets the fight go
/// on and charges the pause to the stop timer.
class UIBattleFieldConfirmPopup : public Component {
public:
    void Open(std::string_view message, BtnType type, std::function<void()> onCenterClick,
              std::function<void()> onLeftClick, std::function<void()> onRightClick, bool holdOnce,
              std::string_view buttonName);
    /// Also when it is not open: the fight's end and the pause budget's end call it either way.
    void Close();
    /// The back key over it: a question is answered as its Cancel answers it; a notice with one button stays.
    /// False when it is not open.
    bool AnswerBackKey();
    /// The button's only handler: with `popPanel`, it closes this first.
    void AddListener(UIButton& button, std::function<void()> action, bool popPanel);

    BtnType GetBtnType() const { return btnType; }

    void Bind(Bindings& b) override;

private:
    void ShowButton(int index, bool isOn, std::string_view label, std::function<void()> action);
    void Resize(Vector2 size);

    Vector2 DefaultSize;
    Vector2 ExtendedSize;
    Ref<Text> MessageText;
    std::vector<Ref<UIButton>> BtnList;
    std::vector<Ref<Text>> BtnTextList;
    Ref<RectTransform> rt;
    BtnType btnType = BtnType::ONE_BTN;
    /// The stop timer's seconds when the question opened; none once its close has charged the pause, so a
    /// close of a question that is not open charges nothing.
    std::optional<float> _stopSeconds;
};

}  // namespace ember
