/*
 * Finds sounds, sprites and templates by type and name, and reuses what it has loaded.
 * `GetAudioClip` and `GetGameObject` go through `GetLoadedObject`, which calls `Load` once for
 * each key and keeps the result. `AddFx` adds a pool of effect nodes on top, from which an
 * inactive one is taken before a new one is made. `Clear` empties the cache and the pool, but not
 * the idle sprites of the appearances.
 */
#include "core/resources/ResourceManager.h"

#include "core/ports/Player.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/graphics/Sprites.h"

namespace ember {
namespace {

constexpr std::string_view ATLAS_PREFIX = "Sprites/";
constexpr int DEFAULT_APPEARANCE = 1;
constexpr int IDLE_FRAME_COUNT = 4;

/// In the order of `ResourceType`.
constexpr std::string_view FOLDERS[] = {
    "Sounds/Bgm",
    "Sounds/Effect",
    "Prefabs/UI",
    "Prefabs/Global/Character",
    "Prefabs/Global/Doll",
    "Prefabs/Global",
    "Prefabs/Global/Map",
    "Prefabs/Global/Relic",
    "Prefabs/Global/Phantom",
    "Prefabs/Global/Soldier",
    "Prefabs/Global/BattleField",
    "Prefabs/Global/Soul",
    "Prefabs/Global/Wing",
    "Prefabs/Global/Ego",
    "Prefabs/Global/BeastDemon",
    "Sprites/PublicAtlas",
    "Sprites/Honeti",
    "Sprites/DollIconAtlas",
    "Sprites/TarotAtlas",
    "Sprites/TileAtlas",
    "Sprites/HelpAtlas",
    "Sprites/AideAtlas",
    "Sprites/PhantomAtlas",
    "Sprites/SpecialEquipmentAtlas",
    "Sprites/MonsterRelationshipAtlas",
    "Sprites/SoldierAtlas",
    "Sprites/PotionAtlas",
    "Sprites/FoodAtlas",
    "Sprites/SpecialRelicAtlas",
    "Sprites/SoulAtlas",
    "Sprites/VipAtlas",
    "Sprites/WingAtlas",
    "Sprites/OrbAtlas",
    "Sprites/EgoAtlas",
    "Sprites/HiddenTempleAtlas",
    "Sprites/CarriageAtlas",
    "Sprites/SeasonPassAtlas",
    "Sprites/DemonTownAtlas",
    "Sprites/MissionPassAtlas",
    "Sprites/BeastDemonAtlas",
    "FXs/UI",
    "FXs/Global",
};
// Catches a missing or extra folder as long as `FX_GLOBAL` stays the last type. It compares only
// the count, so two folders in the wrong order would pass.
static_assert(std::size(FOLDERS) == static_cast<size_t>(ResourceType::FX_GLOBAL) + 1);

/// The idle frames of each appearance, kept for the whole run.
Resettable<std::map<int, std::vector<Sprite>>> _avatarSpriteDic;

bool IsSound(ResourceType type) {
    return type == ResourceType::SOUND_BGM || type == ResourceType::SOUND_EFFECT;
}

/// Empty for a type that is no atlas.
std::string_view AtlasOf(ResourceType type) {
    // "Sprites/SoulAtlas" gives "SoulAtlas", while "Prefabs/Global/Soul" lacks the prefix and
    // gives an empty name. The callers use that emptiness to tell templates from sprites.
    const std::string_view folder = ResourceManager::GetDescription(type);
    return folder.starts_with(ATLAS_PREFIX) ? folder.substr(ATLAS_PREFIX.size()) : "";
}

ResourceData Load(ResourceType type, const std::string& name) {
    if (IsSound(type)) {
        return Audio::Load(name);
    }
    if (!AtlasOf(type).empty()) {
        return ResourceManager::GetSprite(type, name);
    }
    // Templates are looked up by name alone, so the same name under two prefab types leads to the
    // same template.
    if (Templates::Exists(name)) {
        return TemplateRef(name);
    }

    // `GetLoadedObject` keeps the empty result, so a missing template is reported once for each
    // key until `Clear`.
    ReportError(Format("There is no template {0} for {1}", name, type));
    return {};
}

}  // namespace

REGISTER_COMPONENT(ResourceManager);

std::string_view ResourceManager::GetDescription(ResourceType type) {
    const auto index = static_cast<size_t>(type);
    return index < std::size(FOLDERS) ? FOLDERS[index] : "";
}

bool ResourceManager::Exists(ResourceType type, std::string_view name) {
    if (IsSound(type)) {
        return Audio::HasClip(name);
    }
    return AtlasOf(type).empty() ? Templates::Exists(name) : Sprites::HasSprite(AtlasOf(type), name);
}

Sprite ResourceManager::GetSprite(ResourceType type, std::string_view name) {
    return name.empty() ? Sprite() : Sprites::Get(AtlasOf(type), name);
}

std::vector<Sprite> ResourceManager::GetPlayerIdleSprites(int avatarId) {
    // Unknown appearances are mapped before the lookup, so they all share the entry of appearance
    // 1.
    const int id = IsKnownAppearance(avatarId) ? avatarId : DEFAULT_APPEARANCE;
    const auto [entry, isNew] = _avatarSpriteDic->try_emplace(id);
    const std::string atlas = Format("PlayerAtlas{0}", id);
    // An appearance without an atlas keeps its empty list and is not looked up again.
    if (isNew && Sprites::HasAtlas(atlas)) {
        for (int frame = 0; frame < IDLE_FRAME_COUNT; ++frame) {
            // The zeros are part of the name, so the four frames end in 0000 to 0003.
            entry->second.push_back(Sprites::Get(atlas, Format("NX_cat_body_idle_multiple_000{0}", frame)));
        }
    }
    return entry->second;
}

const ResourceData& ResourceManager::GetLoadedObject(ResourceType type, std::string_view name) {
    // One lookup both finds and reserves the entry. An empty name gets an empty entry without a
    // load or an error. The returned reference points into the table, so it must not be used after
    // `Clear`.
    const auto [entry, isNew] = loadedDataTable.try_emplace(GetDataKey(type, name));
    if (isNew && !name.empty()) {
        entry->second = Load(type, std::string(name));
    }
    return entry->second;
}

AudioClip ResourceManager::GetAudioClip(ResourceType type, std::string_view name) {
    // A resource of another kind, or one that failed to load, gives null here instead of an
    // exception.
    const auto* clip = std::get_if<AudioClip>(&GetLoadedObject(type, name));
    return clip ? *clip : nullptr;
}

Node* ResourceManager::GetGameObject(ResourceType type, std::string_view name, Node* parent) {
    const auto* source = std::get_if<TemplateRef>(&GetLoadedObject(type, name));
    return source ? source->Instantiate(parent, Spawn::AS_IS) : nullptr;
}

Node* ResourceManager::AddFx(ResourceType type, std::string_view name, Node* parent) {
    const DataKey key = GetDataKey(type, name);
    // Effects are never handed back explicitly: deactivating one is enough for a later call with
    // the same type and name to take it.
    Node* effect = FindIdleEffect(key);
    if (effect) {
        effect->SetParent(parent, KeepPose::WORLD);
        effect->SetActive(true);
    } else {
        effect = GetGameObject(type, name, parent);
        // If the template is missing, this adds an empty reference, which the next
        // `FindIdleEffect` removes.
        gameObjectPool[key].emplace_back(effect);
    }

    // A UI effect leaves at local scale 1 whether it is new or reused under another parent;
    // `FX_GLOBAL` effects keep the scale they have.
    if (effect && type == ResourceType::FX_UI) {
        effect->SetLocalScale(Vector3::One());
    }
    return effect;
}

void ResourceManager::Clear() {
    loadedDataTable.clear();
    // Effects already placed are forgotten, so they are not reused afterwards.
    gameObjectPool.clear();
}

ResourceManager::DataKey ResourceManager::GetDataKey(ResourceType type, std::string_view name) {
    return {type, std::string(name)};
}

Node* ResourceManager::FindIdleEffect(const DataKey& key) {
    std::vector<Ref<Node>>& pool = gameObjectPool[key];
    // Drops references whose node is gone; the loop below dereferences every entry and relies on
    // this. The search then runs from the newest effect to the oldest.
    std::erase_if(pool, [](const Ref<Node>& effect) { return !effect; });

    for (const Ref<Node>& effect : pool | std::views::reverse) {
        if (!effect->ActiveInHierarchy()) {
            return effect;
        }
    }
    return nullptr;
}

}  // namespace ember
