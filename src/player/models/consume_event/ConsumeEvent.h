#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/async/Task.h"
#include "engine/base/Decimal.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Resettable.h"
#include "engine/scene/Routine.h"
#include "player/models/consume_event/ConsumeEventInfo.h"

namespace ember::Player {

/// The two accumulation events that the server runs: the seven-day consume event, whose missions count red
/// gems spent and open one a day, and the amount event, whose missions are amounts reached. It keeps each
/// event's last record, keeps their HUD icons up to date, and reads both again when the player buys or spends
/// a hundred red gems or more.
class ConsumeEvent {
public:
    using EventType = ConsumeEventInfo::EventType;
    using StoreRecord = std::function<void(const vantel::ResponseConsumeDto&)>;

    /// The record of the load at login.
    static void Init(EventType pEventType, std::optional<vantel::ResponseConsumeDto> pResponseConsumeDto);
    /// Once the play state is set up: starts the red-gem watch and the purchase handler, once a run.
    static void Init();
    /// As the event contents are made: turns on each running event's icon once.
    static void CreateEvent();

    /// Reads both events again and redraws their icons.
    static void UpdateEvent();
    static Task<> AsynUpdateData(EventType pEventType, StoreRecord pResponseConsume);
    /// Reads the event into its entry, without touching its icon.
    static Task<> AsynInitData(EventType pEventType);
    static void UpdateIcon(EventType eventType);

    /// Null when the server has given no record of that event.
    static ConsumeEventInfo* GetEventInfo(EventType eventType);
    /// The player has opened the event's popup in this run.
    static void CheckEventRedDot(EventType eventType);
    static bool HasCheckedRedDot(EventType eventType);

    /// The info request of the event.
    static Task<vantel::ResponseConsumeDto> RequestInfo(EventType eventType);
    static Task<vantel::ResponseConsumeDto> RequestReward(EventType eventType, int eventId, int missionId);

private:
    static Routine RedGemWatch();
    static void Store(EventType eventType, std::optional<vantel::ResponseConsumeDto> record);
    static void StoreAndRedraw(EventType eventType, const vantel::ResponseConsumeDto& record);

    static inline Resettable<bool> initFlag;
    static inline Resettable<Decimal> lastRedgemCnt;
    static inline Resettable<OrderedSet<EventType>> showRedDot;
    static inline Resettable<std::map<EventType, ConsumeEventInfo>> eventMap;
    static inline Resettable<OrderedSet<EventType>> activeEvent;
};

}  // namespace ember::Player
