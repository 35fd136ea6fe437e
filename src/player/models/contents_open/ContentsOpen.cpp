/*
 * Decides when a newly opened content is announced, marks it in the player's flags, raises its red
 * dot and shows the popup. Init first marks what the player already has, then registers handlers;
 * stage clears and level rises run the contents through lock, stage and level rules and collect
 * those that pass. Summon and ranking events come from the server instead, with a name and a
 * banner. The lists end in one of two coroutines, which differ in whether they wait for a free
 * screen. Marks are set before that wait, because the same trigger can come again during it.
 */
#include "player/models/contents_open/ContentsOpen.h"

#include <algorithm>

#include "core/files/RemoteFile.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Enum.h"
#include "engine/base/Errors.h"
#include "engine/base/Resettable.h"
#include "engine/graphics/Sprites.h"
#include "engine/platform/Settings.h"
#include "player/UserInfoManager.h"
#include "player/ports/ContentsOpenScreens.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/flags/OfferRules.h"
#include "sdk/cloud/ranking_events/RankingEventRecords.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"
#include "session/QXVantelManager.h"
#include "session/ranking_events/RankingEventCalls.h"
#include "session/summon_events/SummonEventCalls.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/CarriageRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/HotTimeRows.h"
#include "tables/shared/RankingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShockTroopRows.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/SummonEventRows.h"
#include "tables/shared/WingRows.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "tables/types/ContentsLockType.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using enum ContentsOpenType;
using Lock = ContentsLockType;

/// How often a waiting popup looks whether the screen is free, in game seconds.
constexpr double WAIT_STEP_SECONDS = 0.1;
/// The demon town's building that gives each of its contents, with a level of at least one.
constexpr int FIRST_BUILDING_LEVEL = 1;

/// The contents whose rows list the ranking events they announce, in the order they are asked.
constexpr ContentsOpenType RANKING_EVENT_CONTENTS[] = {
    SUMMON_SKILL, SUMMON_DOLL, SUMMON_RUNE, RANKING_EGODUNGEON, RANKING_SOULTOWER, RANKING_NEW_STAGE};

// Guards only the handler registration in Init; the migration there runs at every call.
Resettable<bool> initFlag{false};
// The last answers of the two event requests. They stay empty until a request succeeds, and a
// request that throws leaves the earlier answer in place.
Resettable<std::optional<vantel::ResponseGetSummonEvent>> cachedSummonEvents;
Resettable<std::optional<vantel::ResponseGetPlayAbleRankingEvent>> lastActiveEvent;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

ContentsPopupServices& Models() {
    return Player().Services().Of<ContentsPopupServices>();
}

bool IsOpen(Lock lock) {
    return Player().Contents().CheckContentsActivate(lock, false);
}

// Three things must hold: the town's own lock is open, the building is in service, and it has been
// built to level 1. A building at level 0 does not count.
bool IsBuildingOpen(DemonTownBuildingType building) {
    const DemonTownBuildingState state = Models().DemonTownBuilding(building);
    return IsOpen(Lock::DEMONTOWN) && state.isService && state.level >= FIRST_BUILDING_LEVEL;
}

