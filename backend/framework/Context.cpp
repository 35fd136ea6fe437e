/*
 * Takes the shared tables from the publication anew at each call.
 */
#include "backend/framework/Context.h"

#include "backend/framework/Publication.h"

namespace ember::backend {

const vantel::SharedStaticDataWrapper& Context::Shared() const {
    return publication.Tables();
}

}  // namespace ember::backend
