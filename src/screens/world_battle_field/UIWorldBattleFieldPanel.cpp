/*
 * Supplies the battle field's map with the world battle field's data. The fixed differences go to
 * the base as a MapLook, and the methods here answer for the rest. The data is kept in the shared
 * state of WorldBattleField and not in this panel, so the getters read whatever it holds at the
 * time of the call. InitContent puts a blank status in place where there is none, and
 * EnsureRunning refreshes it and decides whether the map may open.
 */
#include "screens/world_battle_field/UIWorldBattleFieldPanel.h"

#include "core/input/InputManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/UIServerBattleFieldRankingListPopup.h"
#include "screens/battle_field/ViewBattleFieldWorld.h"
#include "screens/battle_pass/UIBattlePassShopPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/world_battle_field/UIWorldBattleFieldMonsterDetailPanel.h"
#include "screens/world_battle_field/UIWorldBattleFieldRecordListPopup.h"
#include "sdk/web/Unanswered.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::WorldBattleField;
using WorldMonsterCache = WorldBattleField::WorldBattleFieldMonsterCache;

constexpr TextId NO_STATUS_TEXT{11808};
constexpr TextId SETTLING_TEXT{12423};
constexpr TextId HELP_TEXT{15501};
constexpr TextId SEASON_ENDS_TEXT{15493};

WorldBattleField::StatusCache& Status() {
    return WorldBattleField::Status();
}

/// The map only ever holds the world's own monsters.
std::shared_ptr<WorldMonsterCache> WorldMonster(
    const std::shared_ptr<UIBattleFieldPanel::MonsterCache>& monster) {
    // The cast is not checked at run time, so a monster of another kind would be misread; a null
    // pointer stays null.
    return std::static_pointer_cast<WorldMonsterCache>(monster);
}

}  // namespace

REGISTER_COMPONENT(UIWorldBattleFieldPanel);

UIWorldBattleFieldPanel::UIWorldBattleFieldPanel()
    : UIBattleFieldPanel(MapLook{.isWorldBattleField = true,
                                 .showsBattlePass = false,
                                 .topBar = TopBarType::WORLD_BATTLEFIELD_PANEL,
                                 .helpText = HELP_TEXT,
                                 .chargeText = SEASON_ENDS_TEXT}) {}

void UIWorldBattleFieldPanel::Bind(Bindings& b) {
    // The base binds its own references first; leaving this out would leave them unset.
    UIBattleFieldPanel::Bind(b);
    b("_buttonRanking", _buttonRanking);
}

int UIWorldBattleFieldPanel::GroupId() {
    return Status().GroupId();
}

const vantel::BattleFieldRegionData& UIWorldBattleFieldPanel::regionData() const {
    // The tab's enum value doubles as the position of its region in the table.
    return SharedData().worldBattleFieldRegionData.Clamped(static_cast<int>(CurTabType()));
}

const vantel::BattleFieldMonsterAttribute& UIWorldBattleFieldPanel::attributeData() const {
    // The attribute is reached in two steps: the current tab gives the region row, and that row's
    // `attributeId` gives the attribute row. Changing the tab therefore changes both.
    return SharedData().worldBattleFieldMonsterAttribute.Clamped(regionData().attributeId);
}

void UIWorldBattleFieldPanel::InitContent() {
    _uIWorldBattleFieldRecordListPopup = UIManagedPanel::Get<UIWorldBattleFieldRecordListPopup>();
    _uIWorldBattleFieldMonsterDetailPanel = UIManagedPanel::Get<UIWorldBattleFieldMonsterDetailPanel>();
    _uIBattlePassShopPopup = UIManagedPanel::Get<UIBattlePassShopPopup>();
    // Only a missing status is replaced by a blank one; one that is already loaded is kept, and
    // EnsureRunning judges whether it will do.
    if (!*WorldBattleField::LastStatusCache) {
        *WorldBattleField::LastStatusCache = std::make_shared<WorldBattleField::StatusCache>();
    }
    _buttonRanking->SetOnClick(this, &UIWorldBattleFieldPanel::OnClickRanking);
}

Task<bool> UIWorldBattleFieldPanel::EnsureRunning() {
    // The status is loaded only if the one at hand can't open the map or names no group, so a
    // usable one costs no call.
    if (!Status().CanOpenUi() || GroupId() < 0) {
        co_await vantel::RefusedWhenUnanswered(WorldBattleField::AsyncGetWorldBattleFieldStatus());
    }
    // A season that is not being settled needs no second look.
    if (!Status().IsCalculate()) {
        co_return true;
    }
    // The settling may have ended since this status was read, so it is loaded once more before the
    // player is turned away. An opening thus makes two status calls at most.
    co_await vantel::RefusedWhenUnanswered(WorldBattleField::AsyncGetWorldBattleFieldStatus());
    // This test comes before the one on settling, so a status that can't open the map gives its
    // own notice even if it also says that it is settling.
    if (!Status().CanOpenUi()) {
        UINoticeManager::ShowDefaultNotice(NO_STATUS_TEXT);
        co_return false;
    }
    if (Status().IsCalculate()) {
        UINoticeManager::ShowDefaultNotice(SETTLING_TEXT);
        co_return false;
    }
    co_return true;
}

// This handler is no coroutine, so the task is dropped instead of awaited, and the caller returns
// without knowing how the reload went.
void UIWorldBattleFieldPanel::OnBattlePassChange() {
    (void)ReloadForPass();
}

