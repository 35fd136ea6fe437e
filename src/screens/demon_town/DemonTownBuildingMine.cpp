/*
 * Runs the mine: a grid of block records with a view for each, loaded from the server's map and
 * dug by clicks. ShowRoutine loads the floor and InitMineBlock turns the map into records and
 * views. A click goes through OnClickBlock to one of three coroutines, which ask the same mining
 * call, take the block's new kind from the answer, play the result, grant the rewards and redraw
 * from the record. Finding the goal leads to NextFloor. SetUI draws the rest, the pickaxes,
 * charges and countdown, and replaces the running Timer each time it gets that far.
 */
#include "screens/demon_town/DemonTownBuildingMine.h"

#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/DemonTownCaches.h"
#include "player/models/demon_town/Mine.h"
#include "player/models/shop/Shop.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/demon_town/DemonTownScreens.h"
#include "screens/demon_town/TownRefusals.h"
#include "screens/demon_town/UIAutoMiningPopup.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "screens/demon_town/ViewMineBlock.h"
#include "screens/passes/UISeasonPassMoveIcon.h"
#include "screens/widgets/CountGauge.h"
#include "services/ads/AdsManager.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/ports/IconNotices.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/tweens/UITweens.h"

namespace ember {

REGISTER_COMPONENT(DemonTownBuildingMine);

namespace {

using Player::Mine;
using vantel::MineBlockType;

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{21074};
constexpr TextId NO_PICKAXE_TEXT{21032};
constexpr TextId MINED_TEXT{20988};
constexpr TextId CHARGED_TEXT{21034};
constexpr TextId CHARGING_TEXT{20982};
constexpr TextId NO_CHARGE_LEFT_TEXT{20991};
constexpr TextId PICKAXES_HELD_TEXT{21351};
constexpr TextId AUTO_MINING_CLOSED_TEXT{21037};
constexpr TextId NEXT_FLOOR_TEXT{21082};
constexpr TextId FLOOR_TEXT{21021};
/// Any refusal of a dig but the lack of a pickaxe: the floor has moved on or the block is no longer there.
constexpr TextId DIG_REFUSED_TEXT{968000};
constexpr TextId CHARGE_REFUSED_TEXT{11375};
constexpr int PICKAXE = GameVariables::PickaxItemId;
/// The goal's reward: where it shows, the floor is cleared.
constexpr int GOAL_CURRENCY = 20196;
// The kind of charge sent to the server. A free charge goes straight to the finish call; an ad
// charge is announced by a start call first, except when the ad pass takes the ad's place.
constexpr int FREE_CHARGE = 0;
constexpr int AD_CHARGE = 1;
constexpr double REWARD_SECONDS = 1.0;
// A bomb takes 1 second of fuse before the server is asked, then 0.5 for the blast and 1 for the
// rewards: 2.5 seconds beside the wait for the answer.
constexpr double BOMB_FUSE_SECONDS = 1.0;
constexpr double BLAST_SECONDS = 0.5;
constexpr double NEXT_FLOOR_SECONDS = 1.0;
constexpr double TICK_SECONDS = 1.0;
constexpr const char* DIG_SOUND = "Spell_Magic_03";
constexpr const char* BLAST_SOUND = "Spell_Fire_02";
constexpr const char* LEVEL_FORMAT = "Lv.{0} {1}";
constexpr const char* CHARGE_FORMAT = "{0} x{1:N0}";

int MineBuildingId() {
    return static_cast<int>(DemonTownBuildingType::Mine);
}

// Null when the town has no record of the mine, so callers test it.
Player::DemonTownBuildingCache* MineBuilding() {
    return Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(MineBuildingId());
}

bool HoldsAPickaxe() {
    return UserInfoManager::Instance().Items().CheckItemEnough(PICKAXE, 1);
}

/// Covered for a cell the answer does not name, as for a mine never loaded.
MineBlockType KindIn(const std::vector<int>& map, int index) {
    if (index < 0 || index >= static_cast<int>(map.size())) {
        return MineBlockType::Undefined;
    }
    return static_cast<MineBlockType>(map[static_cast<size_t>(index)]);
}

// Guards BlockAt, whose bounds-checked access does not accept a cell outside the grid; the blast's
// results are filtered with it.
bool IsOnFloor(int row, int column) {
    return row >= 0 && row < DemonTownBuildingMine::MAX_ROW && column >= 0 &&
           column < DemonTownBuildingMine::MAX_COLUMN;
}

// Gives null both for a status never set and for one without data, so callers need a single test.
// The pointer leads into the model's own storage: fetch it again after a co_await and do not keep
// it.
const Player::MineStatusCache* Status() {
    const std::optional<Player::MineStatusCache>& status = *Mine::LastMineStatusCache;
    return status && status->HasData() ? &*status : nullptr;
}

void PlaySound(const char* name) {
    if (SoundManager* sounds = SoundManager::Find()) {
        sounds->PlaySoundEffect(name);
    }
}

}  // namespace

// Names the widgets for the layout but no click handlers; WireOnce attaches those in code on the
// first show.
void DemonTownBuildingMine::Bind(Bindings& b) {
    Component::Bind(b);
    b("_buttonClose", _buttonClose);
    b("_viewMineBlocks", _viewMineBlocks);
    b("_uiTweenAlpha", _uiTweenAlpha);
    b("_textFloor", _textFloor);
    b("_textLevel", _textLevel);
    b("_buttonMining", _buttonMining);
    b("_buttonBuildingInfo", _buttonBuildingInfo);
    b("_textPickaxAmount", _textPickaxAmount);
    b("_textRemainTime", _textRemainTime);
    b("_goRemainTime", _goRemainTime);
    b("_goAmountWrap", _goAmountWrap);
    b("_goChargingWrap", _goChargingWrap);
    b("_textChargingAmount", _textChargingAmount);
    b("_goFreeText", _goFreeText);
    b("_goAdImage", _goAdImage);
    b("_textCount", _textCount);
    b("_uiButtonCharging", _uiButtonCharging);
    b("_buttonCharging", _buttonCharging);
    b("_seasonPassIcon", _seasonPassIcon);
    b("_buttonStore", _buttonStore);
    b("_buttonHelp", _buttonHelp);
    b("_UIReddotBuilding", _UIReddotBuilding);
}

// Read access for clicks and views; BlockAt is the twin for changing a record. Both check their
// bounds.
const MineBlockDto& DemonTownBuildingMine::Block(int row, int column) const {
    return _mineBlockDtos.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}

MineBlockDto& DemonTownBuildingMine::BlockAt(int row, int column) {
    return _mineBlockDtos.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}

// Views are found by cell index, so the layout must list them in the order of MineDto::CellIndex,
// one for each cell of the grid.
ViewMineBlock& DemonTownBuildingMine::ViewOf(const MineBlockDto& block) const {
    return *_viewMineBlocks.at(static_cast<size_t>(block.index));
}

void DemonTownBuildingMine::Show(int buildingId) {
    ShowRoutine(buildingId);
}

Task<> DemonTownBuildingMine::ShowRoutine(int buildingId) {
    // Hidden until SetUI sets it up again, so it is not seen in an old state during the load.
    _seasonPassIcon->SetActive(false);
    if (!initOnce) {
        // Kept from the first show alone; the callbacks of the info and auto-mining popups open
        // the mine with it.
        firstBuildingId = buildingId;
        WireOnce();
    }
    targetBuildingId = buildingId;
    const InputLock lock(true);
    Mine::InitMineStatus();
    // A refusal leaves the map, or the floor as it was dug, in front.
    if (!(co_await Mine::AsyncGetDemonTownBuildingMine()).IsSuccess()) {
        SayTownRefused();
        co_return;
    }
    // Filled before the mine comes to the front, so the blocks of an earlier visit are not seen.
    // It also sets _curFloor, which SetUI prints.
    InitMineBlock();
    // Has to come before SetUI, which returns at once while the node is inactive.
    ShowBuildingInTown(GetNode(), TargetContentType());
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::DEMONTOWN_MINE), false);
    if (UIDemonTownPanel* town = UIManagedPanel::Get<UIDemonTownPanel>().Get()) {
        town->SetUI();
    }
    _uiTweenAlpha->StartTween();
    SetUI();
}

