#pragma once

#include "engine/async/Task.h"

/// What the start asks of features that come later, in the order in which it asks.
namespace ember::StartUpFeatures {

/// `LocalPushManager.NotificationPermission`.
void NotificationPermission();
/// `QXVantelManager.AsyncRefreshRankingEventDto`.
Task<> AsyncRefreshRankingEventDto();
/// `AdsManager.LoadRewardedAd`.
void LoadRewardedAd();
/// `AnalyticsLogger.LogKeepAliveRoutine` and `LogStageRoutine`.
void StartAnalyticsRoutines();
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
/// `QXIAPManager.InitializePurchasing`.
void InitializePurchasing();
/// `QXIAPManager.IsInitialized`.
bool IsPurchasingInitialized();
/// `UIArticlePopup`: the news article of the maintenance.
void PushArticlePopup();
/// `PurchasePendingManager.ProcessPendingPurchases`.
void ProcessPendingPurchases();

}  // namespace ember::StartUpFeatures
