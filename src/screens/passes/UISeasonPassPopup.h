#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class MissionPassCache;
class SeasonPassCache;
}  // namespace Player

class Button;
class Text;
class UIButton;
class UIReddot;
class UIReuseScrollView;
class UISeasonPassIcon;
class UITabButton;
class ViewSeasonPassListSlot;

/// Every pass that the player can take part in, on two tabs: the season passes, which end with the free daily
/// reward, and the mission passes. A row opens its pass; one button takes the day's rewards of the season
/// passes and the VIP at once. It also keeps the red dots of the main screen's pass icon and of its mission
/// tab, also while it is closed.
class UISeasonPassPopup : public UIManagedPanel {
public:
    enum class TabType {
        SEASON_PASS = 0,
        MISSION_PASS = 1
    };

    /// Pushes the popup on that tab; `callback` runs at every close until the next `Open`.
    void Open(std::function<void()> callback, TabType tabType);

    void CheckSeasonPass();
    void CheckMissionPass();
    Task<> AsyncSeasonPassInit();
    Task<> AsyncMissionPassInit();
    void RefreshUI();
    /// The chosen tab's page and title, as they stand before its passes are heard.
    void ShowTabFrame();
    void SetCurTabType(TabType tabType);
    void OnTabBtnClick(int index);
    void SetRedDot();
    /// Whether an open mission pass has something to take.
    bool GetRedDotValue() const;
    void RefreshReceiveRewardUI();
    void OnClickReceiveReward();
    void OnClickSeasonPass(std::shared_ptr<Player::SeasonPassCache> cache);

    Ref<UISeasonPassIcon> SeasonPassIcon;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMaximize() override;
    /// The tab's passes, the free reward's mark, the claim button and the red dots, from what the server
    /// last told; the tab and the list's place stay, and nothing is fetched.
    void Redraw() override;

private:
    void Init();
    void ShowSeasonPasses();
    void ShowMissionPasses();
    /// Whether to show the passes: a refusal says so and goes back to the tab last heard, and at the opening,
    /// with nothing heard yet, closes the popup and what it opened above it.
    bool IsHeard(bool answered);
    /// The tab's passes are on show as the server gave them, if it is still the chosen one.
    void Heard(TabType tabType);
    void FindSeasonPassIcon();
    Task<> AsyncReceiveReward();

    int OnGetSlotCount() const;
    void OnUpdateSlot(int index, ViewSeasonPassListSlot& slot);
    void FillSeasonPassSlot(ViewSeasonPassListSlot& slot, std::shared_ptr<Player::SeasonPassCache> cache);
    void FillDailyRewardSlot(ViewSeasonPassListSlot& slot) const;
    int OnGetMissionSlotCount() const;
    void OnUpdateMissionPassSlot(int index, ViewSeasonPassListSlot& slot);

    Ref<Text> _textTitle;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Node> _goSeasonPassWrap;
    Ref<Node> _goMissionPassWrap;
    Ref<UIReuseScrollView> _seasonPassReuseScrollView;
    Ref<UIReuseScrollView> _missionPassReuseScrollView;
    Ref<Node> _goSeasonPassLoading;
    Ref<Node> _goMissionPassLoading;
    Ref<Node> _goSeasonPassNoneGuide;
    Ref<Node> _goMissionPassNoneGuide;
    Ref<Button> _buttonClose;
    Ref<UIButton> _buttonReceiveReward;
    Ref<Text> _textReceiveReward;
    Ref<UIReddot> _reddotReceiveReward;
    Ref<Button> _buttonMail;
    Ref<UIReddot> _uIReddotMission;

    bool _hasInitOnce = false;
    bool _isOpening = false;
    bool _hasSeasonPasses = false;
    bool _hasMissionPasses = false;
    std::vector<std::shared_ptr<Player::SeasonPassCache>> _seasonPassCaches;
    std::vector<std::shared_ptr<Player::MissionPassCache>> _missionPassCaches;
    std::function<void()> _callback;
    TabType _curTabType = TabType::SEASON_PASS;
    /// The tab whose passes are on show.
    TabType _heardTabType = TabType::SEASON_PASS;
};

}  // namespace ember
