/*
 * Builds the quick menu's grid of buttons from one table of entries and carries a tap on a button
 * to the screen behind it. The view gathers the entries that may show now into sortedTypeList, and
 * the reused list asks it for their count and for each slot's content. The slot draws itself from
 * the table row of its entry. A tap passes through the slot's content lock first, then the view's
 * level gate, and last the opener that MainEntries holds for the entry. The locks are asked with
 * false while drawing and with true on a tap.
 */
#include "screens/quick_menu/UIQuickMenuView.h"

#include <algorithm>
#include <optional>

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "core/web/WebPages.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/server_data/ServerDataRules.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UISleepMode.h"
#include "screens/hud/UIViewController.h"
#include "session/chat/Community.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ContentsLockType.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

namespace {

using enum QuickMenuType;

// Takes the needed level as its argument.
constexpr TextId LEVEL_GATE_TEXT{11809};
constexpr TextId ARENA_CLOSED_TEXT{10343};
// Its own id: the shared one already words something else.
constexpr TextId SLEEP_MODE_TITLE{917101};
constexpr float DEMON_TOWN_ICON_SCALE = 1.2f;
constexpr int DEFAULT_RELIC_TYPE = 1;

// What a slot needs to draw one entry. Rows are found by type, so their order doesn't set the
// grid's order; that follows the numbers of QuickMenuType.
struct Entry {
    QuickMenuType type;
    std::string_view icon;
    TextId title;
    ReddotType reddot = ReddotType::NONE;
    // Absent for an entry that shows no lock mark from the table. The arena has none here because
    // two contents decide its state, and the slot handles them on its own.
    std::optional<ContentsLockType> lock;
};

// Holds a row for every QuickMenuType, also for those kept out of the grid. A type without a row
// would be logged as unknown by the slot and refused by the view on a tap. The thanksgiving row
// has an empty title because SetTitle takes the event's name from GameVariables.
const Entry ENTRIES[] = {
    {ARTICLE, "ui_icon_tutorial", TextId{11837}, ReddotType::NEW_ARTICLE},
    {MAIL, "ui_maintab_mail", TextId{9444}, ReddotType::CAN_RECEIVE_MAIL},
    {MISSION_PANEL, "ui_icon_mission", TextId{9643}, ReddotType::QUICK_MENU_MISSION_NODE},
    {EVENT, "ui_maintab_box", TextId{9678}, ReddotType::USER_EVENT_BTN_NODE},
    {ATTENDANCE, "ui_icon_attendance", TextId{9555}, ReddotType::CAN_ATTENDANCE},
    {SIEGE_INFO, "ui_icon_crown_white", TextId{10253}, ReddotType::QUICK_MENU_CASTLE_NODE},
    {RANKING, "ui_icon_ranking", TextId{9847}},
    {THANKS_GIVING_EVENT, "ui_icon_flower_1", TextId{}, ReddotType::CAN_ATTENDANCE_THANKS_GIVING_DAY,
     ContentsLockType::THANKS_GIVING_EVENT},
    {Guild, "ui_icon_guild", TextId{11970}, ReddotType::GUILD_BTN, ContentsLockType::GUILD},
    {ShockTroop, "qx_ui_icon_party", TextId{13311}, ReddotType::SHOCKTROOP_BTN, ContentsLockType::SHOCKTROOP},
    {CovenantofBlood, "ui_icon_covenantofblood", TextId{12268}, ReddotType::COVENANTOFBLOOD_BTN,
     ContentsLockType::COVENANTO_OF_BLOOD},
    {BattleField, "ui_icon_battleField", TextId{12383}, ReddotType::BATTLEFIELD_BTN,
     ContentsLockType::BATTLEFIELD},
    {Arena, "qx_ui_icon_arena", TextId{11784}, ReddotType::ARENA_BTN},
    {SOUL, "ui_icon_soul", TextId{12757}, ReddotType::SOUL_BTN, ContentsLockType::SOUL},
    {CARRIAGE, "qx_ui_icon_convoy", TextId{16034}, ReddotType::CARRIAGE_BTN, ContentsLockType::CARRIAGE},
    {ORB, "ui_icon_orb", TextId{14131}, ReddotType::ORB_BTN, ContentsLockType::ORB},
    {COMMERCE, "qx_ui_icon_commerce", TextId{15534}, ReddotType::COMMERCE_BTN, ContentsLockType::COMMERCE},
    {HIDDEN_TEMPLE, "qx_ui_icon_temple_single", TextId{15636}, ReddotType::HIDDEN_TEMPLE_BTN,
     ContentsLockType::HIDDENTEMPLE},
    {ALCHEMY, "qx_ui_icon_alchemy", TextId{15854}, ReddotType::ALCHEMY_BTN, ContentsLockType::ALCHEMY},
    {BLACK_MARKET, "ui_maintab_blackmarket", TextId{9622}, ReddotType::BLACK_MARKET_BTN,
     ContentsLockType::BLACK_MARKET_PANEL},
    {RELIC, "ui_maintab_relic", TextId{10485}, ReddotType::RELIC_BTN, ContentsLockType::RELIC_PANEL},
    {COOKING, "ui_icon_cooking", TextId{10030}, ReddotType::COOK_BTN, ContentsLockType::FOOD},
    {EXCHANGE, "ui_icon_exchange", TextId{10199}, ReddotType::SELLED_ITEM},
    {FRIEND_INVITE, "qx_ui_icon_invite", TextId{15447}, ReddotType::NONE, ContentsLockType::FRIEND_INVITE},
    {PRESET, "qx_ui_icon_preset", TextId{20829}, ReddotType::NONE, ContentsLockType::PRESET},
    {DEMONTOWN, "qx_ui_icon_town", TextId{20978}, ReddotType::DEMON_TOWN_BTN, ContentsLockType::DEMONTOWN},
    {OPTION, "ui_maintab_option", TextId{9554}},
    {DISCORD, "qx_ui_icon_discord", TextId{15634}},
    {SLEEP_MODE, "ui_icon_sleepmode", SLEEP_MODE_TITLE},
    {CAFE, "ui_icon_cafe", TextId{9575}, ReddotType::SERVER_EVENT_NOTICE},
    {CHEAT, "", TextId{9809}},
};

/// The entries that this build keeps out of the grid.
constexpr QuickMenuType LEFT_OUT[] = {CAFE, CHEAT, DISCORD};

// Asked by both IsListed and QuickMenuReddots, so that an entry kept out of the grid brings no red
// dot either.
bool IsLeftOut(QuickMenuType type) {
    return std::ranges::find(LEFT_OUT, type) != std::end(LEFT_OUT);
}

/// The entries that join the grid only once their content opens, so that the first hour's grid keeps its
/// places.
struct JoinsWhenOpen {
    QuickMenuType type;
    ContentsLockType lock;
};
// Locked entries missing here, such as ORB, RELIC or COOKING, stay in the grid while closed and
// wear the lock mark instead. The locks repeat those in ENTRIES and have to change together with
// them.
constexpr JoinsWhenOpen JOIN_WHEN_OPEN[] = {
    {SOUL, ContentsLockType::SOUL},
    {HIDDEN_TEMPLE, ContentsLockType::HIDDENTEMPLE},
    {CARRIAGE, ContentsLockType::CARRIAGE},
    {PRESET, ContentsLockType::PRESET},
    {DEMONTOWN, ContentsLockType::DEMONTOWN},
    {Guild, ContentsLockType::GUILD},
    {ShockTroop, ContentsLockType::SHOCKTROOP},
    {CovenantofBlood, ContentsLockType::COVENANTO_OF_BLOOD},
    {COMMERCE, ContentsLockType::COMMERCE},
    {BattleField, ContentsLockType::BATTLEFIELD},
};

// Null for a type without a row. The slot's drawing methods use the result unchecked and rely on
// SetUI having tested it.
const Entry* FindEntry(QuickMenuType type) {
    for (const Entry& entry : ENTRIES) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

void LogUnknown(QuickMenuType type) {
    DebugWrapper::LogFormat("{0} 은 알 수 없는 타입", static_cast<int>(type));
}

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

ContentRules& Contents() {
    return User().Contents();
}

/// The entries whose content lock the slot asks before a tap goes on: 8 to 25, but the arena and the
/// exchange.
bool AsksItsLock(QuickMenuType type) {
    // Works on the enum's numbers: Guild is 8 and DEMONTOWN 25, so COOKING (21) is asked and
    // OPTION (26) is not. A new entry numbered between the two falls under the check by its place
    // alone.
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(Guild) && value <= static_cast<int>(DEMONTOWN) && type != Arena &&
           type != EXCHANGE;
}

/// The level the entry needs; absent for one without a gate.
std::optional<int> RequiredLevel(QuickMenuType type) {
    // The thanksgiving event lies outside the range of AsksItsLock, so this level is the gate its
    // tap meets. The guild and the covenant pass their content lock in the slot before they come
    // here.
    switch (type) {
        case THANKS_GIVING_EVENT:
            return SharedData().routineEventData->minLevel;
        case CovenantofBlood:
            return SharedData().covenantofBloodConstData->minLevel;
        case Guild:
            return GameVariables::GuildMinLevel;
        default:
            return std::nullopt;
    }
}

// The server arena goes before the plain one wherever both are asked: ARENA counts only while
// SERVER_ARENA is locked.
bool IsServerArenaLocked() {
    return Contents().IsLockedContents(ContentsLockType::SERVER_ARENA, false);
}

bool IsArenaLocked() {
    return Contents().IsLockedContents(ContentsLockType::ARENA, false);
}

}  // namespace

REGISTER_COMPONENT(UIQuickMenuViewSlot);
REGISTER_COMPONENT(UIQuickMenuView);

void UIQuickMenuViewSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("TitleText", TitleText);
    b("LockObj", LockObj);
    b("Reddot", Reddot);
    b("ButtonMenu", ButtonMenu);
    b.Handler("OnBtnClick", &UIQuickMenuViewSlot::OnBtnClick);
}

