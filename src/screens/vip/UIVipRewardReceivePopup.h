#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "screens/vip/VipRewardRows.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace vantel {
struct VipBuffData;
}

class Button;
class Image;
class Text;
class UIBuffSlot;
class UIButton;
class UIReddot;
class UIReuseScrollView;
class UIVipDailyRewardSlot;

/// The player's own VIP level: its title and emblem, its daily reward and its buffs. The reward is taken
/// whenever the server marks it waiting, and comes by mail; the next level is offered once the user level
/// allows it.
class UIVipRewardReceivePopup : public UIManagedPanel {
public:
    void Initialize();
    Task<> Init();
    void RefreshReceiveRewardUI();

    void OnClickReceiveReward();
    Task<> AsyncReceiveReward();
    void OnClickNextVipGuide();
    void OnClickMailBtn();
    void OnClickClose();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// Whether the day's reward waits and the way to the next level, from the status fetched at the opening
    /// and the state; the lists keep their places.
    void Redraw() override;

private:
    /// The server counts the day's reward afresh: an open popup asks it again, as an opening does.
    void OnNextDay();
    void OnUpdateDailyReward(int index, UIVipDailyRewardSlot& row);
    void OnUpdateFixedBuff(int index, UIBuffSlot& row);
    int OnGetDailyRewardCount() const;
    int OnGetFixedBuffCount() const;
    void RefreshNextVipGuide();

    Ref<Image> _imageCurrentVipIcon;
    Ref<Image> _imageNextVipIcon;
    Ref<Text> _textTitle;
    Ref<Text> _textNextVipGuide;
    Ref<UIReuseScrollView> _scrollViewDailyReward;
    Ref<UIReuseScrollView> _scrollViewFixedBuff;
    Ref<Button> _buttonClose;
    Ref<UIButton> _buttonReceiveReward;
    Ref<UIReddot> _reddotReceiveReward;
    Ref<Button> _buttonPurchaseNextVip;
    Ref<Button> _buttonMailBtn;
    Ref<Node> _goNextVipGuide;

    bool _hasInitOnce = false;
    VipRewardRows::Rewards CachedDailyRewardDtos;
    std::vector<const vantel::VipBuffData*> CachedVipBuffData;
};

}  // namespace ember
