/*
 * Draws an altar with its fire gauge and passes taps on to a callback set by the owner. SetLevel
 * turns levels into fifths and hands them to SetFires, which lights the two rows and has
 * PaintFires pick the colours. SetClosed takes the same path with values below the first fire. The
 * views are reused, so SetLevel and SetClosed both set the cover and the blur fire instead of
 * relying on their earlier state.
 */
#include "screens/hidden_temple/ViewHiddenTempleAltar.h"

#include <algorithm>
#include <cmath>

#include "core/resources/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

/// The gauge runs in fifths of the altar's levels.
constexpr float FIRE_STEPS = 5.0F;
constexpr const char* CLOSED_LABEL = "???";

// Fire i is lit while i is at most `lastLit`: 1.25 lights fires 0 and 1, and a value below 0
// lights none.
void ShowFires(const std::vector<Ref<Image>>& fires, float lastLit) {
    for (size_t i = 0; i < fires.size(); ++i) {
        fires[i]->GetNode().SetActive(lastLit >= static_cast<float>(i));
    }
}

// Steps outside the table take its nearest end, so -1 gives the first colour; an empty table gives
// white.
Color StepOf(const std::vector<Color>& colors, int step) {
    if (colors.empty()) {
        return Color::White();
    }
    return colors[static_cast<size_t>(std::clamp(step, 0, static_cast<int>(colors.size()) - 1))];
}

}  // namespace

REGISTER_COMPONENT(ViewHiddenTempleAltar);

void ViewHiddenTempleAltar::Bind(Bindings& b) {
    b("Button", Button);
    b("ImageLeftLevelFires", ImageLeftLevelFires);
    b("ImageRightLevelFires", ImageRightLevelFires);
    b("ImageMainFire", ImageMainFire);
    b("ImageBlurFire", ImageBlurFire);
    b("ImageBrightFire", ImageBrightFire);
    b("ImageBlcok", ImageBlcok);
    b("textLabel", textLabel);
    b("ImageAltar", ImageAltar);
    b("FireMainColors", FireMainColors);
    b("FireBlurColors", FireBlurColors);
    b("FireBrightColors", FireBrightColors);
    b("TweenScale", TweenScale);
    b("image", image);
    b("imageBorder", imageBorder);
    b("imageEffect", imageEffect);
    b("animator", animator);
    b.Handler("OnClickButton", &ViewHiddenTempleAltar::OnClickButton);
}

// For 1 of 4 levels, `lit` is 1.25 and `steps` is 2. The left row then runs to 1 - fires 0 and 1 -
// and the right row to 0.25, fire 0 alone, with colour step 1. A level count of 0 counts as no
// progress, which avoids the division and shows the cover.
void ViewHiddenTempleAltar::SetLevel(int upgradeCount, int levelCount) {
    const float share =
        levelCount > 0 ? static_cast<float>(upgradeCount) / static_cast<float>(levelCount) : 0;
    const float lit = FIRE_STEPS * share;
    const auto steps = static_cast<int>(std::ceil(lit));
    ImageBlcok->GetNode().SetActive(steps < 1);
    ImageBlurFire->GetNode().SetActive(steps > 0);
    SetFires(steps - 1, lit, static_cast<float>(steps) - lit);
}

void ViewHiddenTempleAltar::SetFires(int leftCount, float lit, float remainder) {
    // Adding the remainder rounds the left row up to the step begun, while the right row waits for
    // the whole step.
    ShowFires(ImageLeftLevelFires, lit - 1 + remainder);
    ShowFires(ImageRightLevelFires, lit - 1);
    PaintFires(leftCount);
}

void ViewHiddenTempleAltar::PaintFires(int step) {
    const Color main = StepOf(FireMainColors, step);
    for (const Ref<Image>& fire : ImageLeftLevelFires) {
        fire->SetColor(main);
    }
    for (const Ref<Image>& fire : ImageRightLevelFires) {
        fire->SetColor(main);
    }
    ImageMainFire->SetColor(main);
    ImageBlurFire->SetColor(StepOf(FireBlurColors, step));
    ImageBrightFire->SetColor(StepOf(FireBrightColors, step));
}

void ViewHiddenTempleAltar::SetClosed() {
    SetOnClick(nullptr);
    SetLabel(CLOSED_LABEL);
    ImageBlcok->GetNode().SetActive(true);
    ImageBlurFire->GetNode().SetActive(false);
    // Both rows end at -2, so no small fire is lit, and the colours fall back to the first of
    // their tables.
    SetFires(-1, -1, 0);
}

void ViewHiddenTempleAltar::SetAltarIcon(std::string_view resName) {
    ResourceManager::SetSprite(ImageAltar, ResourceType::ATLAS_HIDDENTEMPLE, resName);
    ResourceManager::SetSprite(ImageBlcok, ResourceType::ATLAS_HIDDENTEMPLE, resName);
}

void ViewHiddenTempleAltar::SetLabel(std::string_view text) {
    textLabel->SetText(text);
}

void ViewHiddenTempleAltar::SetOnClick(OnClick callback) {
    onClick = std::move(callback);
    // An altar that does nothing on a tap shows no press either.
    if (auto* control = Button->GetComponent<Control>()) {
        control->SetInteractable(onClick != nullptr);
    }
}

void ViewHiddenTempleAltar::OnClickButton() {
    // Calls a copy, because the callback may lead to SetOnClick on this view, which would replace
    // the function while it runs.
    if (const OnClick callback = onClick) {
        callback();
    }
}

void ViewHiddenTempleAltar::PlayLevelUp() {
    TweenScale->StartTween();
}

void ViewHiddenTempleAltar::SetArtifactImage(std::string_view resName) {
    ResourceManager::SetSprite(image, ResourceType::ATLAS_HIDDENTEMPLE, resName);
}

void ViewHiddenTempleAltar::SetArtifactBorderImage(std::string_view resName, Color color) {
    ResourceManager::SetSprite(imageBorder, ResourceType::ATLAS_HIDDENTEMPLE, resName);
    imageBorder->SetColor(color);
}

void ViewHiddenTempleAltar::SetLocked(bool locked) {
    image->SetColor(locked ? Color::Black() : Color::White());
}

void ViewHiddenTempleAltar::SetEffect(Color tint, bool visible) {
    imageEffect->SetColor(tint);
    imageEffect->GetNode().SetActive(visible);
}

// Clears the flag together with the animator's state, so a result from an earlier upgrade does not
// carry over. The animator is left switched off.
void ViewHiddenTempleAltar::InitializeUpgradeAnimation() {
    UpgradeCompleted = false;
    animator->Rebind();
    animator->SetEnabled(false);
}

float ViewHiddenTempleAltar::GetUpgradeAnimationLength() const {
    return animator->StateLength();
}

}  // namespace ember
