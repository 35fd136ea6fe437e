/*
 * Draws the two kinds of slot in the altar popup and passes their taps on. A tap reaches a private
 * method registered by name in Bind, which runs the callback that the owner stored through a
 * setter. The callbacks live in the slot itself, not in the buttons, so setting a new one simply
 * replaces the last. Grades and sprite names are turned into colours and images by shared helpers.
 */
#include "screens/hidden_temple/HiddenTempleSlots.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tables/wording/GradeColors.h"

namespace ember {
namespace {

// Calls a stored callback through a copy. The callback may refresh the list, and that can assign a
// new callback to this same slot while the old one still runs; without the copy, the running
// function and its captures would be destroyed under it. An empty callback is skipped, where
// calling it would throw.
void Run(const std::function<void()>& action) {
    if (const std::function<void()> copy = action) {
        copy();
    }
}

}  // namespace

REGISTER_COMPONENT(ViewHiddenTempleEffectSlot);
REGISTER_COMPONENT(ViewHiddenTempleOrbSlot);

void ViewHiddenTempleEffectSlot::Bind(Bindings& b) {
    b("_textGrade", _textGrade);
    b("_textStat", _textStat);
    b("_goLocked", _goLocked);
    b("_goSelected", _goSelected);
    b("_imageBack", _imageBack);
    b("ButtonSelect", ButtonSelect);
    // The tap is tied to the method by this name, so the name has to match the one that the scene
    // uses.
    b.Handler("OnClickSelect", &ViewHiddenTempleEffectSlot::OnClickSelect);
}

ViewHiddenTempleEffectSlot& ViewHiddenTempleEffectSlot::SetTextGrade(std::string_view text) {
    _textGrade->SetText(text);
    return *this;
}

ViewHiddenTempleEffectSlot& ViewHiddenTempleEffectSlot::SetTextStat(std::string_view text) {
    _textStat->SetText(text);
    return *this;
}

ViewHiddenTempleEffectSlot& ViewHiddenTempleEffectSlot::SetActiveLocked(bool active) {
    _goLocked->SetActive(active);
    return *this;
}

ViewHiddenTempleEffectSlot& ViewHiddenTempleEffectSlot::SetActiveSelected(bool active) {
    _goSelected->SetActive(active);
    return *this;
}

// Replaces the previous callback; passing nullptr leaves the slot without an action, which Run
// tolerates.
ViewHiddenTempleEffectSlot& ViewHiddenTempleEffectSlot::SetOnClick(OnClick callback) {
    onClick = std::move(callback);
    return *this;
}

void ViewHiddenTempleEffectSlot::OnClickSelect() {
    Run(onClick);
}

void ViewHiddenTempleOrbSlot::Bind(Bindings& b) {
    b("ImageGrade", ImageGrade);
    b("ImageIcon", ImageIcon);
    b("ImageSetIcon", ImageSetIcon);
    b("TextLevel", TextLevel);
    b("_goLock", _goLock);
    b("_goBlock", _goBlock);
    b("_goUnSelected", _goUnSelected);
    b("_goSetIcon", _goSetIcon);
    b("_goCommerce", _goCommerce);
    b("ButtonSelected", ButtonSelected);
    b("ButtonUnSelected", ButtonUnSelected);
    b("ButtonCommerce", ButtonCommerce);
    b.Handler("OnClickSelected", &ViewHiddenTempleOrbSlot::OnClickSelected);
    b.Handler("OnClickUnSelected", &ViewHiddenTempleOrbSlot::OnClickUnSelected);
    b.Handler("OnClickCommerce", &ViewHiddenTempleOrbSlot::OnClickCommerce);
}

ViewHiddenTempleOrbSlot& ViewHiddenTempleOrbSlot::SetImageGrade(int grade) {
    // The grade is shown as a colour on the image, not as a sprite of its own.
    CommonUI::SetGradeColor(ImageGrade, grade);
    return *this;
}

ViewHiddenTempleOrbSlot& ViewHiddenTempleOrbSlot::SetImageIcon(std::string_view resName) {
    ResourceManager::SetSprite(ImageIcon, ResourceType::ATLAS_ORB, resName);
    return *this;
}

ViewHiddenTempleOrbSlot& ViewHiddenTempleOrbSlot::SetImageSetIcon(std::string_view resName) {
    // The set icon comes from the same atlas as the orb's icon. This only changes the sprite;
    // SetActiveSetIcon decides whether it is seen.
    ResourceManager::SetSprite(ImageSetIcon, ResourceType::ATLAS_ORB, resName);
    return *this;
}

ViewHiddenTempleOrbSlot& ViewHiddenTempleOrbSlot::SetTextLevel(std::string_view text) {
    TextLevel->SetText(text);
    return *this;
}

// Lock and block are separate nodes and can both be on; neither stops a tap here, so the callback
// has to check for itself.
ViewHiddenTempleOrbSlot& ViewHiddenTempleOrbSlot::SetActiveLock(bool active) {
    _goLock->SetActive(active);
    return *this;
}

ViewHiddenTempleOrbSlot& ViewHiddenTempleOrbSlot::SetActiveBlock(bool active) {
    _goBlock->SetActive(active);
    return *this;
}

ViewHiddenTempleOrbSlot& ViewHiddenTempleOrbSlot::SetActiveUnSelected(bool active) {
    _goUnSelected->SetActive(active);
    return *this;
}

ViewHiddenTempleOrbSlot& ViewHiddenTempleOrbSlot::SetActiveSetIcon(bool active) {
    _goSetIcon->SetActive(active);
    return *this;
}

ViewHiddenTempleOrbSlot& ViewHiddenTempleOrbSlot::SetActiveCommerce(bool active) {
    _goCommerce->SetActive(active);
    return *this;
}

ViewHiddenTempleOrbSlot& ViewHiddenTempleOrbSlot::SetOnClickSelected(OnClick callback) {
    onClickSelected = std::move(callback);
    return *this;
}

// Independent of SetActiveUnSelected: the callback stays stored while the node is hidden.
ViewHiddenTempleOrbSlot& ViewHiddenTempleOrbSlot::SetOnClickUnSelected(OnClick callback) {
    onClickUnSelected = std::move(callback);
    return *this;
}

ViewHiddenTempleOrbSlot& ViewHiddenTempleOrbSlot::SetOnClickCommerce(OnClick callback) {
    onClickCommerce = std::move(callback);
    return *this;
}

// The three tap methods differ only in the callback they run, so an unset one makes its tap do
// nothing.
void ViewHiddenTempleOrbSlot::OnClickSelected() {
    Run(onClickSelected);
}

void ViewHiddenTempleOrbSlot::OnClickUnSelected() {
    Run(onClickUnSelected);
}

void ViewHiddenTempleOrbSlot::OnClickCommerce() {
    Run(onClickCommerce);
}

}  // namespace ember
