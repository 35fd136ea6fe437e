/*
 * Fills and shows a popup that lists rank ranges with the reward bundle each range pays, for a
 * battle field monster or for a season ranking. The Open overloads set the look and the rows first
 * and push the panel last. Monster and season paths both hand a closure to `refill`, which Redraw
 * repeats, so the closures fetch caches and tables again when they run instead of keeping rows.
 * Both paths end in FillRanges, which sizes the frame and writes the bound row slots. What differs
 * is the BundleRule, which turns a row index into a mail bundle position.
 */
#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"

#include <algorithm>
#include <utility>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "screens/world_battle_field/RewardRangeRows.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId REWARD_TITLE_TEXT{11092};
constexpr TextId BOSS_REWARD_TITLE_TEXT{13796};
// The two frame heights, in the units of the RectTransform: a boss gets 120 more than a plain
// monster or a season table.
constexpr float BOSS_HEIGHT = 1270;
constexpr float PLAIN_HEIGHT = 1150;
using RewardRangeRows::NO_BUNDLE;

/// The monster rule: the group's reward for the row's index pays the bundle of that reward row.
template <class Groups, class Rewards>
UIBattleFieldRewardInfoPopup::BundleRule MonsterRule(const Groups& groups, const Rewards& rewards,
                                                     int groupId) {
    // The rule keeps references to both tables and copies only the group id, so it must not
    // outlive them. FillMonster uses it up within one Fill call.
    return [&groups, &rewards, groupId](int index) {
        // The sign is tested before the cast, because -1 as a size_t would become a huge index. A
        // negative index and a null reward both end as NO_BUNDLE.
        const auto* reward =
            index < 0 ? nullptr
                      : RewardRangeRows::GroupReward(groups, rewards, groupId, static_cast<size_t>(index));
        return reward ? reward->mailBundleId : NO_BUNDLE;
    };
}

// Copies a table whose rows have their own type into one common row type, so that every season
// ranking can share SetSeasonUI. Row must be convertible to RewardByRankData.
template <class Row>
std::vector<vantel::RewardByRankData> SeasonRows(const vantel::Table<Row>& table) {
    return {table.begin(), table.end()};
}

}  // namespace

REGISTER_COMPONENT(UIBattleFieldRewardInfoPopupSlot);
REGISTER_COMPONENT(UIBattleFieldRewardInfoPopup);

void UIBattleFieldRewardInfoPopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("RankingText", RankingText);
    b("ItemSlotList", ItemSlotList);
}

void UIBattleFieldRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uIBattleFieldRewardInfoPopupSlots", _uIBattleFieldRewardInfoPopupSlots);
    b("_textRewardTitle", _textRewardTitle);
    b("_rectTransform", _rectTransform);
    b("_goWarningText", _goWarningText);
    b("_goEmpty", _goEmpty);
}

void UIBattleFieldRewardInfoPopup::Push() {
    PushPanel(*this);
}

void UIBattleFieldRewardInfoPopup::Open(
    const std::shared_ptr<Player::BattleField::BattleFieldMonsterCache>& cache) {
    // SetUI prepares the rows without showing the panel. Pushing comes second, so the popup goes
    // up already filled.
    SetUI(cache);
    Push();
}

void UIBattleFieldRewardInfoPopup::Open(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& cache) {
    SetUI(cache);
    Push();
}

void UIBattleFieldRewardInfoPopup::Open(bool isAttacker) {
    if (isAttacker) {
        SetFlagBattleAttackerRankingUI();
    } else {
        SetFlagBattleDefenderRankingUI();
    }
    Push();
}

// The season title is set here, not in the Set...RankingUI methods, which hand over nothing but
// the table.
void UIBattleFieldRewardInfoPopup::Open(WorldBattleFieldRankingType type) {
    ShowSeasonTitle();
    switch (type) {
        case WorldBattleFieldRankingType::character:
            SetCharacterRankingUI();
            break;
        case WorldBattleFieldRankingType::ShockTroop:
            SetShockTroopRankingUI();
            break;
        case WorldBattleFieldRankingType::Server:
            SetServerRankingUI();
            break;
        case WorldBattleFieldRankingType::Attacker:
            SetFlagBattleAttackerRankingUI();
            break;
        case WorldBattleFieldRankingType::Defender:
            SetFlagBattleDefenderRankingUI();
            break;
    }
    Push();
}

