/*
 * Takes the player from a quest of the guide to the screen where it is done, and for most quests
 * points a finger at the control to press. MoveContent picks a guide function by quest type; that
 * function checks its conditions, opens the screen, finds the control by node name or by list
 * entry, and ties the finger to clicks and drags that should remove it. A lookup that fails ends
 * the guide quietly, with whatever it opened left open. The soul tower and the arena load over
 * several frames, so tasks wait for them and test their Refs again before pointing. The slot
 * finders at the end scroll a list to the wanted entry and give back its row.
 */
#include "screens/new_user_guide/NewUserGuideMoves.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "core/input/InputManager.h"
#include "core/input/ScrollUserDragDetector.h"
#include "core/texts/Localization.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/DemonTownCaches.h"
#include "player/models/hot_time/HotTime.h"
#include "player/models/soul/SoulCache.h"
#include "player/records/ItemRecords.h"
#include "player/records/RuneRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/adventure/UIAdventurePanel.h"
#include "screens/adventure/UINewAdeventurePanelWorld.h"
#include "screens/arena/UIArenaPanel.h"
#include "screens/arena/UIServerArena.h"
#include "screens/character/UICharacterView.h"
#include "screens/demon_town/IDemonTownPanel.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "screens/demon_town/ViewDemonTownBuilding.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/guild/UIGuildBossRaidPanel.h"
#include "screens/guild/UIGuildDonationPopup.h"
#include "screens/guild/UIGuildPanel.h"
#include "screens/hot_time/UIHotTimePopup.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/inventory/UIItemView.h"
#include "screens/items/UIItemSlot.h"
#include "screens/new_user_guide/UINewUserGuideEventPopup.h"
#include "screens/runes/UIRuneInfoPanel.h"
#include "screens/runes/UIRuneSlot.h"
#include "screens/soul/DemonPowerCard.h"
#include "screens/soul/UISoulInventoryPanel.h"
#include "screens/soul/UISoulPanel.h"
#include "screens/soul_tower/UISoulTowerDungeonPanel.h"
#include "screens/speed_mode/UISpeedModePopup.h"
#include "screens/store/UIStoreView.h"
#include "screens/tutorial/GuideControls.h"
#include "screens/tutorial/UITutorialPanel.h"
#include "sdk/ui/VantelButton.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember::NewUserGuideMoves {

