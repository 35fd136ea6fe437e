/*
 * Edits one grade's colour as three whole-number channels held in the view's fields. SetUI fills
 * fields and sliders from the stored colours, each slider handler rewrites its own channel, and
 * UpdateColorUI redraws that channel's number with the shared preview. Only the confirm writes
 * back to the store.
 */
#include "screens/grade_colors/UIGradeColorSettingPopupSelectView.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "tables/wording/GradeColors.h"

namespace ember {
namespace {

/// The channels are shown and edited as whole numbers on this scale.
constexpr float CHANNEL_SCALE = 255;

// Rounds down to a whole step: a share of 0.5 gives 127.5 and so 127, and 1 gives 255.
float ToChannel(float share) {
    return std::floor(share * CHANNEL_SCALE);
}

}  // namespace

REGISTER_COMPONENT(UIGradeColorSettingPopupSelectView);

void UIGradeColorSettingPopupSelectView::Bind(Bindings& bindings) {
    Component::Bind(bindings);
    bindings("GradeImage", GradeImage);
    bindings("RedText", RedText);
    bindings("GreenText", GreenText);
    bindings("BlueText", BlueText);
    bindings("RedSlider", RedSlider);
    bindings("GreenSlider", GreenSlider);
    bindings("BlueSlider", BlueSlider);
    bindings("MaxColorValue", MaxColorValue);
    bindings.Handler("OnRedSliderChange", &UIGradeColorSettingPopupSelectView::OnRedSliderChange);
    bindings.Handler("OnGreenSliderChange", &UIGradeColorSettingPopupSelectView::OnGreenSliderChange);
    bindings.Handler("OnBlueSliderChange", &UIGradeColorSettingPopupSelectView::OnBlueSliderChange);
    bindings.Handler("OnConfirmBtnClick", &UIGradeColorSettingPopupSelectView::OnConfirmBtnClick);
    bindings.Handler("OnHideBtnClick", &UIGradeColorSettingPopupSelectView::OnHideBtnClick);
}

void UIGradeColorSettingPopupSelectView::SetUI(int grade) {
    Grade = grade;
    const Color color = CommonUI::LoadCustomGradeColor().GetColor(grade);
    r = ToChannel(color.r);
    g = ToChannel(color.g);
    b = ToChannel(color.b);
    // All three channels are set before anything is drawn, as each UpdateColorUI call paints the
    // preview from all of them. Setting the sliders without notice keeps their handlers from
    // running halfway through.
    RedSlider->SetValueWithoutNotify(color.r);
    GreenSlider->SetValueWithoutNotify(color.g);
    BlueSlider->SetValueWithoutNotify(color.b);
    for (const int channel : {RED, GREEN, BLUE}) {
        UpdateColorUI(channel);
    }
}

void UIGradeColorSettingPopupSelectView::OnRedSliderChange() {
    r = ToChannel(RedSlider->Value());
    UpdateColorUI(RED);
}

void UIGradeColorSettingPopupSelectView::OnGreenSliderChange() {
    g = ToChannel(GreenSlider->Value());
    UpdateColorUI(GREEN);
}

void UIGradeColorSettingPopupSelectView::OnBlueSliderChange() {
    b = ToChannel(BlueSlider->Value());
    UpdateColorUI(BLUE);
}

void UIGradeColorSettingPopupSelectView::UpdateColorUI(int colorType) {
    Ref<Text> text;
    float value = 0;
    switch (colorType) {
        case RED:
            text = RedText;
            value = r;
            break;
        case GREEN:
            text = GreenText;
            value = g;
            break;
        case BLUE:
            text = BlueText;
            value = b;
            break;
        default:
            // Returns before the drawing below, where no text would have been picked.
            Log::Error(Format("No colour channel {0}", colorType));
            return;
    }
    // Turns the channels back into shares, so the preview shows the rounded colour that a confirm
    // would store: 127 becomes about 0.498.
    GradeImage->SetColor({r / CHANNEL_SCALE, g / CHANNEL_SCALE, b / CHANNEL_SCALE, 1});
    text->SetText(Format("{0}", static_cast<int>(value)));
}

void UIGradeColorSettingPopupSelectView::OnConfirmBtnClick() {
    // Loads the whole set again and replaces one grade in it, so the other grades keep their
    // stored colours.
    CustomGradeColor colors = CommonUI::LoadCustomGradeColor();
    colors.SetColor(Grade, {r / CHANNEL_SCALE, g / CHANNEL_SCALE, b / CHANNEL_SCALE});
    CommonUI::SaveCustomGradeColor(colors);
    GetNode().SetActive(false);
}

void UIGradeColorSettingPopupSelectView::OnHideBtnClick() {
    // The edited channels are simply left behind. The next SetUI overwrites them from the store.
    GetNode().SetActive(false);
}

}  // namespace ember