// Runs once, before the first load is awaited: a second run would subscribe twice and draw twice
// for each change.
void DemonTownBuildingMine::WireOnce() {
    initOnce = true;
    _buttonClose->SetOnClick(this, &DemonTownBuildingMine::Close);
    _buttonMining->SetOnClick(this, &DemonTownBuildingMine::OnClickAutoMining);
    _buttonBuildingInfo->SetOnClick(this, [this] {
        OpenBuildingInfoPopup(DemonTownBuildingType::Mine, Callback(this, [this] { Show(firstBuildingId); }));
    });
    _buttonStore->SetOnClick(this, [this] {
        // Read at the click and not at wiring time, when SetUI has not yet looked the building up;
        // without a building the title is an empty id.
        const TextId title = _curDemonTownBuildingCache ? _curDemonTownBuildingCache->NameLmk() : TextId{};
        Player::Shop::OpenShopPanel(title, vantel::ShopType::DemonTownMine,
                                    static_cast<int>(LogSourceType::demon_town_mine),
                                    Callback(this, &DemonTownBuildingMine::SetUI));
    });
    _buttonHelp->SetOnClick(this, [] { UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT); });
    // Changes of the town and of the mine both end in SetUI, which ignores them while the mine is
    // hidden. The blocks are not redrawn by it, so a change cannot disturb a dig that is playing.
    Player::DemonTown::OnChange->Subscribe(this, &DemonTownBuildingMine::SetUI);
    Mine::OnChange->Subscribe(this, &DemonTownBuildingMine::SetUI);
    TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, [this] {
        // A hidden mine needs no reload at the change of day, as the next Show loads it anyway.
        if (GetNode().ActiveInHierarchy()) {
            ReloadTheDaysCounts();
        }
    });
}

