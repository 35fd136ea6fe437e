/*
 * Binds the experiment records to their JSON names.
 */
#include "sdk/cloud/ab_test/ABTestRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ExperimentDto::Describe(Fields& f) {
    f("experimentKey", experimentKey);
    f("variation", variation);
    f("reason", reason);
}

void ResponseGetVariation::Describe(Fields& f) {
    // The base's field is bound only by this call; without it successCode would keep 0, which
    // means success.
    ResponseSuccessCodeBase::Describe(f);
    f("list", list);
}

}  // namespace ember::vantel