// Called again whenever the list gives the slot to another entry, so each step below must
// overwrite what the former entry left. The type and handler are stored before the check; a type
// without a row is logged and the slot's look stays as it was.
void UIQuickMenuViewSlot::SetUI(QuickMenuType type, ClickHandler handler) {
    menuType = type;
    onClick = std::move(handler);
    if (!FindEntry(type)) {
        LogUnknown(type);
        return;
    }
    SetIcon();
    SetTitle();
    SetReddot();
    SetLockImage();
}

void UIQuickMenuViewSlot::SetIcon() {
    const Entry& entry = *FindEntry(menuType);
    // Back to normal size before anything else, or a slot that once showed the demon town would
    // keep its scale of 1.2 for the next entry.
    IconImage->GetNode().SetLocalScale({1, 1, 1});
    if (entry.icon.empty()) {
        return;
    }
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, entry.icon);
    if (menuType == DEMONTOWN) {
        IconImage->GetNode().SetLocalScale({DEMON_TOWN_ICON_SCALE, DEMON_TOWN_ICON_SCALE, 1});
    }
}

void UIQuickMenuViewSlot::SetTitle() {
    if (menuType == THANKS_GIVING_EVENT) {
        TitleText->SetText(GameVariables::ThanksgivingEventName());
        return;
    }
    TitleText->SetText(FindEntry(menuType)->title);
}

