#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "screens/options/OptionPopupMenuType.h"

namespace ember {

class Slider;
class Text;
class UIButton;
enum class OptionType;

/// One row of the options popup: a button that acts, two buttons that choose between the values 0 and 1 of
/// an option, or a slider for a volume or the camera shake.
class UIOptionPopupSlot : public Component {
public:
    using SingleBtnClick = std::function<void(OptionPopupMenuType)>;

    void SetUI(OptionPopupMenuType type, SingleBtnClick onClick);
    void RefreshUI();

    void OnSingleBtnClick();
    void OnSelectLeftBtnClick();
    void OnSelectRightBtnClick();
    void OnSliderValueChanged(float value);

    /// The inquiry by mail, with a category of `InquiryOption`; 0 is none chosen.
    void SendInquiryMessage(const std::string& title, const std::string& detail, int category);
    const std::vector<std::string>& InquiryOption() const { return inquiryOption; }

    OptionPopupMenuType CurType() const { return curType; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void ShowLayout(const Ref<Node>& shown);
    void Select(float value);
    Task<> AsyncSave();

    Ref<Text> TitleText;
    Ref<Node> SingleBtnObj;
    Ref<UIButton> SingleBtn;
    Ref<Node> SelectObj;
    Ref<UIButton> SelectLeftBtn;
    Ref<UIButton> SelectRightBtn;
    Ref<Slider> SlotSlider;
    /// A layout that no row uses; it stays hidden.
    Ref<Node> ToggleObj;
    Ref<Node> ToggleOn;
    Ref<Node> ToggleOff;

    OptionPopupMenuType curType{};
    SingleBtnClick onSingleBtnClick;
    std::vector<std::string> inquiryOption;
};

}  // namespace ember
