#include "tools/dev/demo/VantelLoadingDemo.h"

#include "core/log/DebugWrapper.h"
#include "engine/async/Wait.h"
#include "engine/base/Enum.h"
#include "engine/scene/Bindings.h"

namespace ember {
namespace {

using vantel::LoadingType;

constexpr double FIRST_WAIT_SECONDS = 1;
constexpr double SHOWN_SECONDS = 2;
constexpr double BETWEEN_SECONDS = 1;
/// The kinds that show something; `OnlyBlock` only blocks the input.
constexpr LoadingType SHOWN_KINDS[] = {LoadingType::ScreenTransition, LoadingType::SolidBlack,
                                       LoadingType::TransparentBlack};

}  // namespace

REGISTER_COMPONENT(VantelLoadingDemo);

void VantelLoadingDemo::OnStart() {
    cycle = RunCycle(this, DestroyToken());
}

void VantelLoadingDemo::DebugLoadingStart(LoadingType type) {
    DebugWrapper::Log("[VantelLoadingExample.DebugLoadingStart] " + std::string(EnumName(type)));
}

void VantelLoadingDemo::DebugLoadingEnd(LoadingType type) {
    DebugWrapper::Log("[VantelLoadingExample.DebugLoadingEnd] " + std::string(EnumName(type)));
}

Task<> VantelLoadingDemo::RunCycle(VantelLoadingDemo* demo, CancellationToken token) {
    co_await DelayRealtime(FIRST_WAIT_SECONDS, token);
    vantel::Loading::OnLoadingStart().Subscribe(demo, &VantelLoadingDemo::DebugLoadingStart);
    vantel::Loading::OnLoadingEnd().Subscribe(demo, &VantelLoadingDemo::DebugLoadingEnd);
    while (true) {
        for (const LoadingType type : SHOWN_KINDS) {
            co_await vantel::Loading::StartAnimationAsync(type);
            co_await DelayRealtime(SHOWN_SECONDS, token);
            co_await vantel::Loading::EndAnimationAsync(type);
            co_await DelayRealtime(BETWEEN_SECONDS, token);
        }
    }
}

}  // namespace ember
