#pragma once

#include <string>

#include "engine/async/Ref.h"

namespace ember {
class Text;
enum class GameEventType;
enum class LevelMissionType;
}  // namespace ember

namespace ember::CommonUI {

/// The row's title, filled with what its type asks for. Empty when a row is missing.
std::string GetTrainingMissionDescString(int64_t trainingMissionId);
std::string GetLevelMissionTitleText(LevelMissionType type, int64_t subMissionValue, int64_t targetValue);
/// An unknown type leaves the text as it was.
void SetEventTitleText(Ref<Text> text, GameEventType eventType, int value);

}  // namespace ember::CommonUI
