/*
 * Keeps the player's options in the preferences and a copy of the applied values in the manager's
 * map, which `GetOption` reads. `SetOption` writes the preference first, then `ApplyOption`
 * refreshes the copy, passes volumes and frame rate on, and tells the listeners. The `OPTIONS`
 * table supplies the keys and defaults and drives the loops over all options.
 */
#include "core/options/OptionManager.h"

#include "core/sound/SoundManager.h"
#include "core/states/StateChanges.h"
#include "engine/base/MathUtil.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace ember {
namespace {

struct OptionInfo {
    OptionType type;
    std::string_view key;
    float defaultValue;
};

// The keys name values already stored on players' devices: after a change of key the old value is
// no longer found and the default takes its place. They do not all follow the enum, as
// `AUTO_EQUIP_SKILL` is kept under "option_auto_use_skill".
constexpr OptionInfo OPTIONS[] = {
    {OptionType::RESOLUTION, "option_resolution", 1},
    {OptionType::FRAME_RATE, "option_frame_rate", 1},
    {OptionType::BGM, "option_bgm", 1},
    {OptionType::SFX, "option_sfx", 1},
    {OptionType::NOTIFICATION, "option_notification", 1},
    {OptionType::SHAKE_POWER, "option_shake_power", 1},
    {OptionType::SKILL_IMPACT, "option_skill_impact", 1},
    {OptionType::ITEM_ACQUIRE_INFO, "option_item_acquire_info", 1},
    {OptionType::AUTO_USE_EXP_POTION, "option_auto_use_exp_potion", 0},
    {OptionType::AUTO_USE_GOLD_POTION, "option_auto_use_gold_potion", 0},
    {OptionType::TURN_ON_ENCHANT_EFFECT, "option_turn_on_enchant_effect", 1},
    {OptionType::TURN_ON_REDDOT_SYSTEM, "option_turn_on_reddot_system", 1},
    {OptionType::SHOW_RANKING, "option_show_ranking", 1},
    {OptionType::TURN_ON_DAMAGE_TEXT, "option_turn_on_damage_text", 1},
    {OptionType::TURN_ON_QUEST_INFO, "option_turn_on_quest_info", 1},
    {OptionType::TURN_ON_AUTO_SLEEP, "option_turn_on_auto_sleep", 0},
    {OptionType::TURN_ON_SKILL_EFFECT, "option_turn_on_skill_effect", 1},
    {OptionType::TURN_ON_WEB_VIEW, "option_turn_on_web_view", 1},
    {OptionType::MAX_EQUIPMENT_COUNT, "option_max_equipment_count", 0},
    {OptionType::TURN_ON_PHANTOM_SKILL, "option_turn_on_phantom_skill", 1},
    {OptionType::NUMBER_FORMAT, "option_NUMBER_FORMAT", 0},
    {OptionType::TURN_ON_LOBBY_ARTICLE, "option_turn_on_lobby_article", 1},
    {OptionType::TURN_ON_LOBBY_MAIL, "option_turn_on_lobby_mail", 1},
    {OptionType::TURN_ON_SKILL_UI_LOCK, "option_turn_on_skill_ui_lock", 1},
    {OptionType::AUTO_EQUIP_SKILL, "option_auto_use_skill", 0},
};

const OptionInfo* FindOption(OptionType type) {
    const auto* found = std::ranges::find(OPTIONS, type, &OptionInfo::type);
    return found == std::end(OPTIONS) ? nullptr : found;
}

void ApplyVolume(SoundType type, float volume) {
    // Without a sound manager the volume is not passed on; it remains in the preferences and the
    // map.
    if (SoundManager* sounds = SoundManager::Find()) {
        sounds->SetVolume(type, volume);
    }
}

}  // namespace

REGISTER_COMPONENT(OptionManager);

float OptionManager::GetOption(OptionType type) {
    const OptionManager* manager = Find();
    return manager && manager->savedOptionMap.contains(type) ? manager->savedOptionMap.at(type) : 0;
}

float OptionManager::GetSavedOption(OptionType type) {
    const std::string key = GetOptionKey(type);
    // Filling in the defaults leads back here through `SetOption`, `ApplyOption` and
    // `UpdateOptionMap`. That ends because `SetOption` stores each key before applying it, so the
    // nested call finds it.
    if (!Preferences::HasKey(key)) {
        SetDefaultOption();
    }
    return Preferences::GetFloat(key);
}

std::string OptionManager::GetOptionKey(OptionType type) {
    const OptionInfo* option = FindOption(type);
    return option ? std::string(option->key) : "";
}

void OptionManager::SetOption(OptionType type, float value) {
    const std::string key = GetOptionKey(type);
    // `HasKey` separates a missing option from one stored with the same value, so a default of 0
    // is still written the first time. An unchanged value is not applied again and raises no
    // signal.
    if (key.empty() || (Preferences::HasKey(key) && Preferences::GetFloat(key) == value)) {
        return;
    }

    Preferences::SetFloat(key, value);
    ApplyOption(type);
}

void OptionManager::ApplyOption(OptionType type) {
    if (!IsState()) {
        return;
    }

    // Must come before `GetOption`, which reads the map and would otherwise return the previous
    // value.
    UpdateOptionMap(type);
    const float value = GetOption(type);
    if (type == OptionType::BGM) {
        ApplyVolume(SoundType::Bgm, value);
    } else if (type == OptionType::SFX) {
        ApplyVolume(SoundType::Effect, value);
    } else if (type == OptionType::FRAME_RATE) {
        // The option is an index into `FRAME_SET`, not a rate: 0 gives 30 and 1 gives 60. A stored
        // 5 is clamped to index 1, so it gives 60 as well.
        SetFramerate(FRAME_SET[Clamp<int>(ToInt(value), 0, FRAME_SET.size() - 1)]);
    }
    Applied->Emit(type);
    // An option changes how screens read, as the number format or the red dots do.
    StateChanges::Note();
}

void OptionManager::ApplyOptionAll() {
    // When nothing is stored yet, the first pass writes and applies every default, and the loop
    // then applies them again. Listeners of `Applied` must therefore bear repeats.
    for (const OptionInfo& option : OPTIONS) {
        ApplyOption(option.type);
    }
}

void OptionManager::UpdateOptionMap(OptionType type) {
    OptionManager* manager = Find();
    if (!manager) {
        return;
    }

    for (const OptionInfo& option : OPTIONS) {
        if (type == OptionType::NONE || type == option.type) {
            manager->savedOptionMap[option.type] = GetSavedOption(option.type);
        }
    }
}

void OptionManager::SetDefaultOption() {
    for (const OptionInfo& option : OPTIONS) {
        SetDefaultOption(option.type);
    }
}

void OptionManager::SetDefaultOption(OptionType type) {
    const OptionInfo* option = FindOption(type);
    // The check keeps the player's choice: `SetOption` on its own would overwrite a stored value
    // that differs from the default.
    if (option && !Preferences::HasKey(option->key)) {
        SetOption(type, option->defaultValue);
    }
}

void OptionManager::SetFramerate(int framerate) {
    Screen::SetTargetFrameRate(framerate);
}

void OptionManager::OnStart() {
    Device::Current().SetKeepAwake(true);
}

}  // namespace ember
