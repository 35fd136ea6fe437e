/*
 * Declares a town panel whose state is a building id, a selected node id and a few flags, with its
 * widgets held as references that Bind names. The interface's SetUI() and Redraw() both lead to
 * SetUI(bool), which is handed no scroll, so a refresh from outside goes the same way as the
 * panel's own. Work that has to wait runs in Task coroutines, and the countdown takes a
 * cancellation token so that it can be stopped from outside. The drawing helpers take the research
 * record by reference, while SelectedNode gives a pointer.
 */
#pragma once

#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "screens/demon_town/IDemonTownPanel.h"

namespace ember {

namespace Player {
// Forward declarations are enough because the members below use these records by reference or
// pointer; a source file that reads them needs the model's header.
class DemonTownBuildingCache;
class DemonTownLaboratoryCache;
}  // namespace Player

class Button;
class RectTransform;
class ScrollView;
class Text;
class UIButton;
class UIItemSlot;
class UIReddot;
class ViewLaboratoryConditionSlot;
class ViewLaboratoryNode;
class ViewLaboratoryNodeWrap;

/// The laboratory's research tree in place of the town map, with the selected node's effect, its costs or
/// unmet conditions, and the countdown and speed-ups of a running research. One research runs at a time.
class DemonTownBuildingLaboratory : public Component, public IDemonTownPanel {
public:
    /// What the server is asked to spend on a speed-up.
    enum AccelerationType {
        // Numbered outright because the kind is passed on as a plain int, as in the `type` of
        // TryAccelerationAsync; a new entry must not shift the existing numbers.
        FREE = 0,
        AD = 1,
        TICKETS = 2,
    };

    DemonTownBuildingType TargetContentType() const override { return DemonTownBuildingType::Laboratory; }
    int TargetBuildingId() const override { return targetBuildingId; }
    bool InitOnce() const { return initOnce; }
    int CurNodeId() const { return _curNodeId; }

    void Show(int buildingId) override;
    void Hide() override;
    void Close() override;
    // Passes false so that a redraw the player did not ask for leaves the tree where they scrolled
    // it.
    void SetUI() override { SetUI(false); }
    void Redraw() override { SetUI(false); }
    void OnReset() override {}

    /// `isMove` scrolls the tree to the selected node.
    void SetUI(bool isMove);
    void OnUpdateItem(int row, ViewLaboratoryNodeWrap& view);
    void OnClickResearch();
    void OnClickFreeAcceleration();
    void OnAcceleration(int useCount);
    Task<> TryResearchAsync();
    Task<> TryAccelerationAsync(int useCount, int type);

    void Bind(Bindings& b) override;

private:
    // A node and level pair by value: the list that CheckConditions returns stays valid for
    // SetConditions whatever happens to the records it was read from.
    struct UnmetNode {
        int nodeId = 0;
        int level = 0;
    };

    Task<> ShowAsync(int buildingId);
    void WireOnce();
    void OnClickBuildingInfo();
    void OnClickHelp();
    void OnClickAcceleration();
    void SelectNode(int nodeId, bool isMove);
    void SetBuildingInfo(const Player::DemonTownBuildingCache& building);
    void SetEffect(const Player::DemonTownLaboratoryCache& node);
    void SetLargeNode(const Player::DemonTownLaboratoryCache& node);
    void SetTree();
    std::vector<UnmetNode> CheckConditions(const Player::DemonTownLaboratoryCache& node);
    void SetCosts(const Player::DemonTownLaboratoryCache& node);
    void SetConditions(const Player::DemonTownLaboratoryCache& node, const std::vector<UnmetNode>& unmet);
    void SetResearchState(const Player::DemonTownLaboratoryCache& node);
    void SetFreeAcceleration();
    void ScrollToNode(const Player::DemonTownLaboratoryCache& node);
    void SetNodeView(ViewLaboratoryNode& view, const Player::DemonTownLaboratoryCache& node);
    void PaintConnectors(ViewLaboratoryNodeWrap& view, const Player::DemonTownLaboratoryCache& node);
    // The token comes by value: a coroutine keeps its own copy across its waits, whereas a
    // reference could outlive the caller's argument.
    Task<> Timer(CancellationToken token);
    Task<> InvokeUpdateViewRoutine();
    // Test the pointer before handing the record to the helpers above, which take a reference and
    // so cannot express a missing node.
    Player::DemonTownLaboratoryCache* SelectedNode() const;

    Ref<Button> _buttonClose;
    Ref<Button> _buttonBuildingInfo;
    Ref<Text> _textEffectName;
    Ref<Text> _textEffectDesc;
    Ref<ViewLaboratoryNode> _viewlaboratoryNode;
    std::vector<Ref<ViewLaboratoryNodeWrap>> _viewLaboratoryNodeWraps;
    Ref<Node> _TrsViewLaboratoryNodeWrapHolder;
    TemplateRef _viewLaboratoryNodeWrapPrefab;
    Ref<RectTransform> _trsScrollView;
    std::vector<Ref<UIItemSlot>> _uiUpgradeCostItemSlots;
    std::vector<Ref<Text>> _costCountTexts;
    std::vector<Ref<ViewLaboratoryConditionSlot>> _viewLaboratoryConditionSlots;
    Ref<Node> _goCostWrap;
    Ref<Node> _goConditionWrap;
    Ref<Node> _goResearchWrap;
    Ref<Node> _goAccelerationWrap;
    Ref<Node> _goMaxLevelWrap;
    Ref<Text> _textButtonRemainTime;
    Ref<UIButton> _uIButtonResearch;
    Ref<Text> _textRemainTime;
    Ref<Text> _textResearchDesc;
    Ref<ScrollView> _scrollRect;
    Ref<UIButton> _uIButtonAcceleration;
    Ref<UIButton> _uIButtonFreeAcceleration;
    Ref<Node> _goFreeText;
    Ref<Node> _goAdImage;
    Ref<Text> _textCount;
    Ref<Button> _buttonHelp;
    Ref<UIReddot> _UIReddotBuilding;
    Ref<Text> _textBuildingName;

    bool initOnce = false;
    int targetBuildingId = 0;
    // Ids start at 0 here and in targetBuildingId, before Show or SelectNode has given one.
    int _curNodeId = 0;
    bool _canResearch = false;
    /// A reload is asked for, or waits before a research past its end may be asked about again.
    bool _reloading = false;
    CancellationSource _timerCts;
    bool _isFree = false;
    bool _isAd = false;
};

}  // namespace ember
