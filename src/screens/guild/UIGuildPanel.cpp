/*
 * Runs the guild window: it loads the player's guild, picks the page to show and fills the info,
 * store and search pages. AsyncReloadGuild stores the answer in the panel and the guild id in the
 * session, works out the level, then goes to the wanted tab, or to the search when there is no
 * guild. RefreshUI shows the page of `curTabType` and may send requests, whereas Redraw draws the
 * info and store pages again from what is already held. Joining, withdrawing and opening the
 * member list all pass through the same reload, so the window follows the server's answer.
 */
#include "screens/guild/UIGuildPanel.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/guild/GroupPanelImpl.h"
#include "screens/guild/UIChangeGuildNoticePopup.h"
#include "screens/guild/UICreateGuildPopup.h"
#include "screens/guild/UIGuildBossRaidPanel.h"
#include "screens/guild/UIGuildManagementPopup.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/UIGuildRaidRewardPopup.h"
#include "screens/guild/UIGuildSearchInfoSlot.h"
#include "screens/guild/UIGuildStoreSlot.h"
#include "screens/guild/UISelectGuildMarkPopup.h"
#include "screens/guild/ViewGuildInfoPage.h"
#include "screens/guild/ViewGuildSelectPage.h"
#include "screens/guild/ViewGuildStorePage.h"
#include "screens/store/UIStoreConfirmPopup.h"
#include "screens/store/UIStoreViewSlot.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/CountGauge.h"
#include "session/QXVantelManager.h"
#include "session/chat/RichTextTranslator.h"
#include "session/guild/GuildCalls.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"
#include "tables/types/StoreItemType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/GuildNumbers.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId ALREADY_IN_A_GUILD_TEXT{12069};
constexpr TextId JOIN_COOLDOWN_TEXT{12070};
constexpr TextId JOIN_CONFIRM_TEXT{12157};
constexpr TextId GUILD_FULL_TEXT{12158};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{12167};
constexpr TextId ENTER_A_NAME_TEXT{10702};
constexpr TextId REFUSED_TEXT{11375};

constexpr const char* LEVEL_FORMAT = "Lv.{0}";
constexpr const char* DONATION_POPUP = "UIGuildDonationPopup";

/// The guild shop's row of a store product, which holds its price and the guild level it needs.
const vantel::ShopProductData* GuildProductOf(int64_t storeId) {
    // Null for a store product that the guild shop does not list. MakeStoreItemData drops such
    // rows, and the later lookups rely on that.
    return SharedData().guildShopProductData.Find(&vantel::ShopProductData::productId, storeId);
}

GuildCalls& Guild() {
    return QXVantelManager::Instance().Of<GuildCalls>();
}

std::string CountText(int current, int maximum) {
    return CountGauge::Pair(current, maximum);
}

}  // namespace

template class GroupPanel<UIManagedPanelWith<GuildTabType>, GuildTabType>;
REGISTER_COMPONENT(UIGuildPanel);

UIGuildPanel::UIGuildPanel() : GroupPanel(TopBarType::GUILD_PANEL) {}

// The sense is inverted: the donation dot shows while this is false, and opening the donations
// sets it to true.
bool UIGuildPanel::IsOnDonationRedDot = false;

void UIGuildPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TabBtnList", TabBtnList);
    b("_goMainTab", _goMainTab);
    b("_selectPage", _selectPage);
    b("_infoPage", _infoPage);
    b("_storePage", _storePage);
    b("_raidPanel", _raidPanel);
    b("_uIGuildManagementPopup", _uIGuildManagementPopup);
    b("uIReddotRaid", uIReddotRaid);
    b("uIReddotDonation", uIReddotDonation);
    b.Handler("OnTabBtnClick", &UIGuildPanel::OnTabBtnClick);
}

// The mark map is built once here and then serves every mark the panel draws, on the info page and
// in the search rows.
void UIGuildPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    guildMarkMap = GuildMarkPicture::BuildMarkMap();
}

