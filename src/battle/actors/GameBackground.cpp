/*
 * Scrolls rows of background pieces as a target node moves and wraps each piece around the target,
 * so that a row has no end. OnCreate measures the rows, SetBackground picks the target and puts
 * the pieces back, and Update then adds missing pieces, shifts them and wraps them. BackgroundList
 * and originalPosList run in parallel, and a piece's index modulo backgroundCount is its layer;
 * whatever adds pieces has to keep both.
 */
#include "battle/actors/GameBackground.h"

#include <cmath>

#include "core/log/DebugWrapper.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"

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
    // Six pieces make three layers: 0 to 2 are the first pieces and 3 to 5 the second, so the
    // width is the distance in x from piece 0 to piece 3. It is measured on the first layer and
    // used for all.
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

void GameBackground::SetBackground(Node* target, Camera* view) {
    targetTr = target;
    viewCamera = view;
    if (target) {
        // Without this, the first Update would scroll by the whole distance between the old target
        // position and the new one.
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

int GameBackground::PiecesPerLayer() const {
    return backgroundCount > 0 ? static_cast<int>(BackgroundList.size()) / backgroundCount : 0;
}

void GameBackground::CoverView() {
    const Camera* camera = viewCamera ? viewCamera.Get() : Camera::Main();
    // Zero width would divide by zero below, and with no layers the loop would never end, as each
    // pass would add nothing.
    if (!camera || backgroundWidth <= 0 || backgroundCount <= 0) {
        return;
    }
    // A chain of n pieces that leapfrog keeps (n - 1) widths around the camera covered at worst.
    const int needed = static_cast<int>(std::ceil(camera->WorldBounds().width / backgroundWidth)) + 1;
    // A view 25 wide over pieces 10 wide needs ceil(2.5) + 1 = 4 pieces in each layer.
    while (PiecesPerLayer() < needed) {
        AddPieceToEachLayer();
    }
}

void GameBackground::AddPieceToEachLayer() {
    const auto count = static_cast<size_t>(backgroundCount);
    // Taken before the list grows. With two layers and four pieces, the copies of 2 and 3 land at
    // 4 and 5, which keeps index modulo count equal to the layer.
    const size_t last = BackgroundList.size() - count;
    for (size_t layer = 0; layer < count; ++layer) {
        float rightmost = BackgroundList[layer]->Position().x;
        for (size_t each = layer; each < BackgroundList.size(); each += count) {
            rightmost = std::max(rightmost, BackgroundList[each]->Position().x);
        }
        const Node& model = *BackgroundList[last + layer];
        Node* piece = model.Clone(model.Parent(), Spawn::ACTIVE);
        piece->SetPosition({rightmost + backgroundWidth, model.Position().y, model.Position().z});
        Vector3 original = originalPosList[last + layer];
        original.x += backgroundWidth;
        originalPosList.push_back(original);
        BackgroundList.emplace_back(piece);
    }
}

Vector3 GameBackground::WrappedAround(Vector3 position, float centre, float chain) {
    // A lone piece has no chain to go round. A jump of the camera, as to the far end of a stage, may take a
    // piece round more than once.
    if (chain <= 0) {
        return position;
    }
    // Brings x into the span from centre - chain / 2 up to, but not including, centre + chain / 2.
    // With centre 50, chain 20 and x 38 the offset is -2, its floor is -1 chain, and x becomes 58.
    const float offset = position.x - centre + chain / 2;
    position.x -= std::floor(offset / chain) * chain;
    return position;
}

void GameBackground::Update() {
    if (!targetTr) {
        return;
    }
    // Has to come before the chain is computed, as new pieces lengthen it.
    CoverView();
    const Vector3 now = targetTr->Position();
    const float dx = now.x - targetPosition.x;
    targetPosition = now;
    const float chain = static_cast<float>(std::max(PiecesPerLayer(), PIECES_PER_LAYER)) * backgroundWidth;
    for (size_t each = 0; each < BackgroundList.size(); ++each) {
        Node& piece = *BackgroundList[each];
        const size_t layer = backgroundCount > 0 ? each % static_cast<size_t>(backgroundCount) : each;
        Vector3 position = piece.Position();
        // At speed 1 a piece keeps pace with the target and seems to stand still; at 0 it stays in
        // place in the world. With speed 0.8 and dx 0.5 it moves 0.4 and falls back by 0.1 in
        // view.
        position.x += SpeedOf(layer) * dx;
        piece.SetPosition(WrappedAround(position, now.x, chain));
    }
}

}  // namespace ember
