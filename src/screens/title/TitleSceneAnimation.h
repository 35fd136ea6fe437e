#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Templates.h"

namespace ember {

class Camera;
class GameActor;
class GameBackground;
class Image;
class SpriteRenderer;

/// The small staged scene behind the title: one of the demons walks into a land under lightning, a dragon
/// rises and breathes fire, and the demon falls. The scene's own clips say when each piece starts; this owns
/// the pieces and their timed routines, and decides nothing about the start-up.
class TitleSceneAnimation : public Component {
public:
    static constexpr int THUNDER_COPIES = 10;
    static constexpr float THUNDER_FIRST_WAIT = 0.5f;
    static constexpr float THUNDER_INTERVAL = 0.1f;
    static constexpr float THUNDER_MIN_PAUSE = 5;
    static constexpr float THUNDER_MAX_PAUSE = 10;
    static constexpr float DIE_DELAY = 0.2f;

    /// The closing transition; the scene binds it.
    void EnterStage();
    void MonsterEventHandler(const std::string& eventName);
    /// What the scene's own clip asks for, by the name of its event.
    void OnSceneEvent(const std::string& eventName);

    Routine MovePlayerRoutine();
    Routine MonsterFlyingRoutine();
    Routine MoveCameraRoutine();
    Routine ThunderFxRoutine();
    Routine ShakeCameraRoutine(float power, float time, int shakeCount);
    Routine EnterStageRoutine();
    Routine DieRoutine();

    const std::vector<Ref<Node>>& ThunderCopies() const { return thunderFxObjList; }

    void Bind(Bindings& b) override;

    Ref<Node> ManagerObject;
    TemplateRef ThunderFxObj;
    Ref<Camera> MainCamera;
    Ref<Image> BlackImage;
    Ref<Node> CameraObj;
    std::vector<Ref<GameActor>> PlayerActorList;
    Ref<GameActor> PlayerActor;
    Ref<GameActor> MonsterActor;
    Ref<GameBackground> LevelBg;
    Ref<GameBackground> TileBg;

private:
    void OnStart() override;
    void SetUp();
    void StartIn(RoutineSlot& slot, Routine routine);

    std::vector<Ref<SpriteRenderer>> levelBgRendererList;
    RoutineSlot moveCameraRoutine;
    RoutineSlot movePlayerRoutine;
    RoutineSlot monsterFlyingRoutine;
    RoutineSlot thunderFxRoutine;
    RoutineSlot enterStageRoutine;
    RoutineSlot dieRoutine;
    std::vector<Ref<Node>> thunderFxObjList;
};

}  // namespace ember
