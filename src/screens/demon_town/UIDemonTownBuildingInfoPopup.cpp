/*
 * Shows one town building with the cost, conditions and effects of its next level, and starts or
 * speeds up that upgrade. Drawing goes from the building's cache to two level rows, the current
 * and the next, which the title, costs, effects and button then read. `SetUI` draws everything and
 * restarts the countdown; `Redraw` leaves the countdown alone while level and status stand. The
 * requests run as coroutines under an input lock and draw again once answered. An upgrade whose
 * end has passed is fetched again until the town reports it finished or the popup closes.
 */
#include "screens/demon_town/UIDemonTownBuildingInfoPopup.h"

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/ResourceType.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/rules/items/ItemRules.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/demon_town/DemonTownScreens.h"
#include "screens/demon_town/TownRefusals.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "screens/demon_town/UIUseTimeItemPopup.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "tables/GameVariables.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/SoulEffectStats.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

REGISTER_COMPONENT(UIDemonTownBuildingInfoPopup);

namespace {

using Player::BuildingConditionData;
using Player::DemonTownBuildingCache;
using Player::DemonTownBuildingUpgradeCache;
using ConditionType = BuildingConditionData::BuildingConditionType;

constexpr TextId MAX_LEVEL_TEXT{21029};
constexpr TextId CONDITION_UNMET_TEXT{21026};
constexpr TextId COST_UNMET_TEXT{21027};
constexpr TextId UPGRADE_HEADING_TEXT{21030};
constexpr TextId BUILD_HEADING_TEXT{21354};
constexpr TextId UPGRADE_TEXT{21002};
constexpr TextId UPGRADING_TEXT{21061};
constexpr TextId BUILDING_TEXT{21063};
constexpr TextId CONDITION_TEXT{21019};
constexpr TextId USER_LEVEL_TEXT{21020};
constexpr TextId MINE_FLOOR_TEXT{21021};
constexpr std::string_view UPGRADE_SOUND = "Heal_10";
// How often the countdown is drawn, against how long to wait before the server is asked again
// about an upgrade that should have ended.
constexpr double TIMER_SECONDS = 0.1;
constexpr double ASK_AGAIN_SECONDS = 1.0;

// Level 0 counts as not built, so the same running status reads as building there and as upgrading
// from level 1 on. When idle, the caption is the one that the button carries.
TextId CaptionOf(bool upgrading, bool built) {
    if (upgrading) {
        return built ? UPGRADING_TEXT : BUILDING_TEXT;
    }
    return built ? UPGRADE_TEXT : BUILD_HEADING_TEXT;
}

std::string BuildingName(int buildingId) {
    const DemonTownBuildingCache* building =
        Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(buildingId);
    return building ? building->Name() : std::string();
}

// Gives the bare phrase without colour or surrounding wording, which `ConditionText` adds. A
// building condition with value 3 becomes the building's name followed by "Lv.3". A type outside
// the four cases gives no value, which is not the same as the empty phrase of a stage without a
// name.
std::optional<std::string> ConditionPhrase(const BuildingConditionData& condition) {
    switch (condition.type) {
        case ConditionType::BUILDING:
            return Format("{0} Lv.{1}", BuildingName(condition.buildingId), condition.value);
        case ConditionType::USER_LEVEL:
            return Format("{0} {1}", Localization::Dev(USER_LEVEL_TEXT), condition.value);
        case ConditionType::STAGE_ID:
            return CommonUI::GetStageNameWithoutDifficulty(condition.value);
        case ConditionType::MINE_LEVEL:
            return BuildingName(static_cast<int>(DemonTownBuildingType::Mine)) + " " +
                   Localization::Dev(MINE_FLOOR_TEXT, condition.value);
    }
    return std::nullopt;
}

/// The value that a row gives for an effect type, 0 when it lists none.
double ValueOf(const std::vector<vantel::SoulEffectType>& types, const std::vector<float>& values,
               vantel::SoulEffectType type) {
    // Stops at the shorter list, so a type without a value beside it also gives 0. An effect that
    // only the next level brings thus starts from 0.
    for (size_t i = 0; i < types.size() && i < values.size(); ++i) {
        if (types[i] == type) {
            return values[i];
        }
    }
    return 0;
}

// The -1 for a missing id is meant to be passed on to `At`, which turns it into 0.
int IndexOf(const std::vector<int>& ids, int id) {
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

template <class Value>
double At(const std::vector<Value>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? static_cast<double>(values[index]) : 0;
}

// Hides every slot before a redraw fills the ones it needs; otherwise rows of a building or level
// with more entries would stay on screen.
template <class Views>
void HideAll(const Views& views) {
    for (const auto& view : views) {
        view->SetActive(false);
    }
}

}  // namespace

void UIDemonTownBuildingInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_imageBuilding", _imageBuilding);
    b("_textName", _textName);
    b("_buttonUpgrade", _buttonUpgrade);
    b("_uiUpgradeCostItemSlots", _uiUpgradeCostItemSlots);
    b("costCountTexts", costCountTexts);
    b("_buffEffectViewBuildingProductionSlots", _buffEffectViewBuildingProductionSlots);
    b("_buffEffectViewBuildingEffectSlots", _buffEffectViewBuildingEffectSlots);
    b("_holdingEffecttViewBuildingEffectSlots", _holdingEffecttViewBuildingEffectSlots);
    b("_conditionReuseScrollView", _conditionReuseScrollView);
    b("_textUpgrade", _textUpgrade);
    b("_textRemainTime", _textRemainTime);
    b("_textTopUpgrade", _textTopUpgrade);
    b("_goUpgradeEffectEmpty", _goUpgradeEffectEmpty);
    b("_goHoldingEffectEmpty", _goHoldingEffectEmpty);
    b("_goConditionEmpty", _goConditionEmpty);
    b("_goMaterialEmpty", _goMaterialEmpty);
    b("_goRemainTimeWrap", _goRemainTimeWrap);
    b("_textButtonRemainTime", _textButtonRemainTime);
    b("_imageGauge", _imageGauge);
    b("_buttonAcceleration", _buttonAcceleration);
    b("_goMaxLevelText", _goMaxLevelText);
    b.Handler("OnClickUpgrade", &UIDemonTownBuildingInfoPopup::OnClickUpgrade);
    b.Handler("OnClickAcceleration", &UIDemonTownBuildingInfoPopup::OnClickAcceleration);
}

