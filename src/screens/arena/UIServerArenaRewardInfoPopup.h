#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIItemSlot;
class UIReuseScrollView;
class UITabButton;

/// One band of places in the server arena's reward table: its medal or range, and what it pays.
class UIServerArenaRewardInfoPopupSlot : public Component {
public:
    UIServerArenaRewardInfoPopupSlot& SetRank(int minRank, int maxRank);
    UIServerArenaRewardInfoPopupSlot& SetReward(int mailBundleId);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textNormalRank;
    Ref<Image> _grade;
    std::vector<Ref<Node>> _goRankTop3;
    std::vector<Ref<UIItemSlot>> ItemSlotList;
};

/// The server arena's rewards by place, for the day and for the season: the bands, the player's place with
/// what it earns, and the time left until the day or the season ends.
class UIServerArenaRewardInfoPopup : public UIManagedPanel {
public:
    enum class TabType {
        Daily = 0,
        Season = 1,
    };

    /// The player's place counts from 0; -1 for none.
    void SetUI(int pMyRank);
    void SelectTab(TabType tab);
    void OnTabBtnClick(int tab);

    int OnGetItemCount() const;
    void OnUpdateItem(int index, UIServerArenaRewardInfoPopupSlot& slot);
    /// The band whose reward the place earns, from the tab's table; none for a place of -1.
    static int RewardBundleOf(TabType tab, int rank);

    TabType NowTab() const { return nowTab; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    /// A reload of the arena's times moves the end that the tab counts down to.
    void Redraw() override;

private:
    void Init();
    void ShowMyRank();
    DateTime EndOfTab() const;
    void StartCountdown();

    Ref<Text> _remainTime;
    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    Ref<Text> _myRank;
    std::vector<Ref<UIItemSlot>> ItemSlotList;
    std::vector<Ref<UITabButton>> _uITabButtons;

    RoutineSlot _timeCor;
    DateTime countingTo;
    bool isInitialized = false;
    TabType nowTab = TabType::Daily;
    int myRank = -1;
};

}  // namespace ember