// Refreshes the counts of the new day and leaves the grid alone, so the floor stays as the player
// sees it.
Task<> DemonTownBuildingMine::ReloadTheDaysCounts() {
    co_await Mine::AsyncGetDemonTownBuildingMine();
    SetUI();
}

// Rebuilds the whole grid from the last status. Records are assigned into their existing places,
// so references to blocks held by a running coroutine stay valid, though their content changes.
void DemonTownBuildingMine::InitMineBlock() {
    const Player::MineStatusCache* status = Status();
    _curFloor = status ? status->Floor() : 0;
    // Stands for the map when there is no status: KindIn finds no cell in an empty map, so each
    // block comes out Undefined on floor 0.
    static const std::vector<int> COVERED_FLOOR;
    const std::vector<int>& map = status ? status->MineMap() : COVERED_FLOOR;
    for (int row = 0; row < MAX_ROW; ++row) {
        for (int column = 0; column < MAX_COLUMN; ++column) {
            const int index = vantel::MineDto::CellIndex(row, column);
            BlockAt(row, column) =
                MineBlockDto{.index = index, .blockType = KindIn(map, index), .row = row, .column = column};
        }
    }
    for (const auto& line : _mineBlockDtos) {
        for (const MineBlockDto& block : line) {
            OnUpdateBlcokView(ViewOf(block), block);
        }
    }
}

void DemonTownBuildingMine::OnUpdateBlcokView(ViewMineBlock& view, const MineBlockDto& block) {
    // A disabled animator holds its pose: the last clip's broken stone would stay on the next floor.
    view.GetAnimator().Rebind();
    view.GetAnimator().SetEnabled(false);
    // The click handler keeps the position, not the record: it reads the block anew at the click
    // and so sees the kind that a later answer gave it.
    const int row = block.row;
    const int column = block.column;
    // Puts each part of the view back to rest. An opened RandomOre block keeps its own stone,
    // because it takes a second dig to empty it.
    view.SetActiveStone(!block.isOpen())
        .SetActiveRandomStone(block.isOpen() && block.blockType == MineBlockType::RandomOre)
        .SetActiveGoal(false)
        .SetTextAmount("")
        .SetActiveAniWrap(false)
        .SetActiveBombIcon(false)
        .SetActiveTouchText(block.blockType == MineBlockType::Bomb)
        .OnClickBlock([this, row, column] {
            // Input is freed while a dug block still shows its reward, so a click can land on it
            // again; the busy test drops that click.
            if (!ViewOf(Block(row, column)).IsBusy()) {
                OnClickBlock(row, column);
            }
        });
    // Off for each kind and then on again for a bomb, which is the one resting block that shows an
    // icon.
    view.ImageIcon().GetNode().SetActive(false);
    if (block.blockType == MineBlockType::Bomb) {
        ShowBombIcon(view);
    }
    view.GetUITweenAlpha().Ready();
    view.GetUITweenPosition().Ready();
}

// The icon's node is switched on even when the bomb has no record; the sprite is then left as it
// was.
void DemonTownBuildingMine::ShowBombIcon(ViewMineBlock& view) const {
    view.ImageIcon().GetNode().SetActive(true);
    if (const Player::MineBlockCache* bomb = Mine::GetMineBlockCacheByBlockType(MineBlockType::Bomb)) {
        ResourceManager::SetSprite(&view.ImageIcon(), ResourceType::ATLAS_PUBLIC, bomb->IconResName());
    }
}

