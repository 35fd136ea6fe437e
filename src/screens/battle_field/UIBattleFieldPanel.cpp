/*
 * Draws the battle field map, one region per tab, and keeps it up to date while it is open. An
 * opening goes through a chain of server loads and pushes the panel only after they are answered;
 * RefreshMap then draws monsters, flags, times and attack marks from the shared model and starts
 * two timers. One timer checks every minute for departed monsters, the other updates the
 * countdowns every second and notices the end of the field's day. Loading and drawing are
 * separate: the loaders change the model, the Set methods read it. The selected tab and the region
 * held by the model can differ while a load runs or after one is refused.
 */
#include "screens/battle_field/UIBattleFieldPanel.h"

#include <algorithm>
#include <cmath>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_pass/BattlePass.h"
#include "player/rules/flags/FlagRules.h"
#include "screens/battle_field/UIBattleFieldFlagInfoPopup.h"
#include "screens/battle_field/UIBattleFieldMonsterDetailPanel.h"
#include "screens/battle_field/UIBattleFieldRecordListPopup.h"
#include "screens/battle_field/UIFlagBattleRecordListPopup.h"
#include "screens/battle_field/ViewBattleFieldWorld.h"
#include "screens/battle_pass/BattlePassScreens.h"
#include "screens/shock_troop/ViewShockTroopFlag.h"
#include "screens/top_bar/UITopBar.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/BattlePassRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/SpriteAnimator.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/tasks/CtsHelper.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

using Player::BattleField;
using MonsterCache = UIBattleFieldPanel::MonsterCache;

constexpr TextId NO_STATUS_TEXT{11808};
constexpr TextId SETTLING_TEXT{12423};
constexpr TextId PLAYABLE_TIME_TEXT{12413};
constexpr TextId BONUS_TIME_TEXT{12459};
constexpr TextId CHARGE_TIME_TEXT{12460};
constexpr TextId BATTLE_PASS_LEFT_TEXT{8663};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{12599};
constexpr TextId NO_FLAG_HOLDER_TEXT{15764};
constexpr TextId TROOP_NEEDED_TEXT{13780};
constexpr TextId DEFENSE_IDLE_TEXT{15774};
constexpr TextId ATTACK_IDLE_TEXT{15772};
constexpr TextId DEFENDING_REGION_TEXT{15771};
constexpr TextId WAIT_TIME_TEXT{15773};
/// The shock troop screen, pushed only once it exists.
constexpr const char* SHOCK_TROOP_PANEL = "UIShockTroopPanel";
constexpr const char* BONUS_GAP = "     ";
constexpr const char* NO_TIME = "--";
constexpr std::string_view OWN_TROOP_COLOR = "#74D362";
constexpr std::string_view OTHER_TROOP_COLOR = "#D57C7E";
// Real seconds between two looks for departed monsters. Each full drawing of the map restarts this
// wait.
constexpr double CHECK_MONSTERS_SECONDS = 60;
constexpr double TIMER_STEP_SECONDS = 1;
// Compared with normalized scroll positions, so a target within a hundredth of the scroll range
// counts as reached and starts no movement.
constexpr float SCROLL_EPSILON = 0.01f;
constexpr int ALL_REGIONS = -1;
constexpr Color AREA_OPEN{0, 1, 0, 1};
constexpr Color AREA_CLOSED{1, 0, 0, 1};
constexpr Color MARK_LEFT{1, 1, 1, 1};
constexpr Color MARK_USED{0, 0, 0, 1};

// Needs LastStatusCache to be set, which InitContent ensures. Code that may run without it tests
// the pointer first, as ShowBattlePassHint does.
BattleField::StatusCache& Status() {
    return **BattleField::LastStatusCache;
}

/// Red once the player has fought it or it is leaving; green while it waits for a challenge.
Color AreaColor(const MonsterCache& monster) {
    return monster.HasAttacked() || !monster.IsSurvival() || !monster.IsRealSurvival() ? AREA_CLOSED
                                                                                       : AREA_OPEN;
}

bool IsGone(const std::shared_ptr<MonsterCache>& monster) {
    return !monster->IsRealSurvival();
}

// The confirm button leads to the shock troop screen, or does nothing while that screen has no
// template.
void AskToJoinATroop() {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(TROOP_NEEDED_TEXT), BtnType::TWO_BTN, {.onLeftClick = [] {
            if (Templates::Exists(SHOCK_TROOP_PANEL)) {
                UIPanelStackManager::Instance().PushPanel(UIManagedPanel::Get(SHOCK_TROOP_PANEL));
            }
        }});
}

}  // namespace

REGISTER_COMPONENT(UIBattleFieldPanel);

// Sets the parts of the look that this map names itself. The fields left out, such as
// showsBattlePass and isWorldBattleField, keep the defaults of their type.
UIBattleFieldPanel::UIBattleFieldPanel()
    : look{.topBar = TopBarType::BATTLEFIELD_PANEL, .helpText = HELP_TEXT, .chargeText = CHARGE_TIME_TEXT} {}

void UIBattleFieldPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textDesc", _textDesc);
    b("TabBtnList", TabBtnList);
    b("_viewBattleFieldWorlds", _viewBattleFieldWorlds);
    b("_buttonRecord", _buttonRecord);
    b("_goBattlePassRemainTime", _goBattlePassRemainTime);
    b("_textLeftTimeBattlePass", _textLeftTimeBattlePass);
    b("_viewBattleFieldAttackCountPrefab", _viewBattleFieldAttackCountPrefab);
    b("_trsAttackCountHolder", _trsAttackCountHolder);
    b("_textLeftAttackTime", _textLeftAttackTime);
    b("_textLeftAttackBonusTime", _textLeftAttackBonusTime);
    b("_textWhenChargeAttack", _textWhenChargeAttack);
    b("_buttonBattlePass", _buttonBattlePass);
    b("_goMonsterCounts", _goMonsterCounts);
    b("_textMonsterCounts", _textMonsterCounts);
    b("_goBossCrowns", _goBossCrowns);
    b("_viewShockTroopFlags", _viewShockTroopFlags);
    b("_goMyFlagStatus", _goMyFlagStatus);
    b("_goDefenseDebuff", _goDefenseDebuff);
    b("_textDefenseText", _textDefenseText);
    b("_textDefenseDebuffCount", _textDefenseDebuffCount);
    b("_textDefenseRemainTime", _textDefenseRemainTime);
    b("_goAttackDebuff", _goAttackDebuff);
    b("_textAttackText", _textAttackText);
    b("_textAttackRemainTime", _textAttackRemainTime);
    b("_textAttackDebuffCount", _textAttackDebuffCount);
    b("_buttonMoveFlagInfo", _buttonMoveFlagInfo);
    b("_buttonHelp", _buttonHelp);
    b("_scrollRect", _scrollRect);
    b("_buttonFlag", _buttonFlag);
    b("_buttonFlagRecord", _buttonFlagRecord);
    b("_uiReddotBattlePassButton", _uiReddotBattlePassButton);
    b("_tweenScaleBattlePassButton", _tweenScaleBattlePassButton);
    b.Handler("OnTabBtnClick", &UIBattleFieldPanel::OnTabBtnClick);
}

const vantel::BattleFieldRules& UIBattleFieldPanel::Rules() const {
    return *SharedData().battleFieldConstData;
}

// Takes the status as plain values at the moment of the call. The timers call it anew on every
// step, so they follow a status that was replaced in the meantime.
UIBattleFieldPanel::MapStatus UIBattleFieldPanel::StatusNow() const {
    const BattleField::StatusCache& status = Status();
    return {.isCalculate = status.IsCalculate(),
            .leftUntilEnd = status.LeftTimeUntilCalculate(),
            .leftUntilReset = status.LeftTimeUntilReset(),
            .maxSeconds = status.MaxSeconds(),
            .dailyPlayableSeconds = status.DailyPlayableSeconds(),
            .maxCount = status.MaxCount(),
            .leftCount = status.LeftCount()};
}

UIBattleFieldPanel::MonsterList UIBattleFieldPanel::Monsters() const {
    return *BattleField::ListBattleFieldMonsters;
}

const OrderedMap<int, Player::BattleFieldViewData>& UIBattleFieldPanel::MonsterCounts() const {
    return *BattleField::MapBattleFieldMonsterCount;
}

void UIBattleFieldPanel::OpenMonsterDetail(const std::shared_ptr<MonsterCache>& monster) {
    UIBattleFieldMonsterDetailPanel::Open(monster, false);
}

void UIBattleFieldPanel::CreateMonster(ViewBattleFieldMonsterArea& area,
                                       const std::shared_ptr<MonsterCache>& monster) {
    area.CreateMonster(monster);
}

// Keeps the order of the ranking, which FillArea relies on to crown the first entry. A monster
// without a ranking gives an empty list.
std::vector<int> UIBattleFieldPanel::TopRankerLooks(const MonsterCache& monster) const {
    std::vector<int> looks;
    if (const std::optional<vantel::BattleFieldRankingDto>& ranking = monster.RankingData()) {
        for (const vantel::BattleFieldRankingData& entry : ranking->rankings) {
            looks.push_back(entry.appearanceType);
        }
    }
    return looks;
}

// The flags are handed over in either case: a boss without a ranking passes an empty list.
void UIBattleFieldPanel::ShowBossTroops(ViewBattleFieldMonsterArea& area, const MonsterCache& boss) const {
    const std::optional<vantel::BattleFieldRankingDto>& ranking = boss.RankingData();
    area.ShowTroopFlags(ranking ? ranking->rankings : std::vector<vantel::BattleFieldRankingData>{});
}

bool UIBattleFieldPanel::EnableFlag() const {
    return BattleField::EnableFlag();
}

const OrderedMap<int, std::shared_ptr<BattleField::FlagRegionStatusCache>>& UIBattleFieldPanel::FlagHolders()
    const {
    return *BattleField::MapBattleFieldFlagStatusById;
}

const std::shared_ptr<BattleField::FlagUserStatusCache>& UIBattleFieldPanel::MyFlagStatus() const {
    return *BattleField::FlagMyStatusCache;
}

// A region or attribute past the end of its table reads the last row, as every positional lookup does.
const vantel::BattleFieldRegionData& UIBattleFieldPanel::regionData() const {
    return SharedData().battleFieldRegionData.Clamped(static_cast<int>(curTabType));
}

// Goes through two tables: the tab picks the region's row, and that row's attributeId picks the
// attribute whose text describes the region.
const vantel::BattleFieldMonsterAttribute& UIBattleFieldPanel::attributeData() const {
    return SharedData().battleFieldMonsterAttribute.Clamped(regionData().attributeId);
}

// Gives an empty string for a region outside 0 to RegionCount - 1, so the name table is never
// indexed out of its range.
std::string UIBattleFieldPanel::RegionName(int region) {
    const bool known = region >= 0 && region < RegionCount;
    return known ? Localization::Dev(mapNameKey[static_cast<size_t>(region)]) : "";
}

std::string UIBattleFieldPanel::TimeToStringMMSS(TimeSpan timeSpan) {
    return CommonUI::TimeToStringMMSS(timeSpan);
}

