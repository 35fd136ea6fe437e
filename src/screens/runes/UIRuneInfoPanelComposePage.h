#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/OrderedSet.h"
#include "engine/scene/Component.h"
#include "player/records/RuneRecords.h"
#include "screens/widgets/UIComposeSlotBase.h"

namespace ember {

class Image;
class Text;
class UIReuseScrollView;
class UIRuneSlot;
class UITabButton;

/// The runes of one composition: four of a grade that become one.
struct ComposeRuneData {
    std::vector<UserRuneInfo> RuneList;
};

/// One composition of the page: its four runes, and the grade that it will make.
class UIRuneInfoPanelComposeSlot : public UIComposeSlotBase {
public:
    void SetUI(int grade, const std::vector<UserRuneInfo>& runeInfoList,
               std::function<void(int64_t)> onRemove);

    void Bind(Bindings& b) override;

private:
    std::vector<Ref<UIRuneSlot>> RuneSlotList;
};

/// The rune window's page of compositions: the runes of a grade that are free to compose, chosen by hand or
/// all at once, cut into compositions of four, and composed together.
class UIRuneInfoPanelComposePage : public Component {
public:
    void Show();
    void Hide();
    int CurGrade() const { return curTabIndex + 1; }
    void SetTabIndex(int index);
    void SetUI(bool reset);
    void RefreshUI(bool reset);
    /// Draws the grade's runes afresh, keeping those chosen that may still be composed.
    void Redraw();

    void OnRuneSlotClick(UIRuneSlot& slot);
    void OnRuneSlotHold(UIRuneSlot& slot);
    void RemoveComposeSlot(int64_t dbKey);
    void OnAutoSelectBtnClick();
    void OnComposeBtnClick();
    void OnComposeAllBtnClick();

    bool IsMaxComposeRuneCount() const;
    int SelectedCount() const { return selectedRuneDBKeySet.Count(); }
    int ComposeRowCount() const { return static_cast<int>(sortedComposeDataList.size()); }
    const std::vector<UserRuneInfo>& SortedRuneList() const { return sortedRuneList; }

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    void OnUpdateComposeItem(int index, UIRuneInfoPanelComposeSlot& slot);
    int OnGetComposeItemCount() const { return static_cast<int>(sortedComposeDataList.size()); }
    void OnUpdateRune(int index, UIRuneSlot& slot);
    int OnGetRuneCount() const { return static_cast<int>(sortedRuneList.size()); }
    void UpdateComposeDataList();
    void MakeSortRuneList();
    void ComposeAllRunes();
    Routine ComposeAllRoutine();

    Ref<UIReuseScrollView> ComposeSlotListView;
    Ref<UIReuseScrollView> RuneSlotListView;
    std::vector<Ref<UITabButton>> TabBtnList;
    std::vector<Ref<Image>> TabBtnImageList;
    Ref<Node> EmptyComposeListText;
    Ref<Text> EmptyRuneListText;
    Ref<Text> ComposeSlotCountText;
    Ref<Text> RuneComposeChanceText;

    int curTabIndex = 0;
    OrderedSet<int64_t> selectedRuneDBKeySet;
    std::vector<ComposeRuneData> sortedComposeDataList;
    std::vector<UserRuneInfo> sortedRuneList;
    RoutineSlot composeAllRoutine;
};

}  // namespace ember