void UIQuickMenuViewSlot::SetReddot() {
    const ReddotType type = FindEntry(menuType)->reddot;
    // Set for NONE as well, so that a reused slot doesn't keep the former entry's type, and set
    // before Register is called.
    Reddot->Type = type;
    Reddot->SetActive(type != ReddotType::NONE);
    Reddot->Register();
}

void UIQuickMenuViewSlot::SetLockImage() {
    if (menuType == Arena) {
        // The mark stays on when both arenas are locked. Otherwise the first one that isn't locked
        // decides by whether it is active.
        LockObj->SetActive(true);
        if (!IsServerArenaLocked()) {
            LockObj->SetActive(!Contents().CheckContentsActivate(ContentsLockType::SERVER_ARENA, false));
        } else if (!IsArenaLocked()) {
            LockObj->SetActive(!Contents().CheckContentsActivate(ContentsLockType::ARENA, false));
        }
        return;
    }
    // Slots are reused, so an entry without a lock clears the mark a former entry may have left.
    const std::optional<ContentsLockType> lock = FindEntry(menuType)->lock;
    LockObj->SetActive(lock && !Contents().CheckContentsActivate(*lock, false));
}

// The first of two gates on a tap. An entry whose content is closed stops here and the owner never
// hears of it; the level is left to the owner.
void UIQuickMenuViewSlot::OnBtnClick() {
    const Entry* entry = FindEntry(menuType);
    if (entry && AsksItsLock(menuType) && entry->lock &&
        !Contents().CheckContentsActivate(*entry->lock, true)) {
        return;
    }
    if (menuType == Arena) {
        if (!IsServerArenaLocked()) {
            if (!Contents().CheckContentsActivate(ContentsLockType::SERVER_ARENA, true)) {
                return;
            }
        } else if (!IsArenaLocked()) {
            if (!Contents().CheckContentsActivate(ContentsLockType::ARENA, true)) {
                return;
            }
        } else {
            // With both arenas locked the tap gets this notice and still goes on to the owner,
            // whose own arena check ends it without a second one.
            UINoticeManager::ShowDefaultNotice(ARENA_CLOSED_TEXT);
        }
    }
    if (onClick) {
        onClick(*this);
    }
}