Task<> UIWorldBattleFieldPanel::ReloadForPass() {
    // Input stays locked through the load and the reopening, until the coroutine's scope ends.
    const InputLock lock(true);
    co_await vantel::RefusedWhenUnanswered(WorldBattleField::AsyncGetWorldBattleFieldStatus());
    // A map closed while the status loaded stays closed.
    if (UIPanelStackManager::Instance().Contains(*this)) {
        Open(false, false);
    }
}

// Each load reads the group when it starts: a status loaded in between moves the next one.
Task<bool> UIWorldBattleFieldPanel::LoadAllDetail() {
    // The caller learns only whether the load succeeded; the answer itself is not handed on.
    co_return (co_await WorldBattleField::AsyncGetWorldBattleFieldAllDetail(GroupId())).IsSuccess();
}

Task<bool> UIWorldBattleFieldPanel::LoadFlags() {
    co_return (co_await WorldBattleField::AsyncGetWorldBattleFieldFlagDetailAll(GroupId())).IsSuccess();
}

Task<bool> UIWorldBattleFieldPanel::LoadRegion() {
    // The tab's enum value is sent as the region number. LoadedRegion casts the other way, so the
    // two must keep the same numbering.
    co_return co_await WorldBattleField::TryOpenWorldBattleFieldAsync(
        GroupId(), static_cast<int>(CurTabType()), nullptr);
}

BattleFieldType UIWorldBattleFieldPanel::LoadedRegion() const {
    return static_cast<BattleFieldType>(*WorldBattleField::CurrentRegion);
}

UIBattleFieldPanel::MapStatus UIWorldBattleFieldPanel::StatusNow() const {
    // The result is a snapshot by value, so a caller has to ask again to see time or attempts go
    // down. The status gives a single remaining time here, which serves as both the time until the
    // end and the time until the reset.
    const WorldBattleField::StatusCache& status = Status();
    return {.isCalculate = status.IsCalculate(),
            .leftUntilEnd = status.LeftTimeUntilReset(),
            .leftUntilReset = status.LeftTimeUntilReset(),
            .maxSeconds = status.MaxSeconds(),
            .dailyPlayableSeconds = status.DailyPlayableSeconds(),
            .maxCount = status.MaxCount(),
            .leftCount = status.LeftCount()};
}

const vantel::BattleFieldRules& UIWorldBattleFieldPanel::Rules() const {
    return *SharedData().worldBattleFieldConstData;
}

UIBattleFieldPanel::MonsterList UIWorldBattleFieldPanel::Monsters() const {
    // A new list is built from the range, each entry converted to the element type of the base's
    // list. Monsters added to the shared list later don't appear in it.
    const WorldBattleField::MonsterList& monsters = *WorldBattleField::ListBattleFieldMonsters;
    return {monsters.begin(), monsters.end()};
}

const OrderedMap<int, Player::BattleFieldViewData>& UIWorldBattleFieldPanel::MonsterCounts() const {
    return *WorldBattleField::MapBattleFieldMonsterCount;
}

void UIWorldBattleFieldPanel::OpenMonsterDetail(const std::shared_ptr<MonsterCache>& monster) {
    // `false` opens the detail for a live monster and not as a record of a past fight.
    UIWorldBattleFieldMonsterDetailPanel::Open(WorldMonster(monster), false);
}

void UIWorldBattleFieldPanel::CreateMonster(ViewBattleFieldMonsterArea& area,
                                            const std::shared_ptr<MonsterCache>& monster) {
    area.CreateMonster(WorldMonster(monster));
}

std::vector<int> UIWorldBattleFieldPanel::TopRankerLooks(const MonsterCache& monster) const {
    std::vector<int> looks;
    const auto& world = static_cast<const WorldMonsterCache&>(monster);
    // The ranking is optional: a monster without one gives an empty list, and otherwise the looks
    // keep the order of the ranking.
    if (const std::optional<vantel::WorldBattleFieldRankingDto>& ranking = world.RankingData()) {
        for (const vantel::WorldBattleFieldRankingData& entry : ranking->rankings) {
            looks.push_back(entry.appearanceType);
        }
    }
    return looks;
}

void UIWorldBattleFieldPanel::ShowBossTroops(ViewBattleFieldMonsterArea& area,
                                             const MonsterCache& boss) const {
    const auto& world = static_cast<const WorldMonsterCache&>(boss);
    const std::optional<vantel::WorldBattleFieldRankingDto>& ranking = world.RankingData();
    // The area is called in both cases, with an empty list when the boss has no ranking.
    area.ShowTroopFlags(ranking ? ranking->rankings : std::vector<vantel::WorldBattleFieldRankingData>{});
}

bool UIWorldBattleFieldPanel::EnableFlag() const {
    return WorldBattleField::EnableFlag();
}

const OrderedMap<int, std::shared_ptr<Player::BattleField::FlagRegionStatusCache>>&
UIWorldBattleFieldPanel::FlagHolders() const {
    // This is a reference to the shared map and not a copy, so a later change to the map shows
    // through it, and iterators must not be kept across a load.
    return *WorldBattleField::MapBattleFieldFlagStatusById;
}

const std::shared_ptr<Player::BattleField::FlagUserStatusCache>& UIWorldBattleFieldPanel::MyFlagStatus()
    const {
    // The reference is to the shared pointer itself; a caller that needs the same status across a
    // wait has to copy the pointer.
    return *WorldBattleField::FlagMyStatusCache;
}

void UIWorldBattleFieldPanel::OnClickRecord() {
    PushPanel<UIWorldBattleFieldRecordListPopup>();
}

void UIWorldBattleFieldPanel::OnClickRanking() {
    // This is the server ranking, a different popup from the ranking list that the monster detail
    // pushes.
    ServerBattleFieldRanking::Open();
}

}  // namespace ember
