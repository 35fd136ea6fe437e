/*
 * Draws the demon town's laboratory as a tree of research nodes with one node selected, and sends
 * the research and speed-up requests for that node. Show loads the laboratory from the server,
 * picks a node and then calls SetUI, which redraws the panel from the Player models; model
 * changes, taps on nodes and finished requests lead back to the same SetUI. CheckConditions sets
 * _canResearch and SetFreeAcceleration sets _isFree and _isAd, and the click handlers act on those
 * values as last drawn. The order of steps inside SetUI matters, since later ones use or override
 * what earlier ones set. A reload may replace the nodes while a request is out, so a node is
 * looked up again by _curNodeId or held by a shared pointer.
 */
#include "screens/demon_town/DemonTownBuildingLaboratory.h"

#include <algorithm>
#include <cmath>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/ResourceType.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/RaisedFlag.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/Laboratory.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/demon_town/DemonTownScreens.h"
#include "screens/demon_town/LaboratoryViews.h"
#include "screens/demon_town/TownRefusals.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "screens/demon_town/UIUseTimeItemPopup.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "screens/widgets/CountGauge.h"
#include "services/ads/AdsManager.h"
#include "tables/GameVariables.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/SoulEffectStats.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIManagedPanel.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(DemonTownBuildingLaboratory);

namespace {

using Player::DemonTownLaboratoryCache;
using Player::DemonTownLaboratoryUpgradeCache;
using Player::Laboratory;

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{21076};
constexpr TextId EFFECT_NAME_TEXT{10087};
constexpr TextId NODE_CONDITION_TEXT{21045};
constexpr TextId BUILDING_CONDITION_TEXT{21019};
constexpr TextId RESEARCH_DESC_TEXT{21048};
constexpr TextId CONDITION_UNMET_TEXT{21046};
constexpr TextId RESEARCH_CONFIRM_TEXT{21047};
constexpr TextId ANOTHER_RESEARCH_TEXT{21080};
constexpr TextId NO_SPEED_UP_LEFT_TEXT{20991};
constexpr std::string_view RESEARCH_SOUND = "Heal_10";
constexpr const char* BUILDING_NAME_FORMAT = "Lv.{0} {1}";
constexpr const char* BUILDING_LEVEL_FORMAT = "{0} Lv.{1}";
constexpr const char* PERCENT_FORMAT = "P0";
constexpr const char* NUMBER_FORMAT = "N0";
constexpr double TIMER_SECONDS = 1.0;
// The pause after a reload before SetUI may ask the server again, which keeps a research that has
// run out here but not there from causing a request at each drawing.
constexpr double ASK_AGAIN_SECONDS = 1.0;
constexpr float PERCENT = 100.0f;
constexpr int LABORATORY_ID = static_cast<int>(DemonTownBuildingType::Laboratory);
/// The currencies that research is paid in, over the panel.
const std::vector<int64_t> STATUS_BAR_ITEMS{GameVariables::GoldItemId, 20194, 20196};

// Takes the status of a building or of a node: both are compared with the same server value.
bool IsResearching(int status) {
    return status == vantel::ServerDataBuilding::STATUS_UPGRADING;
}

/// The stat of the node's ability, when it names one.
std::optional<StatType> StatOf(const DemonTownLaboratoryUpgradeCache& row) {
    // Empty both when the row has no ability and when the ability's type maps to no stat, so
    // callers have one case to handle.
    const Player::DemonTownLaboratoryAbilityCache* ability = row.AbilityCache();
    return ability ? vantel::StatOfEffect(ability->AbilityType()) : std::nullopt;
}

std::string StatTitle(const DemonTownLaboratoryUpgradeCache& row) {
    const std::optional<StatType> stat = StatOf(row);
    return stat ? CommonUI::GetStatTitleText(*stat) : std::string();
}

// A row without a stat is written as a plain number, because the percent format is chosen only
// when a stat exists and is a percent one.
std::string StatValue(const DemonTownLaboratoryUpgradeCache& row, float value) {
    const std::optional<StatType> stat = StatOf(row);
    const bool isPercent = stat && CommonUI::IsPercentStatType(*stat);
    return ToString(value, isPercent ? PERCENT_FORMAT : NUMBER_FORMAT);
}

void SetIcon(ViewLaboratoryNode& view, const DemonTownLaboratoryUpgradeCache& row) {
    if (const Player::DemonTownLaboratoryAbilityCache* ability = row.AbilityCache()) {
        view.ImageIcon().SetSprite(
            ResourceManager::GetSprite(ResourceType::ATLAS_PUBLIC, ability->ResName()));
    }
}

// The -1 for a row without an ability equals neither ACTIVE_ABILITY nor PASSIVE_ABILITY, so the
// views then show neither gradation.
int AbilityKind(const DemonTownLaboratoryUpgradeCache& row) {
    const Player::DemonTownLaboratoryAbilityCache* ability = row.AbilityCache();
    return ability ? ability->Type() : -1;
}

constexpr int ACTIVE_ABILITY = 0;
constexpr int PASSIVE_ABILITY = 1;

std::string BuildingName(int buildingId) {
    const Player::DemonTownBuildingCache* building =
        Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(buildingId);
    return building ? building->Name() : std::string();
}

// A building that the model does not hold counts as level 0, so a condition asking for level 1 or
// more stays unmet instead of failing on a null pointer.
int BuildingLevel(int buildingId) {
    const Player::DemonTownBuildingCache* building =
        Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(buildingId);
    return building ? building->Level() : 0;
}

/// At its last row, or past it when the server holds a level that the table no longer has.
bool IsAtTop(const DemonTownLaboratoryCache& node) {
    return node.Level() >= node.MaxLevel();
}

/// The laboratory does not upgrade while it researches.
bool CanUpgradeLaboratory(const Player::DemonTownBuildingCache& building) {
    return !IsResearching(building.Status()) && Player::DemonTown::CanUpgradeBuilding(building);
}

/// The research's time at the player's research speed, in whole seconds.
TimeSpan ResearchDuration(const DemonTownLaboratoryUpgradeCache& row) {
    // The speed is in percent points and divides the time, it is not subtracted from it: 3600
    // seconds at a speed of 25 give 3600 / 1.25 = 2880 seconds. Fractions are dropped before and
    // after the division, so 100 seconds at 50 give 66.
    const auto seconds = static_cast<float>(std::trunc(row.ResearchTime()));
    const auto speedUp = static_cast<float>(
        UserInfoManager::Instance().TotalStats().GetTotalBattleStat(StatType::RESEARCH_SPEED_UP));
    return TimeSpan::FromSeconds(std::floor(seconds / (1.0f + speedUp / PERCENT)));
}

// Works on any range of pointer-like views that have SetActive. Entries are not checked for null,
// so each slot in the list must be bound.
template <class Views>
void HideAll(const Views& views) {
    for (const auto& view : views) {
        view->SetActive(false);
    }
}

/// True when the speed-up was refused, which is then said.
Task<bool> AnswerAccelerationRefusal(vantel::ResponseBase res, bool paidWithTickets) {
    // Ticket refusals have their own answer. For the free and advertised turns the general town
    // refusal is tried first, and the notice about used-up turns comes only when that one did not
    // apply, so the player is not told twice.
    if (paidWithTickets) {
        co_return co_await AnswerSpeedUpRefusal(std::move(res));
    }
    // Read before the move below, since res must not be relied on once it has been handed over.
    const bool success = res.IsSuccess();
    if (co_await AnswerTownRefusal(std::move(res))) {
        co_return true;
    }
    // The day's free and advertised turns are the server's count.
    if (!success) {
        UINoticeManager::ShowDefaultNotice(NO_SPEED_UP_LEFT_TEXT);
    }
    // Any failure counts as refused, whether or not the town had its own words for it, so the
    // caller never applies the data of a failed answer.
    co_return !success;
}

}  // namespace