namespace {

using vantel::MissionPassMissionType;
using enum MissionPassMissionType;

constexpr TextId STAGE_NEEDED_TEXT{10417};
constexpr TextId NO_GUILD_TEXT{12088};
constexpr TextId SPEED_MODE_RUNNING_TEXT{16083};
constexpr TextId MINE_CLOSED_TEXT{8157};
constexpr TextId MINE_NOT_BUILT_TEXT{21583};

constexpr int64_t FANCY_WINE_ITEM = 3011;
constexpr int64_t EXP_POTION_ITEM = 3001;
constexpr int64_t SLEEPING_PILL_ITEM = 3010;

constexpr int ITEM_PAGE_TAB = 0;
constexpr int EQUIPMENT_ITEM_TAB = 0;
constexpr int CONSUMABLE_ITEM_TAB = 2;
constexpr int PROMOTION_TAB = 2;
constexpr int STORE_GACHA_TAB = 0;
constexpr int SOUL_TOWER_TAB = 0;
// Tried in this order by GuideLegendRune, which stops at the first tab that yields a rune.
constexpr std::array LEGEND_RUNE_TABS = {1, 2, 3};
constexpr int LEGEND_RUNE_GRADE = 5;
constexpr int HERO_EQUIPMENT_GRADE = 4;
constexpr int MINE_BUILDING = 0;
constexpr int FIELD_BOSS_STAGE_BUTTON = 0;
constexpr int EXP_DUNGEON_STAGE_BUTTON = 6;

/// The summon slots of the store's gacha page, and the button of each that summons more than one.
constexpr int DOLL_GACHA_SLOT = 0;
constexpr int SKILL_GACHA_SLOT = 2;
constexpr int SECOND_SUMMON_BUTTON = 1;

/// The donation kinds by the item that pays, in the order the guide offers them, with their row.
struct DonationKind {
    // The key into the guild's donation status map. It is not the row: key 101 belongs to row 1,
    // key 0 to row 0.
    int costId;
    // The index among the popup's ViewGuildDonationSlot components, in the order
    // GetComponentsInChildren gives them.
    int slot;
};
constexpr std::array DONATION_ORDER = {DonationKind{101, 1}, DonationKind{0, 0}, DonationKind{102, 2}};

/// The controls of other screens, as their templates name them.
constexpr std::string_view ITEM_LIST = "ItemListView";
constexpr std::string_view EQUIPMENT_LIST = "EquipmentListView";
constexpr std::string_view ITEM_TABS = "ItemTabObj";
constexpr std::string_view EQUIPMENT_TABS = "filterTabs";
constexpr std::string_view RUNE_LIST = "RuneListView";
constexpr std::string_view RUNE_TABS = "tabs";
constexpr std::string_view SERVER_ARENA = "_serverArena";
// A path from the panel's root, for FindPath; the other names here are looked up with FindBelow.
constexpr std::string_view SOUL_UPGRADE_BTN = "body/upgradeBtn";
constexpr std::string_view PROMOTION_BTN = "PromotionBtn";
constexpr std::string_view GACHA_PAGE = "GachaPage";
constexpr std::string_view DONATION_BTN = "UIButtonDonation";
constexpr std::string_view BUILDING_BTN = "_buttonBuilding";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

GuildCalls& Guild() {
    return QXVantelManager::Instance().Of<GuildCalls>();
}

template <class View>
View* Shown() {
    return Node::FindComponent<View>();
}

// Asked before a guide opens or closes a panel, so a refusal returns with no panel changed by the
// guide.
bool Gate(ContentsLockType content) {
    return User().Contents().CheckContentsActivate(content, true);
}

/// Past the content's gate, closes every panel, the event popup too, brings up the main tab unless it is up
/// already, and gives the tab's view; null when the gate or the view stops the guide.
template <class View>
View* OpenMainTab(ContentsLockType content, MainTabType tab) {
    if (!Gate(content)) {
        return nullptr;
    }
    // The guides go on using their popup reference after this, so closing the popup must not
    // destroy it.
    UIPanelStackManager::Instance().PopPanelAll();
    GuideControls::OpenTab(tab);
    return Shown<View>();
}

/// The inventory on its page of items and equipment.
UIItemView* OpenItemPage() {
    UIItemView* items = OpenMainTab<UIItemView>(ContentsLockType::ITEM_VIEW, MainTabType::ITEM);
    if (items) {
        items->OnTabBtnClick(ITEM_PAGE_TAB);
    }
    return items;
}

// Null both when no node has the name and when that node lacks the component, so callers need a
// single test.
template <class List>
UIReuseScrollView* ListNamed(const Component& screen, std::string_view name) {
    const Node* node = GuideControls::FindBelow(screen.GetNode(), name);
    return node ? node->GetComponent<List>() : nullptr;
}

// The ScrollView may sit on the list's own node or above it; the own node is tried first. With
// neither, the result is null and PointInList leaves out the drag tie.
ScrollView* ScrollOf(const Component& list) {
    ScrollView* scroll = list.GetNode().GetComponent<ScrollView>();
    return scroll ? scroll : list.GetNode().GetComponentInParent<ScrollView>();
}

/// Scrolls the list so that entry `position` of `count` leads, and gives the first shown row from it on.
template <class Slot, class Matches>
Slot* ShownRowFrom(UIReuseScrollView& list, int position, int count, Matches matches) {
    // MoveTo takes a fraction of the list: position 30 of 120 gives 0.25. The callers pass a
    // position found in the same entries, so count is at least 1 and the division is defined.
    list.MoveTo(static_cast<float>(position) / static_cast<float>(count));
    // The rows are read right below in the same call, so the list is refreshed here and not left
    // to a later frame.
    list.Refresh(false);
    // An upper limit for the search, not a promise of rows: from position 30 with a count of 12
    // the indices 30 to 41 are tried, and those without a row are passed over.
    const int last = position + list.GetTotalItemCount();
    for (int index = position; index < last; ++index) {
        Slot* slot = list.GetItem<Slot>(index);
        if (slot && slot->ActiveInHierarchy() && matches(*slot)) {
            return slot;
        }
    }
    return nullptr;
}

// The index of the first match, so a match at the third entry gives 2; -1 when nothing matches or
// the range is empty. Callers test the sign.
template <class Entries, class Matches>
int FirstOf(const Entries& entries, Matches matches) {
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

// Another tab can put other entries under the finger, so a click on a direct child of the row of
// tabs removes it. If the row is not found, nothing is tied and the guide goes on.
void TieButtons(UINewUserGuideEventPopup& popup, const Component& screen, std::string_view row) {
    if (const Node* tabs = GuideControls::FindBelow(screen.GetNode(), row)) {
        for (Node* button : tabs->Children()) {
            popup.RemoveFingerOnClick(*button);
        }
    }
}

/// Drag-ties the list, ties the target's row and points at it for as long as the row shows the target.
void PointInList(UINewUserGuideEventPopup& popup, const Component& list, Node& row,
                 std::function<bool()> showsTheTarget) {
    if (ScrollView* scroll = ScrollOf(list)) {
        popup.SetScrollRectRemoveFingerEvent(*scroll);
    }
    popup.RemoveFingerOnClick(row);
    // Unlike Point, this hands over a test, because a list row can be bound to another entry while
    // its node stays where it is.
    popup.CreateFingerOnRow(row, std::move(showsTheTarget));
}

/// For a row whose slot tells its entry by a key, as an item by its id or a rune by its database key.
template <class Slot, class Key>
std::function<bool()> StillShows(Slot& slot, Key key) {
    // The key is read once now and kept as shown; each later call reads the row's present key and
    // compares. A row that showed item 3011 and is then bound to item 3010 gives false, and so
    // does a row whose Ref has become empty.
    return [row = Ref<Slot>(&slot), key, shown = std::invoke(key, slot)] {
        return row && std::invoke(key, *row) == shown;
    };
}

/// For a soul's card, which does not tell its soul: the soul of the entry that the list binds to the card.
std::function<bool()> StillShowsSoul(UISoulInventoryPanel& souls, ViewSoulSlot& card) {
    // Yields 0 when the panel or the card is gone or no entry is bound to the card.
    const auto soulOf = [panel = Ref<UISoulInventoryPanel>(&souls), row = Ref<ViewSoulSlot>(&card)] {
        if (!panel || !row) {
            return 0;
        }
        const auto& entries = panel->SoulCaches();
        for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
            // The card is recognised by its address: the entry whose row is this very card is the
            // one it shows.
            if (panel->SoulListView().GetItem<ViewSoulSlot>(index) == row.Get()) {
                return entries[index]->Id();
            }
        }
        return 0;
    };
    // The test on 0 matters when the card had no entry at the start: without it, 0 would equal 0
    // later and the finger would stay on an empty card.
    return [soulOf, shown = soulOf()] { return shown != 0 && soulOf() == shown; };
}

// For a control that keeps its meaning while it is shown: the finger goes when it is clicked, and
// nothing watches its content.
void Point(UINewUserGuideEventPopup& popup, Node& target) {
    popup.RemoveFingerOnClick(target);
    popup.CreateFinger(target);
}

// Takes Refs and not references, because the popup or the tower can go away between two frames of
// the wait.
Task<> AwaitSoulTower(Ref<UINewUserGuideEventPopup> popup, Ref<UISoulTowerDungeonPanel> tower) {
    // A tower whose read the server refused closes unopened, leaving nothing to point at.
    while (tower && !tower->IsOpen() && tower->GetNode().ActiveInHierarchy()) {
        co_await NextFrame();
    }
    // The wait ends when the tower has opened, is hidden or is gone; only the opened one goes on
    // to the finger.
    if (!tower || !popup || !tower->IsOpen()) {
        co_return;
    }
    tower->OnTabBtnClick(SOUL_TOWER_TAB);
    if (const Ref<Button> challenge = tower->ButtonSoulTowerChallenge()) {
        Point(*popup, challenge->GetNode());
    }
}

void GuideSoulTower(UINewUserGuideEventPopup& popup) {
    if (!Gate(ContentsLockType::SOUL)) {
        return;
    }
    // The adventure panel is pushed before the tower, so the tower comes to lie above it.
    if (const Ref<UIAdventurePanel> adventure = PushPanel<UIAdventurePanel>()) {
        adventure->OnOrdealDungeonBtnClick();
    }
    if (const Ref<UISoulTowerDungeonPanel> tower = PushPanel<UISoulTowerDungeonPanel>()) {
        // The popup reference becomes a Ref here because the task can go on after this function
        // has returned.
        AwaitSoulTower(Ref<UINewUserGuideEventPopup>(&popup), tower);
    }
}

void GuideItem(UINewUserGuideEventPopup& popup, int64_t itemId) {
    UIItemView* items = OpenItemPage();
    if (!items) {
        return;
    }
    // The tab comes first, since GetItemSlot searches the item list as it stands after this click.
    items->OnItemTabBtnClick(CONSUMABLE_ITEM_TAB);
    UIItemSlot* slot = GetItemSlot(*items, itemId);
    UIReuseScrollView* list = ListNamed<UIReuseScrollView>(*items, ITEM_LIST);
    // A player without the item ends here, with the inventory open on the consumables and no
    // finger.
    if (!slot || !list) {
        return;
    }
    TieButtons(popup, *items, ITEM_TABS);
    PointInList(popup, *list, slot->GetNode(), StillShows(*slot, &UIItemSlot::ItemId));
}

/// The arena holds the input from its opening until it is on the stack: once neither holds, it never came or
/// the player has left it, and the finger would only wait for the player's own next visit.
bool IsStillOpening(const Ref<UIArenaPanel>& arena) {
    return arena && (InputManager::IsLocked() || UIPanelStackManager::Instance().Contains(*arena));
}

Task<> AwaitServerArena(Ref<UINewUserGuideEventPopup> popup, Ref<UIArenaPanel> arena) {
    // Two waits follow one another, first for the arena, then for the server arena inside it. Both
    // also end once the arena is no longer opening, so that a player who leaves does not keep the
    // task running.
    while (IsStillOpening(arena) && !arena->LoadEnd()) {
        co_await NextFrame();
    }
    const Node* node = arena ? GuideControls::FindBelow(arena->GetNode(), SERVER_ARENA) : nullptr;
    const Ref<UIServerArena> server(node ? node->GetComponent<UIServerArena>() : nullptr);
    while (server && IsStillOpening(arena) && !server->LoadEnd()) {
        co_await NextFrame();
    }
    // IsStillOpening also holds on a mere input lock, so the stack is asked by itself here: the
    // finger is made only when the arena is really on it.
    if (server && popup && arena && UIPanelStackManager::Instance().Contains(*arena)) {
        Point(*popup, server->EnterBtn().GetNode());
    }
}

void GuideArena(UINewUserGuideEventPopup& popup) {
    if (!Gate(ContentsLockType::SERVER_ARENA)) {
        return;
    }
    UIPanelStackManager::Instance().PopPanelAll();
    if (const Ref<UIArenaPanel> arena = UIManagedPanel::Get<UIArenaPanel>()) {
        arena->Open(UIArenaPanel::TabType::ServerArena, true);
        AwaitServerArena(Ref<UINewUserGuideEventPopup>(&popup), arena);
    }
}

// The stage's name is itself a text key, resolved first and then set into the message. A stage id
// without a row in the table shows no notice.
void NoticeStageNeeded(int64_t stageId) {
    if (const StageInfoData* stage = TableManager::StageInfoTable().TryGetValue(stageId)) {
        UINoticeManager::ShowDefaultNotice(
            Localization::Dev(STAGE_NEEDED_TEXT, Localization::Dev(stage->Name)));
    }
}

void GuideSpeedMode(UINewUserGuideEventPopup& popup) {
    const int64_t minStage = SharedData().seasonPassConstData->speedModeMinStageId;
    UserInfoManager& user = User();
    // Stage ids are compared as plain numbers: with a minimum of 105, a last stage of 104 gets the
    // notice and 105 passes.
    if (user.Stages().GetLastAdventureStageId() < minStage) {
        NoticeStageNeeded(minStage);
        return;
    }
    // These two cases end without a notice, unlike the stage test above and the running test
    // below.
    if (!user.SpeedMode().CanSpeedMode() || SharedData().contentsLock->speedMode) {
        return;
    }
    if (user.SpeedMode().GetRemainSpeedModeTime() > 0) {
        UINoticeManager::ShowDefaultNotice(SPEED_MODE_RUNNING_TEXT);
        return;
    }
    // Panels are closed only after every test has passed, so a refusal leaves the player where
    // they were.
    UIPanelStackManager::Instance().PopPanelAll();
    if (const Ref<UISpeedModePopup> speed = PushPanel<UISpeedModePopup>()) {
        Point(popup, speed->ButtonSpeedMode().GetNode());
    }
}

// Takes no popup, since it places no finger: it brings the player into the mine by pressing the
// building's button in code.
void GuideMine() {
    if (!Gate(ContentsLockType::DEMONTOWN)) {
        return;
    }
    const Player::DemonTownBuildingCache* mine =
        Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(MINE_BUILDING);
    // A mine missing from the cache and one out of service get the same notice; the level is read
    // only after this test, when mine cannot be null.
    if (!mine || !mine->IsService()) {
        UINoticeManager::ShowDefaultNotice(MINE_CLOSED_TEXT);
        return;
    }
    if (mine->Level() <= 0) {
        UINoticeManager::ShowDefaultNotice(MINE_NOT_BUILT_TEXT);
        return;
    }
    const Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>();
    if (!town) {
        return;
    }
    // Opening resets the building in front, so the mine is entered as the player would, by its view.
    Player::DemonTown::OpenDemonTownPanel(DemonTownBuildingType::Undefined);
    // The town already has the mine in front, so a second press is not needed.
    if (town->TargetContentType == DemonTownBuildingType::Mine) {
        return;
    }
    const ViewDemonTownBuilding* view = town->GetDemonTownBuilding(MINE_BUILDING);
    const Node* button = view ? GuideControls::FindBelow(view->GetNode(), BUILDING_BTN) : nullptr;
    // Emitting clicked runs the handlers tied to the button, so the mine opens along the same path
    // as by a tap.
    if (Button* press = button ? button->GetComponent<Button>() : nullptr) {
        press->clicked.Emit();
    }
}

// Shows the notice itself, so both guild guides only have to return. They ask it before pushing a
// panel.
bool HasGuild() {
    if (!QXVantelManager::Instance().HasGuild()) {
        UINoticeManager::ShowDefaultNotice(NO_GUILD_TEXT);
        return false;
    }
    return true;
}

/// The row of the first donation kind, in the guide's order, that still has a step to pay; -1 for none.
int OpenDonationSlot() {
    const auto statuses = Guild().CurrentDonationStatusMap();
    if (!statuses) {
        return -1;
    }
    for (const DonationKind& kind : DONATION_ORDER) {
        // A kind missing from the map, or with an empty list of steps, counts as having nothing to
        // pay. If 101 has all steps donated and 0 has one left, the result is row 0; with a step
        // left in 101, row 1 wins whatever the others hold.
        const auto found = statuses->find(kind.costId);
        if (found != statuses->end() &&
            std::ranges::any_of(found->second,
                                [](const vantel::DonationStatusDto& step) { return !step.hasDonated; })) {
            return kind.slot;
        }
    }
    return -1;
}

void GuideDonation(UINewUserGuideEventPopup& popup) {
    if (!Gate(ContentsLockType::GUILD) || !HasGuild()) {
        return;
    }
    // Pushed before the donation popup so that the popup lies over the guild screen; the panel
    // itself is not needed further.
    PushPanel<UIGuildPanel>();
    const Ref<UIGuildDonationPopup> donation = PushPanel<UIGuildDonationPopup>();
    const int slot = donation ? OpenDonationSlot() : -1;
    if (slot < 0) {
        return;
    }
    const std::vector<ViewGuildDonationSlot*> rows =
        donation->GetNode().GetComponentsInChildren<ViewGuildDonationSlot>();
    // The row number comes from the fixed table above, so it is checked against the rows that the
    // popup really has: row 2 needs at least three.
    if (slot >= static_cast<int>(rows.size())) {
        return;
    }
    if (Node* button = GuideControls::FindBelow(rows[slot]->GetNode(), DONATION_BTN)) {
        Point(popup, *button);
    }
}

void GuideGuildRaid(UINewUserGuideEventPopup& popup) {
    if (!Gate(ContentsLockType::GUILD) || !HasGuild()) {
        return;
    }
    const Ref<UIGuildPanel> guild = PushPanel<UIGuildPanel>(GuildTabType::DUNGEON);
    // With no tries left the panel still stays open on its dungeon tab, only without a finger.
    if (!guild || Guild().RemainRaidTryCount() <= 0 || !guild->BossRaidPanel()) {
        return;
    }
    if (Node* enter = GuideControls::FindBelow(guild->BossRaidPanel()->GetNode(), "EnterBtn")) {
        Point(popup, *enter);
    }
}

void GuideHotTime(UINewUserGuideEventPopup& popup) {
    if (!Gate(ContentsLockType::HOT_TIME)) {
        return;
    }
    UIPanelStackManager::Instance().PopPanelAll();
    const Ref<UIHotTimePopup> hotTime = UIManagedPanel::Get<UIHotTimePopup>();
    if (!hotTime) {
        return;
    }
    hotTime->Open();
    const Player::HotTimeStatusCache& status = Player::HotTime::Cache();
    // The button is pointed at only while a use is left and none is running: 1 used of 3 and
    // inactive gets the finger, 3 of 3 gets just the opened popup.
    if (status.UsedCount() < status.LimitCount() && !status.IsActive()) {
        Point(popup, hotTime->ButtonReceive().GetNode());
    }
}

void GuidePromotion(UINewUserGuideEventPopup& popup) {
    UICharacterView* character =
        OpenMainTab<UICharacterView>(ContentsLockType::CHARACTER_VIEW, MainTabType::CHARACTER);
    if (!character) {
        return;
    }
    // The promotion button is looked up only after its tab has been selected.
    character->OnTabBtnClick(PROMOTION_TAB);
    if (Node* button = GuideControls::FindBelow(character->GetNode(), PROMOTION_BTN)) {
        Point(popup, *button);
    }
}

// Places no finger and asks no gate of its own: it brings the stage into view and presses its
// button in code.
void GuideAdventure(AdventurePanelTabType tab, int stageButton) {
    const Ref<UIAdventurePanel> panel = PushPanel<UIAdventurePanel>();
    if (!panel) {
        return;
    }
    // The order counts: the difficulty is derived from the page just set, SetUI follows once both
    // are in place, and the stage button is looked up after the tab is chosen. Starting from page
    // 0 makes the result independent of the page the panel showed before.
    panel->SetDifficultyPageIndex(0);
    panel->SetDifficulty(panel->GetTargetDifficultyByPage(panel->CurDifficultyPageIndex()));
    panel->SetUI();
    panel->SetTabType(tab, true);
    UINewAdventureStageBtn* stage = GuideControls::StageButton(*panel, stageButton);
    if (!stage || !stage->ButtonStage()) {
        return;
    }
    Node& target = stage->ButtonStage()->GetNode();
    // Only when the button lies in a scrolled map is there something to move; otherwise the click
    // follows directly.
    if (ScrollView* map = target.GetComponentInParent<ScrollView>()) {
        UITutorialPanel::ScrollToCenter(*map, RectTransform::Of(target));
    }
    stage->ButtonStage()->clicked.Emit();
}

void GuideLegendRune(UINewUserGuideEventPopup& popup) {
    UIItemView* items = OpenItemPage();
    if (!items) {
        return;
    }
    items->OnRuneInfoBtnClick();
    UIRuneInfoPanel* runes = Shown<UIRuneInfoPanel>();
    if (!runes) {
        return;
    }
    // GetRuneSlot reads the sorted list after each tab click, so the tab has to change before the
    // search. If no tab has a match, the panel stays on the last one tried, tab 3, without a
    // finger.
    for (const int tab : LEGEND_RUNE_TABS) {
        runes->OnTabBtnClick(tab);
        UIRuneSlot* slot = GetRuneSlot(*runes, LEGEND_RUNE_GRADE, true);
        UIReuseScrollView* list = ListNamed<UIReuseScrollView>(*runes, RUNE_LIST);
        if (slot && list) {
            TieButtons(popup, *runes, RUNE_TABS);
            PointInList(popup, *list, slot->GetNode(), StillShows(*slot, &UIRuneSlot::DBKey));
            return;
        }
    }
}

void GuideHeroEquipment(UINewUserGuideEventPopup& popup) {
    UIItemView* items = OpenItemPage();
    if (!items) {
        return;
    }
    items->OnItemTabBtnClick(EQUIPMENT_ITEM_TAB);
    // The grade has to be exactly 4, so a piece of grade 5 is not offered; true leaves out pieces
    // that are already worn.
    UIEquipmentSlot* slot = GetEquipmentItemSlot(*items, HERO_EQUIPMENT_GRADE, true);
    UIReuseScrollView* list = ListNamed<UIReuseScrollView>(*items, EQUIPMENT_LIST);
    if (!slot || !list) {
        return;
    }
    TieButtons(popup, *items, EQUIPMENT_TABS);
    PointInList(popup, *list, slot->GetNode(), StillShows(*slot, &UIEquipmentSlot::DBKey));
}

void GuideDemonDeal(UINewUserGuideEventPopup& popup) {
    if (!Gate(ContentsLockType::SOUL)) {
        return;
    }
    // The soul inventory is opened first, so that the deal panel opens after it. The guide goes on
    // even if the inventory cannot be had.
    if (const Ref<UISoulInventoryPanel> souls = UIManagedPanel::Get<UISoulInventoryPanel>()) {
        souls->Open();
    }
    const Ref<UISoulPanel> deal = UIManagedPanel::Get<UISoulPanel>();
    if (!deal) {
        return;
    }
    deal->Open();
    if (Node* upgrade = GuideControls::FindPath(deal->GetNode(), SOUL_UPGRADE_BTN)) {
        Point(popup, *upgrade);
    }
}

void GuideEquipSoul(UINewUserGuideEventPopup& popup) {
    if (!Gate(ContentsLockType::SOUL)) {
        return;
    }
    const Ref<UISoulInventoryPanel> souls = UIManagedPanel::Get<UISoulInventoryPanel>();
    if (!souls) {
        return;
    }
    souls->Open();
    // With true, only a soul that the player has and does not wear is looked for; if there is
    // none, the inventory stays open without a finger.
    if (ViewSoulSlot* slot = GetViewSoulSlot(*souls, true)) {
        PointInList(popup, souls->SoulListView(), slot->GetNode(), StillShowsSoul(*souls, *slot));
    }
}

void GuideSummon(UINewUserGuideEventPopup& popup, int gachaSlot) {
    UIStoreView* store = OpenMainTab<UIStoreView>(ContentsLockType::STORE_VIEW, MainTabType::SHOP);
    if (!store) {
        return;
    }
    store->OnTabBtnClick(STORE_GACHA_TAB);
    // The drag tie is an extra: if the page or its ScrollView is not found, the finger is still
    // placed below.
    if (const Node* page = GuideControls::FindBelow(store->GetNode(), GACHA_PAGE)) {
        if (ScrollView* scroll = page->GetComponent<ScrollView>()) {
            popup.SetScrollRectRemoveFingerEvent(*scroll);
        }
    }
    // For gacha slot 2 this gives "gachaSlots/2/buttons/1/_buttonSummon". The numbers are steps of
    // the path, so a change in the store's template has to be matched here.
    const std::string path = "gachaSlots/" + std::to_string(gachaSlot) + "/buttons/" +
                             std::to_string(SECOND_SUMMON_BUTTON) + "/_buttonSummon";
    if (Node* button = GuideControls::FindPath(store->GetNode(), path)) {
        Point(popup, *button);
    }
}

}  // namespace

