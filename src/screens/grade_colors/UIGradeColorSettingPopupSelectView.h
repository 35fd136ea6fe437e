#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Slider;
class Text;

/// Edits the colour of one grade with a slider for each channel. Nothing is stored before the confirm.
class UIGradeColorSettingPopupSelectView : public Component {
public:
    /// The channels, as `UpdateColorUI` numbers them.
    enum ColorType {
        RED = 1,
        GREEN = 2,
        BLUE = 3
    };

    void SetUI(int grade);
    void UpdateColorUI(int colorType);

    void Bind(Bindings& b) override;

    int Grade = 0;

private:
    void OnRedSliderChange();
    void OnGreenSliderChange();
    void OnBlueSliderChange();
    void OnConfirmBtnClick();
    void OnHideBtnClick();

    Ref<Image> GradeImage;
    Ref<Text> RedText;
    Ref<Text> GreenText;
    Ref<Text> BlueText;
    Ref<Slider> RedSlider;
    Ref<Slider> GreenSlider;
    Ref<Slider> BlueSlider;
    int MaxColorValue = 255;

    float r = 0;
    float g = 0;
    float b = 0;
};

}  // namespace ember