std::string UIBattleFieldPanel::TimeToStringHHMMSS(TimeSpan timeSpan) {
    return CommonUI::TimeToStringHHMMSS(timeSpan);
}

void UIBattleFieldPanel::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    InitContent();
    _buttonRecord->SetOnClick(this, &UIBattleFieldPanel::OnClickRecord);
    _buttonBattlePass->SetOnClick(this, &UIBattleFieldPanel::OnClickBattlePass);
    _buttonHelp->SetOnClick(this, &UIBattleFieldPanel::OnClickHelp);
    // A first answer for the flag button. SetFlag replaces it with the flag popup when the region
    // in view has a holder.
    _buttonFlag->ReplaceOnClick(this, [] { UINoticeManager::ShowDefaultNotice(NO_FLAG_HOLDER_TEXT); });
    _buttonFlagRecord->SetOnClick(this, &UIBattleFieldPanel::OnClickFlagRecord);
}

// Puts an empty status in place before the first answer arrives, because Status dereferences the
// pointer without a test.
void UIBattleFieldPanel::InitContent() {
    _uIBattleFieldRecordListPopup = UIManagedPanel::Get<UIBattleFieldRecordListPopup>();
    _uIBattleFieldMonsterDetailPanel = UIManagedPanel::Get<UIBattleFieldMonsterDetailPanel>();
    if (!*BattleField::LastStatusCache) {
        *BattleField::LastStatusCache = std::make_shared<BattleField::StatusCache>();
    }
}

// Loads and redraws without pushing the panel or opening a monster's detail, so a pass taken while
// the map is open shows its added entries and time.
void UIBattleFieldPanel::OnBattlePassChange() {
    Open(false, false);
}

void UIBattleFieldPanel::OnClickRecord() {
    PushPanel<UIBattleFieldRecordListPopup>();
}

void UIBattleFieldPanel::OnClickBattlePass() {
    _uiReddotBattlePassButton->Show(false);
    BattlePassScreens::OpenBattlePassShopPopup();
}

void UIBattleFieldPanel::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, look.helpText);
}

// Asks for the records with no region picked, unlike the flag popup, which is opened for one
// region.
void UIBattleFieldPanel::OnClickFlagRecord() {
    UIFlagBattleRecordListPopup::Open(ALL_REGIONS, look.isWorldBattleField);
}

void UIBattleFieldPanel::Open(bool isOpen, bool isDetail) {
    (void)Opening(isOpen, isDetail);
}

// Holds the input lock over the whole chain of loads. TryOpen reports nothing back, so the result
// is read from the panel stack: true when the map is there at the end, whether it was pushed now
// or was open before.
Task<bool> UIBattleFieldPanel::Opening(bool isOpen, bool isDetail) {
    Init();
    const InputLock lock(true);
    SetUI();
    co_await TryOpen(isOpen, isDetail);
    AfterOpen();
    UserInfoManager::Instance().Flags().SetIsDailyBattleFieldReddot(true);
    co_return UIPanelStackManager::Instance().Contains(*this);
}

// Hides the selected region's monster areas before the loads begin, so monsters from an earlier
// visit do not stand there meanwhile. The tab is marked without a load, since the opening brings
// its own.
void UIBattleFieldPanel::SetUI() {
    for (const Ref<ViewBattleFieldMonsterArea>& area :
         _viewBattleFieldWorlds[static_cast<size_t>(curTabType)]->ViewBattleFieldMonsterAreas) {
        area->SetActive(false);
    }
    SetTabType(curTabType, false);
}

// Each step needs the one before it: pass, running field, all regions' detail, flags, then the
// selected region. A failed load ends an opening, while a map already in view carries on with what
// the model holds. A field that is not running ends both.
Task<> UIBattleFieldPanel::TryOpen(bool isOpen, bool isDetail) {
    const InputLock lock(true);
    if (look.showsBattlePass && !GoesOn(co_await Player::BattlePass::Init(), isOpen)) {
        co_return;
    }
    if (!co_await EnsureRunning() || !GoesOn(co_await LoadAllDetail(), isOpen)) {
        co_return;
    }
    // The badges on the tabs count the monsters of all regions, so they are drawn once the detail
    // of all regions is in.
    SetMonsterCount();
    if (!GoesOn(co_await LoadFlags(), isOpen)) {
        co_return;
    }
    if (!GoesOn(co_await AsyncRefreshUI(), isOpen)) {
        co_return;
    }
    // The push waits until the last load is answered, so a failed opening leaves the player's
    // screen untouched. The monster's detail comes after it and so lies above the map.
    if (isOpen) {
        PushPanel(*this);
    }
    OpenDetailAfter(isDetail);
    RefreshMap();
}

// Returns the answer unchanged, so it can be wrapped around an awaited load; the notice is its
// side effect.
bool UIBattleFieldPanel::Heard(bool answered) {
    if (!answered) {
        UINoticeManager::ShowDefaultNotice(NO_STATUS_TEXT);
    }
    return answered;
}

// The notice for a missing answer comes first and in every case. An unanswered load with isOpen
// true and the panel not in the stack gives false; with isOpen false, or with the panel already in
// the stack, it gives true.
bool UIBattleFieldPanel::GoesOn(bool answered, bool isOpen) const {
    // A map in view draws what the model still holds; one that was to open stays closed, so that the
    // screen the player came from stays theirs.
    return Heard(answered) || !isOpen || UIPanelStackManager::Instance().Contains(*this);
}