// The order of the checks matters. An entry found in JOIN_WHEN_OPEN is settled by its lock alone,
// while one such as RANKING passes the loop and is listed as soon as it has an opener.
bool UIQuickMenuView::IsListed(QuickMenuType type) {
    if (IsLeftOut(type)) {
        return false;
    }
    // A screen that is not built leaves its entry out before the event is asked, which would tell of its
    // lock.
    if (type != SLEEP_MODE && !MainEntries::QuickMenu(type)) {
        return false;
    }
    for (const JoinsWhenOpen& entry : JOIN_WHEN_OPEN) {
        if (entry.type == type) {
            return Contents().CheckContentsActivate(entry.lock, false);
        }
    }
    // The grid is drawn again after every change, and a notice would answer none of the player's taps.
    return type != THANKS_GIVING_EVENT || !Contents().IsThanksGivingEventExpired(/*showNotice=*/false);
}

void UIQuickMenuView::Bind(Bindings& b) {
    // May be absent from the layout; the first tap on sleep mode then looks it up through
    // UIViewController.
    b.Optional("SleepMode", SleepMode);
    b("BtnListView", BtnListView);
    b.Optional("CharacterBottomPos", CharacterBottomPos);
    b.Optional("UIBottomPos", UIBottomPos);
}

void UIQuickMenuView::OnCreate() {
    BtnListView->Init<UIQuickMenuViewSlot>(this, &UIQuickMenuView::OnUpdateItem,
                                           &UIQuickMenuView::OnGetItemCount);
    RememberBottomAnchors();
}

void UIQuickMenuView::OnEnable() {
    StandOverSkillList();
}

void UIQuickMenuView::OnDisable() {
    StandBack();
}

void UIQuickMenuView::Show() {
    SetActive(true);
    // The list must be filled before the refresh, which draws by the count and the types in
    // sortedTypeList.
    ListMenus();
    BtnListView->Refresh(true);
    CountAsDrawn();
}

void UIQuickMenuView::Redraw() {
    ListMenus();
    BtnListView->Refresh(false);
}

// Walks the enum's numbers from 0 to 30, which gives the grid its order. A new entry shows only if
// QUICK_MENU_TYPE_COUNT grows with the enum.
void UIQuickMenuView::ListMenus() {
    sortedTypeList.clear();
    for (int value = 0; value < QUICK_MENU_TYPE_COUNT; ++value) {
        const auto type = static_cast<QuickMenuType>(value);
        if (IsListed(type)) {
            sortedTypeList.push_back(type);
        }
    }
}

void UIQuickMenuView::Hide() {
    SetActive(false);
}

// Searches the entries as last listed, so it does nothing before the first Show or for an entry
// that is left out.
void UIQuickMenuView::MoveToQuickMenu(QuickMenuType type) {
    const auto found = std::ranges::find(sortedTypeList, type);
    if (found == sortedTypeList.end()) {
        return;
    }
    // The place is a share of the whole list: entry 5 of 20 gives 0.25 and the last one, 19, gives
    // 0.95. The size can't be zero here, since the entry was found.
    const auto index = static_cast<float>(found - sortedTypeList.begin());
    BtnListView->MoveTo(index / static_cast<float>(sortedTypeList.size()));
}

