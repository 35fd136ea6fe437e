/*
 * Loads models under a root node and shows them through a camera whose picture becomes the sprite
 * of an interface image. Opening activates the stage, clears it, fits the picture to the image and
 * hands it over. Models are then loaded, shifted and recorded in characterList, on which colouring
 * and animation work. The calls that add a model keep what already stands there, so they can
 * follow a show to build up a group.
 */
#include "ui/effects/UIModeling.h"

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "ui/ports/Models.h"

namespace ember {

namespace {

/// Lets the model's actor move while the game is paused. Gives the way from its feet to its middle when that
/// is asked for.
Vector3 PrepareActor(Node& model, bool correctionPos) {
    const std::optional<StagedActor> staged = FindStagedActor(model);
    if (!staged) {
        return {};
    }
    // The animator is switched even when no centring is asked for.
    staged->ModelAnimator->SetUnscaled(true);
    // Half the way from the model's origin to its top: with the origin at y 2 and the top at y 5
    // this gives 1.5, which the callers subtract from the offset to lower the model.
    return correctionPos ? (staged->Top->Position() - model.Position()) / 2 : Vector3::Zero();
}

}  // namespace

REGISTER_COMPONENT(UIModeling);

UIModeling* UIModeling::FindStage() {
    if (UIModeling* shown = Find()) {
        return shown;
    }
    // Reached only when Find gives nothing, since this search goes through the scene's components,
    // inactive ones included.
    const std::vector<UIModeling*> found = Node::FindComponents<UIModeling>(Inactive::INCLUDE);
    return found.empty() ? nullptr : found.front();
}

UIModeling& UIModeling::Show(Image* targetImage, ResourceType resourceType, std::string_view name,
                             Vector3 offsetPosition, bool correctionPos, bool resetPosition) {
    Open(*Ref(targetImage));
    return AddCharacter(resourceType, name, offsetPosition, correctionPos, resetPosition);
}

GameActor* UIModeling::ShowDemonPoser(Image* targetImage, ResourceType resourceType, std::string_view name,
                                      Vector3 offsetPosition, bool correctionPos, bool resetPosition) {
    Open(*Ref(targetImage));
    return AddDemonPower(resourceType, name, offsetPosition, correctionPos, resetPosition);
}

UIModeling& UIModeling::AddCharacter(ResourceType resourceType, std::string_view name, Vector3 offsetPosition,
                                     bool correctionPos, bool resetPosition) {
    // Nothing is loaded for a blank name. The stage is returned all the same, so a chain of calls
    // goes on.
    if (Node* model = Load(resourceType, name)) {
        if (resourceType == ResourceType::PREFAB_CHARACTER) {
            offsetPosition -= PrepareActor(*model, correctionPos);
        }
        Place(*model, offsetPosition, resetPosition);
    }
    return *this;
}

GameActor* UIModeling::AddDemonPower(ResourceType resourceType, std::string_view name, Vector3 offsetPosition,
                                     bool correctionPos, bool resetPosition) {
    Node* model = Load(resourceType, name);
    if (!model) {
        return nullptr;
    }

    // Unlike AddCharacter, this prepares the actor whatever the resource type is.
    Place(*model, offsetPosition - PrepareActor(*model, correctionPos), resetPosition);
    // A model without a staged actor still stays on the stage, and the result then comes from an
    // empty StagedActor.
    return FindStagedActor(*model).value_or(StagedActor{}).actor;
}

UIModeling& UIModeling::AddBackground(std::string_view name, Vector3 offsetPosition) {
    if (Node* map = Load(ResourceType::PREFAB_MAP, name)) {
        // The map does not enter characterList, so SetColor passes it by and it takes up no index
        // for PlayAnimation.
        PlaceBackground(*map, GetNode(), *ModelCamera);
        // Set after PlaceBackground, so that the offset has the last word on the local position.
        map->SetLocalPosition(offsetPosition);
    }
    return *this;
}

UIModeling& UIModeling::SetOrthSize(float orthSize) {
    ModelCamera->SetOrthographicSize(orthSize);
    return *this;
}

void UIModeling::SetColor(Color color) const {
    for (const Ref<Node>& model : characterList) {
        for (SpriteRenderer* renderer : model->GetComponentsInChildren<SpriteRenderer>()) {
            renderer->SetColor(color);
        }
    }
}

void UIModeling::PlayAnimation(int index, std::string_view animName) const {
    // Indices count the models in the order they were added, from 0. With two models, index 2 is
    // logged and nothing plays.
    if (index >= std::ssize(characterList)) {
        DebugWrapper::LogErrorFormat("{0}가 불러온 캐릭터의 수보다 많습니다", index);
    } else if (const std::optional<StagedActor> staged = FindStagedActor(*characterList.at(index))) {
        staged->ModelAnimator->Play(animName);
    } else {
        DebugWrapper::LogError("actor 클래스가 달려있지 않아 애니메이션을 플레이할 수 없음");
    }
}

void UIModeling::Hide() {
    SetActive(false);
    Clear();
}

// Nodes and list are emptied together, so that no entry outlives its model. The zoom goes back to
// its default too, and since each show clears first, SetOrthSize has to come after the show.
void UIModeling::Clear() {
    RootCharacter->DestroyChildren();
    characterList.clear();
    SetOrthSize(DefaultOrthSize);
}

void UIModeling::Bind(Bindings& b) {
    b("ModelCamera", ModelCamera);
    b("RootCharacter", RootCharacter);
}

void UIModeling::Open(Image& targetImage) {
    SetActive(true);
    Clear();

    // A picture in the image's own shape is not stretched.
    if (const Rect frame = targetImage.Rt().LocalRect(); !frame.IsEmpty()) {
        // For an image whose rectangle is empty this is skipped, and the picture keeps its earlier
        // size.
        ModelCamera->SetPictureSize(frame.Size());
    }
    targetImage.SetSprite(ModelCamera->Picture());
}

Node* UIModeling::Load(ResourceType resourceType, std::string_view name) const {
    if (IsBlank(name)) {
        return nullptr;
    }
    return ResourceManager::Instance().GetGameObject(resourceType, name, RootCharacter);
}

void UIModeling::Place(Node& model, Vector3 offsetPosition, bool resetPosition) {
    // For an offset of 1 and a loaded local position of 3 along an axis, the model goes to 1 with
    // a reset and to 4 without.
    model.SetLocalPosition(resetPosition ? offsetPosition : offsetPosition + model.LocalPosition());
    characterList.emplace_back(&model);
}

}  // namespace ember