void UIGuildPanel::OnOpen(TabType attachment) {
    // Cleared at each opening, so a refusal now closes the window even if an earlier opening had
    // loaded the guild.
    isGuildKnown = false;
    ShowTopBar();
    Init();
    SetUI(attachment);
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::GUILD), false);
}

void UIGuildPanel::Init() {
    IsOnDonationRedDot = ReddotRules::IsGuildDonationReddot();
    // Everything is hidden first, so no page from the last opening stands there while the guild is
    // being asked for.
    ShowPages(false, false, false);
    OpenRaidPanel(false);
    _goMainTab->SetActive(false);
    _infoPage->SetActiveHelpButton(false);
    // The field is emptied without raising its change event. RefreshUI reads it for the search
    // tab, so an empty field makes the first list unfiltered by name.
    _selectPage->InputFieldGuildName().SetTextWithoutNotify("");
    uIReddotRaid->Show(false);
    uIReddotDonation->Show(false);
    InitNoticeTranslate();
    // Init runs at every opening, but the next-day action must be registered only once, or each
    // opening would add another call to UpdateGuildUI.
    if (!isInitialized) {
        isInitialized = true;
        _raidRewardPopup = UIManagedPanel::Get<UIGuildRaidRewardPopup>();
        TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, &UIGuildPanel::UpdateGuildUI);
        BindButtons();
    }
}

void UIGuildPanel::BindButtons() {
    _selectPage->SetOnClickCreate([] { PushPanel<UICreateGuildPopup>(UICreateGuildPopup::CREATE); })
        .SetOnClickSearch([this] { OnClickSearch(); });
    _infoPage->SetOnClickMarkEdit([] { PushPanel<UISelectGuildMarkPopup>(); })
        .SetOnClickNameEdit([] { PushPanel<UICreateGuildPopup>(UICreateGuildPopup::RENAME); })
        .SetOnClickNoticeEdit([] { PushPanel<UIChangeGuildNoticePopup>(); })
        .SetOnClickMemberInfo([this] { OnClickMemberInfo(); })
        .SetOnClickDonation([this] { OnClickDonation(); })
        .SetOnClickManagement([this] { _uIGuildManagementPopup->Open(); })
        .SetOnClickHelp([] { UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT); })
        .SetOnClickTranslate([this] { OnClickTranslate(); });
}

Task<> UIGuildPanel::AsyncRefreshUI(TabType tabIndex) {
    co_await AsyncReloadGuild(tabIndex);
}

// True means that the server answered, not that the player has a guild; callers who need one must
// test for it as well. A refusal leaves the guild, the level and the tab as they were.
Task<bool> UIGuildPanel::AsyncReloadGuild(TabType tabIndex) {
    const vantel::ResponseMyGuildDto answer = co_await Guild().AsyncGetMyGuildInfo();
    if (!answer.IsSuccess()) {
        SayRefused();
        co_return false;
    }
    isGuildKnown = true;
    myGuildDto = answer.info;
    // The store's locks read the level too, and a tab other than the info page may be the first shown.
    UpdateGuildLevel();
    // A record with an empty uuid counts as no guild, just like a missing record.
    if (myGuildDto && !myGuildDto->guildUuid.empty()) {
        Guild().SetGuildId(myGuildDto->id);
        OnTabBtnClick(static_cast<int>(tabIndex));
    } else {
        // -1 stands for no guild in the session. The tab is set directly rather than through
        // OnTabBtnClick, so `tabBefore` and the chosen tab button stay untouched.
        Guild().SetGuildId(-1);
        curTabType = TabType::SEARCH;
        RefreshUI();
    }
    co_return true;
}

/// The panel stays on what it last heard, and the player may ask again; with nothing shown yet in this
/// opening, it goes back rather than stand empty.
void UIGuildPanel::SayRefused() {
    UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    if (!isGuildKnown && ActiveInHierarchy()) {
        CloseWithAbove();
    }
}