/// The lock that opens each content, as the three rules read it.
std::optional<Lock> LockOf(ContentsOpenType type) {
    // Every type that HasStageRule or LevelThresholdOf accepts needs a lock here, because the
    // stage and level handlers dereference the result unchecked. Give a type its case here before
    // adding it to either of them.
    switch (type) {
        case MYSTERIC_POWER:
            return Lock::MYSTERIC_POWER_PANEL;
        case DARK_POEWR:
            return Lock::DARK_POEWR_PANEL;
        case TRAIT:
            return Lock::TRAIT_PANEL;
        case BLACK_MARKET:
            return Lock::BLACK_MARKET_PANEL;
        case SKILL_STONE:
            return Lock::SKILL_STONE_PANEL;
        case FOOD:
            return Lock::FOOD;
        case RELIC:
            return Lock::RELIC_PANEL;
        case PHANTOM:
            return Lock::PHANTOM_BTN;
        case AIDE:
            return Lock::AIDE_BTN;
        case SPECIAL_EQUIPMENT:
            return Lock::SPECIAL_EQUIPMENT_PANEL;
        case MONSTER_RELATIONSHIP:
            return Lock::MONSTER_RLATIONSHIP;
        case SOLDIER:
            return Lock::SOLDIER;
        case GUILD:
            return Lock::GUILD;
        case SOUL:
            return Lock::SOUL;
        case ORB:
            return Lock::ORB;
        case COVENANTO_OF_BLOOD:
            return Lock::COVENANTO_OF_BLOOD;
        // The battle field follows the covenant's lock, not its own.
        case BATTLEFIELD:
            return Lock::COVENANTO_OF_BLOOD;
        case SHOCKTROOP:
            return Lock::SHOCKTROOP;
        case ARENA:
            return Lock::ARENA;
        case CARRIAGE:
            return Lock::CARRIAGE;
        case COMMERCE:
            return Lock::COMMERCE;
        case HIDDENTEMPLE:
            return Lock::HIDDENTEMPLE;
        case ALCHEMY:
            return Lock::ALCHEMY;
        // The town and its five buildings share one lock; MigrationHolds tells the buildings apart
        // by their level.
        case DEMONTOWN:
        case DEMONTOWN_LUMBERMILL:
        case DEMONTOWN_MINE:
        case DEMONTOWN_LABORATORY:
        case DEMONTOWN_MAGICLABORATORY:
        case DEMONTOWN_LABYRINTH:
            return Lock::DEMONTOWN;
        case SOUL_EGO:
            // The soul and ego content has no lock of its own here and goes by the soul's.
            return Lock::SOUL;
        case BOSS_RAID:
            return Lock::RAID_BTN;
        case ORDEAL_DUNGEON:
            return Lock::ORDEAL_DUNGEON_BTN;
        case HOT_TIME:
            return Lock::HOT_TIME;
        case WORLD_BATTLEFIELD:
            return Lock::WORLD_BATTLEFIELD;
        case WING:
            return Lock::WING;
        case EGO:
            return Lock::EGO;
        case SERVER_ARENA:
            return Lock::SERVER_ARENA;
        case BEAST_DEMON:
            return Lock::BEAST_DEMON;
        // Types without a lock, such as the summon and ranking contents, are announced through
        // their own functions.
        default:
            return std::nullopt;
    }
}

/// Whether the player already has the content, for the migration; nothing for a type it leaves alone.
std::optional<bool> MigrationHolds(ContentsOpenType type) {
    switch (type) {
        // Left out because its announcements are recorded by season group; a mark set here would
        // silence ShowContentsPopupWorldBattleField.
        case WORLD_BATTLEFIELD:
            return std::nullopt;
        case DEMONTOWN_LUMBERMILL:
            return IsBuildingOpen(DemonTownBuildingType::LumberMill);
        case DEMONTOWN_MINE:
            return IsBuildingOpen(DemonTownBuildingType::Mine);
        case DEMONTOWN_LABORATORY:
            return IsBuildingOpen(DemonTownBuildingType::Laboratory);
        case DEMONTOWN_MAGICLABORATORY:
            return IsBuildingOpen(DemonTownBuildingType::MagicLaboratory);
        case DEMONTOWN_LABYRINTH:
            return IsBuildingOpen(DemonTownBuildingType::Labyrinth);
        // The soul and ego dungeons keep no best clear that this model can read yet.
        case SOUL_EGO:
            return false;
        default:
            break;
    }
    // For the rest an open lock is enough, with no look at stage or level.
    const std::optional<Lock> lock = LockOf(type);
    if (!lock) {
        return std::nullopt;
    }
    return IsOpen(*lock);
}

// These contents need nothing but an open lock at a stage clear. The guild is the one type that
// also has a level threshold, so either handler can announce it; the mark keeps it to one popup.
bool HasStageRule(ContentsOpenType type) {
    switch (type) {
        case MYSTERIC_POWER:
        case DARK_POEWR:
        case TRAIT:
        case BLACK_MARKET:
        case SKILL_STONE:
        case FOOD:
        case RELIC:
        case PHANTOM:
        case AIDE:
        case SPECIAL_EQUIPMENT:
        case MONSTER_RELATIONSHIP:
        case SOLDIER:
        case GUILD:
        case SERVER_ARENA:
            return true;
        default:
            return false;
    }
}

