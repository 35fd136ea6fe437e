/*
 * Binds the alchemy records to their JSON keys. The two responses describe the ResponseBase
 * envelope before their own payload, while ServerDataAlchemy, an element of alchemyData, has no
 * envelope of its own.
 */
#include "sdk/cloud/alchemy/AlchemyRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ServerDataAlchemy::Describe(Fields& f) {
    f("id", id);
    f("currQuantity", currQuantity);
}

void ResponseGetMyAlchemy::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("level", level);
    f("exp", exp);
    f("alchemyData", alchemyData);
}

void ResponseAlchemyCraft::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("craftedBundles", craftedBundles);
    f("greatSuccessCount", greatSuccessCount);
}

}  // namespace ember::vantel
