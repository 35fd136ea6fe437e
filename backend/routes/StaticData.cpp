#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "backend/framework/Publication.h"
#include "backend/framework/Route.h"
#include "engine/base/Resettable.h"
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

/// The game's own table files, built once for the file key: they change only with the build, and the text
/// sheet alone is megabytes.
struct BuiltGameTables {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const std::string>> files;
};

Resettable<BuiltGameTables> builtGameTables;

std::shared_ptr<const std::string> BuiltGameTable(const std::string& name, const std::string& fileKey) {
    const std::scoped_lock lock(builtGameTables->mutex);
    std::shared_ptr<const std::string>& file = builtGameTables->files[{name, fileKey}];
    if (!file) {
        file = std::make_shared<const std::string>(PublishedFiles::Build(name, fileKey));
    }
    return file;
}

Response GetGameTable(Call& call) {
    for (const std::string& name : PublishedFiles::Names()) {
        if (PublishedFiles::PathOf(name, call.Path("version")) == call.request.path) {
            return Response::File(*BuiltGameTable(name, call.settings.fileKey));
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