void UIGuildPanel::OnTabBtnClick(int index) {
    // Tapping the current tab again must not overwrite the way back: after INFO, STORE, STORE,
    // `tabBefore` is still INFO.
    if (curTabType != static_cast<TabType>(index)) {
        tabBefore = curTabType;
    }
    curTabType = static_cast<TabType>(index);
    UITabButton::Choose(TabBtnList, index);
    RefreshUI();
}

// Goes back only if the refused tab is still the current one, since the player may have moved on
// while the answer was under way. With no different tab to return to, it stays.
void UIGuildPanel::LeaveRefusedTab(TabType refused) {
    if (curTabType == refused && tabBefore != refused && ActiveInHierarchy()) {
        OnTabBtnClick(static_cast<int>(tabBefore));
    }
}

void UIGuildPanel::RefreshUI() {
    _goMainTab->SetActive(curTabType != TabType::SEARCH);
    _infoPage->SetActiveHelpButton(curTabType == TabType::INFO);
    switch (curTabType) {
        case TabType::INFO:
            ShowPages(false, true, false);
            OpenRaidPanel(false);
            RefreshInfoUI();
            break;
        case TabType::DUNGEON:
            // The raid is a panel of its own, so the three pages are all hidden beneath it.
            ShowPages(false, false, false);
            OpenRaidPanel(true);
            break;
        case TabType::STORE:
            ShowPages(false, false, true);
            OpenRaidPanel(false);
            RefreshStoreUI();
            break;
        case TabType::SEARCH:
            ShowPages(true, false, false);
            OpenRaidPanel(false);
            // The list follows the field, which each opening empties: a join or its withdrawal from a search
            // keeps that guild and its new request in view.
            (void)AsyncRefreshSearchItemSlots(_selectPage->InputFieldGuildName().GetText());
            break;
        default:
            DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 타입", static_cast<int>(curTabType));
            break;
    }
}

// At most one flag is true in any call; the dungeon tab and a fresh opening pass none.
void UIGuildPanel::ShowPages(bool select, bool info, bool store) {
    _selectPage->SetActive(select);
    _infoPage->SetActive(info);
    _storePage->SetActive(store);
    // The management menu belongs to the info page and goes with it.
    if (!info) {
        _uIGuildManagementPopup->Close();
    }
}

void UIGuildPanel::OpenRaidPanel(bool open) {
    if (open) {
        _raidPanel->Open();
        return;
    }
    // The raid shows its own top bar; leaving it gives the guild's back, while the window is in view.
    if (_raidPanel->GetNode().ActiveSelf()) {
        _raidPanel->Close();
        if (ActiveInHierarchy()) {
            ShowTopBar();
        }
    }
}

// Draws the current tab again after a change elsewhere. Unlike RefreshUI it does not ask for the
// raid rewards or the search list, and the store keeps its scroll position.
void UIGuildPanel::Redraw() {
    switch (curTabType) {
        case TabType::INFO:
            DrawInfoPage();
            SetRedDot();
            break;
        case TabType::DUNGEON:
            _raidPanel->Redraw();
            break;
        case TabType::STORE:
            MakeStoreItemData();
            ShowStoreList(false);
            break;
        default:
            // The guilds found are the search's answer, which only a search renews.
            break;
    }
}

// The rewards are not awaited, so the page is drawn without waiting for them; the red dots are set
// once that refresh ends.
void UIGuildPanel::RefreshInfoUI() {
    (void)AsyncRefreshRaidRewards();
    DrawInfoPage();
}

