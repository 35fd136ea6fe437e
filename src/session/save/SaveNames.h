#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/save/CloudProtocolType.h"
#include "session/save/LocalSaveDataType.h"
#include "session/save/ServerSaveDataType.h"

/// What each saved record is called in the preferences and in the cloud.
namespace ember::SaveNames {

/// Every type but `NONE`, in ascending order.
std::vector<LocalSaveDataType> AllTypes();

/// The key in the preferences. Empty for `ETC`, which is never stored locally, and for an undefined type.
std::string GetDescription(LocalSaveDataType type);

/// The key in the cloud copy. Empty for `NONE` and for an undefined type.
std::string GetDatabaseDataPath(LocalSaveDataType type);

/// `NONE` when no type has that path.
LocalSaveDataType TypeOfDatabaseDataPath(std::string_view path);

/// Only the records that can be read and uploaded singly have one.
std::optional<std::string> GetServerTableName(LocalSaveDataType type);

CloudProtocolType GetCloudProtocolType(LocalSaveDataType type);
CloudProtocolType GetCloudProtocolType(ServerSaveDataType type);

}  // namespace ember::SaveNames
