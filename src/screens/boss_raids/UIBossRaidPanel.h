#pragma once

#include <array>
#include <vector>

#include "tables/types/BossRaidType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIReuseScrollView;
class UISeasonPassMoveIcon;
class UIStoreViewSlot;
enum class StartBossRaidErrorType;
struct StoreInfoData;

/// The entrance of the six boss raids: the chosen raid's boss, the best and today's score, the entries left
/// or the time until they return, and the ways in: to fight, to take the reward of the best score without
/// fighting, for one raid or for all, and the raid's ranking, reward table and store.
class UIBossRaidPanel : public UIManagedPanel {
public:
    void SetUI();
    void SetUI(BossRaidType type);
    void RefreshUI();

    void OnEnterBtnClick();
    void OnAutoClearBtnClick();
    void AutoClearBossRaid();
    void OnClickAutoClearAll();
    void OnRankingBtnClick();
    void OnRewardBtnClick();
    void OnShopBtnClick();
    void OnBossRaidBtnClick(int index);
    static void ShowBossRaidErrorNotice(StartBossRaidErrorType error);

    BossRaidType CurBossRaidType() const { return curBossRaidType; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The chosen raid's scores, entries left and which ways in are open; the raid and its boss stay.
    void Redraw() override;

private:
    void ShowBoss();
    Routine ShowRoutine();
    Routine TimerRoutine();
    /// Writes the entries left today, or the time to the reset once none is; whether any is left.
    bool ShowEntriesLeft();
    void ShowTopBar() const;
    int64_t StageId() const;

    Ref<UISeasonPassMoveIcon> _seasonPassIcon;
    Ref<Text> _textName;
    Ref<UIButton> _uiButtonAutoClearAll;
    Ref<Image> RaidMonsterRawImage;
    Ref<Text> BestScoreValueText;
    Ref<Text> TodayScoreValueText;
    Ref<Text> RemainTimeText;
    Ref<UIButton> EnterBtn;
    Ref<UIButton> AutoClearBtn;
    std::vector<Ref<UIButton>> RaidBtnList;

    RoutineSlot showRoutine;
    RoutineSlot timerRoutine;
    /// The raids of the buttons, in their order.
    const std::array<BossRaidType, 6> _raidTypes{BossRaidType::RAID_1, BossRaidType::RAID_2,
                                                 BossRaidType::RAID_3, BossRaidType::RAID_4,
                                                 BossRaidType::RAID_5, BossRaidType::RAID_6};
    double todayScore = 0;
    BossRaidType curBossRaidType = BossRaidType::NONE;
};

/// The store of one raid: the rows of its store, with the raid's coins in the status bar.
class UIBossRaidStorePopup : public UIManagedPanel {
public:
    void SetUI(BossRaidType type);
    void RefreshUI(bool reset);

    const std::vector<const StoreInfoData*>& Rows() const { return sortedDataList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The rows' prices, limits and what is held of them; the list keeps its place.
    void Redraw() override;

private:
    void ShowCurrencies() const;
    void OnUpdateItem(int index, UIStoreViewSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(sortedDataList.size()); }
    void OnStoreSlotClick(UIStoreViewSlot& slot);

    Ref<UIReuseScrollView> SlotListView;
    BossRaidType curBossRaidType = BossRaidType::NONE;
    std::vector<const StoreInfoData*> sortedDataList;
};

}  // namespace ember