// The keys and handler names are plain strings, so the compiler does not notice a mistyped one.
// Renaming a member leaves its key as it is, odd spellings included.
void DemonTownBuildingLaboratory::Bind(Bindings& b) {
    Component::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_buttonBuildingInfo", _buttonBuildingInfo);
    b("_textEffectName", _textEffectName);
    b("_textEffectDesc", _textEffectDesc);
    b("_viewlaboratoryNode", _viewlaboratoryNode);
    b("_viewLaboratoryNodeWraps", _viewLaboratoryNodeWraps);
    b("_TrsViewLaboratoryNodeWrapHolder", _TrsViewLaboratoryNodeWrapHolder);
    b("_viewLaboratoryNodeWrapPrefab", _viewLaboratoryNodeWrapPrefab);
    b("_trsScrollView", _trsScrollView);
    b("_uiUpgradeCostItemSlots", _uiUpgradeCostItemSlots);
    b("_costCountTexts", _costCountTexts);
    b("_viewLaboratoryConditionSlots", _viewLaboratoryConditionSlots);
    b("_goCostWrap", _goCostWrap);
    b("_goConditionWrap", _goConditionWrap);
    b("_goResearchWrap", _goResearchWrap);
    b("_goAccelerationWrap", _goAccelerationWrap);
    b("_goMaxLevelWrap", _goMaxLevelWrap);
    b("_textButtonRemainTime", _textButtonRemainTime);
    b("_uIButtonResearch", _uIButtonResearch);
    b("_textRemainTime", _textRemainTime);
    b("_textResearchDesc", _textResearchDesc);
    b("_scrollRect", _scrollRect);
    b("_uIButtonAcceleration", _uIButtonAcceleration);
    b("_uIButtonFreeAcceleration", _uIButtonFreeAcceleration);
    b("_goFreeText", _goFreeText);
    b("_goAdImage", _goAdImage);
    b("_textCount", _textCount);
    b("_buttonHelp", _buttonHelp);
    b("_UIReddotBuilding", _UIReddotBuilding);
    b("_textBuildingName", _textBuildingName);
    b.Handler("Close", &DemonTownBuildingLaboratory::Close);
    b.Handler("OnClickBuildingInfo", &DemonTownBuildingLaboratory::OnClickBuildingInfo);
    b.Handler("OnClickHelp", &DemonTownBuildingLaboratory::OnClickHelp);
    b.Handler("OnClickResearch", &DemonTownBuildingLaboratory::OnClickResearch);
    b.Handler("OnClickFreeAcceleration", &DemonTownBuildingLaboratory::OnClickFreeAcceleration);
    b.Handler("OnClickAcceleration", &DemonTownBuildingLaboratory::OnClickAcceleration);
}

