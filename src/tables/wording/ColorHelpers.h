#pragma once

#include <string>
#include <string_view>

#include "engine/async/Ref.h"
#include "engine/base/Color.h"

namespace ember {
class Graphic;
class Node;
class SpriteRenderer;
class Text;

enum class CustomColorType {
    RED,
    BLUE,
    DARK_BLUE,
    YELLOW,
    WHITE,
    GRAY,
    GREEN,
    BLACK,
    DARK_GREEN,
    BRIGHT_GREEN,
    BRIGHT_GRAY,
    DARK_RED,
    GOLDEN,
    BLACK_BLOCK,
};
}  // namespace ember

namespace ember::CommonUI {

void SetText(Ref<Text> text, std::string_view str);

void SetAlpha(Ref<Graphic> graphic, float alpha);
void SetAlpha(Ref<SpriteRenderer> renderer, float alpha);
Color SetAlpha(Color color, float alpha);

/// Wraps the message in a colour tag. The colour has no #.
std::string AddColorToString(std::string_view startColorHex, std::string_view message);
/// In the bright green that marks a name or a gain within a sentence.
std::string Highlighted(std::string_view message);

/// White for what is no type.
Color GetCustomColor(CustomColorType type);
/// These skip an absent target.
void SetCustomColor(Ref<Graphic> target, CustomColorType type);
void SetCustomColor(Ref<SpriteRenderer> target, CustomColorType type);

Color GetPotionLevelColor(int level);
/// The colour of a rune's star by its break level, as the value of a colour tag.
std::string GetRuneStarColorKey(int level);

/// Flashes a frame around `root`. Null while there is no `ResourceManager`.
Node* AddRectangeFx(CustomColorType type, Node* root);
Node* AddRectangeFx(Color color, Node* root);
Node* AddRectangeFx(std::string_view fxName, Color color, Node* root);
/// Flashes a frame around `root` for a moment, over what has just changed. `held` keeps the flash of that
/// spot, so that the next one first hands the last back to its pool.
void FlashRectangeFx(Color color, Node& root, Ref<Node>& held);
void FlashRectangeFx(std::string_view fxName, Color color, Node& root, Ref<Node>& held);
/// Hands back the flash that `held` keeps, unless the pool has lent it to another spot since.
void DropFlashFx(const Node& root, Ref<Node>& held);

/// A flash that marks a moment. The pooled effect pulses until it is hidden, so it hides itself after one
/// pulse; it goes sooner with `root`. Null as for `AddRectangeFx`.
Node* FlashOnce(Color color, Node& root);
Node* FlashOnce(std::string_view fxName, Color color, Node& root);

}  // namespace ember::CommonUI