/// The level that announces a level-gated content; nothing for the others.
std::optional<int64_t> LevelThresholdOf(ContentsOpenType type) {
    // The thresholds are read from the tables at each call, so nothing here has to be refreshed
    // when the data changes.
    const vantel::SharedStaticDataWrapper& data = SharedData();
    switch (type) {
        case GUILD:
            return GameVariables::GuildMinLevel;
        case SOUL:
            return data.soulConstData->minLevel;
        case COVENANTO_OF_BLOOD:
            return data.covenantofBloodConstData->minLevel;
        case SHOCKTROOP:
            return data.shockTroopsConstData->minLevel;
        case ARENA:
            return data.arenaConstData->minLevel;
        case CARRIAGE:
            return data.carriageConstData->minLevel;
        // The invasion's constants, not the commerce's.
        case COMMERCE:
            return data.demonTownInvadeConstData->minLevel;
        case DEMONTOWN:
            return data.demonTownConstData->minLevel;
        case HOT_TIME:
            return data.hotTimeConstData->minLevel;
        case WORLD_BATTLEFIELD:
            return data.worldBattleFieldConstData->minLevel;
        case WING:
            return data.wingConstData->minLevel;
        case EGO:
            return data.egoConstData->minLevel;
        case BEAST_DEMON:
            return data.beastDemonConstData->minLevel;
        default:
            return std::nullopt;
    }
}

/// The level rule's own conditions beyond the lock.
bool LevelRuleHolds(ContentsOpenType type) {
    switch (type) {
        case ARENA:
            // The arena needs two locks: its own, which the callers check, and the server arena's.
            return IsOpen(Lock::SERVER_ARENA);
        case HOT_TIME:
            // A hot time with nothing left is not announced, even at the right level.
            return Models().HasHotTimeLeft();
        case WORLD_BATTLEFIELD:
            return !Models().IsWorldBattleFieldCalculating();
        default:
            return true;
    }
}

// True only for the rise that reaches the threshold. With a threshold of 30, going from 28 to 31
// crosses it, while 30 to 31 does not, so a jump over several levels still counts once.
bool Crossed(const UpdateUserExpEventData& data, int64_t threshold) {
    return data.PrevLevel < threshold && data.Level >= threshold;
}

/// Whether a stage clear announces the content once its lock is open: by its own stage rule, or by a level
/// rule whose level the player reached before a stage opened the lock, which no later level rise crosses.
bool StageClearAnnounces(ContentsOpenType type) {
    // The stage rule answers first, so the guild is announced at a clear whatever the player's
    // level.
    if (HasStageRule(type)) {
        return true;
    }
    // The world battle field's news is kept by its season's group, which only its own rules record.
    const std::optional<int64_t> threshold = LevelThresholdOf(type);
    if (!threshold || type == WORLD_BATTLEFIELD) {
        return false;
    }
    // Compares the level held now instead of a crossing. If the level is 40, the threshold 30 and
    // the lock opens only with this stage, no later rise would cross 30, but this test passes.
    return LevelRuleHolds(type) && Player().Character().GetUserLevel() >= *threshold;
}

ContensOpenData EntryOf(ContentsOpenType type) {
    return {.ContentsOpenType = type};
}

bool Holds(const std::vector<ContensOpenData>& list, ContentsOpenType type) {
    return std::ranges::any_of(
        list, [type](const ContensOpenData& entry) { return entry.ContentsOpenType == type; });
}

DateTime KstOf(const std::string& utcText) {
    return GameExtensions::ConvertUtcToKST(DateTime::TryParse(utcText).value_or(DateTime{}));
}

// Both end moments count as running. The server's times are UTC text, so they are converted before
// the comparison with Korean time.
bool IsRunning(const vantel::ActiveSummonEventDto& event) {
    const DateTime now = TimeManager::ServerTimeKstNow();
    return now >= KstOf(event.startedTime) && now <= KstOf(event.contentFinishedTime);
}