void DemonTownBuildingLaboratory::Show(int buildingId) {
    ShowAsync(buildingId);
}

void DemonTownBuildingLaboratory::WireOnce() {
    // Both models redraw without scrolling, so a change that arrives in the background does not
    // pull the tree away from where the player has moved it. SetUI itself returns at once while
    // the laboratory is not active.
    Player::DemonTown::OnChange->Subscribe(this, [this] { SetUI(false); });
    Laboratory::OnChange->Subscribe(this, [this] { SetUI(false); });
    // The day's free and advertised speed-ups start again at the Korean midnight.
    TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, [this] {
        // A hidden laboratory needs no request here, because the next ShowAsync loads it anyway.
        if (GetNode().ActiveInHierarchy()) {
            InvokeUpdateViewRoutine();
        }
    });
    // Keeps ShowAsync from wiring again at the next opening; a second subscription would redraw
    // twice for each change.
    initOnce = true;
}

void DemonTownBuildingLaboratory::OnClickBuildingInfo() {
    // The laboratory is opened again through Show when the callback runs, so it is loaded afresh
    // and not just redrawn. The building id is read at that moment from targetBuildingId.
    OpenBuildingInfoPopup(DemonTownBuildingType::Laboratory,
                          Callback(this, [this] { Show(targetBuildingId); }));
}

void DemonTownBuildingLaboratory::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

Task<> DemonTownBuildingLaboratory::ShowAsync(int buildingId) {
    if (!initOnce) {
        WireOnce();
    }
    targetBuildingId = buildingId;
    // The lock lives until the coroutine ends, so it spans the request below, and the early return
    // on a refusal releases it too.
    const InputLock lock(true);
    // A refusal leaves the map, or the tree as it was, in front.
    if (!(co_await Laboratory::AsyncGetDemonTownBuildingLaboratory()).IsSuccess()) {
        SayTownRefused();
        co_return;
    }
    // Comes after the successful load and before SetUI, which draws nothing while this node is
    // inactive.
    ShowBuildingInTown(GetNode(), TargetContentType());
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::DEMONTOWN_LABORATORY), false);
    if (Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>()) {
        town->SetUI();
    }
    // Each successful opening starts from the model's last node, not from the one that was
    // selected when the panel was left.
    _curNodeId = *Laboratory::LastNodeId;
    // Before any research the model names no node: the tree's first one stands in.
    if (!SelectedNode() && !Laboratory::DemonTownLaboratoryCaches->empty()) {
        _curNodeId = Laboratory::DemonTownLaboratoryCaches->front()->NodeId();
    }
    SetUI(true);
}

void DemonTownBuildingLaboratory::Hide() {
    GetNode().SetActive(false);
    PopupStatusBar::Hide(*this);
}

// The town hides the laboratory once the map's load is heard.
void DemonTownBuildingLaboratory::Close() {
    if (Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>()) {
        // The town is asked to open and this panel stays up meanwhile. Only when there is no town
        // panel does the laboratory hide itself, so that closing works in both cases.
        town->Open(TargetContentType(), false);
    } else {
        Hide();
    }
}

// Null when no node has the current id, for example before the tree is loaded. The raw pointer is
// good for immediate use only: do not keep it over a co_await, as a reload may replace the nodes.
DemonTownLaboratoryCache* DemonTownBuildingLaboratory::SelectedNode() const {
    return Laboratory::GetDemonTownLaboratoryCacheByNodeId(_curNodeId);
}

// Redraws the panel from the models; isMove also scrolls the tree to the selected node. It is
// called often and from many places, so it must stay repeatable: each step sets its views whatever
// the last drawing left.
void DemonTownBuildingLaboratory::SetUI(bool isMove) {
    if (!GetNode().ActiveSelf()) {
        return;
    }
    if (const Player::DemonTownBuildingCache* building =
            Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(LABORATORY_ID)) {
        SetBuildingInfo(*building);
    } else {
        // Without the building there is nothing to tell an upgrade by, so the dot is put out
        // instead of keeping its last state.
        _UIReddotBuilding->Show(false);
    }
    DemonTownLaboratoryCache* node = SelectedNode();
    // The building's part above is drawn even when no node is selected; everything below needs
    // one.
    if (!node) {
        return;
    }
    SetEffect(*node);
    SetLargeNode(*node);
    SetTree();
    // Has to run before the wraps are chosen, because it sets _canResearch, which the next lines
    // and OnClickResearch read.
    const std::vector<UnmetNode> unmet = CheckConditions(*node);
    const bool isMax = node->CurDemonTownLaboratoryUpgradeCache().IsMaxLevel();
    // At most one of the three wraps is on: the maximum wins over both others, and below it the
    // costs show when the conditions are met and the conditions when they are not.
    _goConditionWrap->SetActive(!_canResearch && !isMax);
    _goCostWrap->SetActive(_canResearch && !isMax);
    _goMaxLevelWrap->SetActive(isMax);
    if (_canResearch) {
        SetCosts(*node);
    } else {
        SetConditions(*node, unmet);
    }
    // Must follow the choice of wraps above: while a research runs it turns the cost wrap off
    // again, and in the opposite order the costs would come back over the running timer.
    SetResearchState(*node);
    SetFreeAcceleration();
    if (isMove) {
        ScrollToNode(*node);
    }
}

