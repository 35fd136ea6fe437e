#pragma once

#include <array>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "screens/demon_town/IDemonTownPanel.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/values/DropItemData.h"

namespace ember {

namespace Player {
class DemonTownBuildingCache;
class ProductionCurrencyChache;
}  // namespace Player

class Button;
class Node;
class Text;
class UIButton;
class UIReddot;
class UISeasonPassMoveIcon;
class UITweenAlpha;
class ViewMineBlock;

/// One block of the floor as the panel knows it: where it lies and what it is since the last answer.
struct MineBlockDto {
    int index = 0;
    vantel::MineBlockType blockType = vantel::MineBlockType::Undefined;
    int row = 0;
    int column = 0;
    int ItemId = -1;

    bool isOpen() const { return blockType != vantel::MineBlockType::Undefined; }
};

/// The mine's digging game inside the town: a floor of 6 by 5 blocks dug with pickaxes, random ores, bombs
/// and the goal that leads to the next floor. The server decides every block and reward; the panel guards
/// taps by the pickaxes held, plays the blocks' clips and applies the answers.
class DemonTownBuildingMine : public Component, public IDemonTownPanel {
public:
    static constexpr int MAX_COLUMN = vantel::MineDto::COLUMNS;
    static constexpr int MAX_ROW = vantel::MineDto::ROWS;

    DemonTownBuildingType TargetContentType() const override { return DemonTownBuildingType::Mine; }
    int TargetBuildingId() const override { return targetBuildingId; }
    bool InitOnce() const { return initOnce; }
    int CurFloor() const { return _curFloor; }
    const MineBlockDto& Block(int row, int column) const;

    void Show(int buildingId) override;
    void Hide() override;
    void Close() override;
    void SetUI() override;
    void Redraw() override { SetUI(); }
    void OnReset() override {}

    /// The routines of a tap, awaited by tests; a tap starts them without waiting.
    void OnClickBlock(int row, int column);
    Task<> PlayMining(int row, int column);
    Task<> OpenRandomOre(int row, int column);
    Task<> BombRoutine(int row, int column);
    void OnClickCharging();
    void OnClickAutoMining();

    void Bind(Bindings& b) override;

private:
    using Grid = std::array<std::array<MineBlockDto, MAX_COLUMN>, MAX_ROW>;

    Task<> ShowRoutine(int buildingId);
    void WireOnce();
    /// The day's charges and automatic runs start again at the Korean midnight.
    Task<> ReloadTheDaysCounts();
    void InitMineBlock();
    void OnUpdateBlcokView(ViewMineBlock& view, const MineBlockDto& block);
    ViewMineBlock& ViewOf(const MineBlockDto& block) const;
    MineBlockDto& BlockAt(int row, int column);
    /// The block takes its kind from the answer's map.
    void TakeKind(MineBlockDto& block, const vantel::ResponseGetDemonTownBuildingMine& res);
    void ShowBombIcon(ViewMineBlock& view) const;
    void ShowRewardIcon(ViewMineBlock& view, int currencyId) const;
    void PlayRewardTweens(ViewMineBlock& view) const;
    void TakePickaxes(const vantel::ProductionCurrencyDto& record);
    void ShowRefusal(const vantel::ResponseBase& res) const;
    Task<> NextFloor();
    Task<> ChargingRoutine(int type);
    Task<> AdChargingRoutine();
    Task<> Timer(CancellationToken token);
    void SetPickaxes(const Player::ProductionCurrencyChache& pickaxes);
    void SetCharging(const Player::ProductionCurrencyChache& pickaxes);
    void SetReddot(const Player::DemonTownBuildingCache& building);

    static void GrantRewards(const std::vector<DropItemData>& rewards);

    Ref<Button> _buttonClose;
    std::vector<Ref<ViewMineBlock>> _viewMineBlocks;
    Ref<UITweenAlpha> _uiTweenAlpha;
    Ref<Text> _textFloor;
    Ref<Text> _textLevel;
    Ref<Button> _buttonMining;
    Ref<Button> _buttonBuildingInfo;
    Ref<Text> _textPickaxAmount;
    Ref<Text> _textRemainTime;
    Ref<Node> _goRemainTime;
    Ref<Node> _goAmountWrap;
    Ref<Node> _goChargingWrap;
    Ref<Text> _textChargingAmount;
    Ref<Node> _goFreeText;
    Ref<Node> _goAdImage;
    Ref<Text> _textCount;
    Ref<UIButton> _uiButtonCharging;
    Ref<Button> _buttonCharging;
    Ref<UISeasonPassMoveIcon> _seasonPassIcon;
    Ref<Button> _buttonStore;
    Ref<Button> _buttonHelp;
    Ref<UIReddot> _UIReddotBuilding;
    Player::DemonTownBuildingCache* _curDemonTownBuildingCache = nullptr;
    bool initOnce = false;
    int targetBuildingId = 0;
    /// The building of the first `Show`, which every reload uses again.
    int firstBuildingId = 0;
    Grid _mineBlockDtos{};
    int _curFloor = 0;
    CancellationSource _timerCts;
    bool _isFree = false;
    bool _isAd = false;
    bool chargeMode = false;
};

}  // namespace ember