// Works like ShowBombIcon but takes the picture from the item's row; an unknown id leaves the
// sprite unchanged.
void DemonTownBuildingMine::ShowRewardIcon(ViewMineBlock& view, int currencyId) const {
    view.ImageIcon().GetNode().SetActive(true);
    if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(currencyId)) {
        ResourceManager::SetSprite(&view.ImageIcon(), ResourceType::ATLAS_PUBLIC, item->ResName);
    }
}

void DemonTownBuildingMine::PlayRewardTweens(ViewMineBlock& view) const {
    view.GetUITweenPosition().StartTween();
    view.GetUITweenAlpha().StartTween();
}

void DemonTownBuildingMine::TakeKind(MineBlockDto& block,
                                     const vantel::ResponseGetDemonTownBuildingMine& res) {
    // The answer holds the whole map, and the block picks its own cell out of it. Call this after
    // a success: with no map the block would become Undefined and look covered again.
    block.blockType = KindIn(res.mineData.mineMap, block.index);
}

// The count comes from the server's record and is not reduced here, so it cannot drift from what
// the server holds.
void DemonTownBuildingMine::TakePickaxes(const vantel::ProductionCurrencyDto& record) {
    if (Player::ProductionCurrencyChache* pickaxes = Mine::GetPickaxeCache()) {
        pickaxes->UpdateCache(record);
    }
}

void DemonTownBuildingMine::ShowRefusal(const vantel::ResponseBase& res) const {
    const bool noPickaxe = res.customErrorCode == vantel::ResponseBase::LACK_OF_CURRENCY;
    UINoticeManager::ShowDefaultNotice(noPickaxe ? NO_PICKAXE_TEXT : DIG_REFUSED_TEXT);
}

void DemonTownBuildingMine::OnClickBlock(int row, int column) {
    const MineBlockDto& block = Block(row, column);
    // A covered block goes to PlayMining and an opened RandomOre one to OpenRandomOre, both for a
    // pickaxe. An opened bomb is set off without that test, so it works with no pickaxe left.
    // Other opened blocks ignore the click.
    if (!block.isOpen() || block.blockType == MineBlockType::RandomOre) {
        if (!HoldsAPickaxe()) {
            UINoticeManager::ShowDefaultNotice(NO_PICKAXE_TEXT);
            return;
        }
        if (block.isOpen()) {
            OpenRandomOre(row, column);
        } else {
            PlayMining(row, column);
        }
        return;
    }
    if (block.blockType == MineBlockType::Bomb) {
        BombRoutine(row, column);
    }
}

// Adds to the player's counts and shows a notice for each reward, so it must run once for each
// answer. The callers wait out the reward's animation first; an empty list does nothing.
void DemonTownBuildingMine::GrantRewards(const std::vector<DropItemData>& rewards) {
    ItemRules& items = UserInfoManager::Instance().Items();
    for (const DropItemData& reward : rewards) {
        IconNotices::ShowItemNotice(reward.ItemId, reward.ItemCount, Localization::Dev(MINED_TEXT));
        items.AddItemCount(reward.ItemId, reward.ItemCount, LogSourceType::demon_town_mine);
    }
}