void UIGuildPanel::DrawInfoPage() {
    // Without a guild a default record stands in, so every field is still written and nothing of
    // an earlier guild remains.
    const vantel::GuildUnitDto guild = myGuildDto.value_or(vantel::GuildUnitDto{});
    // Has to precede the chain below, which reads `_guildLevel` and `_maxExp`.
    UpdateGuildLevel();
    // The translation replaces only the text on the page; StoredNotice still returns the guild's
    // own wording.
    const std::string& notice = isTranslateNotice ? translateNotice : guild.notice;
    const vantel::GuildRoleData& role = Guild().MyGuildRoleData();
    // The bar is experience over the need: 300 of 1,200 fills 0.25. A need of zero gives an empty
    // bar and avoids the division.
    _infoPage->SetTextGuildName(guild.name)
        .SetTextMemberCount(CountText(guild.currentMemberCount, guild.maxMemberCount))
        .SetTextGuildLevel(Format(LEVEL_FORMAT, _guildLevel))
        .SetTextNotice(notice)
        .SetTextExp(CountText(static_cast<int>(CommonUI::CountUpToGoal(guild.exp, _maxExp)), _maxExp))
        .SetFillAmount(_maxExp > 0 ? static_cast<float>(guild.exp) / static_cast<float>(_maxExp) : 0.0f)
        .SetActiveMarkEditButton(role.canEditIcon)
        .SetActiveNameEditButton(role.canEditGuilName)
        .SetActiveNoticeEditButton(role.canEditNotice);
    DrawMark(_infoPage->MarkImages(), guild.guildMarks);
}

// The level and its need come from the same lookup and are set together, so the bar fits the level
// shown. No guild counts as zero experience.
void UIGuildPanel::UpdateGuildLevel() {
    const int exp = myGuildDto ? myGuildDto->exp : 0;
    const CommonUI::GuildLevel level = CommonUI::GetGuildLevel(static_cast<float>(exp));
    _guildLevel = level.level;
    _maxExp = level.needExp;
}

void UIGuildPanel::DrawMark(const std::vector<Ref<Image>>& layers,
                            const std::vector<vantel::GuildMarkUnitDto>& marks) const {
    GuildMarkPicture::Draw(layers, marks, guildMarkMap);
}

// The dots are set after the await, when the rewards have been refreshed; without a reward popup
// they are set straight away.
Task<> UIGuildPanel::AsyncRefreshRaidRewards() {
    if (_raidRewardPopup) {
        co_await _raidRewardPopup->AsyncRefreshUI();
    }
    SetRedDot();
}

bool UIGuildPanel::IsOnRaidRedDot() {
    return Guild().IsRaidRedDot();
}

// The two flags have opposite senses: the raid dot shows on true, the donation dot on false.
void UIGuildPanel::SetRedDot() {
    uIReddotRaid->Show(IsOnRaidRedDot());
    uIReddotDonation->Show(!IsOnDonationRedDot);
}

// Both copies are written because Init reads the flag back from ReddotRules; changing the static
// alone would be lost at the next opening.
void UIGuildPanel::SetGuildDonationReddot(bool state) {
    IsOnDonationRedDot = state;
    ReddotRules::SetGuildDonationReddot(state);
}

void UIGuildPanel::UpdateGuildUI() {
    // The donations start again each day, and so does their dot, whether or not the guild is in view.
    if (GetNode().ActiveInHierarchy()) {
        UIPanelStackManager::Instance().PopPanelAll();
    }
    SetGuildDonationReddot(false);
}

void UIGuildPanel::OnClickSearch() {
    // An empty field would only list again the guilds that the page already shows.
    const std::string guildName = _selectPage->InputFieldGuildName().GetText();
    if (guildName.empty()) {
        UINoticeManager::ShowDefaultNotice(ENTER_A_NAME_TEXT);
        return;
    }
    (void)AsyncRefreshSearchItemSlots(guildName);
}

void UIGuildPanel::OnClickMemberInfo() {
    (void)AsyncOpenMemberList();
}

Task<> UIGuildPanel::AsyncOpenMemberList() {
    // This also redraws the current tab, and a player found to be without a guild is already on
    // the search page when the test below stops the member list.
    const bool isHeard = co_await AsyncReloadGuild(curTabType);
    // A window closed while the guild was asked for takes its member list with it.
    if (isHeard && QXVantelManager::Instance().HasGuild() && ActiveInHierarchy()) {
        PushPanel<UIGuildMemberListPopup>();
    }
}

