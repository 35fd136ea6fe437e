#pragma once

#include "core/resources/ResourceType.h"
#include "core/singletons/SingletonObject.h"
#include "engine/base/Color.h"

namespace ember {

class Camera;
class GameActor;
class Image;

/// The stage, far from the fight, on which characters and companions pose for an image of the interface.
///
/// A model stands at `offsetPosition`, counted from its own position unless `resetPosition`.
/// With `correctionPos` its middle is put there instead of its feet.
class UIModeling : public SingletonObject<UIModeling> {
public:
    static constexpr float DefaultOrthSize = 0.5f;

    /// The stage of the scene, which waits inactive until a screen first shows a model on it, and so is not
    /// yet what `Find` gives. Null in a scene without one.
    static UIModeling* FindStage();

    /// These clear the stage, put one model on it, and show it in the image.
    UIModeling& Show(Image* targetImage, ResourceType resourceType, std::string_view name,
                     Vector3 offsetPosition, bool correctionPos, bool resetPosition);
    GameActor* ShowDemonPoser(Image* targetImage, ResourceType resourceType, std::string_view name,
                              Vector3 offsetPosition, bool correctionPos, bool resetPosition);

    /// Only a `PREFAB_CHARACTER` is centred, and animated in real time.
    UIModeling& AddCharacter(ResourceType resourceType, std::string_view name, Vector3 offsetPosition,
                             bool correctionPos, bool resetPosition);
    GameActor* AddDemonPower(ResourceType resourceType, std::string_view name, Vector3 offsetPosition,
                             bool correctionPos, bool resetPosition);
    UIModeling& AddBackground(std::string_view name, Vector3 offsetPosition);

    UIModeling& SetOrthSize(float orthSize);
    void SetColor(Color color) const;
    void PlayAnimation(int index, std::string_view animName) const;

    void Hide();
    void Clear();
    const std::vector<Ref<Node>>& GetCharacterList() const { return characterList; }

    void Bind(Bindings& b) override;

private:
    void Open(Image& targetImage);
    Node* Load(ResourceType resourceType, std::string_view name) const;
    void Place(Node& model, Vector3 offsetPosition, bool resetPosition);

    Ref<Camera> ModelCamera;
    Ref<Node> RootCharacter;
    std::vector<Ref<Node>> characterList;
};

}  // namespace ember