// The type is stored before the push because `OnOpen` draws from it. The red dot is put out before
// the town is drawn again, so that this redraw can already take the change into account.
void UIDemonTownBuildingInfoPopup::Open(DemonTownBuildingType demonTownBuildingType,
                                        std::function<void()> callback) {
    _callback = std::move(callback);
    _curBuildingType = demonTownBuildingType;
    PushPanel(*this);
    if (const std::optional<ContentsOpenType> content = BuildingContentRedDot(demonTownBuildingType)) {
        ContentsOpen::SetContentsRedDotState(static_cast<int>(*content), false);
    }
    if (Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>()) {
        town->SetUI();
    }
}

void UIDemonTownBuildingInfoPopup::OnOpen() {
    Init();
    SetUI();
}

// Cancelling ends the countdown loop. A fetch already under way is not cancelled; its later
// `SetUI` calls return at once while the popup is inactive.
void UIDemonTownBuildingInfoPopup::OnClose() {
    _timerCts.Cancel();
    PopupStatusBar::Hide(*this);
}

// The list is set up once per popup, not per opening. On the first opening `_upgradeCache` has not
// been chosen yet; `SetUI`, which follows in `OnOpen`, picks the row and refreshes the list again.
void UIDemonTownBuildingInfoPopup::Init() {
    if (_hasInitOnce) {
        return;
    }
    _hasInitOnce = true;
    _conditionReuseScrollView->Init<ViewUpgradeConditionSlot>(
        this, &UIDemonTownBuildingInfoPopup::OnUpdateConditionItem,
        &UIDemonTownBuildingInfoPopup::ConditionCount);
    _conditionReuseScrollView->Refresh(true);
}

