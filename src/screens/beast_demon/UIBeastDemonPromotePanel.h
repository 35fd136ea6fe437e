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

namespace ember::vantel {
struct BeastDemonReplaceData;
}

namespace ember {

class Animator;
class Image;
class Text;
class UIButton;
class UIReuseScrollView;
class UITabButton;
class ViewBeastDemonSlot;

/// Merging free beast demons of one grade into one of the next, and having the server replace a beast demon
/// of the highest grade for a price. Worn beast demons and those of a preset are never listed.
class UIBeastDemonPromotePanel : public UIManagedPanel {
public:
    enum class TabType {
        Advanced = 0,
        Rare = 1,
        Heroic = 2,
        Replace = 3
    };

    void Open();
    void SetUI() { OnTabBtnClick(static_cast<int>(curTabType)); }
    void OnTabBtnClick(int index);
    void RefreshUI(bool reset);
    int OnGetBeastDemonCount() const { return static_cast<int>(_beastDemonCaches.size()); }
    void OnClickPromote();
    void OnClickAutoChoice();
    void OnClickReplace();
    /// A tap on a listed beast demon.
    void OnClickBeastDemon(int index);

    TabType CurTabType() const { return curTabType; }
    const std::vector<std::shared_ptr<Player::BeastDemonCache>>& Listed() const { return _beastDemonCaches; }
    const BeastDemonMaterialSlots& Slots() const { return _slots; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The tab's free beast demons, the material slots and the replace price as the state has them; the
    /// tab, the chosen materials, the list's place and the model on show stay, and an effect plays on.
    void Redraw() override;

private:
    void Init();
    /// All but the model of the beast demon chosen to replace.
    void DrawTab(bool reset);
    void OnClickCombineAll();
    void OnClickCombineTable();
    void OnClickHelp();
    void OnClickReplaceRedDot();
    /// The grade promotion of the listed grade; null when the tables have none.
    const Player::BeastDemonPromoteCache* PromoteRow() const;
    const vantel::BeastDemonReplaceData* ReplaceRow() const;
    void ShowVisibility();
    void SetMaterIal(bool reset);
    void SetDescText();
    /// The free beast demons of the tab's grade; the replace tab's choice only while it is among them.
    void ListBeastDemons();
    void ShowReplaceModel();
    void OnUpdateBeastDemonList(int index, ViewBeastDemonSlot& view);
    Task<> PromoteRoutine(int promoteDataId, std::vector<std::vector<int>> materials);
    Task<> ReplaceRoutine(int pkId, int64_t currencyKey, int amount);
    Task<> PlayEffect(std::string state, double seconds);

    std::vector<Ref<UITabButton>> _uITabButtons;
    Ref<UIReuseScrollView> _listView;
    Ref<Node> _goEmpty;
    std::vector<Ref<ViewBeastDemonSlot>> _materialSlots;
    Ref<Node> _goMaterial;
    Ref<Text> _textTitle;
    Ref<Text> _textDesc;
    Ref<Node> _buttonPromote;
    Ref<Node> _buttonAutoChoice;
    Ref<Node> _buttonCombineAll;
    Ref<UIButton> _buttonReplace;
    Ref<Image> _imageCost;
    Ref<Text> _textCost;
    Ref<Image> _imageModel;
    Ref<Node> _goWarning;
    Ref<Node> _goReplaceWarning;
    Ref<Node> _goReplaceReddot;
    Ref<Node> _goReddotCheck;
    Ref<Node> _goEffect;
    Ref<Animator> _animator;

    TabType curTabType = TabType::Advanced;
    int _curGrade = 0;
    std::vector<std::shared_ptr<Player::BeastDemonCache>> _beastDemonCaches;
    BeastDemonMaterialSlots _slots;
    std::shared_ptr<Player::BeastDemonCache> _selectChache;
    bool _isInitialized = false;
    /// From the server's answer to the end of its effects, whose end draws the tab anew.
    bool _isShowingResult = false;
};

}  // namespace ember
