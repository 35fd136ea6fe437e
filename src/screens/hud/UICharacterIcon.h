#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class UIReddot;
enum class PromotionType;

/// The small portrait of a character's look, with a cover for a look that cannot be used yet, a red dot,
/// and one tap handler at a time; without one it takes no tap, which goes to the button that it lies in.
class UICharacterIcon : public Component {
public:
    using OnClick = std::function<void()>;
    using OnIconTap = std::function<void(UICharacterIcon&)>;

    /// The look of another player; an unknown look shows the first portrait. `Id` stays as it was.
    void SetUI(PromotionType type, OnClick onClickIcon);
    /// A promotion unknown to the table leaves the portrait as it was, but is still kept in `Id`.
    void SetUI(int64_t promotionId, OnIconTap onClickIcon);
    void SetUI(int64_t promotionId, OnClick onClickIcon);
    void SetCoverObj(bool isCovered);
    /// The dot is off until a screen that lists looks switches it on.
    void ShowReddot(bool isShown);
    void OnIconClick();

    int64_t Id = 0;

    void Bind(Bindings& b) override;

private:
    void OnBound() override;
    void ShowPromotion(int64_t promotionId);
    void ShowTouch();

    Ref<Image> CharacterImage;
    Ref<Node> CoverObj;
    Ref<UIReddot> Reddot;
    Ref<Node> TransformWrap;
    OnClick onClick;
    OnIconTap onClick2;
};

}  // namespace ember
