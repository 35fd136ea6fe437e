#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/OrderedSet.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "player/records/SkillRecords.h"
#include "screens/widgets/UIComposeSlotBase.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIReuseScrollView;
class UISkillStoneSlot;
class UITabButton;

/// Four stones of one grade that are to become one.
struct ComposeSkillStoneData {
    std::vector<UserSkillStoneData> StoneList;
};

/// One row of the composition: its four places, and the grade that it makes.
class UISkillStonePanelComposeSlot : public UIComposeSlotBase {
public:
    void SetUI(int grade, const std::vector<UserSkillStoneData>& stoneInfoList,
               std::function<void(int64_t)> onRemove);

    void Bind(Bindings& b) override;

private:
    std::vector<Ref<UISkillStoneSlot>> SkillStoneSlotList;
};

/// The second page of the skill stones: stones of one grade chosen four at a time, each four composed into
/// one of that grade or the next.
class UISkillStonePanelComposePage : public Component {
public:
    void Show();
    void Hide();
    int CurGrade() const { return curTabIndex + 1; }

    void SetTabIndex(int index);
    void SetUI(bool reset);
    void RefreshUI(bool reset);
    /// Draws the grade's stones afresh, keeping those chosen that may still be composed.
    void Redraw();
    void UpdateComposeDataList();
    bool IsMaxComposeSkillStoneCount() const;
    void RemoveComposeSlot(int64_t dbKey);

    void OnSkillStoneSlotClick(UISkillStoneSlot& slot);
    void OnSkillStoneSlotHold(UISkillStoneSlot& slot);
    void OnAutoSelectBtnClick();
    void OnComposeBtnClick();
    void OnComposeAllBtn();
    void OnOptionBtnClick();
    void ComposeSkillStones();

    const std::vector<ComposeSkillStoneData>& SortedComposeDataList() const { return sortedComposeDataList; }
    const std::vector<UserSkillStoneData>& SortedStoneList() const { return sortedStoneList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    /// The grade's stones that are free to compose and that the filter lets through.
    void MakeStoneList();
    void OnUpdateComposeItem(int index, UISkillStonePanelComposeSlot& row);
    int OnGetComposeItemCount() const { return static_cast<int>(sortedComposeDataList.size()); }
    void OnUpdateSkillStone(int index, UISkillStoneSlot& slot);
    int OnGetSkillStoneCount() const { return static_cast<int>(sortedStoneList.size()); }
    bool CanCompose(int64_t dbKey, bool showNotice) const;
    bool HasEnoughToComposeAll() const;
    Routine ComposeAllRoutine();

    Ref<UIReuseScrollView> ComposeSlotListView;
    Ref<UIReuseScrollView> StoneSlotListView;
    std::vector<Ref<UITabButton>> TabBtnList;
    std::vector<Ref<Image>> TabBtnImageList;
    Ref<Text> EmptyComposeListText;
    Ref<Text> EmptyStoneListText;
    Ref<Text> ComposeSlotCountText;
    Ref<Text> StoneComposeChanceText;
    Ref<UIButton> OptionBtn;

    int curTabIndex = 0;
    OrderedSet<int64_t> selectedStoneDBKeySet;
    std::vector<ComposeSkillStoneData> sortedComposeDataList;
    std::vector<UserSkillStoneData> sortedStoneList;
    RoutineSlot composeAllRoutine;
};

}  // namespace ember