void DemonTownBuildingLaboratory::SetBuildingInfo(const Player::DemonTownBuildingCache& building) {
    _UIReddotBuilding->Show(CanUpgradeLaboratory(building));
    // SetUI checks only this node's own flag, which can be on inside a hidden parent. The status
    // bar lies outside this panel, so it is shown only when the laboratory is really in view.
    if (GetNode().ActiveInHierarchy()) {
        PopupStatusBar::Show(*this, STATUS_BAR_ITEMS);
    }
    _textBuildingName->SetText(Format(BUILDING_NAME_FORMAT, building.Level(), building.Name()));
}

// Shows the value of the current level, and adds the next one in green only when it is higher. A
// row whose next value is equal or lower gets no arrow.
void DemonTownBuildingLaboratory::SetEffect(const DemonTownLaboratoryCache& node) {
    const DemonTownLaboratoryUpgradeCache& current = node.CurDemonTownLaboratoryUpgradeCache();
    const DemonTownLaboratoryUpgradeCache& next = node.NextDemonTownLaboratoryUpgradeCache();
    const std::string title = StatTitle(current);
    const float now = current.AbilityValue();
    const float later = next.AbilityValue();
    std::string desc = title + "     +" + StatValue(current, now);
    if (later > now) {
        desc += "  <color=#61d78a>▶  +" + StatValue(current, later) + "</color>";
    }
    _textEffectDesc->SetText(desc);
    _textEffectName->SetText(Localization::Dev(EFFECT_NAME_TEXT, node.Level(), node.MaxLevel(), title));
}

// Draws the selected node once more in large, with the view type that the tree uses. Here it has
// no tap, level text, clock or red dot, and it is dimmed only below level 1, whereas SetNodeView
// also dims a node under research.
void DemonTownBuildingLaboratory::SetLargeNode(const DemonTownLaboratoryCache& node) {
    const DemonTownLaboratoryUpgradeCache& row = node.CurDemonTownLaboratoryUpgradeCache();
    const int kind = AbilityKind(row);
    ViewLaboratoryNode& view = *_viewlaboratoryNode;
    view.OnClickAbility(nullptr)
        .SetActiveSelect(false)
        .SetActiveBlock(node.Level() < 1)
        .SetTextLevel("")
        .SetActiveGradationActive(kind == ACTIVE_ABILITY)
        .SetActiveGradationPassive(kind == PASSIVE_ABILITY)
        .SetActiveClockIcon(false)
        .SetActiveResearchText(false)
        .SetActiveMax(IsAtTop(node))
        .SetActive(true);
    SetIcon(view, row);
    view.GetUIReddot().Show(false);
}

// Row views are kept between drawings and reused: all are hidden first, then each row of the map
// shows its own. The list only grows, up to the highest row; with 4 views and a row numbered 6,
// three are added, for 4, 5 and 6. Row numbers are used as indexes, so they must not be negative.
void DemonTownBuildingLaboratory::SetTree() {
    HideAll(_viewLaboratoryNodeWraps);
    for (const auto& [row, nodes] : *Laboratory::DemonTownLaboratoryByPosYMap) {
        while (row >= static_cast<int>(_viewLaboratoryNodeWraps.size())) {
            _viewLaboratoryNodeWraps.emplace_back(
                _viewLaboratoryNodeWrapPrefab.Instantiate<ViewLaboratoryNodeWrap>(
                    _TrsViewLaboratoryNodeWrapHolder.Get()));
        }
        OnUpdateItem(row, *_viewLaboratoryNodeWraps[static_cast<size_t>(row)]);
    }
    // Done once after all rows are in place, and before SetUI scrolls, as the scroll position is
    // relative to the content.
    _trsScrollView->RebuildLayout();
}

