#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/TimeSpan.h"

namespace ember {
struct ClearStageEventData;
}

/// The starter packages: offers for new players that open once the training is done and their conditions
/// hold (the packages before them bought, a stage cleared), each for its row's minutes, kept in the save.
/// Each running offer has an icon on the game panel, with a red dot until its popup has been seen this run.
namespace ember::Player::StarterPackage {

/// The running offers, in the order that they opened: the order of their icons.
const std::vector<int>& NowEventIds();
/// Takes the offers that run, shows the first, and listens for cleared stages.
void Init();
bool IsActiveEvent(int packageId);
void CreateEventByStageClear(const ClearStageEventData& data);
/// At the training's end: opens every offer whose conditions hold.
void CreateEvent();
/// Starts the offer now, for its minutes; true when it then runs.
bool CreateEvent(int pEventId);
bool OpenEvent(int pEventId);
bool GetReddotState(int packageId);
void UpdateIcon();
bool IsEventEnd(int packageId);
/// None once the offer has ended.
TimeSpan GetRemainTime(int packageId);
/// Asks the server to sell one; true when it did.
Task<bool> AsyncPurchase(int packageId);
/// Bought: it leaves the running offers at once.
void SetPurchased(int packageId);
/// After a purchase: starts the first offer in table order whose conditions hold, and names it.
std::optional<int> CreateNextEvent();
/// Its popup has been seen: no red dot for the rest of the run.
void CheckEventRedDot(int packageId);

}  // namespace ember::Player::StarterPackage
