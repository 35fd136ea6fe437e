#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Resettable.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Routine.h"
#include "screens/summon_events/UISummonEventListSlot.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIReuseScrollView;
class UISummonEventIcon;

/// The running summon events, each with its title picture, name, period and time left, in Korean or local
/// time. It keeps the server's last list for the panel and its pages, and shows or hides the main screen's
/// icon by it.
class UISummonEventListPopup : public UIManagedPanel {
public:
    /// The last list from the server, kept for as long as the game runs.
    static Resettable<std::optional<vantel::ResponseGetSummonEvent>> CachedResponseGetSummonEvent;

    /// Refreshes the list unless the server has locked the summon events, and with `openOnActiveEvent` opens
    /// the one running event, or this list when there are several. Without `forceRefresh` a list that holds
    /// a running event is used again.
    void CheckSummonEvent(bool openOnActiveEvent, bool forceRefresh);
    /// The cached run of the event, if the server listed it.
    static const vantel::ActiveSummonEventDto* ActiveEventOf(int eventId);

    Ref<UISummonEventIcon> SummonEventIcon;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    /// The rows from the last list, keeping the time shown in and the list's place.
    void Redraw() override;

private:
    Task<> AsyncInit(bool openOnActiveEvent, bool forceRefresh);
    static bool CachedListRuns(DateTime now, bool isLocalTime);
    static void DropEventsWithoutRows();
    /// Waits for the player's level before it shows the icon.
    Task<> ShowIcon(bool hasEvents);
    void FindSummonEventIcon();
    void OpenActiveEvents();

    void Init();
    /// The rows' times left go on every second while the list is open.
    Routine CountDown();
    void OnClickChangeTime();
    void SetTimeTypeText();
    int OnGetSlotCount() const;
    void OnUpdateSlot(int index, UISummonEventListSlot& slot);

    Ref<Button> _buttonClose;
    Ref<UIReuseScrollView> _eventReuseScrollView;
    Ref<Button> _buttonChangeTime;
    Ref<Text> _textTimeType;

    bool _hasInitOnce = false;
    /// Title pictures already downloaded, by address; emptied at each opening.
    UISummonEventListSlot::TitlePictures loadUrlImg;
    bool _isLocalTime = false;
    RoutineSlot countdownRoutine;
};

}  // namespace ember