Node* UIQuickMenuView::GetQuickMenuBtn(QuickMenuType type) {
    const auto found = std::ranges::find(sortedTypeList, type);
    if (found == sortedTypeList.end()) {
        return nullptr;
    }
    // Scrolls first, because slots are reused and the entry may have none while it is out of view.
    MoveToQuickMenu(type);
    const int start = static_cast<int>(found - sortedTypeList.begin());
    for (int index = start; index < start + BtnListView->GetTotalItemCount(); ++index) {
        UIQuickMenuViewSlot* slot = BtnListView->GetItem<UIQuickMenuViewSlot>(index);
        // Compares the slot's own type, as an index alone doesn't prove which entry the slot
        // holds. Without a match the result is null even for a listed entry.
        if (slot && slot->MenuType() == type) {
            return &slot->GetNode();
        }
    }
    return nullptr;
}

void UIQuickMenuView::OnUpdateItem(int index, UIQuickMenuViewSlot& slot) {
    // The handler reads the type from the tapped slot and not from the index, so it stays right
    // after the slot has moved to another entry.
    slot.SetUI(sortedTypeList[index], [this](UIQuickMenuViewSlot& tapped) { OnBtnClick(tapped); });
}

int UIQuickMenuView::OnGetItemCount() const {
    return static_cast<int>(sortedTypeList.size());
}

// The second gate, reached once the slot has let the tap through. Entries with an action of their
// own return inside the switch; the others fall to the opener at the end.
void UIQuickMenuView::OnBtnClick(UIQuickMenuViewSlot& slot) {
    const QuickMenuType type = slot.MenuType();
    if (type == CHEAT || !FindEntry(type)) {
        LogUnknown(type);
        return;
    }
    if (const std::optional<int> level = RequiredLevel(type)) {
        // The needed level itself is enough: with a gate of 30, level 29 gets the notice and level
        // 30 goes on.
        if (User().Character().GetUserLevel() < *level) {
            UINoticeManager::ShowDefaultNotice(Localization::Dev(LEVEL_GATE_TEXT, *level));
            return;
        }
    }
    switch (type) {
        case Arena:
            // Silent, because the slot has already shown the notice for this case.
            if (IsServerArenaLocked() && IsArenaLocked()) {
                return;
            }
            break;
        case SLEEP_MODE:
            if (!SleepMode && UIViewController::Find()) {
                // Kept for later taps. Without a view controller the reference stays empty and the
                // tap does nothing.
                SleepMode = &UIViewController::Find()->SleepMode();
            }
            if (SleepMode) {
                SleepMode->StartSleepMode();
            }
            return;
        case CAFE:
            OpenCommunityPage();
            return;
        case DISCORD:
            if (const std::string url = CommonGame::GetDiscordURL(); !url.empty()) {
                Common::OpenURL(url);
            }
            return;
        default:
            break;
    }
    if (const MainEntries::Opener& open = MainEntries::QuickMenu(type)) {
        open({});
    }
}

void UIQuickMenuView::OpenCommunityPage() {
    ServerDataRules& serverData = User().ServerData();
    // A pending event notice goes before the standing community page, and its address is saved
    // only after the page has been opened.
    if (!serverData.GetServerEventNoticeUrl().empty()) {
        Common::ShowWebView(serverData.GetServerEventNoticeUrl());
        serverData.SaveServerEventNoticeUrl();
        return;
    }
    Common::ShowWebView(GameVariables::NaverCafeUrl());
}

// Follows the table's order and asks no content lock, so an entry that hasn't joined the grid yet
// still has its dot in the result.
std::vector<ReddotType> QuickMenuReddots() {
    std::vector<ReddotType> types;
    for (const Entry& entry : ENTRIES) {
        if (entry.reddot != ReddotType::NONE && !IsLeftOut(entry.type)) {
            types.push_back(entry.reddot);
        }
    }
    return types;
}

// Gives relic type 1 until a choice has been saved.
int SavedRelicType() {
    return SecuredPrefs::HasKey(GameVariables::SavedRelicTypeKey)
               ? SecuredPrefs::GetInt(GameVariables::SavedRelicTypeKey)
               : DEFAULT_RELIC_TYPE;
}

}  // namespace ember
