#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/async/Ref.h"
#include "engine/base/Decimal.h"
#include "ui/ports/Wording.h"

namespace ember {
class Image;
class Text;
enum class LimitItemType;
}  // namespace ember

namespace ember::CommonUI {

/// As for a decimal.
std::string GetCostText(double value);
void SetCostText(Ref<Text> text, Decimal value);
/// How many of a reward, worded as the count on its icon: "x 200A".
std::string GetCountText(Decimal count);
/// In the player's units at any size.
std::string GetDamageText(double value);
/// A figure of a stat or an effect, grouped in thousands as every figure of the game is, with at most the two
/// places that such a figure keeps: "3,560.5".
std::string GetFigureText(double value);
/// The same, cut and not rounded to those two places, as a stat row shows what the player holds.
std::string GetCutFigureText(double value);
/// An effect's stored value as its format code counts it: "N0" values are whole, those of every other code
/// come in hundredths.
double GetEffectValue(double stored, std::string_view format);
/// A count on its way to a goal stops at the goal: the player has reached it, and more says nothing.
int64_t CountUpToGoal(int64_t count, int64_t goal);

void SetStoreLimitCountText(Ref<Text> text, LimitItemType type, int remainCount, int maxCount);
/// Shows how far the player is on the way to the next level.
void SetUserExpUI(int level, Decimal exp, Ref<Text> expText, Ref<Image> gaugeImage);

/// False, with empty outputs, for a theme that is unknown or free to enter.
bool GetThemeEnterCost(int64_t themeId, int64_t& costItemId, std::string& costResName, Decimal& cost);
/// The entry of the stage's theme at the stage's own step of it.
bool GetStageEnterCost(int64_t stageId, int64_t& costItemId, std::string& costResName, Decimal& cost);

}  // namespace ember::CommonUI