// Looked up afresh on each call and null when the town has no such building, so the callers test
// it and do not keep it.
DemonTownBuildingCache* UIDemonTownBuildingInfoPopup::Building() const {
    return Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(static_cast<int>(_curBuildingType));
}

// At the top level both rows are clamped to the same last entry, so their levels are equal and
// this is false. It is valid only after `DrawBuilding` has chosen the rows.
bool UIDemonTownBuildingInfoPopup::HasNextLevel() const {
    return _upgradeCache.Level() < _nextUpgradeCache.Level();
}

int UIDemonTownBuildingInfoPopup::ConditionCount() const {
    return static_cast<int>(_upgradeCache.BuildingConditionDatas().size());
}

void UIDemonTownBuildingInfoPopup::SetUI() {
    if (!ActiveSelf()) {
        return;
    }
    DemonTownBuildingCache* building = Building();
    if (!building) {
        return;
    }
    _curDemonTownBuildingUpgradeCaches =
        Player::DemonTown::GetDemonTownBuildingUpgradeCacheByBuildingId(building->Id());
    // An empty list would make the last index -1 in `DrawBuilding`, and clamping to a range from 0
    // to -1 is undefined.
    if (_curDemonTownBuildingUpgradeCaches.empty()) {
        return;
    }
    DrawBuilding(*building);
    SetTime(*building);
    // Remembers for which level and status the countdown was set. `Redraw` compares against it, so
    // it is written only here, after `SetTime`.
    _timedState = {building->Level(), building->Status()};
}

// A change in a held currency leaves level and status as they were and only draws the content
// again. When a level 3 building becomes level 4, the pair differs and `SetUI` also sets the
// countdown anew.
void UIDemonTownBuildingInfoPopup::Redraw() {
    // The countdown keeps its own time; setting it again for every change would also ask the server anew
    // once an upgrade's end has passed.
    const DemonTownBuildingCache* building = Building();
    if (building && std::pair(building->Level(), building->Status()) == _timedState) {
        DrawBuilding(*building);
    } else {
        SetUI();
    }
}

// The level serves as index into the rows. With rows 0 to 10, level 3 takes rows 3 and 4, and
// level 10 takes row 10 twice. The current row holds the cost, conditions and duration of leaving
// that level; the next one holds the effects to be gained. Both are chosen first, since the title
// and the button ask `HasNextLevel`, which compares them.
void UIDemonTownBuildingInfoPopup::DrawBuilding(const DemonTownBuildingCache& building) {
    const int last = static_cast<int>(_curDemonTownBuildingUpgradeCaches.size()) - 1;
    _upgradeCache = *_curDemonTownBuildingUpgradeCaches[std::clamp(building.Level(), 0, last)];
    _nextUpgradeCache = *_curDemonTownBuildingUpgradeCaches[std::clamp(building.Level() + 1, 0, last)];
    SetTitle(building);
    SetCosts();
    SetEffect(_upgradeCache, _nextUpgradeCache);
    _conditionReuseScrollView->Refresh(false);
    _goConditionEmpty->SetActive(_upgradeCache.BuildingConditionDatas().empty());
    SetUpgradeArea(building);
}

// A level 3 building reads "Lv.3  ▶  Lv.4" after its name, with the second part in green; at the
// top level that part is empty.
void UIDemonTownBuildingInfoPopup::SetTitle(const DemonTownBuildingCache& building) {
    const std::string next =
        HasNextLevel() ? Format("<color=#61d78a>▶  Lv.{0}</color>", building.Level() + 1) : std::string();
    _textName->SetText(Format("{0}  Lv.{1}  {2}", building.Name(), building.Level(), next));
    _imageBuilding->SetSprite(
        ResourceManager::GetSprite(ResourceType::ATLAS_DEMONTOWN, building.IconResName()));
}

