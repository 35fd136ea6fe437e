#include "backend/framework/Publication.h"
#include "backend/framework/Route.h"
#include "engine/platform/Settings.h"
#include "sdk/web/Wire.h"
#include "tables/PublishedFiles.h"

// The content storage. Every version of the app gets the same files, and a name is only ever looked up in
// a list, never on the disk.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

Refusal NoSuchFile() {
    return {Status::NotFound, "There is no such file"};
}

Response GetCatalog(Call& call) {
    return {.body = call.publication.CatalogJson()};
}

Response GetSharedTable(Call& call) {
    const std::optional<std::string> json = call.publication.FindTable(call.Path("file"));
    if (!json) {
        throw NoSuchFile();
    }
    return Response::File(Wire::EncodeTableFile(*json, Wire::SaltOf(call.settings.sdkKey)));
}

Response GetGameTable(Call& call) {
    for (const std::string& name : PublishedFiles::Names()) {
        if (PublishedFiles::PathOf(name, call.Path("version")) == call.request.path) {
            return Response::File(PublishedFiles::Build(name, call.settings.fileKey));
        }
    }
    throw NoSuchFile();
}

const Route ROUTES[] = {
    {GET, "/shared/static-data/{version}/_catalog.json", Access::Open, GetCatalog, Turn::AtOnce},
    {GET, "/shared/static-data/{version}/{file}", Access::Open, GetSharedTable, Turn::AtOnce},
    {GET, "/shared/static-data/{version}/legacyStaticData/{file}", Access::Open, GetGameTable, Turn::AtOnce},
};

}  // namespace
}  // namespace ember::backend
