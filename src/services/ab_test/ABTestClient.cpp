#include "services/ab_test/ABTestClient.h"

#include "engine/base/Resettable.h"

namespace ember {
namespace {

Resettable<std::unique_ptr<ABTestClient>> installed;

}  // namespace

ABTestClient& ABTestClient::Current() {
    if (!*installed) {
        *installed = std::make_unique<LocalABTestClient>();
    }
    return **installed;
}

ABTestClient& ABTestClient::Install(std::unique_ptr<ABTestClient> client) {
    *installed = std::move(client);
    return **installed;
}

Task<> LocalABTestClient::Initialize(std::string key) {
    sdkKey = std::move(key);
    co_return;
}

void LocalABTestClient::UpdateUserProperties(const Properties& set, const Properties& setOnce) {
    for (const auto& [key, value] : set) {
        properties.Set(key, value);
    }
    for (const auto& [key, value] : setOnce) {
        properties.TryAdd(key, value);
    }
}

ABTestClient::Decision LocalABTestClient::Decide(int experimentKey) {
    decided.push_back(experimentKey);
    return {.variation = "A", .reason = LOCAL_REASON};
}

}  // namespace ember