void UIDemonTownBuildingInfoPopup::SetCosts() {
    HideAll(_uiUpgradeCostItemSlots);
    const std::vector<int>& ids = _upgradeCache.UpgradeCostCurrencyIds();
    const std::vector<double>& amounts = _upgradeCache.UpgradeCostCurrencyAmounts();
    const ItemRules& items = UserInfoManager::Instance().Items();
    // Ids, amounts and slots are paired by position, and the shortest of the three ends the loop.
    for (size_t i = 0; i < ids.size() && i < amounts.size() && i < _uiUpgradeCostItemSlots.size(); ++i) {
        UIItemSlot& slot = *_uiUpgradeCostItemSlots[i];
        slot.SetUI(ids[i], Decimal(amounts[i]), OpenSlotItemInfo);
        const bool held = items.CheckItemEnough(ids[i], Decimal(amounts[i]));
        if (i < costCountTexts.size()) {
            CommonUI::SetCustomColor(costCountTexts[i], held ? CustomColorType::WHITE : CustomColorType::RED);
        }
        // A cost of 0 is filled in but stays hidden.
        slot.SetActive(amounts[i] > 0);
    }
    _goMaterialEmpty->SetActive(ids.empty());
    // `SetUI` tests only the popup's own active flag, and `Redraw` can come here without even
    // that, so the bar is shown only when the popup is active in the scene as a whole.
    if (ActiveInHierarchy()) {
        PopupStatusBar::Show(*this, std::vector<int64_t>(ids.begin(), ids.end()));
    }
}

// Rows are listed by what the next level gives, with the current level only supplying the value to
// compare with. The empty labels follow the next level too. At the top level both rows are the
// same, so each effect has equal values on both sides.
void UIDemonTownBuildingInfoPopup::SetEffect(const DemonTownBuildingUpgradeCache& current,
                                             const DemonTownBuildingUpgradeCache& next) {
    SetProductionRows(current, next);
    SetBuffRows(current, next);
    _goUpgradeEffectEmpty->SetActive(next.OutputCurrencyIds().empty() && next.BuffTypes().empty());
    SetHoldingRows(current, next);
    _goHoldingEffectEmpty->SetActive(next.HoldingEffectTypes().empty());
}

void UIDemonTownBuildingInfoPopup::SetProductionRows(const DemonTownBuildingUpgradeCache& current,
                                                     const DemonTownBuildingUpgradeCache& next) {
    HideAll(_buffEffectViewBuildingProductionSlots);
    const std::vector<int>& outputs = next.OutputCurrencyIds();
    for (size_t i = 0; i < outputs.size() && i < _buffEffectViewBuildingProductionSlots.size(); ++i) {
        // Matched by currency and not by position, because the current level may lack an output or
        // list it elsewhere. If the next level gives two currencies and the current one only the
        // first, the second gets -1 here and its present output and store are passed as 0.
        const int here = IndexOf(current.OutputCurrencyIds(), outputs[i]);
        const int at = static_cast<int>(i);
        const double nextOutput = At(next.OutputCurrencyAmounts(), at);
        ViewBuildingProductionSlot& row = *_buffEffectViewBuildingProductionSlots[i];
        row.SetCurrencyUI(outputs[i], At(current.OutputCurrencyAmounts(), here), nextOutput,
                          At(current.MaxCurrencyAmounts(), here), At(next.MaxCurrencyAmounts(), at),
                          static_cast<float>(At(next.LeadTimeSeconds(), at)));
        row.SetActive(nextOutput > 0);
    }
}