void DemonTownBuildingLaboratory::OnUpdateItem(int row, ViewLaboratoryNodeWrap& view) {
    HideAll(view.ViewLaboratoryNodes);
    HideAll(view.Verticals);
    // Connectors are hidden here because PaintConnectors only turns them on; a line left from an
    // earlier drawing would otherwise stay.
    HideAll(view.Horizontals);
    view.SetActive(true);
    for (const std::shared_ptr<DemonTownLaboratoryCache>& node :
         Laboratory::GetDemonTownLaboratoryCacheByPosY(row)) {
        // A column outside the row is drawn at the nearest edge. Two nodes that end in one column
        // share a view, and the later one is what shows.
        const int column = std::clamp(node->PosX(), 0, ViewLaboratoryNodeWrap::COLUMNS - 1);
        SetNodeView(*view.ViewLaboratoryNodes.at(static_cast<size_t>(column)), *node);
        PaintConnectors(view, *node);
    }
}

void DemonTownBuildingLaboratory::SetNodeView(ViewLaboratoryNode& view,
                                              const DemonTownLaboratoryCache& node) {
    const DemonTownLaboratoryUpgradeCache& row = node.CurDemonTownLaboratoryUpgradeCache();
    const bool researching = IsResearching(node.Status());
    const int kind = AbilityKind(row);
    const int nodeId = node.NodeId();
    // The tap captures the id and not the node, since the view outlives a reload that replaces the
    // nodes. A tapped node is already in view, so it is selected without scrolling.
    view.SetTextLevel(CountGauge::Pair(node.Level(), node.MaxLevel()))
        .OnClickAbility([this, nodeId] { SelectNode(nodeId, false); })
        .SetActiveSelect(nodeId == _curNodeId)
        .SetActiveBlock(node.Level() < 1 || researching)
        .SetActiveGradationActive(kind == ACTIVE_ABILITY)
        .SetActiveGradationPassive(kind == PASSIVE_ABILITY)
        .SetActiveClockIcon(researching)
        .SetActiveResearchText(researching)
        .SetActiveMax(IsAtTop(node))
        .SetActive(true);
    SetIcon(view, row);
    // The dot means that a research could be started right now: costs and conditions are met, the
    // node is not at its top, and no research is running, neither here nor on another node.
    view.GetUIReddot().Show(!researching && node.CheckResearchCurrency() && node.CheckResearchCondition() &&
                            !IsAtTop(node) && !*Laboratory::IsResearch);
}

void DemonTownBuildingLaboratory::PaintConnectors(ViewLaboratoryNodeWrap& view,
                                                  const DemonTownLaboratoryCache& node) {
    // ChildCaches and ConditionLevels are parallel lists: entry i is a child and the level of this
    // node that opens it. The shorter list ends the loop, so a child without a level gets no line.
    for (size_t i = 0; i < node.ChildCaches.size() && i < node.ConditionLevels.size(); ++i) {
        const DemonTownLaboratoryCache& child = *node.ChildCaches[i];
        // Clamped as in OnUpdateItem, so that the line starts and ends at the columns where the
        // nodes are drawn.
        const int from = std::clamp(node.PosX(), 0, ViewLaboratoryNodeWrap::COLUMNS - 1);
        const int to = std::clamp(child.PosX(), 0, ViewLaboratoryNodeWrap::COLUMNS - 1);
        // With a needed level of 3 the line is gray at level 2 and golden from level 3 on. Where
        // lines of several nodes share a connector, the one painted last gives the color.
        const CustomColorType color =
            node.Level() < node.ConditionLevels[i] ? CustomColorType::GRAY : CustomColorType::GOLDEN;
        for (const Ref<Image>& connector : view.ConnectorsBetween(from, to)) {
            connector->GetNode().SetActive(true);
            CommonUI::SetCustomColor(connector, color);
        }
    }
}

void DemonTownBuildingLaboratory::SelectNode(int nodeId, bool isMove) {
    _curNodeId = nodeId;
    SetUI(isMove);
}

// Sets _canResearch from both kinds of condition but returns just the unmet nodes. Unmet buildings
// are not in the result, because SetConditions goes through the buildings itself; an empty result
// therefore does not mean that research is possible.
std::vector<DemonTownBuildingLaboratory::UnmetNode> DemonTownBuildingLaboratory::CheckConditions(
    const DemonTownLaboratoryCache& node) {
    const DemonTownLaboratoryUpgradeCache& row = node.CurDemonTownLaboratoryUpgradeCache();
    std::vector<UnmetNode> unmet;
    _canResearch = true;
    const std::vector<int>& nodeIds = row.ConditionNodeIds();
    for (size_t i = 0; i < nodeIds.size() && i < row.ConditionNodeLevels().size(); ++i) {
        const DemonTownLaboratoryCache* condition =
            Laboratory::GetDemonTownLaboratoryCacheByNodeId(nodeIds[i]);
        const int needed = row.ConditionNodeLevels()[i];
        // A node that the laboratory does not know counts as unmet, which blocks the research
        // instead of letting it pass unchecked.
        if (!condition || condition->Level() < needed) {
            unmet.push_back({nodeIds[i], needed});
            _canResearch = false;
        }
    }
    const std::vector<int>& buildingIds = row.ResearchConditionBuildingIds();
    for (size_t i = 0; i < buildingIds.size() && i < row.ResearchConditionBuildingLevels().size(); ++i) {
        if (BuildingLevel(buildingIds[i]) < row.ResearchConditionBuildingLevels()[i]) {
            _canResearch = false;
        }
    }
    return unmet;
}

