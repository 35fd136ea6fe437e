#pragma once

#include "core/singletons/SingletonObject.h"
#include "player/PlayerState.h"

namespace ember {

/// The state of the player who is playing: `UserInfoManager::Instance().Items().GetItemCount(id)`.
class UserInfoManager : public SingletonObject<UserInfoManager>, public PlayerState {
public:
    UserInfoManager();

    // For the tool that audits a player's cloud copy, where a record goes by its database path.

    PlayerRecords& DatabaseTool_GetUserData() const { return Records(); }

    /// Passes over the records that the audit has no use for. False when the record is damaged.
    bool DatabaseTool_LoadUserDataFromJson(std::string_view cloudPath, std::string_view json);

    /// False when the path is unknown or the record is damaged.
    bool DatabaseTool_LoadUserDataAllFromJson(std::string_view cloudPath, std::string_view json);
};

}  // namespace ember