void UIDemonTownBuildingInfoPopup::SetBuffRows(const DemonTownBuildingUpgradeCache& current,
                                               const DemonTownBuildingUpgradeCache& next) {
    HideAll(_buffEffectViewBuildingEffectSlots);
    const std::vector<vantel::SoulEffectType>& types = next.BuffTypes();
    for (size_t i = 0; i < types.size() && i < _buffEffectViewBuildingEffectSlots.size(); ++i) {
        const std::optional<StatType> stat = vantel::StatOfEffect(types[i]);
        // An effect that maps to no stat is passed over. Its slot stays hidden and is not given to
        // the next effect, as slots go by position.
        if (!stat) {
            continue;
        }
        ViewBuildingEffectSlot& row = *_buffEffectViewBuildingEffectSlots[i];
        const double currentValue = ValueOf(current.BuffTypes(), current.BuffValues(), types[i]);
        // Auto mining is drawn from the current level's value alone, without a next value beside
        // it.
        if (*stat == StatType::AUTO_MINING) {
            row.SetAutoMiningUI(currentValue);
        } else {
            row.SetUI(*stat, currentValue, At(next.BuffValues(), static_cast<int>(i)),
                      CommonUI::IsPercentStatType(*stat));
        }
        row.SetActive(true);
    }
}

void UIDemonTownBuildingInfoPopup::SetHoldingRows(const DemonTownBuildingUpgradeCache& current,
                                                  const DemonTownBuildingUpgradeCache& next) {
    HideAll(_holdingEffecttViewBuildingEffectSlots);
    const std::vector<vantel::SoulEffectType>& types = next.HoldingEffectTypes();
    // Filled like the buff rows, but each stat here is drawn with both values, without a case for
    // auto mining.
    for (size_t i = 0; i < types.size() && i < _holdingEffecttViewBuildingEffectSlots.size(); ++i) {
        const std::optional<StatType> stat = vantel::StatOfEffect(types[i]);
        if (!stat) {
            continue;
        }
        ViewBuildingEffectSlot& row = *_holdingEffecttViewBuildingEffectSlots[i];
        row.SetUI(*stat, ValueOf(current.HoldingEffectTypes(), current.HoldingEffectValues(), types[i]),
                  At(next.HoldingEffectValues(), static_cast<int>(i)), CommonUI::IsPercentStatType(*stat));
        row.SetActive(true);
    }
}

void UIDemonTownBuildingInfoPopup::SetUpgradeArea(const DemonTownBuildingCache& building) {
    const bool upgrading = building.Status() == vantel::ServerDataBuilding::STATUS_UPGRADING;
    // A building not built yet is built, in the heading, the caption and on the button alike.
    const bool built = building.Level() >= 1;
    // Only sets the button's state; `OnClickUpgrade` tests the same three conditions again and
    // names the first that fails.
    _buttonUpgrade->DoClick(HasNextLevel() && _upgradeCache.CheckUpgradeCondition() &&
                            _upgradeCache.CheckUpgradeCurrency());
    _buttonUpgrade->SetBtnText(built ? UPGRADE_TEXT : BUILD_HEADING_TEXT);
    // The duration belongs to the button: while the work runs, its gauge alone tells the time.
    _textButtonRemainTime->SetActive(HasNextLevel() && !upgrading);
    _textButtonRemainTime->SetText(
        CommonUI::TimeToStringHHMMSS(TimeSpan::FromSeconds(_upgradeCache.UpgradeSeconds())));
    _textTopUpgrade->SetText(Localization::Dev(built ? UPGRADE_HEADING_TEXT : BUILD_HEADING_TEXT));
    _goMaxLevelText->SetActive(!HasNextLevel());
    _textUpgrade->SetActive(HasNextLevel());
    _textUpgrade->SetText(Localization::Dev(CaptionOf(upgrading, built)));
    // The gauge and the button replace each other. A new building under construction has level 0
    // and runs: it shows the build heading, the building caption and the gauge, with the button
    // hidden.
    _goRemainTimeWrap->SetActive(upgrading);
    _buttonUpgrade->SetActive(!upgrading);
}