// Fills as many slots as ids, values and views allow. Each amount is red when the player holds too
// little and white otherwise.
void DemonTownBuildingLaboratory::SetCosts(const DemonTownLaboratoryCache& node) {
    HideAll(_uiUpgradeCostItemSlots);
    const DemonTownLaboratoryUpgradeCache& row = node.CurDemonTownLaboratoryUpgradeCache();
    const ItemRules& items = UserInfoManager::Instance().Items();
    for (size_t i = 0;
         i < row.CostIds().size() && i < row.CostValues().size() && i < _uiUpgradeCostItemSlots.size(); ++i) {
        const Decimal amount(row.CostValues()[i]);
        UIItemSlot& slot = *_uiUpgradeCostItemSlots[i];
        slot.SetUI(row.CostIds()[i], amount, OpenSlotItemInfo, MailType::Normal);
        if (i < _costCountTexts.size()) {
            const bool held = items.CheckItemEnough(row.CostIds()[i], amount);
            CommonUI::SetCustomColor(_costCountTexts[i],
                                     held ? CustomColorType::WHITE : CustomColorType::RED);
        }
        // A cost of zero still takes its place in the row's lists but its slot stays hidden. This
        // comes last because HideAll has put all slots out and each used one has to be turned on
        // again.
        slot.SetActive(row.CostValues()[i] > 0);
    }
}

// Lists the unmet nodes first, each with a button that leads to the node, then all building
// conditions, met ones too, with the unmet in red. When the slots run out the rest is left off;
// _canResearch is already settled, so this affects only what is shown.
void DemonTownBuildingLaboratory::SetConditions(const DemonTownLaboratoryCache& node,
                                                const std::vector<UnmetNode>& unmet) {
    HideAll(_viewLaboratoryConditionSlots);
    size_t slot = 0;
    for (const UnmetNode& condition : unmet) {
        if (slot >= _viewLaboratoryConditionSlots.size()) {
            return;
        }
        const DemonTownLaboratoryCache* needed =
            Laboratory::GetDemonTownLaboratoryCacheByNodeId(condition.nodeId);
        const std::string title =
            needed ? StatTitle(needed->CurDemonTownLaboratoryUpgradeCache()) : std::string();
        ViewLaboratoryConditionSlot& view = *_viewLaboratoryConditionSlots[slot++];
        view.SetTextCondition(Localization::Dev(NODE_CONDITION_TEXT, condition.level, title)).SetActive(true);
        view.ButtonMove().GetNode().SetActive(true);
        const int nodeId = condition.nodeId;
        // Slots are reused at each drawing, so the old handler has to go first. Otherwise one tap
        // would also select the nodes that earlier drawings had put in this slot.
        view.ButtonMove().clicked.Clear();
        // Unlike a tap in the tree, this scrolls, as the needed node may be in a row out of view.
        view.ButtonMove().clicked.Subscribe(this, [this, nodeId] { SelectNode(nodeId, true); });
    }
    const DemonTownLaboratoryUpgradeCache& row = node.CurDemonTownLaboratoryUpgradeCache();
    const std::vector<int>& buildingIds = row.ResearchConditionBuildingIds();
    for (size_t i = 0; i < buildingIds.size() && i < row.ResearchConditionBuildingLevels().size(); ++i) {
        if (slot >= _viewLaboratoryConditionSlots.size()) {
            return;
        }
        const int needed = row.ResearchConditionBuildingLevels()[i];
        std::string text = Localization::Dev(
            BUILDING_CONDITION_TEXT, Format(BUILDING_LEVEL_FORMAT, BuildingName(buildingIds[i]), needed));
        if (BuildingLevel(buildingIds[i]) < needed) {
            text = Format("<color=#{0}>{1}</color>", GameVariables::HexColorString_BrightRed, text);
        }
        ViewLaboratoryConditionSlot& view = *_viewLaboratoryConditionSlots[slot++];
        view.SetTextCondition(text).SetActive(true);
        view.ButtonMove().GetNode().SetActive(false);
    }
}