void UIBattleFieldRewardInfoPopup::Open(LabyrinthRankingType type) {
    ShowSeasonTitle();
    // A kind without a table fills nothing, and leaves the redraw nothing to repeat.
    refill = {};
    switch (type) {
        case LabyrinthRankingType::Coin:
            SetDemonTownLabyrinthCoinRankingUI();
            break;
        case LabyrinthRankingType::Attacker:
            SetDemonTownLabyrinthAttackerRankingUI();
            break;
        case LabyrinthRankingType::Defender:
            SetDemonTownLabyrinthDefenderRankingUI();
            break;
    }
    Push();
}

void UIBattleFieldRewardInfoPopup::ShowSeasonTitle() {
    _textRewardTitle->SetText(Localization::Dev(REWARD_TITLE_TEXT));
    _goWarningText->SetActive(false);
}

// Sets both parts of the look on each call, so a plain monster opened after a boss loses the boss
// title and the warning again. The frame height is not set here but passed to Fill.
void UIBattleFieldRewardInfoPopup::SetMonsterLook(bool isBoss) {
    _textRewardTitle->SetText(Localization::Dev(isBoss ? BOSS_REWARD_TITLE_TEXT : REWARD_TITLE_TEXT));
    _goWarningText->SetActive(isBoss);
}

void UIBattleFieldRewardInfoPopup::Redraw() {
    refill.Again();
}

// Polls whether the event has turned since the last fill and redraws then, so an open popup moves
// on to the rewards that apply now.
void UIBattleFieldRewardInfoPopup::Update() {
    if (refill.EventTurned()) {
        Redraw();
    }
}

template <class Field, class Cache, class Ranks, class Groups>
void UIBattleFieldRewardInfoPopup::FillMonster(const std::shared_ptr<Cache>& cache, Ranks ranks,
                                               Groups groups) {
    // The closure holds the shared cache by value and so keeps the monster alive for as long as a
    // redraw may need it. `ranks` and `groups` are pointers to members, not tables: they are
    // applied to SharedData() inside, so a repeat reads the data current at that time. The event
    // check is passed along for Update.
    refill.Fill(
        [this, cache, ranks, groups] {
            const vantel::SharedStaticDataWrapper& data = SharedData();
            // Asked inside the closure, so title, warning and height follow the cache's state at
            // each fill, not the state at opening.
            const bool isBoss = cache->IsBoss();
            SetMonsterLook(isBoss);
            Fill((data.*ranks).Rows(), isBoss ? BOSS_HEIGHT : PLAIN_HEIGHT,
                 MonsterRule(data.*groups, Field::BattleFieldRewardData(), cache->RewardGroupId()));
        },
        &Field::IsBattleFieldEventOnDuration);
}

void UIBattleFieldRewardInfoPopup::SetUI(
    const std::shared_ptr<Player::BattleField::BattleFieldMonsterCache>& cache) {
    FillMonster<Player::BattleField>(cache, &vantel::SharedStaticDataWrapper::battleFieldRewardByRankData,
                                     &vantel::SharedStaticDataWrapper::battleFieldRewardGroupData);
}

void UIBattleFieldRewardInfoPopup::SetUI(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& cache) {
    FillMonster<Player::WorldBattleField>(cache,
                                          &vantel::SharedStaticDataWrapper::worldBattleFieldRewardByRankData,
                                          &vantel::SharedStaticDataWrapper::worldBattleFieldRewardGroupData);
}

// Takes a function that builds the rows, not the rows themselves, so a repeated fill copies the
// table afresh. The function is moved into the closure because it is called again after this
// method has returned.
void UIBattleFieldRewardInfoPopup::FillSeason(SeasonTable table) {
    refill.Fill([this, table = std::move(table)] { SetSeasonUI(table()); });
}