// Asks the server only when the held status is settling or its end has passed. The decision
// afterwards is made from the status read again, not from the answer, with separate notices for a
// status that cannot open the map and for a settlement still going on.
Task<bool> UIBattleFieldPanel::EnsureRunning() {
    if (Status().IsCalculate() || Status().LeftTimeUntilCalculate() < TimeSpan::Zero()) {
        co_await vantel::RefusedWhenUnanswered(BattleField::AsyncGetBattleFieldStatus());
        if (!Status().CanOpenUi()) {
            UINoticeManager::ShowDefaultNotice(NO_STATUS_TEXT);
            co_return false;
        }
        if (Status().IsCalculate() || Status().LeftTimeUntilCalculate() < TimeSpan::Zero()) {
            UINoticeManager::ShowDefaultNotice(SETTLING_TEXT);
            co_return false;
        }
    }
    co_return true;
}

Task<bool> UIBattleFieldPanel::LoadAllDetail() {
    co_return (co_await BattleField::AsyncGetBattleFieldAllDetail()).IsSuccess();
}

Task<bool> UIBattleFieldPanel::LoadFlags() {
    co_return (co_await BattleField::AsyncGetBattleFieldFlagDetailAll()).IsSuccess();
}

// Loads whichever tab is selected when it is called. Callers that care about a change during the
// wait remember the region themselves.
Task<bool> UIBattleFieldPanel::LoadRegion() {
    co_return co_await BattleField::TryOpenBattleFieldAsync(static_cast<int>(curTabType), nullptr);
}

// The region whose monsters the model really holds, which RefreshTab returns to when the newly
// selected one was refused.
BattleFieldType UIBattleFieldPanel::LoadedRegion() const {
    return static_cast<BattleFieldType>(*BattleField::CurrentRegion);
}

// Reopens the detail of the monster last looked at or fought. When the reloaded map no longer
// lists it, the held copy is shown instead; without a current monster nothing opens.
void UIBattleFieldPanel::OpenDetailAfter(bool isDetail) {
    if (!isDetail || !*BattleField::CurrentMonsterCache) {
        return;
    }
    // The copy held since the fight began misses what the fight did; the map has just reloaded it.
    const int foughtId = (*BattleField::CurrentMonsterCache)->Id();
    if (BattleField::MapBattleFieldMonstersById->Contains(foughtId)) {
        OpenMonsterDetail(BattleField::MapBattleFieldMonstersById->At(foughtId));
        return;
    }
    OpenMonsterDetail(*BattleField::CurrentMonsterCache);
}

void UIBattleFieldPanel::AfterOpen() {
    ShowBattlePassHint();
}

// Loads the region under an input lock and reports whether that worked. It draws nothing itself;
// its callers follow with RefreshMap.
Task<bool> UIBattleFieldPanel::AsyncRefreshUI() {
    const InputLock lock(true);
    co_return co_await LoadRegion();
}

// Draws attention to the pass while the player does not have it, or while no status is known. The
// pointer is tested first because Status would dereference it.
void UIBattleFieldPanel::ShowBattlePassHint() {
    const bool hint = !*BattleField::LastStatusCache || !Status().HasBattlePass();
    _uiReddotBattlePassButton->Show(hint);
    _tweenScaleBattlePassButton->SetEnabled(hint);
}

void UIBattleFieldPanel::OnTabBtnClick(int index) {
    SetTabType(static_cast<BattleFieldType>(index), true);
}

// Marks exactly the tab that equals tabType. RefreshTab and SetUI pass refreshMap as false: from
// RefreshTab a true would start another load for the region that is already in the model.
void UIBattleFieldPanel::SetTabType(BattleFieldType tabType, bool refreshMap) {
    curTabType = tabType;
    for (size_t index = 0; index < TabBtnList.size(); ++index) {
        TabBtnList[index]->DoClick(index == static_cast<size_t>(tabType));
    }
    if (refreshMap) {
        RefreshTab();
    }
}

// Remembers the region it asked for, because the selection can move on during the load. If region
// 1 was asked, 2 is selected meanwhile and 1 is then refused, the selection no longer matches and
// stays on 2.
Task<> UIBattleFieldPanel::RefreshTab() {
    const BattleFieldType asked = curTabType;
    // A refused region leaves the model with the last region's monsters: the tab goes back to that region
    // rather than show them as the new one's.
    if (!Heard(co_await AsyncRefreshUI()) && curTabType == asked) {
        SetTabType(LoadedRegion(), false);
    }
    RefreshMap();
}

void UIBattleFieldPanel::OnOpen() {
    ShowTopBar();
    // Only a map in view follows the pass: a closed one is neither loaded nor counted as today's visit.
    // The pass adds entries and time to both fields, so the world's map follows it too.
    Player::BattlePass::OnChange->Unsubscribe(this, &UIBattleFieldPanel::OnBattlePassChange);
    // Taking the handler off first keeps a single subscription even if the panel opens again
    // without a close in between; two would reload the map twice for one change.
    Player::BattlePass::OnChange->Subscribe(this, &UIBattleFieldPanel::OnBattlePassChange);
}

void UIBattleFieldPanel::OnMaximize() {
    ShowTopBar();
}

void UIBattleFieldPanel::ShowTopBar() const {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(look.topBar);
    }
}

void UIBattleFieldPanel::OnMinimize() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

// Hides the top bar in the same way as minimizing, then lets go of the pass event and stops both
// timers, so nothing redraws a closed map.
void UIBattleFieldPanel::OnClose() {
    OnMinimize();
    Player::BattlePass::OnChange->Unsubscribe(this, &UIBattleFieldPanel::OnBattlePassChange);
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    _timerCts.reset();
}

