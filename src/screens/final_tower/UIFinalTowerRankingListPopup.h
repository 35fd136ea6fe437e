#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "player/rules/rankings/RankingData.h"
#include "sdk/cloud/final_tower/FinalTowerRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIEnemyCharacterInfoPopup;
class UIRankingEventPhaseSlot;
class UIRankingEventRankingSlot;
class UIReuseScrollView;

/// The final tower's global ranking by floor: a podium of the first three, the list of every ranked player
/// numbered by position, and the player's own row. Each name carries its server, and opens that player's
/// sheet. A load that fails leaves the loading look; the back key still closes it.
class UIFinalTowerRankingListPopup : public UIManagedPanel {
public:
    void OnClickClose();
    int OnGetRankingCount() const;
    void OnUpdateRankingSlot(int index, UIRankingEventRankingSlot& row);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    Task<> RankingInit();
    void ShowPodium(const vantel::ResponseFinalTowerRank& answer);
    void ShowOwnRow(const vantel::FinalTowerRankingDto& own);
    void SetLoading(bool isLoading);

    std::vector<Ref<UIRankingEventPhaseSlot>> top3PhaseSlots;
    Ref<UIReuseScrollView> _rankingSlotsScrollView;
    Ref<Node> _goLoading;
    Ref<Node> _goWrap;
    Ref<Button> _buttonClose;
    Ref<UIRankingEventRankingSlot> _myRankingSlot;
    Ref<Node> _goDefaultTop3Wrap;
    Ref<Button> _buttonBack;
    Ref<Text> _textTitle;
    bool _init = false;
    std::vector<UserRaidRankingData> _rankingUserDatas;
    std::optional<vantel::ResponseFinalTowerRank> _rankingData;
};

}  // namespace ember