// Digs a covered block: the opening clip plays while the server is asked, and the answer decides
// what lies beneath.
Task<> DemonTownBuildingMine::PlayMining(int row, int column) {
    // Not const, unlike the other locks in this file that last to the end: this one may be
    // released early.
    InputLock lock(true);
    MineBlockDto& block = BlockAt(row, column);
    ViewMineBlock& view = ViewOf(block);
    // Blocks at rest have their animator switched off, so it has to be on before a clip can play.
    view.GetAnimator().SetEnabled(true);
    view.GetAnimator().PlayFromStart("StartMiningAni");
    const vantel::ResponseGetDemonTownBuildingMine res = co_await Mine::AsyncDemonTownMining(row, column);
    LoadingDeem::SetShow(false);
    if (!res.IsSuccess()) {
        ShowRefusal(res);
        // The record was not changed, so drawing from it puts the covered stone back.
        OnUpdateBlcokView(view, block);
        co_return;
    }
    PlaySound(DIG_SOUND);
    // Comes before SetUI, which prints the count and decides whether charging is offered.
    TakePickaxes(res.pickaxe);
    SetUI();
    TakeKind(block, res);
    view.GetAnimator().PlayFromStart("EndMiningAni");
    if (block.blockType == MineBlockType::RandomOre) {
        view.SetActiveRandomStone(true);
    }
    std::vector<DropItemData> rewards;
    for (const vantel::MiningResultDto& result : res.miningResults) {
        view.ImageIcon().GetNode().SetActive(true);
        // A negative id is a result without a reward. The icon's node is already on by then, but
        // nothing is added or animated.
        if (result.reward.currencyId < 0) {
            continue;
        }
        if (result.reward.currencyId == GOAL_CURRENCY) {
            view.SetActiveGoal(true);
        }
        ShowRewardIcon(view, result.reward.currencyId);
        rewards.emplace_back(result.reward.currencyId, Decimal(result.reward.obtainAmount));
        PlayRewardTweens(view);
    }
    if (block.blockType == MineBlockType::Bomb) {
        ShowBombIcon(view);
        view.SetActiveTouchText(true);
    }
    const bool cleared = res.mineData.isCleared;
    // On an ordinary dig the player may go on with other blocks while this reward plays. When the
    // floor is cleared the lock stays, as the next floor is about to replace the grid.
    if (!cleared) {
        lock.Release();
    }
    co_await DelayRealtime(REWARD_SECONDS);
    view.GetAnimator().SetEnabled(false);
    GrantRewards(rewards);
    if (!cleared) {
        // Skipped on a cleared floor, because this redraw would hide the goal that has just been
        // found.
        OnUpdateBlcokView(view, block);
        co_return;
    }
    view.SetActiveGoal(true);
    // NextFloor takes its own lock before this coroutine ends and gives up the first, so there is
    // no moment in which a click gets through.
    NextFloor();
}

// Digs the second layer of a block whose first dig laid bare a RandomOre stone.
Task<> DemonTownBuildingMine::OpenRandomOre(int row, int column) {
    InputLock lock(true);
    MineBlockDto& block = BlockAt(row, column);
    ViewMineBlock& view = ViewOf(block);
    view.GetAnimator().SetEnabled(true);
    view.SetActiveRandomStone(true);
    view.GetAnimator().PlayFromStart("StartRandomOreMiningAni");
    const vantel::ResponseGetDemonTownBuildingMine res = co_await Mine::AsyncDemonTownMining(row, column);
    std::vector<DropItemData> rewards;
    // A refused answer carries no map: the block keeps its record and is drawn from it below.
    if (res.IsSuccess()) {
        TakeKind(block, res);
        view.GetAnimator().PlayFromStart("OpenRandomOreAni");
        view.SetActiveStone(false).SetActiveRandomStone(false);
        TakePickaxes(res.pickaxe);
        SetUI();
        for (const vantel::MiningResultDto& result : res.miningResults) {
            view.ImageIcon().GetNode().SetActive(true);
            if (result.reward.currencyId < 0) {
                continue;
            }
            rewards.emplace_back(result.reward.currencyId, Decimal(result.reward.obtainAmount));
            ShowRewardIcon(view, result.reward.currencyId);
        }
        // Started once after the loop, when the icon shows the last reward; the list still holds
        // them all.
        PlayRewardTweens(view);
    } else {
        ShowRefusal(res);
    }
    // Success and refusal share this ending. After a refusal the reward list is empty, so nothing
    // is granted, and the redraw brings the stone back for another try.
    lock.Release();
    co_await DelayRealtime(REWARD_SECONDS);
    view.GetAnimator().SetEnabled(false);
    GrantRewards(rewards);
    OnUpdateBlcokView(view, block);
}