// The old countdown is cancelled and gets a new source each time, so two loops never write the
// same text. Time left starts the loop; no time left with the upgrade still running asks the
// server; otherwise there is nothing to count.
void UIDemonTownBuildingInfoPopup::SetTime(const DemonTownBuildingCache& building) {
    _timerCts.Cancel();
    _timerCts = CancellationSource();
    const TimeSpan left = building.LeftTimeUpgradeEnd();
    if (left.TotalSeconds() > 0) {
        Timer(_timerCts.Token());
        return;
    }
    if (building.Status() != vantel::ServerDataBuilding::STATUS_UPGRADING) {
        return;
    }
    // The end has passed but the town has not caught up.
    InvokeUpdateViewRoutine();
}

Task<> UIDemonTownBuildingInfoPopup::Timer(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Fetched again on every pass, since the town's caches may have changed during the delay.
        const DemonTownBuildingCache* building = Building();
        if (!building) {
            co_return;
        }
        const TimeSpan left = building->LeftTimeUpgradeEnd();
        if (left.TotalSeconds() < 0) {
            co_return;
        }
        _textRemainTime->SetText(CommonUI::TimeToStringHHMMSS(left));
        // The fill is the share of time still left, so the gauge runs empty: 45 seconds left of 60
        // give 0.75. The lower bound of 1 avoids a division by zero for a row without a duration.
        const int seconds = std::max(1, _upgradeCache.UpgradeSeconds());
        _imageGauge->SetFillAmount(static_cast<float>(left.TotalSeconds() / seconds));
        co_await DelayRealtime(TIMER_SECONDS, token);
    }
}

// `SetUI` can lead back here through `SetTime`, and `_reloading` breaks that circle. The first
// `SetUI` shows the fetched state while the flag still holds off another request. After the wait
// the flag is cleared before the second `SetUI`, so that this one may ask again if the upgrade
// still counts as running; in the other order the retry would never start.
Task<> UIDemonTownBuildingInfoPopup::InvokeUpdateViewRoutine() {
    if (_reloading) {
        co_return;
    }
    _reloading = true;
    co_await Player::DemonTown::AsyncGetMyDemonTown();
    SetUI();
    // A server whose clock is a little behind still counts the upgrade: it is asked again after a moment,
    // not at once.
    co_await DelayRealtime(ASK_AGAIN_SECONDS);
    _reloading = false;
    SetUI();
}

// A met condition keeps the slot's own colour and an unmet one is wrapped in red. Without a phrase
// the line is empty.
std::string UIDemonTownBuildingInfoPopup::ConditionText(const BuildingConditionData& condition) {
    const std::optional<std::string> phrase = ConditionPhrase(condition);
    if (!phrase) {
        return {};
    }
    const std::string text = Localization::Dev(CONDITION_TEXT, *phrase);
    if (condition.CanUpgrade()) {
        return text;
    }
    return Format("<color=#{0}>{1}</color>", GameVariables::HexColorString_BrightRed, text);
}

void UIDemonTownBuildingInfoPopup::OnUpdateConditionItem(int index, ViewUpgradeConditionSlot& slot) {
    const std::vector<BuildingConditionData>& conditions = _upgradeCache.BuildingConditionDatas();
    // Guards against a slot asking for an index that the current level's conditions no longer
    // have.
    if (index < 0 || index >= static_cast<int>(conditions.size())) {
        slot.SetActive(false);
        return;
    }
    const BuildingConditionData& condition = conditions[static_cast<size_t>(index)];
    // A stage without a name gives an empty phrase, not a missing one, so `ConditionText` would
    // still put the condition wording around nothing.
    if (condition.type == ConditionType::STAGE_ID &&
        CommonUI::GetStageNameWithoutDifficulty(condition.value).empty()) {
        slot.SetTextCondition("");
        return;
    }
    slot.SetTextCondition(ConditionText(condition));
}

