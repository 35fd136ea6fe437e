#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "tables/shared/EgoRows.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Node;
class Text;
class UIButton;
class UIItemSlot;

/// What the ego dungeon pays: the clear reward of the highest level cleared, and the daily reward of the
/// last one, collected a few times a day for free and a few more by watching an ad, as the server counts.
class UIEgoDungeonRewardInfoPopup : public UIManagedPanel {
public:
    /// Collects every free take left, or with none left one ad's worth; the ad pass takes every ad take.
    void OnClickReceive();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    /// The rewards of the levels cleared and the day's free and ad collections left.
    void Redraw() override;
    void OnClose() override {}

private:
    void RefreshUI();
    void ShowRewards(const vantel::EgoDungeonData& clearRow);
    void ShowCounts();
    Task<> ReceiveRoutine(int freeCount, int adCount);

    Ref<Button> _buttonClose;
    Ref<Button> _buttonReceive;
    Ref<UIButton> _uiButtonReceive;
    Ref<Text> _textFreeCost;
    Ref<Text> _textAdCost;
    Ref<Node> _goRewardOn;
    Ref<Node> _goRewardOff;
    std::vector<Ref<UIItemSlot>> ClearRewardItemSlotList;
    std::vector<Ref<UIItemSlot>> DailyRewardItemSlotList;

    bool isInitialized = false;
    vantel::EgoDungeonData _dailyEgoDungeonData;
    int _leftFreeRewardCount = 0;
    int _leftAdRewardCount = 0;
    bool _isFree = false;
    bool _isAd = false;
};

/// A row for one ego dungeon level: its name, the lock of a level not yet reached, and its enter button.
class ViewEgoDungeonSlot : public Component {
public:
    using OnEnter = std::function<void(ViewEgoDungeonSlot&)>;

    void SetUI(int index, int64_t stageId, const vantel::EgoDungeonData& dungeonData, OnEnter onEnterClick);
    void OnEnterBtnClick();
    void SetActiveReward(bool flag);

    int CurIndex = 0;
    int64_t CurStageId = 0;
    vantel::EgoDungeonData DungeonData;

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textName;
    Ref<Node> _goLock;
    Ref<Text> _textLock;
    Ref<UIButton> _buttonEnter;
    std::vector<Ref<UIItemSlot>> UiItemSlots;
    Ref<Node> _goReward;
    OnEnter onEnterClick;
};

/// The counts of a day's daily rewards, before and after what was taken.
struct EgoDungeonRewardCounts {
    int freeTotal = 0;
    int adTotal = 0;
    /// The extra ad takes of the pass and the VIP level, each truncated apart.
    int bonus = 0;
    int freeLeft = 0;
    int adLeft = 0;
};

/// From the table's limits, the two buffs and what the server says was taken.
EgoDungeonRewardCounts CountEgoDungeonRewards(const vantel::EgoConstData& limits, float passBuff,
                                              float vipBuff, int freeTaken, int adTaken);

/// What one tap on collect takes: every free take left, with every ad take too under the ad pass; with no
/// free take left, one ad's worth, or every ad take under the pass.
struct EgoDungeonTake {
    int freeCount = 0;
    int adCount = 0;
    /// Through the ad, which the pass skips.
    bool watchesAd = false;
};

EgoDungeonTake ChooseEgoDungeonTake(int freeLeft, int adLeft, bool hasAdPass);

}  // namespace ember