// Sets off an opened bomb and uncovers what it reaches. The records are changed in a first pass
// when the answer comes, and the views are uncovered in a second one after the blast.
Task<> DemonTownBuildingMine::BombRoutine(int row, int column) {
    // Held to the end, because the blast changes several blocks at once and a dig on one of them
    // would collide with it.
    const InputLock lock(true);
    MineBlockDto& bomb = BlockAt(row, column);
    ViewMineBlock& bombView = ViewOf(bomb);
    bombView.ImageIcon().GetNode().SetActive(false);
    bombView.SetActiveTouchText(false).SetActiveBombIcon(true);
    co_await DelayRealtime(BOMB_FUSE_SECONDS);
    const vantel::ResponseGetDemonTownBuildingMine res = co_await Mine::AsyncDemonTownMining(row, column);
    if (!res.IsSuccess()) {
        // Nothing went off: the bomb is drawn again from its record, still waiting to be set off.
        ShowRefusal(res);
        OnUpdateBlcokView(bombView, bomb);
        co_return;
    }
    // The bomb's own cell is taken too, so that the redraw after the rewards no longer shows it as
    // a bomb unless the map still does.
    TakeKind(bomb, res);
    // The pointers lead into `res`, which lives in the coroutine's frame and is not changed, so
    // they hold across the waits below.
    std::vector<const vantel::MiningResultDto*> reached;
    for (const vantel::MiningResultDto& result : res.miningResults) {
        if (!IsOnFloor(result.row, result.col)) {
            continue;
        }
        MineBlockDto& hit = BlockAt(result.row, result.col);
        TakeKind(hit, res);
        ViewOf(hit).GetAnimator().SetEnabled(true);
        ViewOf(hit).GetAnimator().PlayFromStart("BombExplosionAni");
        reached.push_back(&result);
    }
    bombView.SetActiveBombIcon(false);
    PlaySound(BLAST_SOUND);
    co_await DelayRealtime(BLAST_SECONDS);
    std::vector<MineBlockDto*> hits;
    std::vector<DropItemData> rewards;
    for (const vantel::MiningResultDto* result : reached) {
        MineBlockDto& hit = BlockAt(result->row, result->col);
        ViewMineBlock& view = ViewOf(hit);
        // Uncovers what the first pass recorded: RandomOre keeps its stone for a further dig,
        // while other kinds lose theirs.
        view.SetActiveStone(false).SetActiveRandomStone(hit.blockType == MineBlockType::RandomOre);
        hits.push_back(&hit);
        const int currencyId = result->reward.currencyId;
        if (currencyId >= 0) {
            if (currencyId == GOAL_CURRENCY) {
                // Marks the record locally as the goal, whatever kind the map gave; the last loop
                // looks for this mark to move on to the next floor.
                hit.blockType = MineBlockType::BloodDia;
                view.SetActiveGoal(true);
            }
            rewards.emplace_back(currencyId, Decimal(result->reward.obtainAmount));
            ShowRewardIcon(view, currencyId);
            PlayRewardTweens(view);
        }
        // A bomb laid bare by the blast does not go off in turn: it shows its icon and waits for a
        // click.
        if (hit.blockType == MineBlockType::Bomb) {
            ShowBombIcon(view);
            view.SetActiveTouchText(true);
        }
    }
    co_await DelayRealtime(REWARD_SECONDS);
    OnUpdateBlcokView(bombView, bomb);
    if (hits.empty()) {
        co_return;
    }
    // Granted before the loop, which can end early at the goal, so no reward of the blast is lost.
    GrantRewards(rewards);
    for (MineBlockDto* hit : hits) {
        ViewMineBlock& view = ViewOf(*hit);
        view.GetAnimator().SetEnabled(false);
        if (hit->blockType == MineBlockType::BloodDia) {
            view.SetActiveGoal(true);
            // The blocks after this one are not redrawn here; NextFloor rebuilds the whole grid
            // and with it their views and animators.
            NextFloor();
            break;
        }
        OnUpdateBlcokView(view, *hit);
    }
}

// Loads the mine again after a pause in which the goal can be seen, then replaces the grid.
Task<> DemonTownBuildingMine::NextFloor() {
    const InputLock lock(true);
    co_await DelayRealtime(NEXT_FLOOR_SECONDS);
    co_await Mine::AsyncGetDemonTownBuildingMine();
    // Fetched after the load, so that the notice names the new floor; without a status it names
    // floor 0.
    const Player::MineStatusCache* status = Status();
    UINoticeManager::ShowDefaultNotice(Localization::Dev(NEXT_FLOOR_TEXT, status ? status->Floor() : 0));
    _uiTweenAlpha->StartTween();
    InitMineBlock();
    // Written after InitMineBlock, which sets _curFloor; SetUI is not called here, so the label
    // needs its own update.
    _textFloor->SetText(Localization::Dev(FLOOR_TEXT, _curFloor));
}

// Draws the level, pickaxes, charges and countdown but not the blocks. It may be called at any
// time, as change events reach it while the mine is hidden, and it then does nothing.
void DemonTownBuildingMine::SetUI() {
    if (!GetNode().ActiveSelf()) {
        return;
    }
    _curDemonTownBuildingCache = MineBuilding();
    if (!_curDemonTownBuildingCache) {
        return;
    }
    const Player::DemonTownBuildingCache& building = *_curDemonTownBuildingCache;
    SetReddot(building);
    _textFloor->SetText(Localization::Dev(FLOOR_TEXT, _curFloor));
    _textLevel->SetText(Format(LEVEL_FORMAT, building.Level(), building.Name()));
    _seasonPassIcon->SetActiveIcon(Callback(this, &DemonTownBuildingMine::SetUI));
    // Stops the old countdown before another may start, or two would write the same text. A
    // cancelled source stays cancelled, so the next Timer needs a new one. This comes before the
    // return below, so without a pickaxe record no countdown is left running.
    _timerCts.Cancel();
    _timerCts = CancellationSource();
    const Player::ProductionCurrencyChache* pickaxes = Mine::GetPickaxeCache();
    if (!pickaxes) {
        return;
    }
    SetPickaxes(*pickaxes);
    SetCharging(*pickaxes);
}

