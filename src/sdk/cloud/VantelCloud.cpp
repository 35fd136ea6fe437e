/*
 * Keeps a single cloud client, made on first use. Set rebinds that same object in place, so
 * references handed out earlier see the new binding.
 */
#include "sdk/cloud/VantelCloud.h"

#include "engine/base/Resettable.h"
#include "sdk/cloud/save/SaveRequests.h"

namespace ember::vantel {
namespace {

Resettable<std::unique_ptr<VantelCloud>> instance;

}  // namespace

VantelCloud::VantelCloud() : save(std::make_unique<SaveRequests>(*this)) {}

// Defined here, where SaveRequests is complete, as the unique_ptr needs that to delete it.
VantelCloud::~VantelCloud() = default;

VantelCloud& VantelCloud::Get(const std::string& accessToken, ServerKey serverKey, int characterId) {
    if (!*instance) {
        return Set(accessToken, serverKey, characterId);
    }

    VantelCloud& cloud = **instance;
    cloud.SetCharaterId(characterId);
    return cloud;
}

VantelCloud& VantelCloud::Set(const std::string& accessToken, ServerKey serverKey, int characterId) {
    if (!*instance) {
        instance->reset(new VantelCloud());
    }

    VantelCloud& cloud = **instance;
    cloud.serverKey = serverKey;
    cloud.characterId = characterId;
    cloud.req = Req(accessToken);
    // The object is reused, so the save count of the earlier binding would otherwise carry over.
    cloud.ResetSaveCount(0, "");
    return cloud;
}

void VantelCloud::ResetSaveCount(int count, std::string token) {
    save->ResetSaveCount(count, std::move(token));
}

}  // namespace ember::vantel
