#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "session/save/SaveDataMap.h"

namespace ember {

/// The user state's `SaveDataAllToServer`. It ends with the upload, and the callback hears whether that was
/// stored. Without a user state nothing is, and the callback hears so.
Task<> SaveDataAllToServer(SaveCallback onFinish = {});

/// The user state's `SaveDataAllToList`, for a new character's first upload: appends every record's path and
/// its compressed JSON.
void SaveDataAllToList(std::vector<std::string>& keys, std::vector<std::string>& values);

/// The user state's `SetUserName`, which saves the sub data.
void SetUserName(std::string userName);

/// The user state's `InvokeLastUserLoginEvent`, which starts the game again. Nothing without a user state.
void InvokeLastUserLoginEvent();

/// Whether a character's sub-data record, as JSON, says that its player has deleted it. Throws `ParseError`
/// for a record that cannot be read.
bool IsCharacterOffIn(std::string_view subDataJson);

}  // namespace ember
