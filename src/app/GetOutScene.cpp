/*
 * Turns the text id in GetOutSceneLmk into the notice when the scene is created, so whoever loads
 * this scene must set the id first.
 */
#include "app/GetOutScene.h"

#include "battle/ExitMessage.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Text.h"

namespace ember {
namespace {

constexpr TextId PLEASE_RESTART_TEXT{10962};

}  // namespace

REGISTER_COMPONENT(GetOutScene);

void GetOutScene::Bind(Bindings& b) {
    b("textNotice", textNotice);
    b.Handler("OnQuitClick", &GetOutScene::OnQuitClick);
}

void GetOutScene::OnCreate() {
    // A negative id stands for no reason given.
    textNotice->SetText(Localization::Dev(GetOutSceneLmk->value < 0 ? PLEASE_RESTART_TEXT : *GetOutSceneLmk));
}

void GetOutScene::OnQuitClick() {
    Engine::RequestQuit();
}

}  // namespace ember
