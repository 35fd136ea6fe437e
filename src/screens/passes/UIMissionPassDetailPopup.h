#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class MissionPassCache;
class MissionPassMissionCache;
}  // namespace Player

class Button;
class Image;
class Text;
class UIButton;
class UIMissionPassMoveIcon;
class UIReddot;
class UIReuseScrollView;
class UITabButton;
class ViewMissionPassMissionSlot;
class ViewMissionPassRewardSlot;

/// One mission pass: its level and experience, a track with a free and a premium reward for each level, the
/// missions that earn experience, the bonus rewards that experience beyond the levels pays, and the time
/// left. Every reward is asked of the server through the model; a mission not done leads to where it is done.
class UIMissionPassDetailPopup : public UIManagedPanel {
public:
    enum class TabType {
        REWARD = 0,
        MISSION = 1
    };

    /// Opens on the reward tab and marks the demon growth pass as seen. `callback` runs after a purchase.
    void Open(std::shared_ptr<Player::MissionPassCache> cache, std::function<void()> callback);

    void OnTabBtnClick(int index);
    void SetCurTabType(TabType tabType);
    void RefreshUI();
    void RewardRefreshUI();
    void MissionRefreshUI();
    void OnClickReceiveReward();
    void OnClickReceiveBonusReward();
    void OnClickMissionClear();
    Task<> ReceiveRewardAsync();
    Task<> ReceiveBonusRewardAsync();
    Task<> TryClearMissionAsync();
    Task<> AsyncMissionPassList();

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    void OnMaximize() override;
    /// The level, the experience, the rewards or the missions of the tab and their marks, from what the
    /// server last told; the tab, the lists' place and the countdown stay, and nothing is fetched.
    void Redraw() override;

private:
    /// `movesTrack`: the reward track goes to the first reward that waits, as an opening or a tab does.
    void Draw(bool movesTrack);
    /// The reward tab as it stands, the track left in its place.
    void ShowRewardTab();
    void MoveToFirstWaitingReward();
    void Init();
    void OnNextDay();
    void OnClickPurchasePass();
    Task<> RefreshAfterPurchase();
    void OnClickHelp();
    void RefreshExp();
    void RefreshTabRedDots();
    void RestartTimer();
    Task<> Timer(CancellationToken token);

    int OnGetRewardSlotCount() const;
    void OnUpdateRewardSlot(int index, ViewMissionPassRewardSlot& slot);
    int OnGetMissionSlotCount() const;
    void OnUpdateMissionSlot(int index, ViewMissionPassMissionSlot& slot);
    void GoToMission(std::shared_ptr<Player::MissionPassMissionCache> mission);
    bool IsUnlocked(int index) const;
    bool IsLocked(const Player::MissionPassMissionCache& mission) const;

    Ref<Text> _textTitle;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Node> _goRewardWrap;
    Ref<Node> _goMissionWrap;
    Ref<Node> _goPremiumPassBlock;
    Ref<Button> _buttonPurchasePass;
    Ref<Text> _textMissionLevel;
    Ref<Text> _textMissionExp;
    Ref<Image> _imageExpFill;
    Ref<Text> _textRemainTime;
    Ref<Text> _textCanReceivedBonusRewardCount;
    Ref<Node> _goRewardCountWrap;
    Ref<Text> _textBonusRewardCount;
    Ref<Text> _textBonusRewardExp;
    Ref<Image> _imageBonusRewardExpFill;
    Ref<UIReuseScrollView> _scrollViewReward;
    Ref<UIReuseScrollView> _scrollViewMission;
    Ref<Button> _buttonClose;
    Ref<UIButton> _uiButtonBonusReceive;
    Ref<UIReddot> _uIReddotBonus;
    Ref<UIReddot> _uIReddotReward;
    Ref<UIReddot> _uIReddotMission;
    Ref<UIMissionPassMoveIcon> _missionPassIcon;
    Ref<Button> _buttonHelp;

    TabType _curTabType = TabType::REWARD;
    bool _hasInitOnce = false;
    std::shared_ptr<Player::MissionPassCache> _missionPassCache;
    std::function<void()> _callback;
    CancellationSource _timerCts;
};

}  // namespace ember
