#pragma once

#include "core/resources/ResourceType.h"
#include "core/singletons/SingletonObject.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Templates.h"

namespace ember {

/// A loaded asset, or nothing when it was not found.
using ResourceData = std::variant<std::monostate, AudioClip, Sprite, TemplateRef>;

/// Hands out art and sound by type and name, and keeps the pool of effects. An empty name gives nothing.
/// So does a name without an asset, which is also reported as an error: ask `Exists` where that may be.
class ResourceManager : public SingletonObject<ResourceManager> {
public:
    /// The type's folder or atlas path; empty for what is no type.
    static std::string_view GetDescription(ResourceType type);

    static bool Exists(ResourceType type, std::string_view name);

    static Sprite GetSprite(ResourceType type, std::string_view name);

    /// For a pointer or `Ref` to an image or a sprite renderer, which may be absent.
    template <class Target>
    static void SetSprite(const Target& target, ResourceType type, std::string_view name) {
        if (target) {
            target->SetSprite(GetSprite(type, name));
        }
    }

    /// The four idle frames of an appearance, or of the default one when it is unknown.
    static std::vector<Sprite> GetPlayerIdleSprites(int avatarId);

    /// Loads an asset only once, and looks for a missing one only once.
    const ResourceData& GetLoadedObject(ResourceType type, std::string_view name);

    AudioClip GetAudioClip(ResourceType type, std::string_view name);

    /// A new instance of a template.
    Node* GetGameObject(ResourceType type, std::string_view name, Node* parent = nullptr);

    /// An instance of an effect, which goes back to the pool by becoming inactive.
    Node* AddFx(ResourceType type, std::string_view name, Node* parent);

    /// Forgets the loaded assets and the pooled effects, without destroying those.
    void Clear();

private:
    using DataKey = std::pair<ResourceType, std::string>;

    static DataKey GetDataKey(ResourceType type, std::string_view name);

    Node* FindIdleEffect(const DataKey& key);

    std::map<DataKey, ResourceData> loadedDataTable;
    std::map<DataKey, std::vector<Ref<Node>>> gameObjectPool;
};

}  // namespace ember
