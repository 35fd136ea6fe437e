#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/graphics/Sprite.h"
#include "screens/summon_events/BannerListSlot.h"

namespace ember {

class Button;
class Image;
class RectTransform;
class Text;
class UIItemSlot;

/// One row of the pass list: a pass's banner with its name, state and stickers, or the list's last row with
/// the free daily reward. The pass detail popup shows one as its header. Each setter returns the row, so that
/// the calls chain; a setter whose element the template leaves out does nothing.
class ViewSeasonPassListSlot : public BannerListSlot<ViewSeasonPassListSlot> {
public:
    ViewSeasonPassListSlot& SetSubTitleText(std::string_view text);
    /// The pill around it is laid out again at once, so that it fits the new text.
    ViewSeasonPassListSlot& SetDurationText(std::string_view text);
    ViewSeasonPassListSlot& SetActivePassWrap(bool active);
    ViewSeasonPassListSlot& SetActiveRewarWrap(bool active);
    ViewSeasonPassListSlot& SetActivePercentSticker(bool active);
    ViewSeasonPassListSlot& SetTextPercent(std::string_view text);
    ViewSeasonPassListSlot& SetActiveDiscountSticker(bool active);
    ViewSeasonPassListSlot& SetTextDiscount(std::string_view text);
    /// Replaces every earlier action of the button; an empty action leaves it doing nothing.
    ViewSeasonPassListSlot& SetTextItemName(std::string_view text);
    ViewSeasonPassListSlot& SetCompletedText(bool active);

    /// Fetches the pass's title picture from the content storage; when it comes it takes the banner's place.
    /// A row out of view fetches nothing, and a failure leaves the row as it was.
    void LoadTitlePicture(const std::string& resName);

    Image& ImageBackground() const;
    UIItemSlot& ItemSlot() const { return *itemSlot; }
    void SetItemSlot(Ref<UIItemSlot> slot) { itemSlot = std::move(slot); }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textSubTitle;
    Ref<Text> _textDuration;
    Ref<RectTransform> _rtsBack;
    Ref<Node> _goPassWrap;
    Ref<Node> _goRewardWrap;
    Ref<Node> _goCompletedText;
    Ref<Text> _textItemName;
    Ref<Node> _goPercentSticker;
    Ref<Text> _textPercent;
    Ref<Node> _goDiscountSticker;
    Ref<Text> _textDiscountPercent;
    Ref<UIItemSlot> itemSlot;
};

}  // namespace ember
