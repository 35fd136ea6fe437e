#pragma once

namespace ember::UIFlagBattleRecordListPopup {

/// Pushes the flag battle records of a region, or of every region for -1.
void Open(int region, bool isWorldBattleField);

}  // namespace ember::UIFlagBattleRecordListPopup
