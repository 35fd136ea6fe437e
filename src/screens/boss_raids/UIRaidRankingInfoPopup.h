#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "player/rules/rankings/RankingData.h"
#include "screens/ranking_events/RankingRows.h"
#include "tables/types/BossRaidType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIReuseScrollView;
enum class ServerSaveDataType;

/// One place of a raid ranking, or the row at the end that loads the next page.
class UIRaidRankingInfoPopupSlot : public Component {
public:
    void SetUI(std::function<void()> action);
    void SetUI(int ranking, const UserRaidRankingData& data);
    void OnClickDetail(std::function<void()> callback);
    void ShowFx();
    void OnClickShowMore();

    int Ranking = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Node> CrownObj;
    Ref<Image> GradeImage;
    Ref<Text> RankingText;
    Ref<Text> NameText;
    Ref<Text> ValueText;
    Ref<Node> RankObj;
    Ref<Node> MoreObj;
    Ref<UIButton> _buttonDetail;
    Ref<Node> revealFx;
    std::function<void()> moreCallback;
};

/// The ranking of one boss raid by best damage, page by page, with the player's own place on top.
class UIRaidRankingInfoPopup : public UIManagedPanel {
public:
    /// Must come before the push.
    void InitBeforeOpenPanel(BossRaidType type) { curRaidType = type; }
    void SetUI();
    Task<> CheckRanking();
    static ServerSaveDataType GetServerSaveDataTypeFromRaidType(BossRaidType type);

    const std::vector<UserRaidRankingData>& Rows() const { return sortedRankingDataList; }
    int OnGetItemCount() const;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnReady(std::function<void(bool)> onFinish) override;
    void OnOpen() override;
    /// The player's own text: the best score may rise, or come back with a save, while the list is in view.
    void Redraw() override;
    /// The text over the list while it loads and once it has loaded.
    virtual void ShowEmptyText(bool loaded, bool noRows);

    Ref<Text> EmptyText;

private:
    void OnUpdateItem(int index, UIRaidRankingInfoPopupSlot& slot);
    Task<> LoadMore();
    Routine ShowRoutine();
    /// The place on the board when the list shows it, else the best score.
    void ShowOwnText();

    Ref<UIReuseScrollView> SlotListView;
    Ref<Text> MyRankingText;
    std::vector<UserRaidRankingData> sortedRankingDataList;
    RoutineSlot showRoutine;
    BossRaidType curRaidType = BossRaidType::NONE;
    /// The player's place on the board, from 1, as the server told it; 0 until it has, or without one.
    int ownPlace = 0;
    bool isClickReload = false;
    /// A page came short, so the board holds no further row, whatever the count suggests.
    bool isBoardEnded = false;
};

/// One place of the stage ranking, or the row that loads the next page.
class UIRankingInfoPopupSlot : public Component {
public:
    void SetUI(std::function<void()> action, bool needMoreButton);
    void SetUI(int ranking, const UserRankingData& data);
    void OnClickDetail(std::function<void()> callback);
    void ShowFx();
    void SetActive(bool isActive);
    void OnClickShowMore();

    int Ranking = 0;
    /// Shared by all rows, so two taps within a second load one page.
    static inline Resettable<std::optional<DateTime>> LastClickTime;

    void Bind(Bindings& b) override;

private:
    Ref<Node> CrownObj;
    Ref<Image> GradeImage;
    Ref<Text> RankingtText;
    Ref<Text> NameText;
    Ref<Text> StageText;
    Ref<Node> rankObj;
    Ref<Node> moreObj;
    Ref<UIButton> _buttonDetail;
    Ref<Node> revealFx;
    std::function<void()> moreCallback;
};

/// The stage ranking: who has reached the highest stage, page by page, with the player's own place on top.
class UIRankingInfoPopup : public UIManagedPanel {
public:
    void RefreshUI();
    Task<> CheckRanking();

    const std::vector<UserRankingData>& Rows() const { return sortedDataList; }
    int OnGetItemCount() const;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    /// The player's own text: the fight behind the list may reach a higher stage while it is in view.
    void Redraw() override;

private:
    void OnUpdateItem(int index, UIRankingInfoPopupSlot& slot);
    Task<> LoadMore();
    Routine ShowRoutine();
    /// The place on the board when the list shows it, else the highest stage.
    void ShowOwnText();

    Ref<UIReuseScrollView> RakingListView;
    Ref<Text> EmptyText;
    Ref<Text> MyRankingText;
    std::vector<UserRankingData> sortedDataList;
    RoutineSlot showRoutine;
    bool needMoreButton = true;
    bool isLoaded = false;
    /// The player's place on the board, from 1, as the server told it; 0 until it has, or without one.
    int ownPlace = 0;
    bool isClickReload = false;
};

/// What the ranking rows of every board share: the badge of a rank, its highlight, the show-more row and
/// the one-second gate on it.
namespace RankingRows {

void TintBadge(Image& badge, int rank);
/// Flashes the highlight of a rank on a row for a moment, in `fx` of the row; a highlight that it held before
/// goes first.
void PlaceRowFx(Node& row, int rank, Ref<Node>& fx);
/// Takes a row's highlight away, as a reused row now shows another place.
void DropRowFx(const Node& row, Ref<Node>& fx);
/// Rows, plus one that loads more when the last page came full.
int CountWithShowMore(int rows, int maxRows);
/// False within a second of the last show-more let through by any ranking row.
bool PassesShowMoreGate();

}  // namespace RankingRows

}  // namespace ember