/// The row at a position that the server names, or none when the tables have no such row.
template <class Row>
const Row* RowAt(const vantel::Table<Row>& table, int64_t position) {
    // Looks up by position, not by the row's id. In a table of five rows, 4 gives the last row,
    // while 5 and -1 give null.
    return position >= 0 && position < static_cast<int64_t>(table.size()) ? &table[position] : nullptr;
}

/// An event's banner: none for an event without a picture, which keeps the popup's drawn one; nothing at
/// all when its picture cannot be had or is no image.
Task<std::optional<Sprite>> AsyncGetThumbnail(std::string path) {
    if (path.empty()) {
        co_return Sprite();
    }
    const std::optional<std::string> bytes =
        co_await GameExtensions::GetBytesFromS3(Settings::Current().contentUrl + "/" + path);
    Sprite picture = bytes ? Sprites::FromImage(*bytes, path) : Sprite();
    // Here an empty sprite means failure and becomes nothing, whereas the empty sprite returned
    // above is a valid answer. Callers must test the optional, not the sprite in it.
    co_return picture ? std::optional<Sprite>(std::move(picture)) : std::nullopt;
}

ContentsOpenType SummonEventContentOf(const vantel::SummonEventData& row) {
    // One dungeon entry among the active types is enough to make it a dungeon event; everything
    // else is announced as a summon event.
    const bool hasDungeon =
        std::ranges::find(row.activeContentTypes, vantel::SummonEventContentType::Dungeon) !=
        row.activeContentTypes.end();
    return hasDungeon ? SPECIAL_DUNGEON : SPECIAL_SUMMON;
}

