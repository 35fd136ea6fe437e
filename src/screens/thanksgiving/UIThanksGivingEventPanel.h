#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class TweenBase;
class UIButton;
class UIReuseScrollView;
class UIStoreViewSlot;
class UITabButton;
class UIThanksGivingEventPanel_Bingo;
class UIThanksGivingEventPanel_BossRaid;
class UIThanksGivingEventPanel_UseItem;
class UIThanksGivingEventPanel_Draw;
struct AttendanceInfoData;

/// One day of the festival's attendance: the day, its reward, a glow on the next day to claim and a check
/// mark on each day claimed.
class UIThanksGivingEventPanelSlot : public Component {
public:
    void SetUI(const AttendanceInfoData& row, int lastClaimedDay);
    /// With `show`, stamps the check mark and lights the day; without, leaves the mark as it ends.
    void ShowFx(bool show);

    void Bind(Bindings& b) override;

private:
    Ref<Text> DayText;
    Ref<Image> IconImage;
    Ref<Node> GlowObj;
    Ref<Text> NameText;
    Ref<Node> CheckObj;
    Ref<TweenBase> CheckTweener;
};

/// The seasonal festival's window: a daily attendance and the festival shop, which it fills itself, and
/// the draw board, missions, raid and bingo board, which are pages of their own. Every rule runs on the
/// device; the panel sends nothing but the save that it asks for when it closes.
class UIThanksGivingEventPanel : public UIManagedPanel {
public:
    enum class TabType {
        ATTENDANCE = 0,
        DRAW = 1,
        SHOP = 2,
        USE_ITEM = 3,
        RAID_BOSS = 4,
        BINGO = 5,
    };

    /// Starts on the attendance page. The quick menu calls it right after the push.
    void SetUI();
    void RefreshUI(bool reset);
    void OnTabBtnClick(int index);
    void OnBackBtnClick() override;
    void OpenShopUI();

    bool IsAttendanceComplete() const;
    static bool IsThanksGivingEventTimeExpired();
    /// Ticks from now to `endTick`; an end that cannot be read has passed.
    static int64_t TicksLeftUntil(std::optional<int64_t> endTick);
    TabType CurTabType() const { return curTabType; }
    UIThanksGivingEventPanel_Draw& GetDrawPage() const { return *DrawPage; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;
    /// The check-in's button and status, the shop's goods with what their limits leave, and the draw
    /// and bingo buttons with the tokens held, the missions with their reset's price held; the tab, the
    /// list's place, a check-in's mark and a reel in flight stay.
    void Redraw() override;

private:
    void AfterTabBtnClick(TabType type);
    bool IsDrawing() const;
    void ShowOnlyPage(const Node& page);
    void RefreshTopBarUI() const;
    void RefreshAttendanceUI(bool reset);
    void RefreshDrawEvent();
    void RefreshUseItemPage();
    void RefreshRaidPage();
    void RefreshShopUI(bool reset);
    void RefreshBingoPage();
    void MakeStoreItemData();

    void OnAttendanceBtnClick();
    void CheckIn();
    void OnUpdateAttendanceSlot(int index, UIThanksGivingEventPanelSlot& slot);
    int OnGetAttendanceSlotCount() const;
    void OnUpdateStoreSlot(int index, UIStoreViewSlot& slot);
    int OnGetStoreItemCount() const;
    void OnStoreSlotClick(UIStoreViewSlot& slot);

    Routine TimerRoutine();
    void SetRemainAttendanceTimeText();
    void SetRemainStoreTimeText();

    Ref<Text> DescText;
    Ref<Node> CommonObj;
    Ref<Node> AttendancePage;
    Ref<UIThanksGivingEventPanel_Draw> DrawPage;
    Ref<UIThanksGivingEventPanel_UseItem> UseItemPage;
    Ref<UIThanksGivingEventPanel_BossRaid> BossRaidPage;
    Ref<UIThanksGivingEventPanel_Bingo> BingoPage;
    Ref<Node> ShopPage;
    Ref<UIReuseScrollView> AttendanceSlotListView;
    Ref<Text> AttendanceRemainTimeText;
    Ref<UIButton> AttendanceBtn;
    Ref<UIReuseScrollView> ItemSlotListView;
    Ref<Text> StoreRemainTimeText;
    std::vector<Ref<UITabButton>> TabBtnList;

    TabType curTabType = TabType::ATTENDANCE;
    RoutineSlot timerRoutine;
    std::vector<int64_t> sortedAttendanceIdList;
    std::vector<int64_t> sortedDataList;
    bool _isOnceInit = false;
};

}  // namespace ember
