#pragma once

#include <functional>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "screens/summon_events/ISummonEventPanel.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"

namespace ember {

class Button;
class Image;
class Text;
class UIReddot;
class UIReuseScrollView;
class UITimedealProductSlot;

/// The summon event's shop: the products that the server lets this player buy, those on sale first, each on a
/// time-deal card, bought by quantity for the event's or the game's currencies. The goods come by mail, so a
/// purchase lights the mailbox's red dot. The shop stays open until its own end, which it counts down to.
class SummonEventContentShop : public Component, public ISummonEventPanel {
public:
    vantel::SummonEventContentType TargetContentType() const override {
        return vantel::SummonEventContentType::Shop;
    }
    int TargetSummonEventId() const override { return _targetSummonEventId; }
    void Show(int eventId, std::function<void()> onShown) override;
    void Hide() override;
    void OnReset() override;
    void Redraw() override;

    /// On sale first, then by the products' sorting order.
    void SortProduct();
    /// Refuses, without a call, a total that the player does not hold.
    Task<vantel::ResponseSuccessCodeBase> AsyncPurchaseSummonEventProduct(vantel::TimeDealProductDto product,
                                                                          int amount);
    void Close();

    const vantel::SummonEventData* TargetSummonEventData = nullptr;
    std::optional<vantel::ResponseGetSummonEventPurchaseAble> CachedSummonEventProduct;

    void Bind(Bindings& b) override;

private:
    Task<> AsyncShow(int eventId, std::function<void()> onShown);
    void WireButtons();
    void ShowList(bool resetPosition);
    void ShowMailRedDot();
    /// Shows the mail's dot, and asks the server whether mail waits unless it is known to.
    void CheckTheMail();
    int GetProductSlotCount() const;
    void OnUpdateProductSlot(int index, UITimedealProductSlot& slot);
    void OnClickProduct(int index, bool soldOut, bool belowLevel);
    /// Counts down to the shop's end, and shows each card whose sale ends meanwhile as ended.
    Routine TimerRoutine();
    int ProductsOnSale() const;

    Ref<Text> _textTitle;
    Ref<Text> _textRemainTime;
    Ref<UIReuseScrollView> _scrollProduct;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonMail;
    Ref<UIReddot> _mailRedDot;
    Ref<Image> _imageSubThumbnail;

    int _targetSummonEventId = -1;
    std::optional<DateTime> _lastCheckTime;
    RoutineSlot timerRoutine;
};

}  // namespace ember