void DemonTownBuildingMine::SetReddot(const Player::DemonTownBuildingCache& building) {
    _UIReddotBuilding->Show(Player::DemonTown::CanUpgradeBuilding(building));
}

void DemonTownBuildingMine::SetPickaxes(const Player::ProductionCurrencyChache& pickaxes) {
    _textPickaxAmount->SetText(CountGauge::Pair(pickaxes.Amount(), pickaxes.LimitAmount()));
    // Production has stopped at the limit, so there is nothing to count down.
    const bool filling = pickaxes.Amount() < pickaxes.LimitAmount();
    _goRemainTime->SetActive(filling);
    if (!filling) {
        return;
    }
    // The test also breaks a circle: Timer calls SetUI when the time has run out. Starting it
    // again with a time below zero would lead straight back here; instead the row is hidden until
    // new data comes.
    if (pickaxes.LeftTimeNextProduction() > TimeSpan()) {
        Timer(_timerCts.Token());
    } else {
        _goRemainTime->SetActive(false);
    }
}

// Works out which charge is on offer and draws the button for it. _isFree and _isAd are kept for
// OnClickCharging, which acts on them without looking at the status again.
void DemonTownBuildingMine::SetCharging(const Player::ProductionCurrencyChache& pickaxes) {
    const Player::MineStatusCache* status = Status();
    const int freeCount = status ? status->FreeCountCharging() : 0;
    const int freeLimit = status ? status->FreeLimitCountCharging() : 0;
    const int adCount = status ? status->AdCountCharging() : 0;
    const int adLimit = status ? status->AdLimitCountCharging() : 0;
    // Free charges go first. With 1 of 1 free and 2 of 5 ads used, _isFree is false, _isAd is true
    // and the count shows 3 of 5. Without a status all counts are 0 and neither is offered.
    _isFree = freeCount < freeLimit;
    _isAd = !_isFree && adCount < adLimit;
    const bool empty = pickaxes.Amount() < 1;
    // Charging is offered once the last pickaxe is gone; until then the amount is shown in its
    // place.
    chargeMode = empty && (_isFree || _isAd);
    _goAmountWrap->SetActive(!chargeMode);
    _goChargingWrap->SetActive(chargeMode);
    _uiButtonCharging->DoClick(true);
    _textChargingAmount->SetText(
        Format(CHARGE_FORMAT, Localization::Dev(CHARGING_TEXT), status ? status->ChargingAmount() : 0));
    if (chargeMode) {
        _goFreeText->SetActive(_isFree);
        _goAdImage->SetActive(_isAd);
        _textCount->SetText(_isFree ? CountGauge::Pair(freeLimit - freeCount, freeLimit)
                                    : CountGauge::Pair(adLimit - adCount, adLimit));
    } else if (empty) {
        // No pickaxe and no charge left: the charging side is still shown, with the ad count at 0
        // of its limit and the button's look switched off.
        _goAmountWrap->SetActive(false);
        _goChargingWrap->SetActive(true);
        _goAdImage->SetActive(true);
        _goFreeText->SetActive(false);
        _textCount->SetText(CountGauge::Pair(adLimit - adCount, adLimit));
        _uiButtonCharging->DoClick(false);
    }
    const bool chargeModeNow = chargeMode;
    // The offer is judged as it was drawn, the pickaxes as they are at the click. With no pickaxe
    // and no offer the click still reaches OnClickCharging, which says that no charge is left.
    _buttonCharging->SetOnClick(this, [this, chargeModeNow] {
        if (chargeModeNow || !HoldsAPickaxe()) {
            OnClickCharging();
        } else {
            UINoticeManager::ShowDefaultNotice(PICKAXES_HELD_TEXT);
        }
    });
}