/// The first content whose row lists the ranking event.
std::optional<ContentsOpenType> RankingEventContentOf(int rankingEventId) {
    // If two rows list the same event, the order of the array decides. A content without a row is
    // passed over.
    for (const ContentsOpenType type : RANKING_EVENT_CONTENTS) {
        const vantel::ContentsOpenInfo* row = ContentsOpen::GetContentsInfo(static_cast<int>(type));
        if (row && std::ranges::find(row->eventIds, rankingEventId) != row->eventIds.end()) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace

// Built at the first call and shared from then on. Its order is also the order of the entries in a
// popup collected from it.
const std::vector<ContentsOpenType>& ContentsOpen::ContentsArray() {
    static const std::vector<ContentsOpenType> contentsArray = EnumValues<ContentsOpenType>();
    return contentsArray;
}

bool ContentsOpen::IsPopupUnlocked() {
    return IsOpen(Lock::CONTENTS_OPENPOPUP);
}

// The flag behind "announced once". The collectors skip a content that has it, and set it when
// they take one up.
bool ContentsOpen::IsAnnounced(ContentsOpenType type) {
    return Player().Flags().GetIsShowContentsOpenPopup(type);
}

void ContentsOpen::MarkAnnounced(ContentsOpenType type) {
    Player().Flags().AddIsShowContentsOpenPopup(type);
}

// Null when the tables have no row for the content; the migration and the stage and level handlers
// then leave it out altogether.
const vantel::ContentsOpenInfo* ContentsOpen::GetContentsInfo(int pContentsOpenType) {
    for (const vantel::ContentsOpenInfo& row : SharedData().contentsOpenInfo) {
        if (row.id == pContentsOpenType) {
            return &row;
        }
    }
    return nullptr;
}

void ContentsOpen::Init() {
    // Returns before the flag is set, so a later call, once the popup's lock is open, can still do
    // the whole set-up.
    if (!IsPopupUnlocked()) {
        return;
    }
    // Must come before the handlers. Otherwise the next stage clear would announce contents the
    // player has had for a long time.
    ContentsMigration();
    if (*initFlag) {
        return;
    }
    initFlag = true;
    // They last as long as the user state of this scene.
    UserInfoManager* owner = &Player();
    // The user state is passed as the owner of each registration. Experience updates have two
    // handlers, one for the contents and one for the summon events.
    UIEventManager::Register(UIEventType::EVENT_CLEAR_STAGE, owner,
                             [](const ClearStageEventData& data) { ShowContentsPopupByStage(data); });
    UIEventManager::Register(UIEventType::EVENT_UPDATE_EXP, owner,
                             [](const UpdateUserExpEventData& data) { ShowContentsPopupByLevel(data); });
    UIEventManager::Register(UIEventType::EVENT_UPDATE_EXP, owner,
                             [](const UpdateUserExpEventData& data) { ShowSummonEventContentsPopup(data); });
    UIEventManager::Register(UIEventType::UPDATE_VIP_LEVEL, owner, [] { ShowCommerceContentsPopup(); });
}

void ContentsOpen::ContentsMigration() {
    if (!IsPopupUnlocked()) {
        return;
    }
    for (const ContentsOpenType type : ContentsArray()) {
        // A content already marked needs no second look, which keeps repeated calls harmless.
        if (!GetContentsInfo(static_cast<int>(type)) || IsAnnounced(type)) {
            continue;
        }
        // No answer counts as not held, so such a content stays unmarked and can still be
        // announced.
        if (MigrationHolds(type).value_or(false)) {
            MarkAnnounced(type);
            // The aide brings its two sub-menus with it.
            if (type == AIDE) {
                MarkAnnounced(AIDE_POTION);
                MarkAnnounced(AIDE_ARTIFACT);
            }
        }
    }
}

// Collects first, marks next and shows last, so that all contents opened by one clear share a
// single popup.
void ContentsOpen::ShowContentsPopupByStage(const ClearStageEventData& data) {
    // Clears with a stage id below 1 announce nothing.
    if (!IsPopupUnlocked() || data.StageId < 1) {
        return;
    }
    std::vector<ContensOpenData> collected;
    for (const ContentsOpenType type : ContentsArray()) {
        // The order of the tests matters: StageClearAnnounces lets through only types that have a
        // lock, which makes the dereference after it valid.
        if (GetContentsInfo(static_cast<int>(type)) && !IsAnnounced(type) && StageClearAnnounces(type) &&
            IsOpen(*LockOf(type))) {
            collected.push_back(EntryOf(type));
        }
    }
    // Marked before the popup is shown, as it may wait a long time for a free screen and another
    // clear in the meantime would collect the same contents again.
    for (const ContensOpenData& entry : collected) {
        MarkAnnounced(entry.ContentsOpenType);
    }
    if (!collected.empty()) {
        AsyncShowContentsPopupIfNotExist(collected, false);
    }
}

void ContentsOpen::ShowContentsPopupByLevel(const UpdateUserExpEventData& data) {
    // Experience often changes without a new level; those updates end here.
    if (!IsPopupUnlocked() || data.PrevLevel >= data.Level) {
        return;
    }
    std::vector<ContensOpenData> collected;
    for (const ContentsOpenType type : ContentsArray()) {
        const std::optional<int64_t> threshold = LevelThresholdOf(type);
        // A type without a threshold is dropped before its lock is read, since it may not have
        // one.
        if (!threshold || !GetContentsInfo(static_cast<int>(type)) || IsAnnounced(type)) {
            continue;
        }
        // The lock must already be open at the moment of the crossing. If it opens later, the
        // stage rule takes over through StageClearAnnounces.
        if (!IsOpen(*LockOf(type)) || !LevelRuleHolds(type) || !Crossed(data, *threshold)) {
            continue;
        }
        collected.push_back(EntryOf(type));
        // The world battle field is recorded by its season's group instead of the flag, so one
        // season's popup does not use up the next one's.
        if (type != WORLD_BATTLEFIELD) {
            MarkAnnounced(type);
        } else if (const std::optional<int> groupId = Models().WorldBattleFieldGroupId()) {
            Player().ContentsPopups().AddIsShowWorldBattleFieldOpenPopupList(*groupId);
        }
    }
    if (!collected.empty()) {
        AsyncShowContentsPopupIfNotExist(collected, false);
    }
}

// Only the rise that reaches the minimum level asks for the events; what is shown is then up to
// the popup rules.
void ContentsOpen::ShowSummonEventContentsPopup(const UpdateUserExpEventData& data) {
    if (IsPopupUnlocked() && Crossed(data, SharedData().gameVariableData->summonEventMinLevel)) {
        Player().ContentsPopups().ShowSummonEventContentsPopup();
    }
}

// This overload is the level gate; the one without arguments shows the popup.
void ContentsOpen::ShowLuckyPigEventContentsPopup(const UpdateUserExpEventData& data) {
    if (IsPopupUnlocked() && Crossed(data, SharedData().luckyPigConstData->minLevel)) {
        Player().ContentsPopups().ShowLuckyPigContentsPopup();
    }
}

void ContentsOpen::ShowCommerceContentsPopup() {
    if (IsPopupUnlocked()) {
        Player().ContentsPopups().ShowCommerceContentsPopup();
    }
}

// Filters and marks in one pass. Because the mark is set as soon as an entry is kept, a type that
// stands twice in the list is kept once. Calling it uses up the announcement, so its result has to
// be shown.
std::vector<ContensOpenData> ContentsOpen::KeepUnannounced(const std::vector<ContensOpenData>& list) {
    std::vector<ContensOpenData> kept;
    for (const ContensOpenData& entry : list) {
        if (!IsAnnounced(entry.ContentsOpenType)) {
            kept.push_back(entry);
            MarkAnnounced(entry.ContentsOpenType);
        }
    }
    return kept;
}

// Does not wait for other panels to close. The lock is tested before KeepUnannounced, so a call
// that comes while it is closed marks nothing and loses no announcement.
void ContentsOpen::ShowContentsPopup(const std::vector<ContensOpenData>& pContentsOpenList) {
    if (IsPopupUnlocked()) {
        AsyncShowContentsPopup(KeepUnannounced(pContentsOpenList));
    }
}

// Waits for a free screen, unlike ShowContentsPopup. With pCheckWindowPopup set, a window on top
// does not hold the popup back.
void ContentsOpen::ShowContentsPopupIfNotExist(const std::vector<ContensOpenData>& pContentsOpenList,
                                               bool pCheckWindowPopup) {
    if (IsPopupUnlocked()) {
        AsyncShowContentsPopupIfNotExist(KeepUnannounced(pContentsOpenList), pCheckWindowPopup);
    }
}

void ContentsOpen::ShowContentsPopupWorldBattleField() {
    // Its callers record the group, so nothing is marked here.
    if (IsPopupUnlocked() && !IsAnnounced(WORLD_BATTLEFIELD)) {
        AsyncShowContentsPopupIfNotExist({EntryOf(WORLD_BATTLEFIELD)}, false);
    }
}

void ContentsOpen::ShowLuckyPigEventContentsPopup() {
    // Asking records the month, so the popup shows at most once a month.
    if (IsPopupUnlocked() && !Player().Offers().GetIsShowLuckyPigEventOpenPopup()) {
        AsyncShowContentsPopupIfNotExist({EntryOf(LUCKY_PIG)}, false);
    }
}

void ContentsOpen::ShowFishingEventContentsPopup(int eventId) {
    if (!IsPopupUnlocked() || Player().Offers().GetIsShowFishingEventOpenPopup(eventId)) {
        return;
    }
    // Recorded by event id before the popup waits, so a second call for the same event returns
    // above, while a new event gets its own popup.
    Player().Offers().SetIsShowFishingEventOpenPopup(eventId);
    AsyncShowContentsPopupIfNotExist({EntryOf(FISHING_EVENT)}, false);
}

// Only the guild and the shock troop have a panel that follows; they open in the order of the
// list.
void ContentsOpen::OpenFollowingPanels(const std::vector<ContensOpenData>& list) {
    for (const ContensOpenData& entry : list) {
        if (entry.ContentsOpenType == GUILD) {
            ContentsOpenScreens::OpenGuildPanel();
        } else if (entry.ContentsOpenType == SHOCKTROOP) {
            ContentsOpenScreens::OpenShockTroopPanel();
        }
    }
}

bool ContentsOpen::IsScreenFree(bool pCheckWindowPopup) {
    // The fight's result card has no place on the stack, and the icons have no backdrop to hide it.
    if (ContentsOpenScreens::IsResultShown()) {
        return false;
    }
    const UIPanelStackManager& stack = UIPanelStackManager::Instance();
    if (stack.IsEmpty()) {
        return true;
    }
    // With panels on the stack the screen is free only if the caller allows windows and the
    // topmost panel is one. Panels beneath it are not looked at.
    if (!pCheckWindowPopup) {
        return false;
    }
    const UIManagedPanel* top = stack.GetLastPanel();
    return top && top->Type == PanelType::Window;
}

// Two waits in a row: first until IsRounding holds, then until the screen is free. The first
// condition is not tested again during the second wait. Each look is a tenth of a second apart.
Task<> ContentsOpen::WaitForFreeScreen(bool pCheckWindowPopup) {
    while (!ContentsOpenScreens::IsRounding()) {
        co_await Delay(WAIT_STEP_SECONDS);
    }
    while (!IsScreenFree(pCheckWindowPopup)) {
        co_await Delay(WAIT_STEP_SECONDS);
    }
}

// The list is taken by value because it has to outlive the caller through the wait.
Task<> ContentsOpen::AsyncShowContentsPopupIfNotExist(std::vector<ContensOpenData> pContentsOpenList,
                                                      bool pCheckWindowPopup) {
    // Reached whenever every entry had been announced before; without this return an empty popup
    // would open.
    if (pContentsOpenList.empty()) {
        co_return;
    }
    // The dots are set before the wait, so they are there even while the popup is still held back.
    for (const ContensOpenData& entry : pContentsOpenList) {
        SetContentsRedDotState(static_cast<int>(entry.ContentsOpenType), true);
    }
    co_await WaitForFreeScreen(pCheckWindowPopup);
    const bool hasFollowers = Holds(pContentsOpenList, GUILD) || Holds(pContentsOpenList, SHOCKTROOP);
    std::function<void()> onClose;
    if (hasFollowers) {
        // The handler keeps its own copy of the list, as this coroutine may have finished by the
        // time the popup closes.
        onClose = [list = pContentsOpenList] { OpenFollowingPanels(list); };
    }
    ContentsOpenScreens::ShowContentsOpenPopup(pContentsOpenList, std::move(onClose));
}

Task<> ContentsOpen::AsyncShowSummonEventContentsPopup() {
    // A true summonEvent switch in the tables turns these announcements off before anything is
    // requested.
    if (!IsPopupUnlocked() || SharedData().contentsLock->summonEvent) {
        co_return;
    }
    try {
        // The input lock covers only the request; it ends with the try block, so the banners load
        // with input free.
        const InputLock lock;
        cachedSummonEvents =
            co_await QXVantelManager::Instance().Of<SummonEventCalls>().AsyncGetSummonEvent();
    } catch (const Error&) {
        // The events stay unannounced until the next time the list is asked for.
        co_return;
    }
    // A copy, because the loop waits for banners and another call could replace the cached answer
    // meanwhile.
    const std::vector<vantel::ActiveSummonEventDto> events = (*cachedSummonEvents)->activeEvents;
    std::vector<ContensOpenData> collected;
    for (const vantel::ActiveSummonEventDto& event : events) {
        if (Player().Flags().GetIsShowSummonEventOpenPopupList(event.id)) {
            continue;
        }
        // Marked before the banner is awaited, so a second call made during the download skips
        // this event.
        Player().Flags().AddIsShowSummonEventOpenPopupList(event.id);
        const vantel::SummonEventData* row =
            SharedData().summonEventData.Find(&vantel::SummonEventData::id, event.eventId);
        if (!row || !IsRunning(event)) {
            continue;
        }
        const ContentsOpenType type = SummonEventContentOf(*row);
        const std::string name = Localization::Dev(row->eventNameLmk);
        // An event whose picture cannot be had is left out of the popup; one without a picture
        // stays in, with an empty sprite.
        if (std::optional<Sprite> banner = co_await AsyncGetThumbnail(row->renewalThumbnailUrl)) {
            collected.push_back(
                {.ContentsOpenType = type, .ContentsBanner = std::move(*banner), .ContentsName = name});
        }
    }
    AsyncShowContentsPopupIfNotExist(std::move(collected), false);
}

// Follows the same path as the summon events: request under the input lock, copy the list, mark
// each event, then gather banners.
Task<> ContentsOpen::AsyncShowRankingEventContentsPopup() {
    if (!IsPopupUnlocked()) {
        co_return;
    }
    const vantel::SharedStaticDataWrapper& data = SharedData();
    try {
        const InputLock lock;
        lastActiveEvent =
            co_await QXVantelManager::Instance().Of<RankingEventCalls>().AsyncGetPlayAbleRankingEvent(
                0, static_cast<int>(data.rankingEventRotationData.size()));
    } catch (const Error&) {
        // The events stay unannounced until the next time the list is asked for.
        co_return;
    }
    const std::vector<vantel::RankingEventDto> events = (*lastActiveEvent)->eventList;
    std::vector<ContensOpenData> collected;
    for (const vantel::RankingEventDto& event : events) {
        if (Player().Flags().GetIsShowRankingEventOpenPopupList(event.id)) {
            continue;
        }
        Player().Flags().AddIsShowRankingEventOpenPopupList(event.id);
        // Two steps by position: a rotationId of 3 picks the fourth rotation row, and if that
        // names ranking event 7, the eighth ranking row is used. A position outside either table
        // drops the event.
        const vantel::RankingEventRotationData* rotation =
            RowAt(data.rankingEventRotationData, event.rotationId);
        const vantel::RankingEventData* row =
            rotation ? RowAt(data.rankingEventData, rotation->rankingEventId) : nullptr;
        if (!row) {
            continue;
        }
        std::optional<Sprite> banner = co_await AsyncGetThumbnail(row->renewalThumbnailUrl);
        // The content is found by the row's own id, not by the position used above.
        const std::optional<ContentsOpenType> type = RankingEventContentOf(row->id);
        // Both are needed: an event that no content row lists has no place in the popup, even with
        // its banner loaded.
        if (banner && type) {
            collected.push_back({.ContentsOpenType = *type,
                                 .ContentsBanner = std::move(*banner),
                                 .ContentsName = Localization::Dev(row->titleLmk)});
        }
    }
    AsyncShowContentsPopupIfNotExist(std::move(collected), false);
}

// Null until a request has succeeded. It points into the cache, which the next successful request
// overwrites, so read it at once and don't keep it.
const vantel::ResponseGetSummonEvent* ContentsOpen::CachedResponseGetSummonEvent() {
    return cachedSummonEvents->has_value() ? &**cachedSummonEvents : nullptr;
}

const vantel::ResponseGetPlayAbleRankingEvent* ContentsOpen::LastActiveEvent() {
    return lastActiveEvent->has_value() ? &**lastActiveEvent : nullptr;
}

// The direct route: it waits for IsRounding but not for a free screen.
Task<> ContentsOpen::AsyncShowContentsPopup(std::vector<ContensOpenData> pContentsOpenList) {
    if (pContentsOpenList.empty()) {
        co_return;
    }
    for (const ContensOpenData& entry : pContentsOpenList) {
        SetContentsRedDotState(static_cast<int>(entry.ContentsOpenType), true);
    }
    // Here the guild and shock troop panels open before the popup, which therefore gets no close
    // handler; the waiting route opens them after it closes.
    OpenFollowingPanels(pContentsOpenList);
    while (!ContentsOpenScreens::IsRounding()) {
        co_await Delay(WAIT_STEP_SECONDS);
    }
    ContentsOpenScreens::ShowContentsOpenPopup(pContentsOpenList, {});
}

// While the popup's lock is closed nothing is written, so a stored state stays as it is.
void ContentsOpen::SetContentsRedDotState(int pContentsOpenType, bool pState) {
    if (IsPopupUnlocked()) {
        Player().Flags().SetContentsOpenRedDotState(static_cast<ContentsOpenType>(pContentsOpenType), pState);
    }
}

// Reads as false while the popup's lock is closed, whatever state is stored.
bool ContentsOpen::GetContentsRedDotState(int pContentsOpenType) {
    return IsPopupUnlocked() &&
           Player().Flags().GetContentsOpenRedDotState(static_cast<ContentsOpenType>(pContentsOpenType));
}

}  // namespace ember
