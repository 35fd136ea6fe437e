#pragma once

#include <map>
#include <memory>
#include <string>

namespace ember::vantel {

class SharedStaticDataWrapper;

/// The shared tables as they are written in assets/shared_tables/, one `<key>.json` each. The game itself
/// never reads these files: it downloads what the backend publishes from them.
namespace ShippedSharedTables {

/// The text of each file, by key.
using JsonByKey = std::map<std::string, std::string>;

JsonByKey ReadFiles();

/// The JSON of every table there is. A table without a file is empty, `[]` or `{}` as its form asks.
/// Throws for a file that belongs to no table.
JsonByKey Publish(JsonByKey files = ReadFiles());

/// Reads every table strictly. An unknown key or a bad value is an error that names the file and the row.
std::shared_ptr<SharedStaticDataWrapper> Load(JsonByKey files = ReadFiles());

}  // namespace ShippedSharedTables

}  // namespace ember::vantel