Task<> DemonTownBuildingMine::Timer(CancellationToken token) {
    while (true) {
        // Looked up anew on each tick and not held across the wait, since the record may have been
        // replaced or removed by then.
        const Player::ProductionCurrencyChache* pickaxes = Mine::GetPickaxeCache();
        if (!pickaxes) {
            co_return;
        }
        const TimeSpan left = pickaxes->LeftTimeNextProduction();
        // Zero itself is still printed for one tick; below zero the next pickaxe is due, SetUI
        // redraws and this countdown ends. SetUI cancels the token on the way, so the return must
        // follow at once.
        if (left < TimeSpan()) {
            SetUI();
            co_return;
        }
        _textRemainTime->SetText(CommonUI::TimeToStringHHMMSS(left));
        co_await DelayRealtime(TICK_SECONDS, token);
    }
}

void DemonTownBuildingMine::OnClickCharging() {
    if (_isFree) {
        ChargingRoutine(FREE_CHARGE);
        return;
    }
    if (!_isAd) {
        UINoticeManager::ShowDefaultNotice(NO_CHARGE_LEFT_TEXT);
        return;
    }
    // With the ad pass the ad is not shown and the start call is left out; the finish call comes
    // from the ad manager's callback.
    if (UserInfoManager::Instance().Buffs().IsAdPassActivated()) {
        AdsManager::Instance().IsAdPassActivatedEvent(Callback(this, [this] { ChargingRoutine(AD_CHARGE); }));
        return;
    }
    AdChargingRoutine();
}

Task<> DemonTownBuildingMine::AdChargingRoutine() {
    // The ad is shown whatever the start's answer, as the charge is counted at its finish.
    co_await Mine::AsyncDemonTownMineChargingStart(AD_CHARGE);
    AdsManager::Instance().ShowAd(Callback(this,
                                           [this](AdNetworkErrorType error, const std::string& message) {
                                               // An ad that fails shows its own message and ends
                                               // here, so the server is not asked to finish and no
                                               // charge is used up.
                                               if (error != AdNetworkErrorType::NONE) {
                                                   UINoticeManager::ShowDefaultNotice(message);
                                                   return;
                                               }
                                               ChargingRoutine(AD_CHARGE);
                                           }),
                                  /*isForce=*/false, LogAdType::demontown_mine);
}

// Asks for the charge itself, free or by ad. The redraw at the end runs after a refusal too, and
// works out anew which charge is offered next.
Task<> DemonTownBuildingMine::ChargingRoutine(int type) {
    const InputLock lock(true);
    const vantel::ResponseGetDemonTownBuildingMine res =
        co_await Mine::AsyncDemonTownMineChargingFinish(type);
    if (res.IsSuccess()) {
        // Taken on success alone, so a refused charge leaves the known count standing.
        TakePickaxes(res.pickaxe);
        IconNotices::ShowItemNotice(PICKAXE, Decimal(res.chargingAmount), Localization::Dev(CHARGED_TEXT));
    } else {
        // An ad charge comes here once the ad was watched: the player must learn that it gave nothing.
        UINoticeManager::ShowDefaultNotice(CHARGE_REFUSED_TEXT);
    }
    SetUI();
}

void DemonTownBuildingMine::OnClickAutoMining() {
    if (!Mine::IsAutoMiningUnlimited()) {
        const vantel::DemonTownMineAutoMiningData& gate = *SharedData().demonTownMineAutoMiningData;
        const int level = _curDemonTownBuildingCache ? _curDemonTownBuildingCache->Level() : 0;
        // Both limits must be met: with a gate of floor 10 and level 3, floor 12 at level 2 is
        // turned away. A building not yet looked up counts as level 0. An unlimited player skips
        // the gate.
        if (_curFloor < gate.minFloor || level < gate.minMineLevel) {
            UINoticeManager::ShowDefaultNotice(
                Localization::Dev(AUTO_MINING_CLOSED_TEXT, gate.minMineLevel, gate.minFloor));
            return;
        }
    }
    // The callback goes through Show, so the floor is loaded and drawn again and not just the
    // counts.
    OpenAutoMiningPopup(Callback(this, [this] { Show(firstBuildingId); }));
}

void DemonTownBuildingMine::Hide() {
    GetNode().SetActive(false);
    // Ends the countdown, which would otherwise go on ticking for a node that nobody sees; the
    // next SetUI starts a new one.
    _timerCts.Cancel();
}

// The town hides the mine once the map's load is heard.
void DemonTownBuildingMine::Close() {
    // Undefined names no building, which sends the town back to its map. Without a town panel the
    // mine can do no more than hide itself.
    if (UIDemonTownPanel* town = UIManagedPanel::Get<UIDemonTownPanel>().Get()) {
        town->Open(DemonTownBuildingType::Undefined, false);
    } else {
        Hide();
    }
}

}  // namespace ember
