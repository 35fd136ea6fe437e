#pragma once

#include "engine/async/Task.h"

/// What the start asks of features that come later, in the order in which it asks.
namespace ember::StartUpFeatures {

/// `QXVantelManager.AsyncRefreshRankingEventDto`.
Task<> AsyncRefreshRankingEventDto();
/// `Player.DeviceSync.SyncDevice`.
Task<> SyncDevice();
/// `QXVantelManager.AsyncGetMyShockTroop`.
Task<> AsyncGetMyShockTroop();
/// `Player.Labyrinth.Init`.
Task<> InitLabyrinth();
/// `Player.PushMessaging.Init`.
void InitPushMessaging();
/// `Player.Invade.Init`.
void InitInvade();
/// `Player.EventDungeon.Init`.
void InitEventDungeon();
/// `UIArticlePopup`: the news article of the maintenance.
void PushArticlePopup();

}  // namespace ember::StartUpFeatures