// The full drawing from the model. _curWorld has to be set before SetMonster, which fills the
// areas of that world, and the timers restart last so that they begin from what was just drawn.
void UIBattleFieldPanel::RefreshMap() {
    for (size_t index = 0; index < _viewBattleFieldWorlds.size(); ++index) {
        _viewBattleFieldWorlds[index]->SetActive(index == static_cast<size_t>(curTabType));
    }
    _curWorld = _viewBattleFieldWorlds[static_cast<size_t>(curTabType)];
    SetMonster();
    SetFlag();
    _textDesc->SetText(Localization::Dev(attributeData().lmk, attributeData().param0));
    SetPlayableTime();
    SetAttackCounts();
    RestartTimers();
    // The status can have turned to settling since the opening checked it, or
    // InvokeUpdateViewRoutine comes here because it has. The map then closes.
    if (StatusNow().isCalculate) {
        CloseMap();
    }
}

// Redraws what depends on the status and the counts, and leaves monsters, flags, scroll position
// and timers alone. Before the first RefreshMap there is no current world, and nothing is drawn.
void UIBattleFieldPanel::Redraw() {
    if (!_curWorld) {
        return;
    }
    SetPlayableTime();
    SetAttackCounts();
    SetMonsterCount();
    ShowBattlePassHint();
}

void UIBattleFieldPanel::CloseMap() {
    CloseWithAbove();
}

// The bonus is whatever the status grants above the base limit. With a base of 600 seconds and a
// maximum of 900 the bonus label shows 300 seconds; with equal values it is hidden, and its old
// text does not matter.
void UIBattleFieldPanel::SetPlayableTime() {
    const MapStatus status = StatusNow();
    const int base = Rules().userTimeLimit;
    const int max = status.maxSeconds;
    _textLeftAttackTime->SetText(Localization::Dev(
        PLAYABLE_TIME_TEXT, TimeToStringMMSS(TimeSpan::FromSeconds(status.dailyPlayableSeconds))));
    const bool hasBonus = max > base;
    if (hasBonus) {
        _textLeftAttackBonusTime->SetText(Localization::Dev(
            BONUS_TIME_TEXT, BONUS_GAP, TimeToStringMMSS(TimeSpan::FromSeconds(max - base))));
    }
    _textLeftAttackBonusTime->GetNode().SetActive(hasBonus);
}

// Reuses the marks made earlier and creates the missing ones. With a maximum of 5, a daily limit
// of 3 and 2 entries left, marks 0 and 1 get the left colour, 2 to 4 the used one, and 3 and 4
// carry the pass badge if this look shows the pass.
void UIBattleFieldPanel::SetAttackCounts() {
    const MapStatus status = StatusNow();
    const int maxCount = std::min(status.maxCount, MostAttackMarks);
    const int left = status.leftCount;
    // All marks go off first, so those beyond a maximum that has shrunk do not stay visible.
    for (const Ref<ViewBattleFieldAttackCount>& mark : _viewBattleFieldAttackCounts) {
        mark->GetNode().SetActive(false);
    }
    for (int index = 0; index < maxCount; ++index) {
        // The index rises by one per round, so adding a single mark is enough to make the access
        // below valid.
        if (_viewBattleFieldAttackCounts.size() < static_cast<size_t>(index) + 1) {
            Node* made = _viewBattleFieldAttackCountPrefab.Instantiate(&*_trsAttackCountHolder);
            _viewBattleFieldAttackCounts.push_back(made->GetComponent<ViewBattleFieldAttackCount>());
        }
        ViewBattleFieldAttackCount& mark = *_viewBattleFieldAttackCounts[static_cast<size_t>(index)];
        mark.GetNode().SetActive(true);
        const Color colour = index < left ? MARK_LEFT : MARK_USED;
        mark.SetAttackColor(colour.r, colour.g, colour.b, colour.a);
        mark.SetVisibleBattlePass(look.showsBattlePass && index >= Rules().dailyLimit);
    }
}

void UIBattleFieldPanel::SetMonsterCount() {
    for (const Ref<Node>& badge : _goMonsterCounts) {
        badge->SetActive(false);
    }
    // The crown stands beside the count: a region that has lost its monsters loses its boss's crown too.
    for (const Ref<Node>& crown : _goBossCrowns) {
        crown->SetActive(false);
    }
    // Regions without monsters or without a badge are passed over. The range is tested against the
    // badges alone, so the count texts and crowns must be bound with at least as many entries.
    for (const auto& [region, view] : MonsterCounts()) {
        if (view.count < 1 || region < 0 || static_cast<size_t>(region) >= _goMonsterCounts.size()) {
            continue;
        }
        _goMonsterCounts[static_cast<size_t>(region)]->SetActive(true);
        _textMonsterCounts[static_cast<size_t>(region)]->SetText(std::to_string(view.count));
        _goBossCrowns[static_cast<size_t>(region)]->SetActive(view.isBoss);
    }
}