void UIBattleFieldRewardInfoPopup::SetSeasonUI(const std::vector<vantel::RewardByRankData>& table) {
    // Capturing `table` by reference works because Fill calls the rule before it returns, and the
    // temporary vector from FillSeason lives until this call ends. A rule stored for later would
    // need its own copy.
    Fill(table, PLAIN_HEIGHT, [&table](int index) {
        // The index needs no check here: FillRanges asks only for indexes below the number of
        // ranges, which equals the number of table rows.
        const std::vector<int>& bundles = table[static_cast<size_t>(index)].mailBundleIds;
        // A season row carries a list of bundles, of which the first is shown. For {40, 41} the
        // row gets 40, and an empty list gives NO_BUNDLE.
        return bundles.empty() ? NO_BUNDLE : bundles.front();
    });
}

void UIBattleFieldRewardInfoPopup::SetCharacterRankingUI() {
    FillSeason([] { return SeasonRows(SharedData().worldBattleFieldRewardByGroupCharacterRankData); });
}

void UIBattleFieldRewardInfoPopup::SetShockTroopRankingUI() {
    FillSeason([] { return SeasonRows(SharedData().worldBattleFieldRewardByGroupShockTroopRankData); });
}

void UIBattleFieldRewardInfoPopup::SetServerRankingUI() {
    FillSeason([] { return SeasonRows(SharedData().worldBattleFieldRewardByGroupServerRankData); });
}

// Used by Open(bool) and by the world battle field's Attacker ranking alike, so a change of table
// here affects both.
void UIBattleFieldRewardInfoPopup::SetFlagBattleAttackerRankingUI() {
    FillSeason([] { return SeasonRows(SharedData().flagBattleRewardByAttackRankData); });
}

void UIBattleFieldRewardInfoPopup::SetFlagBattleDefenderRankingUI() {
    FillSeason([] { return SeasonRows(SharedData().flagBattleRewardByDefenseRankData); });
}

void UIBattleFieldRewardInfoPopup::SetDemonTownLabyrinthCoinRankingUI() {
    FillSeason([] { return SeasonRows(SharedData().demonTownLabyrinthRewardByCoinRankData); });
}

void UIBattleFieldRewardInfoPopup::SetDemonTownLabyrinthAttackerRankingUI() {
    FillSeason([] { return SeasonRows(SharedData().demonTownLabyrinthRewardByAttackRankData); });
}

void UIBattleFieldRewardInfoPopup::SetDemonTownLabyrinthDefenderRankingUI() {
    FillSeason([] { return SeasonRows(SharedData().demonTownLabyrinthRewardByDefenseRankData); });
}

void UIBattleFieldRewardInfoPopup::FillRanges(const std::vector<vantel::RankRange>& ranges, float height,
                                              const BundleRule& bundleOf) {
    RectTransform& frame = RectTransform::Of(*_rectTransform);
    // Keeps the current width and replaces the height alone.
    frame.SetSize({frame.Width(), height});
    // Hides every slot first, so that rows of a longer table filled earlier do not stay below a
    // shorter one. FillRow shows again those it writes.
    for (const Ref<UIBattleFieldRewardInfoPopupSlot>& row : _uIBattleFieldRewardInfoPopupSlots) {
        row->GetNode().SetActive(false);
    }
    // The slots are fixed by the layout, so the smaller count wins. With 6 slots, 8 ranges show
    // the first 6, while 4 ranges fill 4 and leave 2 hidden.
    const size_t shown = std::min(ranges.size(), _uIBattleFieldRewardInfoPopupSlots.size());
    for (size_t index = 0; index < shown; ++index) {
        FillRow(*_uIBattleFieldRewardInfoPopupSlots[index], ranges[index], bundleOf(static_cast<int>(index)));
    }
    // Depends on the table, not on the bundles: ranges that pay NO_BUNDLE still count as content,
    // and the empty notice appears only without any range.
    _goEmpty->SetActive(ranges.empty());
}

void UIBattleFieldRewardInfoPopup::FillRow(UIBattleFieldRewardInfoPopupSlot& row,
                                           const vantel::RankRange& range, int bundlePosition) {
    row.RankingText->SetText(RewardRangeRows::RangeText(range));
    RewardRangeRows::ShowEntries(row.ItemSlotList, RewardRangeRows::ShownEntries(bundlePosition));
    // Activated last, once the range text and the items belong to this range.
    row.GetNode().SetActive(true);
}

}  // namespace ember