// Picks one of three states: time left shows the countdown, time run out but still marked as
// researching asks the server again, and anything else offers the research button with its
// duration.
void DemonTownBuildingLaboratory::SetResearchState(const DemonTownLaboratoryCache& node) {
    const DemonTownLaboratoryUpgradeCache& row = node.CurDemonTownLaboratoryUpgradeCache();
    _uIButtonResearch->GetNode().SetActive(false);
    _goResearchWrap->SetActive(false);
    _goAccelerationWrap->SetActive(false);
    _textResearchDesc->SetText(Localization::Dev(RESEARCH_DESC_TEXT, node.Level() + 1, StatTitle(row)));
    // Each drawing ends the previous countdown before it may start another, so that repeated calls
    // of SetUI do not leave several loops writing the same text.
    _timerCts.Cancel();
    _timerCts = CancellationSource();
    if (node.LeftTimeResearchEnd().TotalSeconds() > 0) {
        _goResearchWrap->SetActive(true);
        _goAccelerationWrap->SetActive(true);
        _goCostWrap->SetActive(false);
        Timer(_timerCts.Token());
        return;
    }
    if (IsResearching(node.Status())) {
        // The end has passed and the server has not yet said so.
        _goResearchWrap->SetActive(true);
        _goAccelerationWrap->SetActive(true);
        _goCostWrap->SetActive(false);
        // This closes a loop: the reload ends in SetUI, which comes back here for as long as the
        // server still reports the research. The _reloading flag keeps it to one request at a
        // time.
        InvokeUpdateViewRoutine();
        return;
    }
    _uIButtonResearch->GetNode().SetActive(!row.IsMaxLevel());
    _textButtonRemainTime->SetText(CommonUI::TimeToStringHHMMSS(ResearchDuration(row)));
}

// Free turns are used up before advertised ones, so _isFree and _isAd are never both true.
// OnClickFreeAcceleration acts on these two flags.
void DemonTownBuildingLaboratory::SetFreeAcceleration() {
    const int freeCount = *Laboratory::FreeCount;
    const int freeLimit = *Laboratory::FreeLimitCount;
    const int adCount = *Laboratory::AdCount;
    const int adLimit = *Laboratory::AdLimitCount;
    _isFree = freeCount < freeLimit;
    _isAd = !_isFree && adCount < adLimit;
    _goFreeText->SetActive(_isFree);
    // With nothing left the ad's mark stays, over a button that looks off.
    _goAdImage->SetActive(!_isFree);
    // The counts from the server are turns used, while the text shows turns left: 1 used of 3
    // shows 2 and 3.
    _textCount->SetText(_isFree ? CountGauge::Pair(freeLimit - freeCount, freeLimit)
                                : CountGauge::Pair(adLimit - adCount, adLimit));
    _uIButtonFreeAcceleration->DoClick(_isFree || _isAd);
}

void DemonTownBuildingLaboratory::ScrollToNode(const DemonTownLaboratoryCache& node) {
    // Position 1 belongs to row 0 and position 0 to the last row: with 5 rows, row 1 gives 1 - 1/4
    // = 0.75. A tree of one row or none takes 1, which avoids dividing by zero. The result is
    // right when the rows are numbered from 0 without gaps.
    const auto rows = static_cast<float>(Laboratory::DemonTownLaboratoryByPosYMap->size());
    const float position = rows > 1 ? 1.0f - static_cast<float>(node.PosY()) / (rows - 1.0f) : 1.0f;
    _scrollRect->SetVerticalNormalizedPosition(position);
}

Task<> DemonTownBuildingLaboratory::Timer(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Looked up at each pass and not kept, because a reload during the wait may have replaced
        // the node.
        const DemonTownLaboratoryCache* node = SelectedNode();
        if (!node) {
            co_return;
        }
        const TimeSpan left = node->LeftTimeResearchEnd();
        // Exactly zero is still drawn, so the text can reach its end before the loop stops at the
        // next pass.
        if (left.TotalSeconds() < 0) {
            // The town's own watch reports the end and reloads the laboratory.
            co_return;
        }
        _textRemainTime->SetText(CommonUI::TimeToStringHHMMSS(left));
        co_await DelayRealtime(TIMER_SECONDS, token);
    }
}

Task<> DemonTownBuildingLaboratory::InvokeUpdateViewRoutine() {
    // The load changes the model, whose OnChange calls SetUI, which can come back here while this
    // call is still waiting. Without this return each answer would set off the next request at
    // once.
    if (_reloading) {
        co_return;
    }
    {
        const RaisedFlag reloading(_reloading);
        co_await Laboratory::AsyncGetDemonTownBuildingLaboratory();
        UserInfoManager::Instance().TotalStats().UpdateUserBattlePower(true);
        // The answer is drawn at once through the town's redraw. A server whose clock is a little behind
        // still counts the research: it is asked again after a moment, not at every drawing.
        co_await DelayRealtime(ASK_AGAIN_SECONDS);
    }
    // Down by now, so that a research that the server still counts is asked about again.
    SetUI(false);
}

void DemonTownBuildingLaboratory::OnClickResearch() {
    DemonTownLaboratoryCache* node = SelectedNode();
    if (!node || node->LeftTimeResearchEnd().TotalSeconds() > 0) {
        return;
    }
    // The checks go from the node itself to the whole laboratory: conditions, then costs, then
    // another running research. The player is told of the first one that fails.
    if (!_canResearch) {
        UINoticeManager::ShowDefaultNotice(CONDITION_UNMET_TEXT);
        return;
    }
    if (!node->CheckResearchCurrency()) {
        const DemonTownLaboratoryUpgradeCache& row = node->CurDemonTownLaboratoryUpgradeCache();
        const ItemRules& items = UserInfoManager::Instance().Items();
        // Goes through all costs without stopping, so a player who is short of two currencies gets
        // a notice for each.
        for (size_t i = 0; i < row.CostIds().size() && i < row.CostValues().size(); ++i) {
            if (!items.CheckItemEnough(row.CostIds()[i], Decimal(row.CostValues()[i]))) {
                CommonUI::ShowLackOfResourceNotice(row.CostIds()[i]);
            }
        }
        return;
    }
    if (*Laboratory::IsResearch) {
        UINoticeManager::ShowDefaultNotice(ANOTHER_RESEARCH_TEXT);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(RESEARCH_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { TryResearchAsync(); })});
}

