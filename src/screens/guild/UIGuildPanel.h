#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "screens/guild/GroupPanel.h"
#include "screens/guild/GuildMarkPicture.h"
#include "sdk/cloud/guild/GuildRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Node;
class UIGuildBossRaidPanel;
class UIGuildManagementPopup;
class UIGuildRaidRewardPopup;
class UIGuildSearchInfoSlot;
class UIGuildStoreSlot;
class UIReddot;
class UITabButton;
class ViewGuildInfoPage;
class ViewGuildSelectPage;
class ViewGuildStorePage;
struct StoreInfoData;

/// The tabs of the guild panel; a player without a guild sees the search.
enum class GuildTabType {
    SEARCH = -1,
    INFO = 0,
    DUNGEON = 1,
    STORE = 2,
};

/// The window through which the player reaches everything of the guild. Each opening asks the server for
/// the player's guild and then shows the search, the guilds found and the founding to a player without
/// one, or the info, boss raid and store tabs to a member. Every guild screen that changes the guild ends
/// with `SetUI`, so that what the panel shows always follows the server.
class UIGuildPanel : public GroupPanel<UIManagedPanelWith<GuildTabType>, GuildTabType> {
public:
    using TabType = GuildTabType;

    UIGuildPanel();

    void OnTabBtnClick(int index);
    /// Back to the tab shown before `refused`, whose first load the server refused, while it is in view.
    void LeaveRefusedTab(TabType refused);
    void RefreshUI() override;
    void SetRedDot();
    static void SetGuildDonationReddot(bool state);

    int GuildLevel() const { return _guildLevel; }
    int MaxExp() const { return _maxExp; }
    TabType CurTabType() const { return curTabType; }
    const ember::GuildMarkMap& Marks() const { return guildMarkMap; }
    const std::vector<vantel::GuildUnitDto>& GuildSearchList() const { return guildSearchList; }
    const Ref<UIGuildBossRaidPanel>& BossRaidPanel() const { return _raidPanel; }

    /// Copy of the stored donation flag: true once the donation popup was opened since it was last cleared.
    static bool IsOnDonationRedDot;
    /// The raid's red dot, as the game's red-dot rules read it.
    static bool IsOnRaidRedDot();

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen(TabType attachment) override;
    /// The tab in view, from the last reload and the player's records: the store's rows as the coins held
    /// and the purchases change, the raid's tries and scores, the dots. It asks the server nothing, and keeps
    /// the tab and the lists' places.
    void Redraw() override;

private:
    void Init();
    void BindButtons();
    Task<> AsyncRefreshUI(TabType tabIndex) override;
    /// Asks for the guild again and shows the tab; false, said so, when the server refused.
    Task<bool> AsyncReloadGuild(TabType tabIndex);
    void SetActiveTranslate(bool shown) override;
    std::string StoredNotice() const override;
    void SayRefused();
    void ShowPages(bool select, bool info, bool store);
    void OpenRaidPanel(bool open);
    Task<> AsyncRefreshRaidRewards();
    void RefreshInfoUI();
    void DrawInfoPage();
    void UpdateGuildLevel();
    void RefreshStoreUI();
    void DrawMark(const std::vector<Ref<Image>>& layers,
                  const std::vector<vantel::GuildMarkUnitDto>& marks) const;

    void OnClickSearch();
    void OnClickMemberInfo();
    Task<> AsyncOpenMemberList();
    void OnClickDonation();
    void UpdateGuildUI();

    Task<> AsyncRefreshSearchItemSlots(std::string guildName);
    int OnGetSearchItemCount() const;
    void OnUpdateSearchItem(int index, UIGuildSearchInfoSlot& row);
    void OnClickJoin(vantel::GuildUnitDto guild);
    Task<> AsyncJoinCancel(int guildId);
    Task<> AsyncJoinGuild(int guildId);

    void MakeStoreItemData();
    void ShowStoreList(bool resetPosition);
    int OnGetStoreItemCount() const;
    void OnUpdateStoreItem(int index, UIGuildStoreSlot& row);
    void OnClickStoreItem(int64_t storeId);

    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Node> _goMainTab;
    Ref<ViewGuildSelectPage> _selectPage;
    Ref<ViewGuildInfoPage> _infoPage;
    Ref<ViewGuildStorePage> _storePage;
    Ref<UIGuildBossRaidPanel> _raidPanel;
    Ref<UIGuildRaidRewardPopup> _raidRewardPopup;
    Ref<UIGuildManagementPopup> _uIGuildManagementPopup;
    Ref<UIReddot> uIReddotRaid;
    Ref<UIReddot> uIReddotDonation;

    TabType curTabType = TabType::INFO;
    TabType tabBefore = TabType::INFO;
    std::optional<vantel::GuildUnitDto> myGuildDto;
    std::vector<vantel::GuildUnitDto> guildSearchList;
    int _lastGuildCount = -1;
    std::vector<const StoreInfoData*> sortedDataList;
    int _guildLevel = 1;
    int _maxExp = 0;
    ember::GuildMarkMap guildMarkMap;
    bool isInitialized = false;
    // Whether this opening heard of the guild yet; a refusal before it leaves nothing to show.
    bool isGuildKnown = false;
};

}  // namespace ember
