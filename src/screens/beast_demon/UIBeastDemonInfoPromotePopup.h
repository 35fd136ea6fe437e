#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "screens/beast_demon/BeastDemonMaterials.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class BeastDemonCache;
class BeastDemonPromoteCache;
}  // namespace ember::Player

namespace ember {

class Text;
class UIReuseScrollView;
class ViewBeastDemonSlot;

/// Raising one beast demon's star grade by one step, spending free beast demons of its grade that the step's
/// slots ask for. The server decides; the popup then shows the beast demon as it came back.
class UIBeastDemonInfoPromotePopup : public UIManagedPanel {
public:
    void Open(Player::BeastDemonCache& beastDemonCache);
    void SetUI();
    void RefreshUI(bool reset);
    int OnGetBeastDemonCount() const { return static_cast<int>(_beastDemonCaches.size()); }
    void OnClickPromote();
    void OnClickBeastDemon(int index);

    const std::vector<std::shared_ptr<Player::BeastDemonCache>>& Listed() const { return _beastDemonCaches; }
    const BeastDemonMaterialSlots& Slots() const { return _slots; }

    void Bind(Bindings& b) override;

protected:
    /// The beast demon, its steps and the free beast demons that its slots ask for; the chosen materials and
    /// the list's place stay.
    void Redraw() override;

private:
    struct Steps {
        const Player::BeastDemonPromoteCache* current = nullptr;
        const Player::BeastDemonPromoteCache* next = nullptr;
        /// No further star grade when both rows are one, or at one star grade.
        bool IsLast() const;
    };

    void Init();
    /// The rows of a beast demon of the popup's grade at that star grade; both null without rows.
    Steps StepsAt(int starGrade) const;
    void SetBeastDemon(const Steps& steps);
    void OnUpdateBeastDemonList(int index, ViewBeastDemonSlot& view);
    Task<> PromoteRoutine(int pkId, int starGrade, int promoteDataId, std::vector<int> materials);

    Ref<ViewBeastDemonSlot> _mainSlot;
    std::vector<Ref<Node>> _leftStars;
    std::vector<Ref<Node>> _rightStars;
    std::vector<Ref<ViewBeastDemonSlot>> _materialSlots;
    Ref<UIReuseScrollView> _listView;
    Ref<Node> _goEmpty;
    Ref<Text> _textTitle;

    std::shared_ptr<Player::BeastDemonCache> _selectBeastDemonCache;
    int _curGrade = 0;
    BeastDemonMaterialSlots _slots;
    std::vector<std::shared_ptr<Player::BeastDemonCache>> _beastDemonCaches;
    bool _isInitialized = false;
};

}  // namespace ember
