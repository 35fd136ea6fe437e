/*
 * Hands the members of a pass buff row to Fields under keys equal to their names;
 * SeasonPassBuffData inherits this Describe and adds no fields.
 */
#include "tables/shared/PassBuffData.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void PassBuffData::Describe(Fields& f) {
    f("id", id);
    f("buffType", buffType);
    f("buffValues", buffValues);
    f("defaultFormLmk", defaultFormLmk);
    f("descFormLmk", descFormLmk);
    f("descLmk", descLmk);
    f("isService", isService);
    f("memo", memo);
    f("minLevel", minLevel);
    f("resName", resName);
    f("titleFormLmk", titleFormLmk);
    f("titleLmk", titleLmk);
}

}  // namespace ember::vantel
