/*
 * Gives text and graphics their colours and flashes coloured frames around nodes. Fixed tables map
 * a type or level to a colour, each with its own fallback for a missing key. The frame functions
 * all end in `AddRectangeFx`, which takes an effect from `ResourceManager`; `FlashOnce` adds a
 * timer to it, and `FlashRectangeFx` also clears the previous flash of the same spot through the
 * caller's `held`.
 */
#include "tables/wording/ColorHelpers.h"

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Text.h"
#include "tables/GameVariables.h"
#include "tables/wording/Lookup.h"
#include "ui/effects/UIFlashTimer.h"
#include "ui/effects/UIFxRectangle.h"

namespace ember::CommonUI {

namespace {

constexpr std::string_view RECTANGLE_FX = "ui_fx_rectangle";
/// One rise and fall of a flash's pulse.
constexpr double FLASH_SECONDS = 1.4;

// Plain braces give channels from 0 to 1, `FromBytes` takes them from 0 to 255. `BLACK_BLOCK`
// brings its own alpha of 0.3, which `SetCustomColor` passes on with the colour.
constexpr std::pair<CustomColorType, Color> CUSTOM_COLORS[] = {
    {CustomColorType::RED, {1, 0.65f, 0.65f}},
    {CustomColorType::BLUE, {0.4f, 0.6f, 1}},
    {CustomColorType::DARK_BLUE, Color::FromBytes(32, 44, 61)},
    {CustomColorType::YELLOW, {1, 0.71f, 0.047f}},
    {CustomColorType::WHITE, Color::White()},
    {CustomColorType::GRAY, {0.2f, 0.2f, 0.2f}},
    {CustomColorType::GREEN, Color::FromBytes(67, 160, 106)},
    {CustomColorType::BLACK, Color::Black()},
    {CustomColorType::DARK_GREEN, Color::FromBytes(67, 180, 106)},
    {CustomColorType::BRIGHT_GREEN, {0.384f, 0.847f, 0.545f}},
    {CustomColorType::BRIGHT_GRAY, {0.5098f, 0.58431f, 0.65882f}},
    {CustomColorType::DARK_RED, {0.65489f, 0.10196f, 0.10196f}},
    {CustomColorType::GOLDEN, {0.86f, 0.78f, 0.45f}},
    {CustomColorType::BLACK_BLOCK, {0, 0, 0, 0.3f}},
};

constexpr Color LIGHT_GREY = Color::FromBytes(189, 189, 189);

constexpr std::pair<int, Color> POTION_LEVEL_COLORS[] = {
    {0, Color::FromBytes(123, 123, 123)},
    {1, Color::FromBytes(123, 123, 123)},
    {2, LIGHT_GREY},
    {3, Color::FromBytes(80, 150, 80)},
    {4, Color::FromBytes(134, 229, 127)},
    {5, Color::FromBytes(65, 100, 165)},
    {6, Color::FromBytes(103, 153, 255)},
    {7, Color::FromBytes(105, 70, 175)},
    {8, Color::FromBytes(165, 102, 255)},
    {9, Color::FromBytes(242, 203, 97)},
    {10, Color::FromBytes(255, 100, 100)},
};

// These carry their own #, so they go straight into a colour tag. `AddColorToString` would put a
// second # in front.
constexpr std::pair<int, const char*> RUNE_STAR_COLORS[] = {
    {1, "#D948FF"},
    {2, "#4BA1FF"},
    {3, "#55EDB0"},
    {4, "#FB4255"},
};

}  // namespace

void SetText(Ref<Text> text, std::string_view str) {
    text->SetText(str);
}

void SetAlpha(Ref<Graphic> graphic, float alpha) {
    graphic->SetAlpha(alpha);
}

void SetAlpha(Ref<SpriteRenderer> renderer, float alpha) {
    // The renderer's colour is set as a whole, so the current one is read first to keep its red,
    // green and blue.
    renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
}

Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

std::string AddColorToString(std::string_view startColorHex, std::string_view message) {
    // "FF0000" and "Hi" give "<color=#FF0000>Hi</color>".
    return Format("<color=#{0}>{1}</color>", startColorHex, message);
}

std::string Highlighted(std::string_view message) {
    return AddColorToString(GameVariables::HexColorString_BrightGreen, message);
}

Color GetCustomColor(CustomColorType type) {
    return Lookup(CUSTOM_COLORS, type).value_or(Color::White());
}

void SetCustomColor(Ref<Graphic> target, CustomColorType type) {
    if (target) {
        target->SetColor(GetCustomColor(type));
    }
}

void SetCustomColor(Ref<SpriteRenderer> target, CustomColorType type) {
    if (target) {
        target->SetColor(GetCustomColor(type));
    }
}

Color GetPotionLevelColor(int level) {
    const auto color = Lookup(POTION_LEVEL_COLORS, level);
    // A level outside 0 to 10 is logged but still gets a usable colour, the same grey as level 2.
    if (!color) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 레벨", level);
    }
    return color.value_or(LIGHT_GREY);
}

std::string GetRuneStarColorKey(int level) {
    // The fallback is a colour name, not a hex code, and nothing is logged for a level outside 1
    // to 4.
    return Lookup(RUNE_STAR_COLORS, level).value_or("yellow");
}

Node* AddRectangeFx(CustomColorType type, Node* root) {
    return AddRectangeFx(GetCustomColor(type), root);
}

Node* AddRectangeFx(Color color, Node* root) {
    return AddRectangeFx(RECTANGLE_FX, color, root);
}

Node* AddRectangeFx(std::string_view fxName, Color color, Node* root) {
    ResourceManager* resources = ResourceManager::Find();
    Node* effect = resources ? resources->AddFx(ResourceType::FX_UI, fxName, root) : nullptr;
    // An effect without a `UIFxRectangle` is still returned, in whatever colour it has. The null
    // test covers both a missing manager and a failed `AddFx`.
    if (auto* rectangle = effect ? effect->GetComponent<UIFxRectangle>() : nullptr) {
        rectangle->SetColor(color);
    }
    return effect;
}

Node* FlashOnce(Color color, Node& root) {
    return FlashOnce(RECTANGLE_FX, color, root);
}

Node* FlashOnce(std::string_view fxName, Color color, Node& root) {
    Node* flash = AddRectangeFx(fxName, color, &root);
    if (flash) {
        // A pooled effect may still have the timer from an earlier flash, so that one is armed
        // again instead of adding a second.
        flash->GetOrAddComponent<UIFlashTimer>()->Arm(FLASH_SECONDS);
    }
    return flash;
}

void FlashRectangeFx(Color color, Node& root, Ref<Node>& held) {
    FlashRectangeFx(RECTANGLE_FX, color, root, held);
}

void FlashRectangeFx(std::string_view fxName, Color color, Node& root, Ref<Node>& held) {
    // The old flash has to go first: after the assignment `held` would name the new flash, and
    // dropping it would hide that one while the old one played on.
    DropFlashFx(root, held);
    held = FlashOnce(fxName, color, root);
}

void DropFlashFx(const Node& root, Ref<Node>& held) {
    // The effect is pooled, so the node in `held` may have finished or moved to another spot by
    // now. It is hidden only if it is still active under this root; otherwise another spot would
    // lose its flash. `held` is emptied in either case.
    if (held && held->Parent() == &root && held->ActiveSelf()) {
        held->SetActive(false);
    }
    held = {};
}

}  // namespace ember::CommonUI
