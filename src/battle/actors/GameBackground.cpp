#include "battle/actors/GameBackground.h"

#include "core/log/DebugWrapper.h"
#include "engine/scene/Bindings.h"

namespace ember {

REGISTER_COMPONENT(GameBackground);

namespace {

constexpr int PIECES_PER_LAYER = 2;

}  // namespace

void GameBackground::Bind(Bindings& b) {
    Component::Bind(b);
    b("BackgroundList", BackgroundList);
    b.Setter("MoveSpeedList", [this](std::string_view text) { ParseSetting(text, MoveSpeedList); });
}

void GameBackground::OnCreate() {
    backgroundCount = static_cast<int>(BackgroundList.size()) / PIECES_PER_LAYER;
    originalPosList.clear();
    for (const Ref<Node>& piece : BackgroundList) {
        originalPosList.push_back(piece->Position());
    }
    backgroundWidth = BackgroundList.size() < PIECES_PER_LAYER
                          ? 0
                          : BackgroundList[static_cast<size_t>(backgroundCount)]->LocalPosition().x -
                                BackgroundList[0]->LocalPosition().x;
}

void GameBackground::SetBackground(Node* target) {
    targetTr = target;
    if (target) {
        targetPosition = target->Position();
    }
    for (size_t each = 0; each < BackgroundList.size() && each < originalPosList.size(); ++each) {
        BackgroundList[each]->SetPosition(originalPosList[each]);
    }
}

float GameBackground::SpeedOf(size_t layer) const {
    if (layer < MoveSpeedList.size()) {
        return MoveSpeedList[layer];
    }
    DebugWrapper::LogWarning("배경의 속도가 배경의 개수와 다릅니다");
    return 1;
}

void GameBackground::Update() {
    if (!targetTr) {
        return;
    }
    const Vector3 now = targetTr->Position();
    const float dx = now.x - targetPosition.x;
    targetPosition = now;
    for (size_t each = 0; each < BackgroundList.size(); ++each) {
        Node& piece = *BackgroundList[each];
        const size_t layer = backgroundCount > 0 ? each % static_cast<size_t>(backgroundCount) : each;
        Vector3 position = piece.Position();
        position.x += SpeedOf(layer) * dx;
        const float behind = position.x - now.x;
        if (behind < -backgroundWidth) {
            position.x += 2 * backgroundWidth;
        } else if (behind > backgroundWidth) {
            position.x -= 2 * backgroundWidth;
        }
        piece.SetPosition(position);
    }
}

}  // namespace ember