// Fills the areas of the current world and remembers what it drew. An ordinary monster's position
// is its area's index; one with a negative position or marked as boss is set aside for the boss
// area, and of several such the last is kept. Positions past the last area are skipped.
void UIBattleFieldPanel::SetMonster() {
    const std::vector<Ref<ViewBattleFieldMonsterArea>>& areas = _curWorld->ViewBattleFieldMonsterAreas;
    for (const Ref<ViewBattleFieldMonsterArea>& area : areas) {
        area->SetActive(false);
    }
    std::vector<int> shown;
    std::shared_ptr<MonsterCache> boss;
    const MonsterList monsters = Monsters();
    // The minute check compares against this list, so it must hold exactly the monsters that are
    // on screen.
    drawnMonsters.clear();
    for (const std::shared_ptr<MonsterCache>& monster : monsters) {
        const int position = monster->Position();
        if (position < 0 || monster->IsBoss()) {
            boss = monster;
            continue;
        }
        if (static_cast<size_t>(position) >= areas.size()) {
            continue;
        }
        ViewBattleFieldMonsterArea& area = *areas[static_cast<size_t>(position)];
        if (!monster->IsRealSurvival()) {
            area.SetActive(false);
            continue;
        }
        // The click handler shares ownership of the monster, so the detail opens the one that was
        // drawn here even after the model's list has been replaced.
        area.SetActive(true).SetOnClickDetail([this, monster] { OpenMonsterDetail(monster); });
        FillArea(area, monster);
        drawnMonsters.push_back(monster);
        shown.push_back(position);
    }
    // The boss needs three things: the rules allow it, the list has one, and it has not left.
    // Otherwise its area is switched off, which also clears one drawn earlier.
    if (Rules().enableBoss && boss && boss->IsRealSurvival()) {
        SetBossArea(boss);
        drawnMonsters.push_back(boss);
        shown.push_back(BossScrollIndex);
    } else {
        _curWorld->ViewBattleFieldBossMonsterArea->SetActive(false);
    }
    ScrollToNearest(shown);
}

// Shows as many top rankers as there are both looks and figures: 5 looks and 3 figures draw three.
// The figures are hidden first, so a shorter ranking leaves none from before, and the first one
// wears the crown.
void UIBattleFieldPanel::FillArea(ViewBattleFieldMonsterArea& area,
                                  const std::shared_ptr<MonsterCache>& monster) {
    CreateMonster(area, monster);
    for (const Ref<ViewBattleFieldCharacter>& character : area.ViewBattleFieldCharacters) {
        character->SetActive(false);
    }
    const std::vector<int> looks = TopRankerLooks(*monster);
    const size_t count = std::min(looks.size(), area.ViewBattleFieldCharacters.size());
    for (size_t index = 0; index < count; ++index) {
        ViewBattleFieldCharacter& character = *area.ViewBattleFieldCharacters[index];
        character.SpriteAnimator->sprites = ResourceManager::GetPlayerIdleSprites(looks[index]);
        character.SetActiveCrown(index == 0).SetActive(true);
    }
    area.ImageArea->SetColor(AreaColor(*monster));
}

void UIBattleFieldPanel::SetBossArea(const std::shared_ptr<MonsterCache>& boss) {
    ViewBattleFieldMonsterArea& area = *_curWorld->ViewBattleFieldBossMonsterArea;
    // Membership is checked at the click, not at the drawing, so a player who joins a troop while
    // the map is open gets through without a redraw.
    area.SetActive(true).SetOnClickDetail([this, boss] {
        if (QXVantelManager::Instance().HasShockTroop()) {
            OpenMonsterDetail(boss);
        } else {
            AskToJoinATroop();
        }
    });
    CreateMonster(area, boss);
    // The boss ranks shock troops: their flags stand where a monster's rankers would.
    for (const Ref<ViewBattleFieldCharacter>& character : area.ViewBattleFieldCharacters) {
        character->SetActive(false);
    }
    ShowBossTroops(area, *boss);
    area.ImageArea->SetColor(AreaColor(*boss));
}

// Needs at least one position, each a valid index into the table of scroll targets. From 0.5 with
// targets 0.2 and 0.6 the distances are 0.3 and 0.1, so 0.6 wins. On a tie the earlier position
// stays.
float UIBattleFieldPanel::NearestScrollTarget(const std::vector<int>& positions, float current) {
    float target = _scrollRectPositions[static_cast<size_t>(positions.front())];
    float best = std::abs(current - target);
    for (const int position : positions) {
        const float candidate = _scrollRectPositions[static_cast<size_t>(position)];
        if (std::abs(candidate - current) < best) {
            best = std::abs(candidate - current);
            target = candidate;
        }
    }
    return target;
}

void UIBattleFieldPanel::ScrollToNearest(const std::vector<int>& positions) {
    if (positions.empty()) {
        return;
    }
    const float current = _scrollRect->HorizontalNormalizedPosition();
    const float target = NearestScrollTarget(positions, current);
    // The running movement stops before the distance is judged; otherwise it would go on towards
    // an old target when the new one is already close enough.
    cMove.Stop();
    if (std::abs(current - target) > SCROLL_EPSILON) {
        StartRoutine(cMove, MoveMap(target));
    }
}

// Covers a growing share of the remaining distance each frame. From 0 to 1 with half-second
// frames, the first step goes to 0.5 and the second, with a share of 1, to 1. The last round
// always runs with elapsed above 1, so the capped share lands on the target.
Routine UIBattleFieldPanel::MoveMap(float lastPosition) {
    float elapsed = 0;
    while (elapsed <= 1) {
        elapsed += Time::DeltaTime();
        const float position = _scrollRect->HorizontalNormalizedPosition();
        _scrollRect->SetHorizontalNormalizedPosition(position +
                                                     (lastPosition - position) * std::min(elapsed, 1.0f));
        co_await NextFrame();
    }
}

