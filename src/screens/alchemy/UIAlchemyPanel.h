#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class AlchemyBigCategoryCache;
}

class Image;
class Text;
class UIReuseScrollView;
class ViewAlchemyBigCategorySlot;
class ViewAlchemyItemListSlot;

/// The alchemy workshop: the alchemy level and its experience, a book of recipes in big and middle
/// categories, and the recipes of the chosen middle category with what each makes, asks for and has left in
/// its period.
class UIAlchemyPanel : public UIManagedPanel {
public:
    /// Reads the alchemy state, then opens on the first categories whatever the answer.
    Task<> Open();

    const std::vector<int>& Listed() const { return _sortedAlchemyIdList; }
    /// What tapping the listed recipe at that position does.
    void OnClickRecipe(int alchemyId);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override { OnClose(); }
    void OnMaximize() override { OnOpen(); }
    /// The alchemy level, the categories and the chosen one's recipes; the choice and the list's place stay.
    void Redraw() override;

private:
    void Init();
    void OnNewDay();
    Task<> ReloadCounts();
    /// Draws the state; `resetList` puts the recipes at their top, as a new category does.
    void Draw(bool resetList);
    void OnClickHelp();
    void RefreshLevel();
    void RefreshCategories();
    ViewAlchemyBigCategorySlot& BigSlot(size_t index);
    void RefreshMiddleCategories(ViewAlchemyBigCategorySlot& view,
                                 const Player::AlchemyBigCategoryCache& big);
    void OnUpdateItem(int index, ViewAlchemyItemListSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(_sortedAlchemyIdList.size()); }

    Ref<Node> _trsBigCategory;
    std::vector<Ref<ViewAlchemyBigCategorySlot>> _viewAlchemyBigCategorySlots;
    Ref<UIReuseScrollView> _slotListView;
    Ref<Text> _textLevelName;
    Ref<Text> _textExp;
    Ref<Image> _imageProgress;

    int _currentBigCategoryIndex = 0;
    int _currentMiddleCategoryIndex = 0;
    std::vector<int> _sortedAlchemyIdList;
    bool _isInitialized = false;
};

}  // namespace ember
