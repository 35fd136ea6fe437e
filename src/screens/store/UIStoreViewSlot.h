#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// The card of one product in every store list of the game: its picture, price, limit, sale time and
/// lock. A click on it goes to whoever filled it.
class UIStoreViewSlot : public Component {
public:
    using ClickHandler = std::function<void(UIStoreViewSlot&)>;

    void SetUI(int64_t storeId, ClickHandler onSlotClick);
    void RefreshUI();
    /// The tutorial presses it for the player.
    void OnBuyBtnClick();
    /// A free product with something left to take.
    bool ShowFreeItemReddot() const;

    int64_t StoreId = 0;

    void Bind(Bindings& b) override;

private:
    void SetDefaultUI();
    void SetRemainItemUI();
    void ShowCashPrice(const std::string& price);
    Routine TimerRoutine();
    Routine ExpireTimerRoutine();
    bool ShowsLevelBound();
    void SetExpireText(const std::string& text);

    Ref<Text> TitleText;
    Ref<Node> GlowObj;
    Ref<Image> IconImage;
    Ref<Text> ExpireTimeText;
    Ref<Node> ExpireTimeWrapperObj;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<Text> CostCashText;
    Ref<Text> LimitCountText;
    Ref<Node> LockObj;
    Ref<UIButton> BuyBtn;
    Ref<Node> Reddot;
    Ref<Node> _goPercentSticker;
    Ref<Text> _textPercent;

    ClickHandler onSlotClick;
    RoutineSlot timerRoutine;
    RoutineSlot expireTimerRoutine;
};

}  // namespace ember