// Puts every flag element back to its idle state first and then fills in what the model holds, so
// a lost flag or an ended debuff leaves no trace. With flags disabled it stops after the reset.
void UIBattleFieldPanel::SetFlag() {
    const bool enableFlag = EnableFlag();
    _goMyFlagStatus->SetActive(enableFlag);
    _buttonFlag->GetNode().SetActive(enableFlag);
    _buttonFlagRecord->GetNode().SetActive(enableFlag);
    _buttonFlag->ReplaceOnClick(this, [] { UINoticeManager::ShowDefaultNotice(NO_FLAG_HOLDER_TEXT); });
    _goDefenseDebuff->SetActive(false);
    _goAttackDebuff->SetActive(false);
    _textDefenseText->SetText(Localization::Dev(DEFENSE_IDLE_TEXT));
    _textAttackText->SetText(Localization::Dev(ATTACK_IDLE_TEXT));
    _buttonMoveFlagInfo->clicked.Clear();
    for (const Ref<ViewShockTroopFlag>& view : _viewShockTroopFlags) {
        view->GetNode().SetActive(false);
    }
    if (!enableFlag) {
        return;
    }
    std::vector<int> ownRegions;
    for (int region = 0; region < RegionCount; ++region) {
        const std::shared_ptr<BattleField::FlagRegionStatusCache>* holder = FlagHolders().Find(region);
        if (!holder || !(*holder)->hasShockTroop()) {
            continue;
        }
        const bool isOwn = (*holder)->ShockTroopId() == QXVantelManager::Instance().ShockTroopId();
        ShowRegionFlag(region, **holder, isOwn);
        if (region == static_cast<int>(curTabType)) {
            // Set only when the region in view has a holder; elsewhere the notice set above stays.
            // The region is read at the click, from the tab selected then.
            _buttonFlag->ReplaceOnClick(this, [this] {
                UIBattleFieldFlagInfoPopup::Open(static_cast<int>(curTabType), look.isWorldBattleField);
            });
        }
        if (isOwn) {
            // Only one region fits into the text: a troop holding regions 1 and 3 is shown as
            // defending 3, the last in the loop. Both are still kept for the button below.
            _textDefenseText->SetText(Localization::Dev(DEFENDING_REGION_TEXT, RegionName(region)));
            ownRegions.push_back(region);
        }
    }
    // The list is copied into the handler, as the local one ends with this method. For a troop
    // without a flag it is empty and the click does nothing.
    _buttonMoveFlagInfo->ReplaceOnClick(this, [this, ownRegions] {
        for (const int region : ownRegions) {
            OpenFlagInfo(region);
        }
    });
    const std::shared_ptr<BattleField::FlagUserStatusCache>& mine = MyFlagStatus();
    if (mine && mine->HasData()) {
        // The player's state may have a defender half, an attacker half or both. A missing half
        // counts as zero debuffs and its count is not read; zero hides the badge. The waiting
        // times are left to UpdateMyFlagTimers.
        const int defenderDebuffs = mine->HasDefenderData() ? mine->DefenderDebuffCount() : 0;
        const int attackerDebuffs = mine->HasAttackerData() ? mine->AttackerDebuffCount() : 0;
        _goDefenseDebuff->SetActive(defenderDebuffs > 0);
        _textDefenseDebuffCount->SetText(std::to_string(defenderDebuffs));
        _goAttackDebuff->SetActive(attackerDebuffs > 0);
        _textAttackDebuffCount->SetText(std::to_string(attackerDebuffs));
    }
}

// Draws a holder's flag on its region, with the name coloured by whether it is the player's own
// troop. A region without a view is skipped, and a troop without marks still gets its name shown.
void UIBattleFieldPanel::ShowRegionFlag(int region, const BattleField::FlagRegionStatusCache& holder,
                                        bool isOwn) {
    if (static_cast<size_t>(region) >= _viewShockTroopFlags.size()) {
        return;
    }
    ViewShockTroopFlag& view = *_viewShockTroopFlags[static_cast<size_t>(region)];
    const std::string_view color = isOwn ? OWN_TROOP_COLOR : OTHER_TROOP_COLOR;
    view.SetTextName(Format("<color={0}>{1}</color>", color, holder.ShockTroopName()))
        .SetOnClickDetail([this, region] { OpenFlagInfo(region); });
    if (const auto& marks = holder.ShockTroopMarks()) {
        view.SetUI(*marks);
    }
    view.GetNode().SetActive(true);
}

// Selects the region's tab first, so the map behind the popup belongs to the same region. The
// tab's load is not awaited; the popup fetches its own detail.
void UIBattleFieldPanel::OpenFlagInfo(int region) {
    SetTabType(static_cast<BattleFieldType>(region), true);
    UIBattleFieldFlagInfoPopup::Open(static_cast<int>(curTabType), look.isWorldBattleField);
}

// Both timers share one token, so a single cancel stops them together. The source is linked to the
// panel's _token, whose cancelling ends them as well.
void UIBattleFieldPanel::RestartTimers() {
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    _timerCts = CancellationSource::Linked({_token});
    Timer(_timerCts->Token());
    BattleFieldTimer(_timerCts->Token());
}

