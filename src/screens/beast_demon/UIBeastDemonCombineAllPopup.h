#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/cloud/beast_demon/BeastDemonRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class BeastDemonCache;
class BeastDemonPromoteCache;
}  // namespace ember::Player

namespace ember {

class UIReuseScrollView;
class ViewBeastDemonSlot;

/// One set of a bulk promotion: the beast demons it spends and the grade it makes.
class ViewBeastDemonCombineListSlot : public Component {
public:
    ViewBeastDemonCombineListSlot& SetActive(bool flag);

    std::vector<Ref<ViewBeastDemonSlot>> ViewBeastDemonSlotMaterials;
    Ref<ViewBeastDemonSlot> ViewBeastDemonSlotResult;

    void Bind(Bindings& b) override;
};

namespace BeastDemonCombine {

/// Every grade promotion that the candidates allow at once, each beast demon in one set at most, the sets of
/// the later promotion rows first.
std::vector<vantel::PromoteMaterialData> BuildSets(
    const std::vector<std::shared_ptr<Player::BeastDemonPromoteCache>>& rows,
    const std::vector<std::shared_ptr<Player::BeastDemonCache>>& candidates);

}  // namespace BeastDemonCombine

/// Every grade promotion that the player's free beast demons allow, sent in one call. Worn beast demons and
/// those of a preset are never offered.
class UIBeastDemonCombineAllPopup : public UIManagedPanel {
public:
    void Open();
    void SetUI() { RefreshUI(false); }
    void RefreshUI(bool reset);
    void OnClickCombine();
    int OnGetBeastDemonCount() const { return static_cast<int>(_bulkPromoteMaterials.size()); }

    const std::vector<vantel::PromoteMaterialData>& Sets() const { return _bulkPromoteMaterials; }

    void Bind(Bindings& b) override;

protected:
    /// The sets that the free beast demons now allow; the list keeps its place.
    void Redraw() override;

private:
    void Init();
    void SetCombineListData();
    void OnUpdateBeastDemonList(int index, ViewBeastDemonCombineListSlot& row);
    Task<> CombineRoutine(std::vector<vantel::PromoteMaterialData> sets);

    Ref<UIReuseScrollView> _listView;
    Ref<Node> _goEmpty;

    std::vector<vantel::PromoteMaterialData> _bulkPromoteMaterials;
    bool _isInitialized = false;
};

}  // namespace ember
