#pragma once

namespace ember {

/// The `seasonId` of the invasion model's `WorldInvadeSeasonStatusCache`: negative between seasons.
int GetWorldInvadeSeasonId();

}  // namespace ember