// Conditions are tested before the cost, so a player who lacks both is told of the condition
// first.
void UIDemonTownBuildingInfoPopup::OnClickUpgrade() {
    if (!HasNextLevel()) {
        UINoticeManager::ShowDefaultNotice(MAX_LEVEL_TEXT);
        return;
    }
    if (!_upgradeCache.CheckUpgradeCondition()) {
        UINoticeManager::ShowDefaultNotice(CONDITION_UNMET_TEXT);
        return;
    }
    if (!_upgradeCache.CheckUpgradeCurrency()) {
        UINoticeManager::ShowDefaultNotice(COST_UNMET_TEXT);
        return;
    }
    TryUpgradeAsync();
}

Task<> UIDemonTownBuildingInfoPopup::TryUpgradeAsync() {
    const InputLock lock(true);
    DemonTownBuildingCache* building = Building();
    if (!building) {
        co_return;
    }
    const vantel::ResponseDemonTownBuildingUpgrade res = co_await building->AsyncDemonTownBuildingUpgrade();
    // An answered refusal redraws and ends here, without sound or callback. The callback passed in
    // closes this popup once the player goes on to the invasion status.
    if (co_await AnswerTownRefusal(res, Callback(this, [this] { OnBackBtnClick(); }))) {
        SetUI();
        co_return;
    }
    // Drawn before the result is tested, so a failed request also leaves the popup matching the
    // caches; only a success goes on to the sound and the callback.
    SetUI();
    if (!res.IsSuccess()) {
        co_return;
    }
    if (SoundManager* sounds = SoundManager::Find()) {
        sounds->PlaySoundEffect(UPGRADE_SOUND, 0, 1);
    }
    if (_callback) {
        _callback();
    }
}

void UIDemonTownBuildingInfoPopup::OnClickAcceleration() {
    const DemonTownBuildingCache* building = Building();
    if (!building) {
        return;
    }
    // The time is taken at the click and passed on in whole seconds with the fraction cut: 90.7
    // becomes 90. Once the end has come there is nothing left to shorten and no popup opens.
    const double left = building->LeftTimeUpgradeEnd().TotalSeconds();
    if (left <= 0) {
        return;
    }
    if (Ref<UIUseSpeedUpTicketPopup> popup = UIManagedPanel::Get<UIUseSpeedUpTicketPopup>()) {
        popup->Open(static_cast<int>(left), [this](int count) { OnAcceleration(count); });
    }
}

void UIDemonTownBuildingInfoPopup::OnAcceleration(int useCount) {
    TryAccelerationAsync(useCount);
}

Task<> UIDemonTownBuildingInfoPopup::TryAccelerationAsync(int useCount) {
    const InputLock lock(true);
    if (DemonTownBuildingCache* building = Building()) {
        const vantel::ResponseDemonTownBuildingUpgrade res =
            co_await building->AsyncDemonTownBuildingUpgradeAcceleration(useCount);
        // Tickets are taken off by the amount that the server reports as used, not by the count
        // asked for, and only when the speed-up was not refused.
        if (!co_await AnswerSpeedUpRefusal(res, Callback(this, [this] { OnBackBtnClick(); }))) {
            // The speed-up is the building's own spend, not a research's.
            UserInfoManager::Instance().Items().UseItem(GameVariables::SpeedUpTicketItemId, res.usedAmount,
                                                        LogSourceType::demon_town_building_acceleration);
        }
    }
    // Unlike after an upgrade, the redraw and the callback also follow a refusal. If the upgrade
    // had already ended, this `SetUI` finds no time left and fetches the town again while the
    // status still says upgrading.
    SetUI();
    if (_callback) {
        _callback();
    }
}

void OpenBuildingInfoPopup(DemonTownBuildingType type, std::function<void()> onDone) {
    // Without the popup nothing opens and `onDone` is dropped uncalled.
    if (Ref<UIDemonTownBuildingInfoPopup> popup = UIManagedPanel::Get<UIDemonTownBuildingInfoPopup>()) {
        popup->Open(type, std::move(onDone));
    }
}

}  // namespace ember
