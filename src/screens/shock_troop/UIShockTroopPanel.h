#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "player/models/shock_troop/ShockTroop.h"
#include "screens/guild/GroupPanel.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Node;
class ShockTroopCalls;
class UIShockTroopManagementPopup;
class UIShockTroopSearchInfoSlot;
class UITabButton;
class ViewDivisionUserSlot;
class ViewShockTroopDivisionPage;
class ViewShockTroopInfoPage;
class ViewShockTroopSelectPage;
class ViewShockTroopStoragePage;
class ViewStorageItemSlot;

/// The tabs of the troop panel; a player without a troop sees the search, and the division of a storage
/// entry takes the place of the tabs.
enum class ShockTroopTabType {
    SEARCH = -1,
    INFO = 0,
    STORAGE = 1,
    Division = 2,
};

/// How the storage page sorts.
enum class ShockTroopOrderType {
    GRADE = 0,
    REMAINTIME = 1,
};

/// The window through which the player reaches everything of the shock troop. Each opening asks the
/// server for the player's troop and then shows the search and founding to a player without one, or the
/// info and storage tabs to a member; a leader divides a storage entry among the members here. Every troop
/// screen that changes the troop ends with `SetUI`, so that what the panel shows follows the server.
class UIShockTroopPanel : public GroupPanel<UIManagedPanel, int> {
public:
    using TabType = ShockTroopTabType;
    using OrderType = ShockTroopOrderType;

    UIShockTroopPanel();

    void OnTabBtnClick(int index);
    void RefreshUI() override;
    void OnClickJoinShockTroop(int shockTroopId);
    void OnClickJoinCancel(int shockTroopId);
    Task<vantel::ResponseBase> AsyncJoinShockTroop(int shockTroopId);

    /// Rebuilds the storage rows from the player model in that order and redraws them.
    void ChangeOrder(OrderType orderType);
    /// Reads the storage again; once it is heard, a tab just chosen lists it by time left.
    Task<> AsyncRefreshStorageItemSlots(bool isTabChosen = false);
    /// Redraws the division page from what is assigned.
    void RefreshDivisionUI();
    void OnClickDivisionAll();
    void OnClickDivisionInit();
    void OnClickDivision();

    TabType CurTabType() const { return curTabType; }
    const Player::ShockTroop::MarkMap& Marks() const { return ShockTroopMarkMap; }
    const std::vector<vantel::ShockTroopUnitDto>& SearchList() const { return shockTroopSearchList; }
    const std::vector<Player::ShockTroopStorageCache>& StorageItems() const { return _storageItemList; }
    const std::vector<vantel::ShockTroopMemberUnitDto>& DivisionMembers() const {
        return _shockTroopMemberList;
    }
    /// Units of the entry being divided not yet assigned; never below 0.
    int RemainAmount() const;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    /// The tab in view from the troop and the storage as last received: the info page's counts, notice, mark
    /// and edits, the storage's rows in their order. It asks the server nothing, and keeps the tab, the
    /// translation and the lists' places.
    void Redraw() override;

private:
    void Init();
    void BindButtons();
    void BindStorageButtons();
    void BindDivisionButtons();
    void SetShockTroopMarkData();
    Task<> AsyncRefreshUI(int tabIndex) override;
    /// Asks for the troop again and shows the tab; false, said so, when the server refused.
    Task<bool> AsyncReloadTroop(int tabIndex);
    void SayRefused();
    void SetActiveTranslate(bool shown) override;
    std::string StoredNotice() const override;
    void ShowPages(bool select, bool info, bool storage, bool division);
    void OnClickClose();
    void OnClickHelp() const;
    void RefreshInfoUI();
    void FollowMyTroop();
    std::string GetNoticeStr() const;

    void OnClickMemberInfo();
    Task<> AsyncOpenMemberList();

    void OnClickSearch();
    Task<> AsyncRefreshSearchItemSlots(std::string shockTroopName);
    int OnGetSearchItemCount() const;
    void OnUpdateSearchItem(int index, UIShockTroopSearchInfoSlot& row);
    void OnClickJoin(const vantel::ShockTroopUnitDto& shockTroop);
    Task<> AsyncJoinCancel(int shockTroopId);
    Task<> AsyncJoinAndReload(int shockTroopId);

    void RefreshStorageTab();
    /// Whether both tabs belong to the storage, its division page being one of them.
    static bool IsWithinStorage(TabType from, TabType to);
    void ShowReloadedTab(int tabIndex, bool isAnotherChosen);
    void OnNewDay();
    /// The storage tab from the entries last received, in the order chosen and where the list stands.
    void RedrawStorageTab();
    void ShowMergeButton();
    void RefreshStorageUI();
    void SetOrderTexts();
    int OnGetStorageItemCount() const;
    void OnUpdateStorageItem(int index, ViewStorageItemSlot& row);
    void OnClickStorageDivision(const vantel::StorageUnitDto& entry);
    void OnClickMerge();

    Task<> AsyncRefreshDivisionUI();
    int OnGetDivisionUserCount() const;
    void OnUpdateDivisionUser(int index, ViewDivisionUserSlot& row);
    void OnChangeMemberAmount(int index, int amount);
    Task<> TryDivision();

    static ShockTroopCalls& ShockTroops();
    static bool IsLeader();

    std::vector<Ref<UITabButton>> _tabBtnList;
    Ref<Node> _goMainTab;
    Ref<ViewShockTroopSelectPage> _selectPage;
    Ref<ViewShockTroopInfoPage> _infoPage;
    Ref<ViewShockTroopStoragePage> _storagePage;
    Ref<ViewShockTroopDivisionPage> _divisionPage;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonHelp;
    Ref<Button> _buttonRecord;
    Ref<UIShockTroopManagementPopup> _uIShockTroopManagementPopup;

    TabType curTabType = TabType::INFO;
    /// The tab shown before the one chosen last, the storage and its division page counting as one: a refused
    /// storage goes back to it.
    TabType tabBefore = TabType::INFO;
    /// Counts the tabs shown, so that a reload answered after the player chose another keeps that one.
    uint64_t tabsShown = 0;
    /// Whether the storage in view was heard since its tab was chosen: a refused reload then keeps it.
    bool isStorageHeard = false;
    vantel::ShockTroopUnitDto myShockTroopDto;
    std::vector<vantel::ShockTroopUnitDto> shockTroopSearchList;
    int _lastShockTroopCount = -1;
    Player::ShockTroop::MarkMap ShockTroopMarkMap;

    std::vector<Player::ShockTroopStorageCache> _storageItemList;
    OrderType curOrderType = OrderType::REMAINTIME;
    bool _isGradeDescendingOrder = false;
    bool _isRemainTimeDescendingOrder = false;

    vantel::StorageUnitDto _selectStorageItem;
    std::vector<vantel::ShockTroopMemberUnitDto> _shockTroopMemberList;
    int _totalAmount = 0;
    /// Every unit of the entry is assigned.
    bool _canDivision = false;
    bool isInitialized = false;
    // Whether this opening heard of the troop yet; a refusal before it leaves nothing to show.
    bool isTroopKnown = false;
};

}  // namespace ember