// The popup is handed on to the guides that place a finger or tie its removal; the mine and the
// adventure stages do without it.
void MoveContent(UINewUserGuideEventPopup& popup, MissionPassMissionType questType) {
    switch (questType) {
        case ReachLevel:
        case ClearStage:
        case KillAdBird:
            // No screen is opened for these quests; the popup's own back handler is run instead.
            popup.OnBackBtnClick();
            return;
        case ClearSoulDungeon:
            GuideSoulTower(popup);
            return;
        case UseFancyWine:
            GuideItem(popup, FANCY_WINE_ITEM);
            return;
        case ExpPotion:
            GuideItem(popup, EXP_POTION_ITEM);
            return;
        case UseSleepingPill:
            GuideItem(popup, SLEEPING_PILL_ITEM);
            return;
        case ChallengeArena:
            GuideArena(popup);
            return;
        case UseSpeedMode:
            GuideSpeedMode(popup);
            return;
        case Mining:
            GuideMine();
            return;
        case GuildDonation:
            GuideDonation(popup);
            return;
        case ClearGuildDungeon:
            GuideGuildRaid(popup);
            return;
        case UseHotTime:
            GuideHotTime(popup);
            return;
        case Promote:
            GuidePromotion(popup);
            return;
        case ClearFieldBoss:
            GuideAdventure(AdventurePanelTabType::BOSS, FIELD_BOSS_STAGE_BUTTON);
            return;
        case ClearExpDungeon:
            GuideAdventure(AdventurePanelTabType::CHALLENGE, EXP_DUNGEON_STAGE_BUTTON);
            return;
        case EquipLegendAccessory:
            GuideLegendRune(popup);
            return;
        case EquipHeroEquipment:
            GuideHeroEquipment(popup);
            return;
        case UseDemonDeal1:
            GuideDemonDeal(popup);
            return;
        case EquipSoul:
            GuideEquipSoul(popup);
            return;
        case OwnLegendDoll:
        case OwnMythDoll:
            // Both doll quests share one slot, as the finger goes to the same summon button for
            // either.
            GuideSummon(popup, DOLL_GACHA_SLOT);
            return;
        case OwnMythSkill:
            GuideSummon(popup, SKILL_GACHA_SLOT);
            return;
        // A quest type without a guide does nothing, and the popup stays as it is.
        default:
            return;
    }
}