// Opening the donations counts as having seen them, so the dot goes out and stays out until
// UpdateGuildUI resets the flag on the next day.
void UIGuildPanel::OnClickDonation() {
    if (UIManagedPanel* donation = UIManagedPanel::Get(DONATION_POPUP)) {
        UIPanelStackManager::Instance().PushPanel(donation);
    }
    if (!IsOnDonationRedDot) {
        SetGuildDonationReddot(true);
        uIReddotDonation->Show(!IsOnDonationRedDot);
    }
}

void UIGuildPanel::SetActiveTranslate(bool shown) {
    _infoPage->SetActiveTranslate(shown);
}

std::string UIGuildPanel::StoredNotice() const {
    return myGuildDto ? myGuildDto->notice : std::string{};
}

// The name is taken by value because the coroutine needs it after its caller has returned.
Task<> UIGuildPanel::AsyncRefreshSearchItemSlots(std::string guildName) {
    const vantel::ResponseGuildSearchListDto answer =
        co_await Guild().AsyncGetSearchGuildList(guildName, SEARCH_START, SEARCH_LENGTH);
    // A refusal carries no list: say so, and keep the guilds found before rather than claim none goes by the
    // name.
    if (!answer.guilds) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // The list is replaced before it is shown, because the row callbacks read `guildSearchList` by
    // index and count.
    guildSearchList = *answer.guilds;
    ShowSearchList(_selectPage->GuildSearchItemListView(), _lastGuildCount, &UIGuildPanel::OnUpdateSearchItem,
                   &UIGuildPanel::OnGetSearchItemCount);
    _selectPage->SetActiveEmpty(guildSearchList.empty());
}

int UIGuildPanel::OnGetSearchItemCount() const {
    return static_cast<int>(guildSearchList.size());
}

void UIGuildPanel::OnUpdateSearchItem(int index, UIGuildSearchInfoSlot& row) {
    // A row asked for outside the list is hidden instead of reading past the end.
    if (index < 0 || index >= OnGetSearchItemCount()) {
        row.SetActive(false);
        return;
    }
    // Copied because the join handler below keeps the guild, while a later search may replace the
    // whole list.
    const vantel::GuildUnitDto guild = guildSearchList[index];
    const int level = CommonUI::GetGuildLevel(static_cast<float>(guild.exp)).level;
    const bool joinsAtOnce = guild.joinType == static_cast<int>(vantel::GuildJoinType::Automatic);
    row.SetTextLeavel(Format(LEVEL_FORMAT, level));
    FillSearchRow(row, guild, joinsAtOnce, [this, guild] { OnClickJoin(guild); });
    DrawMark(row.MarkImages(), guild.guildMarks);
    row.SetActive(true);
}

// One button both joins and withdraws. The withdrawal is tested before the member limit, so a
// request to a guild that has since filled up can still be taken back.
void UIGuildPanel::OnClickJoin(vantel::GuildUnitDto guild) {
    if (guild.hasRequestedJoin) {
        (void)AsyncJoinCancel(guild.id);
        return;
    }
    if (guild.maxMemberCount == guild.currentMemberCount) {
        UINoticeManager::ShowDefaultNotice(GUILD_FULL_TEXT);
        return;
    }
    // Only the id is needed once the player confirms, so the handler does not carry the whole
    // record.
    const int guildId = guild.id;
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(JOIN_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, guildId] { (void)AsyncJoinGuild(guildId); })});
}

Task<> UIGuildPanel::AsyncJoinCancel(int guildId) {
    // The lock lives in the coroutine and spans both awaits, so input stays blocked until the
    // reload has finished and no second request can be tapped in between.
    const InputLock lock(true);
    co_await Guild().AsyncJoinCanel(guildId);
    // INFO is only a wish: the reload goes to the search page instead while the player has no
    // guild.
    co_await AsyncRefreshUI(TabType::INFO);
}

