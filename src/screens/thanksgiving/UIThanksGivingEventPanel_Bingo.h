#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// One number of the bingo board: a cell or a line, with its reward and a lock until it is marked.
class UIThanksGivingEventPanel_BingoSlot : public Component {
public:
    void SetUI(int64_t rowId, bool locked);
    /// Lights the slot in its grade's colour.
    void ShowFx();

    void Bind(Bindings& b) override;

private:
    Ref<Image> GradeImage;
    Ref<Image> ItemImage;
    Ref<Text> ItemCountText;
    Ref<Node> LockObj;
};

/// The festival's bingo board: each mark costs festival tokens and takes the next cell of a spiral, paying
/// the cell and every line that it completes. A full board moves on to the next board. The rules are the
/// player's; the page shows the board and asks them.
class UIThanksGivingEventPanel_Bingo : public Component {
public:
    void SetUI();
    void RefreshUI();
    /// The mark or the next board's button, lit as the tokens held allow.
    void RefreshButtons();

    void Bind(Bindings& b) override;

private:
    void OnAddBtnClick();
    void OnBingoBtnClick();
    void ShowMarked(const std::vector<int>& addedNumbers);
    void RefreshArrows();
    Routine TimerRoutine();

    Ref<Text> TitleText;
    Ref<Text> RemainTimeText;
    std::vector<Ref<UIThanksGivingEventPanel_BingoSlot>> SlotList;
    std::vector<Ref<Image>> ArrowImageList;
    Ref<UIButton> AddBtn;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> ResetBtn;

    RoutineSlot timerRoutine;
};

}  // namespace ember
