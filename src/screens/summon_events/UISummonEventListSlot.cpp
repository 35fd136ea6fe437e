#include "screens/summon_events/UISummonEventListSlot.h"

#include "core/files/RemoteFile.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {
namespace {

void SetTextIfAny(const Ref<Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

void SetActionIfAny(const Ref<Button>& button, Component* owner, std::function<void()> action) {
    if (button) {
        button->ReplaceOnClick(owner, std::move(action));
    }
}

}  // namespace

REGISTER_COMPONENT(UISummonEventListSlot);

void UISummonEventListSlot::Bind(Bindings& b) {
    b.Optional("_imageBackground", _imageBackground);
    b.Optional("_textTitle", _textTitle);
    b.Optional("_textDuration", _textDuration);
    b.Optional("_buttonEnter", _buttonEnter);
    b("_goLoadingImage", _goLoadingImage);
    b("_goTitleImage", _goTitleImage);
    b.Optional("_buttonHelp", _buttonHelp);
}

UISummonEventListSlot& UISummonEventListSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

UISummonEventListSlot& UISummonEventListSlot::SetTitleText(std::string_view text) {
    SetTextIfAny(_textTitle, text);
    return *this;
}

UISummonEventListSlot& UISummonEventListSlot::SetDurationText(std::string_view text) {
    SetTextIfAny(_textDuration, text);
    return *this;
}

UISummonEventListSlot& UISummonEventListSlot::SetOnClickHelp(std::function<void()> action) {
    SetActionIfAny(_buttonHelp, this, std::move(action));
    return *this;
}

UISummonEventListSlot& UISummonEventListSlot::SetOnClickEnter(std::function<void()> action) {
    SetActionIfAny(_buttonEnter, this, std::move(action));
    return *this;
}

UISummonEventListSlot& UISummonEventListSlot::SetActiveTitleImage(bool active) {
    _goTitleImage->SetActive(active);
    return *this;
}

UISummonEventListSlot& UISummonEventListSlot::SetActiveLoading(bool active) {
    _goLoadingImage->SetActive(active);
    return *this;
}

UISummonEventListSlot& UISummonEventListSlot::SetSprite(Sprite sprite) {
    if (_imageBackground) {
        _imageBackground->SetSprite(std::move(sprite));
    }
    return *this;
}

void UISummonEventListSlot::LoadTitlePicture(const std::string& path, TitlePictures& pictures) {
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    _titlePicture.StopAndClear();
    // An event without a picture keeps the drawn banner.
    if (path.empty()) {
        SetActiveTitleImage(false).SetActiveLoading(false);
        return;
    }
    SetActiveTitleImage(false).SetActiveLoading(true);
    const std::string url = Settings::Current().contentUrl + "/" + path;
    if (const auto kept = pictures.find(url); kept != pictures.end()) {
        SetActiveLoading(false).SetSprite(kept->second).SetActiveTitleImage(true);
        return;
    }
    StartRoutine(_titlePicture,
                 GameExtensions::GetImageFromS3(
                     url, Callback(this, [this, &pictures, url](bool success, Sprite sprite, float, float) {
                         if (!success) {
                             return;
                         }
                         SetActiveLoading(false).SetSprite(sprite).SetActiveTitleImage(true);
                         pictures.try_emplace(url, std::move(sprite));
                     })));
}

}  // namespace ember
