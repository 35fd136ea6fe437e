#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class BeastDemonCache;
class BeastDemonUpgradeCache;
}  // namespace ember::Player

namespace ember {

class DemonDealQuantityController;
class Image;
class Text;
class ViewBeastDemonSlot;
class ViewSoulEffectSlot;

/// One kind of beast demon pieces: how many are held against what one craft uses, the effects and skill of
/// the beast demon they make, and, for a held kind, crafting a chosen number of them.
class UIBeastDemonPieceInfoPopup : public UIManagedPanel {
public:
    void Open(const Player::BeastDemonCache& beastDemonCache, bool hasBeastDemon);
    void SetUI() { RefreshUI(); }
    void RefreshUI();
    void SetQuantityView(int value);
    void OnClickCraft();

    int MinQuantity() const { return _minQuantity; }
    int MaxQuantity() const { return _maxQuantity; }

    void Bind(Bindings& b) override;

protected:
    /// The pieces held against what a craft uses, and the effects they make; a number that the player chose
    /// stays, within what the pieces now allow.
    void Redraw() override;

private:
    /// All but the number to craft, which is then at most `_maxQuantity`.
    void DrawPiece();
    void ChooseQuantity(int quantity);
    /// Null for a kind that no recipe crafts, or that the catalogue no longer lists.
    const Player::BeastDemonCache* Piece() const;
    /// The pieces one craft uses; 0 without a recipe.
    int PiecesPerCraft() const;
    /// The star grade whose effects are shown; null when the crafted kind has none.
    const Player::BeastDemonUpgradeCache* ShownUpgrade() const;
    void SetEffect(const Player::BeastDemonUpgradeCache* upgrade);
    Task<> CraftRoutine(int pieceId, int amount);

    Ref<ViewBeastDemonSlot> _pieceSlot;
    Ref<Text> _textTitle;
    std::vector<Ref<ViewSoulEffectSlot>> _equipEffectSlots;
    Ref<Node> _goEquipEffectEmptyText;
    Ref<Text> _textSkillName;
    Ref<Text> _textSkillDesc;
    Ref<Text> _textCoolTime;
    Ref<Node> _goEquipSkillEmptyText;
    Ref<Text> _textEmpty;
    Ref<DemonDealQuantityController> _quantityController;
    Ref<Text> _textCraftAmount;
    Ref<Image> _imageCost;
    Ref<Text> _textCost;
    Ref<Node> _buttonCraft;

    std::optional<int> _pieceId;
    bool _hasBeastDemon = false;
    int _minQuantity = 0;
    int _maxQuantity = 0;
};

}  // namespace ember
