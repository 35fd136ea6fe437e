#pragma once

#include <memory>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class BeastDemonCache;
}

namespace ember {

class Image;
class Text;
class UIButton;
class UIReuseScrollView;
class ViewBeastDemonAwakeningEffectSlot;

/// The awakening slots of one beast demon, paged through the list it was chosen from: each slot's element
/// and ability, and the way to awaken it or take the ability it rolled.
class UIBeastDemonAwakeningPanel : public UIManagedPanel {
public:
    using BeastDemonList = std::vector<std::shared_ptr<Player::BeastDemonCache>>;

    void Open(Player::BeastDemonCache& beastDemonCache, int index, const BeastDemonList& beastDemonCaches);
    void SetUI() { RefreshUI(); }
    void RefreshUI();
    void OnClickLeft(int index);
    void OnClickRight(int index);

    int CurrentIndex() const { return _currentIndex; }
    const Player::BeastDemonCache* Shown() const { return _beastDemonCache.get(); }
    /// The normal slots and then the extra ones of the shown beast demon's grade.
    int OnGetSlotCount() const;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The page's slots, stars and the awakenings left, as the model has them; the page stays and the model
    /// on show plays on.
    void Redraw() override;

private:
    /// All but the model.
    void DrawPage();
    void Init();
    void OnClickLeftArrow() { OnClickLeft(_currentIndex); }
    void OnClickRightArrow() { OnClickRight(_currentIndex); }
    void OnClickHelp();
    void OnClickChance();
    void Browse(int index);
    void ShowModel();
    void OnUpdateSlot(int index, ViewBeastDemonAwakeningEffectSlot& view);
    void OpenReplace(bool isExtraSlot, int slotNumber);

    Ref<UIReuseScrollView> _slotListView;
    Ref<Node> _buttonChance;
    Ref<Text> _textName;
    std::vector<Ref<Node>> _goStars;
    Ref<Text> _textDesc;
    Ref<Image> _imageModel;
    Ref<UIButton> _uiButtonLeft;
    Ref<UIButton> _uiButtonRight;

    std::shared_ptr<Player::BeastDemonCache> _beastDemonCache;
    int _currentIndex = 0;
    BeastDemonList _beastDemonCaches;
    bool _isInitialized = false;
};

}  // namespace ember
