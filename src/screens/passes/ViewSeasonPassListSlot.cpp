/*
 * Fills one row of the pass list on top of what `BannerListSlot` binds and shows. Three texts are
 * optional in the template and their setters skip a missing one; the other elements bound here are
 * used unchecked, so they must exist. The title picture takes a slower path: a routine fetches it,
 * and its result reaches the row through a callback.
 */
#include "screens/passes/ViewSeasonPassListSlot.h"

#include "core/files/RemoteFile.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"

namespace ember {
REGISTER_COMPONENT(ViewSeasonPassListSlot);

void ViewSeasonPassListSlot::Bind(Bindings& b) {
    // The base binds its own elements, among them the background image that `ImageBackground`
    // returns.
    BannerListSlot::Bind(b);
    b.Optional("_textSubTitle", _textSubTitle);
    b.Optional("_textDuration", _textDuration);
    b("_rtsBack", _rtsBack);
    b("_goPassWrap", _goPassWrap);
    b("_goRewardWrap", _goRewardWrap);
    b("_goCompletedText", _goCompletedText);
    b.Optional("_textItemName", _textItemName);
    b("_goPercentSticker", _goPercentSticker);
    b("_textPercent", _textPercent);
    b("_goDiscountSticker", _goDiscountSticker);
    b("_textDiscountPercent", _textDiscountPercent);
    b("UIItemSlot", itemSlot);
}

ViewSeasonPassListSlot& ViewSeasonPassListSlot::SetSubTitleText(std::string_view text) {
    SetTextIfAny(_textSubTitle, text);
    return *this;
}

ViewSeasonPassListSlot& ViewSeasonPassListSlot::SetDurationText(std::string_view text) {
    if (!_textDuration) {
        return *this;
    }
    _textDuration->SetText(text);
    // The order counts: the text's own rect is rebuilt first, because the back around it is then
    // laid out from that size. The other way round, the back would fit the previous text.
    RectTransform::Of(_textDuration->GetNode()).RebuildLayout();
    _rtsBack->RebuildLayout();
    return *this;
}

ViewSeasonPassListSlot& ViewSeasonPassListSlot::SetActivePassWrap(bool active) {
    _goPassWrap->SetActive(active);
    return *this;
}

ViewSeasonPassListSlot& ViewSeasonPassListSlot::SetActiveRewarWrap(bool active) {
    _goRewardWrap->SetActive(active);
    return *this;
}

ViewSeasonPassListSlot& ViewSeasonPassListSlot::SetActivePercentSticker(bool active) {
    _goPercentSticker->SetActive(active);
    return *this;
}

ViewSeasonPassListSlot& ViewSeasonPassListSlot::SetTextPercent(std::string_view text) {
    _textPercent->SetText(text);
    return *this;
}

ViewSeasonPassListSlot& ViewSeasonPassListSlot::SetActiveDiscountSticker(bool active) {
    _goDiscountSticker->SetActive(active);
    return *this;
}

ViewSeasonPassListSlot& ViewSeasonPassListSlot::SetTextDiscount(std::string_view text) {
    _textDiscountPercent->SetText(text);
    return *this;
}

ViewSeasonPassListSlot& ViewSeasonPassListSlot::SetTextItemName(std::string_view text) {
    SetTextIfAny(_textItemName, text);
    return *this;
}

ViewSeasonPassListSlot& ViewSeasonPassListSlot::SetCompletedText(bool active) {
    _goCompletedText->SetActive(active);
    return *this;
}

// Call it once the row is active in the hierarchy: a call made before that returns at once, and
// nothing here tries again later.
void ViewSeasonPassListSlot::LoadTitlePicture(const std::string& resName) {
    // A pass without a picture has nothing to fetch, and its drawn banner stays.
    if (resName.empty() || !GetNode().ActiveInHierarchy()) {
        return;
    }
    // The two parts are joined without a separator, so the slash has to come from one of them:
    // `root/` and `a.png` give `root/a.png`.
    const std::string url = Settings::Current().contentUrl + resName;
    StartRoutine(_titlePicture,
                 GameExtensions::GetImageFromS3(url, [this](bool success, Sprite sprite, float, float) {
                     if (success) {
                         ShowTitlePicture(std::move(sprite));
                     }
                 }));
}

// Dereferences the base's image without a check, so it needs a bound row.
Image& ViewSeasonPassListSlot::ImageBackground() const {
    return *_imageBackground;
}

}  // namespace ember