Task<> DemonTownBuildingLaboratory::TryResearchAsync() {
    const InputLock lock(true);
    // Looked up again instead of passed in from the tap, because the selection or the nodes may
    // have changed while the confirmation was open.
    DemonTownLaboratoryCache* selected = SelectedNode();
    if (!selected) {
        co_return;
    }
    // A reload of the laboratory replaces the nodes while the call is out.
    const std::shared_ptr<DemonTownLaboratoryCache> node = selected->shared_from_this();
    const vantel::ResponseLaboratoryResearch res = co_await node->AsyncDemonTownLaboratoryResearch();
    co_await AnswerTownRefusal(res);
    if (SoundManager* sounds = SoundManager::Find()) {
        sounds->PlaySoundEffect(RESEARCH_SOUND);
    }
    SetUI(false);
}

void DemonTownBuildingLaboratory::OnClickAcceleration() {
    const DemonTownLaboratoryCache* node = SelectedNode();
    if (!node) {
        return;
    }
    // Whole seconds with the fraction cut off, so 90.7 seconds left open the popup with 90. The
    // popup hands back the number of tickets, which goes on through OnAcceleration.
    const auto seconds = static_cast<int>(node->LeftTimeResearchEnd().TotalSeconds());
    if (Ref<UIUseSpeedUpTicketPopup> popup = UIManagedPanel::Get<UIUseSpeedUpTicketPopup>()) {
        popup->Open(seconds, Callback(this, [this](int count) { OnAcceleration(count); }));
    }
}

void DemonTownBuildingLaboratory::OnAcceleration(int useCount) {
    TryAccelerationAsync(useCount, TICKETS);
}

// One button serves both kinds of turn. The count passed is 0 since no tickets are spent, and the
// type tells the server which turn to take off.
void DemonTownBuildingLaboratory::OnClickFreeAcceleration() {
    if (_isFree) {
        TryAccelerationAsync(0, FREE);
        return;
    }
    if (!_isAd) {
        UINoticeManager::ShowDefaultNotice(NO_SPEED_UP_LEFT_TEXT);
        return;
    }
    AdsManager& ads = AdsManager::Instance();
    // With an active ad pass no ad is requested through ShowAd; the turn still counts as an
    // advertised one and goes to the server as AD.
    if (UserInfoManager::Instance().Buffs().IsAdPassActivated()) {
        ads.IsAdPassActivatedEvent(Callback(this, [this] { TryAccelerationAsync(0, AD); }));
        return;
    }
    ads.ShowAd(Callback(this,
                        [this](AdNetworkErrorType error, const std::string& message) {
                            // The speed-up is requested only after the ad has ended without an
                            // error, so a failed ad does not use up one of the day's turns.
                            if (error != AdNetworkErrorType::NONE) {
                                UINoticeManager::ShowDefaultNotice(message);
                                return;
                            }
                            TryAccelerationAsync(0, AD);
                        }),
               false, LogAdType::demontown_mine);
}

// Common end of the ticket, free and advertised speed-ups. Turn counts and the spent tickets are
// taken from the server's answer, with usedAmount and not useCount going to UseItem. After a
// refusal none of this is applied, but the panel is still redrawn.
Task<> DemonTownBuildingLaboratory::TryAccelerationAsync(int useCount, int type) {
    const InputLock lock(true);
    DemonTownLaboratoryCache* selected = SelectedNode();
    if (!selected) {
        co_return;
    }
    // Keeps the node alive over the wait, since UpdateData is called on it after the answer.
    const std::shared_ptr<DemonTownLaboratoryCache> node = selected->shared_from_this();
    const vantel::ResponseLaboratoryResearch res =
        co_await node->AsyncDemonTownLaboratoryResearchAcceleration(useCount, type);
    // The refusal check takes its response by value and res is const, so it works on a copy of the
    // base part, and the counts in res can still be read below.
    if (!co_await AnswerAccelerationRefusal(res, type == TICKETS)) {
        *Laboratory::AdCount = res.adCount;
        *Laboratory::AdLimitCount = res.adLimitCount;
        *Laboratory::FreeCount = res.freeCount;
        *Laboratory::FreeLimitCount = res.freeLimitCount;
        node->UpdateData(res);
        // The tickets go under the research's own source, as its costs do.
        UserInfoManager::Instance().Items().UseItem(GameVariables::SpeedUpTicketItemId, res.usedAmount,
                                                    LogSourceType::demon_town_laboratory_research);
    }
    SetUI(false);
}

}  // namespace ember