// Searches the entries as the view currently holds them, so the caller selects the right tab
// first. Null when the item is not among them, the list is not found or no active row shows it.
UIItemSlot* GetItemSlot(UIItemView& items, int64_t itemId) {
    const auto& entries = items.sortedItemList;
    const int position =
        FirstOf(entries, [itemId](const UserItemInfo* item) { return item->ItemId == itemId; });
    UIReuseScrollView* list = ListNamed<UIReuseScrollView>(items, ITEM_LIST);
    if (position < 0 || !list) {
        return nullptr;
    }
    // The row's own item id is compared again, so a row that is bound to another entry is not
    // returned.
    return ShownRowFrom<UIItemSlot>(*list, position, static_cast<int>(entries.size()),
                                    [itemId](const UIItemSlot& slot) { return slot.ItemId() == itemId; });
}

// Changes the panel's scroll position as a side effect, like the other finders: the list is moved
// to the rune found.
UIRuneSlot* GetRuneSlot(UIRuneInfoPanel& runes, int grade, bool canEquip) {
    const std::vector<UserRuneInfo>& entries = runes.SortedRuneList();
    const RuneEquipmentRules& worn = User().RuneEquipment();
    const int position = FirstOf(entries, [&](const UserRuneInfo& rune) {
        const RuneInfoData* row = TableManager::RuneInfoTable().TryGetValue(rune.RuneId);
        // A rune whose id has no table row never matches. With canEquip false a worn rune counts
        // too; with true it is passed over and the search goes on to the next of the same grade.
        return row && row->Grade == grade && (!canEquip || !worn.IsEquippedRune(rune.DBKey));
    });
    UIReuseScrollView* list = ListNamed<UIReuseScrollView>(runes, RUNE_LIST);
    if (position < 0 || !list) {
        return nullptr;
    }
    // Takes any active row: the list has been moved to the rune's position, and the search starts
    // at that index.
    return ShownRowFrom<UIRuneSlot>(*list, position, static_cast<int>(entries.size()),
                                    [](const UIRuneSlot&) { return true; });
}

