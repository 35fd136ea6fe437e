#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "screens/summon_events/UISummonEventListSlot.h"
#include "sdk/cloud/ranking_events/RankingEventRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace vantel {
struct RankingEventData;
}  // namespace vantel

class Button;
class Text;
class UIReuseScrollView;

/// One playable ranking event of the list, as a summon event's row looks.
class UIRankingEventSlot : public UISummonEventListSlot {};

/// The ranking events that the server reports as playable, each with its title picture, name and period, its
/// help and its way in; the ranking events' shop; and the times in Korean or the device's local time.
class UIRankingEventPopup : public UIManagedPanel {
public:
    void Init();
    /// Asks for the first few events and lets the answer go: it only brings the stored list up to date.
    Task<> GetPlayAbleRankingEvent();

    bool IsLocalTime() const { return _isLocalTime; }
    const std::optional<vantel::ResponseGetPlayAbleRankingEvent>& LastActiveEvent() const {
        return _lastActiveEvent;
    }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}
    void OnMaximize() override;
    /// The rows from the stored list, with the time of now, in the time shown in and at the list's place.
    void Redraw() override;

private:
    /// The length that `GetPlayAbleRankingEvent` asks for.
    static constexpr int FIRST_EVENTS = 4;

    Task<> AsyncInit();
    /// One row for each rotation, as an opening asks for.
    static int ListLength();
    /// The latest finish among the listed events that have ended, if any has.
    std::optional<DateTime> LatestEndedFinish() const;
    /// Once an event in view has ended, the stored list is out of date: it is asked for again, once for
    /// that end, and the answer redraws the rows.
    void AskAgainAfterAnEnd();
    Task<> AsyncAskAgain();
    void OnClickChangeTime();
    void SetTimeTypeText();
    bool IsListAccepted() const;
    void ShowNoneGuide();
    int OnGetSlotCount() const;
    void OnUpdateSlot(int index, UIRankingEventSlot& slot);
    /// Null when the tables know no such rotation or event.
    static const vantel::RankingEventData* EventRowOf(const vantel::RankingEventDto& event);

    Ref<Node> _goNoneGuide;
    Ref<Button> _buttonStore;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonChangeTime;
    Ref<Text> _textTimeType;
    Ref<UIReuseScrollView> _rankingEventReuseScrollView;
    Ref<Node> _goLoading;

    std::optional<vantel::ResponseGetPlayAbleRankingEvent> _lastActiveEvent;
    bool _hasInitOnce = false;
    /// The list is bound to its rows once the first answer is in; a redraw before then has nothing to draw.
    bool _isListBound = false;
    /// The end that the list was last asked for again after; a list still holding it asks no more.
    std::optional<DateTime> _endAskedFor;
    UISummonEventListSlot::TitlePictures loadUrlImg;
    bool _isLocalTime = false;
};

}  // namespace ember