Task<> UIGuildPanel::AsyncJoinGuild(int guildId) {
    const InputLock lock(true);
    const vantel::ResponseBase answer = co_await Guild().AsyncJoinGuild(guildId);
    // The reload follows whether or not the join was refused, so the page shows the state the
    // server reports: the info page after a join that took effect at once, otherwise the search
    // with its request.
    ShowJoinRefusal(answer.successCode, ALREADY_IN_A_GUILD_TEXT, JOIN_COOLDOWN_TEXT);
    co_await AsyncRefreshUI(TabType::INFO);
}

void UIGuildPanel::RefreshStoreUI() {
    MakeStoreItemData();
    ShowStoreList(true);
}

// Depends on `_guildLevel`, so the level must be up to date before the call. The list holds
// pointers to the table's own rows, not copies.
void UIGuildPanel::MakeStoreItemData() {
    sortedDataList.clear();
    std::vector<const StoreInfoData*> lockedList;
    const StoreRules& store = UserInfoManager::Instance().Store();
    for (const StoreInfoData& row : TableManager::StoreInfoTable().Values()) {
        const vantel::ShopProductData* product = GuildProductOf(row.Id);
        if (!product || !product->isService ||
            !store.IsValidStoreItem(row.Id, StoreItemType::GUILDSTORE, true)) {
            continue;
        }
        (product->minGuildLevel > _guildLevel ? lockedList : sortedDataList).push_back(&row);
    }
    // Open products come first by sorting order, then the locked ones by the level they need. At
    // guild level 3, needs of 1, 5, 2 and 4 give the open pair 1 and 2, then 4 and 5. Equal keys
    // keep the table's order. The lookups are dereferenced untested because the loop kept only
    // rows with a product.
    std::ranges::stable_sort(sortedDataList, {},
                             [](const StoreInfoData* row) { return GuildProductOf(row->Id)->sortingOrder; });
    std::ranges::stable_sort(lockedList, {},
                             [](const StoreInfoData* row) { return GuildProductOf(row->Id)->minGuildLevel; });
    sortedDataList.insert(sortedDataList.end(), lockedList.begin(), lockedList.end());
}

// True returns the list to its top, as when the tab is entered; false keeps the player's place
// during a redraw.
void UIGuildPanel::ShowStoreList(bool resetPosition) {
    UIReuseScrollView& list = _storePage->GuildStoreItemListView();
    list.Init<UIGuildStoreSlot>(this, &UIGuildPanel::OnUpdateStoreItem, &UIGuildPanel::OnGetStoreItemCount);
    list.Refresh(resetPosition);
}

int UIGuildPanel::OnGetStoreItemCount() const {
    return static_cast<int>(sortedDataList.size());
}

void UIGuildPanel::OnUpdateStoreItem(int index, UIGuildStoreSlot& row) {
    const StoreInfoData& storeRow = *sortedDataList[index];
    const vantel::ShopProductData& product = *GuildProductOf(storeRow.Id);
    // This matches the split in MakeStoreItemData: a product needing level 5 is open at exactly
    // level 5.
    const bool isValid = _guildLevel >= product.minGuildLevel;
    row.SetTextMinLevel(product.minGuildLevel);
    row.SetActiveLock(!isValid);
    const int64_t storeId = storeRow.Id;
    // The lock state is captured when the row is drawn, so a gained level opens the product only
    // after the list is drawn again. A tap on a locked product does nothing.
    row.StoreViewSlot().SetUI(storeId, [this, isValid, storeId](UIStoreViewSlot&) {
        if (isValid) {
            OnClickStoreItem(storeId);
        }
    });
}

void UIGuildPanel::OnClickStoreItem(int64_t storeId) {
    // The row is looked up again by id at the tap; a missing row, or one not to be shown, opens
    // nothing.
    const StoreInfoData* row = TableManager::StoreInfoTable().TryGetValue(storeId);
    if (!row || !row->IsShow) {
        return;
    }
    // Closing the confirmation runs RefreshUI, which on the store tab rebuilds the list and
    // returns it to the top.
    PushPanel<UIStoreConfirmPopup>({}, {.onClose = Callback(this, &UIGuildPanel::RefreshUI)})->SetUI(storeId);
}

}  // namespace ember