UIEquipmentSlot* GetEquipmentItemSlot(UIItemView& items, int grade, bool canEquip) {
    const auto& entries = items.sortedEquipmentList;
    const EquipmentRules& worn = User().Equipment();
    const int position = FirstOf(entries, [&](const UserEquipmentInfo* piece) {
        const ItemInfoData* row = TableManager::ItemInfoTable().TryGetValue(piece->ItemId);
        // Worn is asked by DBKey and not by ItemId, so an unworn second copy of a worn piece still
        // counts.
        return row && row->Grade == grade && (!canEquip || !worn.IsEquippedEquipment(piece->DBKey));
    });
    UIReuseScrollView* list = ListNamed<UIReuseScrollView>(items, EQUIPMENT_LIST);
    if (position < 0 || !list) {
        return nullptr;
    }
    return ShownRowFrom<UIEquipmentSlot>(*list, position, static_cast<int>(entries.size()),
                                         [](const UIEquipmentSlot&) { return true; });
}

ViewSoulSlot* GetViewSoulSlot(UISoulInventoryPanel& souls, bool canEquip) {
    const auto& entries = souls.SoulCaches();
    // Without canEquip the first entry will do, so position is 0, or -1 for an empty list; with
    // canEquip this value is replaced by the search below.
    int position = entries.empty() ? -1 : 0;
    if (canEquip) {
        position = FirstOf(entries, [](const std::shared_ptr<Player::SoulCache>& soul) {
            // The entries can include souls that the player does not have, so having it is asked
            // as well as not wearing it.
            return soul->HasSoul() && !soul->IsEquip();
        });
    }
    if (position < 0) {
        return nullptr;
    }
    return ShownRowFrom<ViewSoulSlot>(souls.SoulListView(), position, static_cast<int>(entries.size()),
                                      [](const ViewSoulSlot&) { return true; });
}

}  // namespace ember::NewUserGuideMoves