// Reloads the monsters when a listed one has left, when the list is too short, or when one on
// screen has left. The last test is needed because a detail can reload the model without redrawing
// the map, which leaves a departed monster drawn that the list no longer names.
Task<> UIBattleFieldPanel::Timer(CancellationToken token) {
    const int viewCount = Rules().monsterViewCount;
    while (!token.IsCancellationRequested()) {
        co_await DelayRealtime(CHECK_MONSTERS_SECONDS, token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
        // The check goes on while the map is shown, so that every later departure leaves it too.
        const MonsterList monsters = Monsters();
        const auto gone = std::ranges::find_if(monsters, IsGone);
        // Counts the monsters before the first departed one, or all of them when none has left.
        // With a view count of 5, a list of 6 present monsters is enough, while one of 4 asks for
        // a reload.
        const bool tooFew = gone - monsters.begin() < viewCount;
        if (gone != monsters.end() || tooFew || std::ranges::any_of(drawnMonsters, IsGone)) {
            co_await ReloadMonsters(token);
        }
    }
}

// Redraws the monsters alone. A full RefreshMap would restart the timers and so cancel the loop
// that is awaiting this reload.
Task<> UIBattleFieldPanel::ReloadMonsters(CancellationToken token) {
    const BattleFieldType region = curTabType;
    Heard(co_await LoadRegion());
    // A newer drawing, another region or a close has taken over meanwhile.
    if (!token.IsCancellationRequested() && region == curTabType) {
        SetMonster();
    }
}

// Updates the countdowns every second until the field's end has passed. It then shows the
// placeholder, hands the same token to the follow-up and ends; a later RefreshMap starts it anew.
Task<> UIBattleFieldPanel::BattleFieldTimer(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const MapStatus status = StatusNow();
        if (status.leftUntilEnd < TimeSpan::Zero()) {
            _textWhenChargeAttack->SetText(NO_TIME);
            InvokeUpdateViewRoutine(token);
            co_return;
        }
        _textWhenChargeAttack->SetText(
            Localization::Dev(look.chargeText, TimeToStringHHMMSS(status.leftUntilReset)));
        if (look.showsBattlePass) {
            ShowPassTime();
        }
        UpdateMyFlagTimers();
        co_await DelayRealtime(TIMER_STEP_SECONDS, token);
    }
}

// A pass without an end time is treated as ending now, which hides the remaining time. The end is
// compared with server time, so the device's clock plays no part.
void UIBattleFieldPanel::ShowPassTime() {
    const std::optional<DateTime> passEnd =
        Player::BattlePass::GetBattlePassEndTime(vantel::BattlePassType::BattleField);
    const DateTime now = TimeManager::ServerTimeKstNow();
    const DateTime end = passEnd.value_or(now);
    _goBattlePassRemainTime->SetActive(end > now);
    _textLeftTimeBattlePass->SetText(
        Localization::Dev(BATTLE_PASS_LEFT_TEXT, CommonUI::GetTimeSpanStringSimple(end - now)));
}

// Writes the running waits over the idle texts set by SetFlag and notices when one has run out
// while the model still reports it. That means the model is behind, and the flags are loaded
// again.
void UIBattleFieldPanel::UpdateMyFlagTimers() {
    const std::shared_ptr<BattleField::FlagUserStatusCache>& mine = MyFlagStatus();
    if (!EnableFlag() || !mine || !mine->HasData()) {
        return;
    }
    bool passed = false;
    // Writes the text while time is left or the state still holds. A held state with one second
    // overdue counts as passed; with exactly zero left it is written but not yet passed, and an
    // overdue state that no longer holds is ignored.
    const auto update = [&passed](bool held, TimeSpan left, Text& text, const std::string& shown) {
        if (left > TimeSpan::Zero() || held) {
            text.SetText(shown);
            passed = passed || left < TimeSpan::Zero();
        }
    };
    if (mine->HasDefenderData()) {
        const TimeSpan birth = mine->LeftTimeUntilBirth();
        update(mine->IsWaitRevival(), birth, *_textDefenseText,
               Localization::Dev(WAIT_TIME_TEXT, TimeToStringHHMMSS(birth)));
        const TimeSpan debuff = mine->LeftTimeUntilDefenderDebuffDecreas();
        update(mine->DefenderDebuffCount() > 0, debuff, *_textDefenseRemainTime,
               CommonUI::TimeToStringCountdown(debuff));
    }
    if (mine->HasAttackerData()) {
        const TimeSpan attack = mine->LeftTimeUntilAttackPossible();
        update(!mine->CanAttack() && mine->NamesAttackWait(), attack, *_textAttackText,
               Localization::Dev(WAIT_TIME_TEXT, TimeToStringHHMMSS(attack)));
        const TimeSpan debuff = mine->LeftTimeUntilAttackerDebuffDecreas();
        update(mine->AttackerDebuffCount() > 0, debuff, *_textAttackRemainTime,
               CommonUI::TimeToStringCountdown(debuff));
    }
    // A tick with nothing overdue clears the reload's pacing. While something stays overdue,
    // TryBegin decides on each tick whether another load may start, so a slow answer does not
    // cause one per second.
    if (!passed) {
        flagReload.Reset();
    } else if (flagReload.TryBegin()) {
        InvokeUpdateFlagRoutine({});
    }
}

// Waits a step after the end and then looks at a fresh status. A settling field, or one whose end
// lies ahead again, goes through RefreshMap: the first closes the map, the second redraws it and
// brings back the timers that stopped.
Task<> UIBattleFieldPanel::InvokeUpdateViewRoutine(CancellationToken token) {
    co_await DelayRealtime(TIMER_STEP_SECONDS, token);
    if (token.IsCancellationRequested()) {
        co_return;
    }
    const MapStatus status = StatusNow();
    if (status.isCalculate || status.leftUntilEnd >= TimeSpan::Zero()) {
        RefreshMap();
        co_return;
    }
    // The settlement has ended while the map stood open, as across a sleep: the new day loads as an
    // opening's.
    Open(false, false);
}

Task<> UIBattleFieldPanel::InvokeUpdateFlagRoutine(CancellationToken /*token*/) {
    // Marks the reload as running for as long as this object lives, so the mark goes away on every
    // way out of the coroutine.
    const StaleReload::Running reloading(flagReload);
    // A refused reload leaves the flags that the model holds.
    (void)co_await LoadFlags();
    // Sets the texts back to idle; waits that are still running reappear with the next one-second
    // step of BattleFieldTimer.
    SetFlag();
}

}  // namespace ember
