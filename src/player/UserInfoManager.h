#pragma once

#include "core/singletons/SingletonObject.h"
#include "player/PlayerState.h"

namespace ember {

/// The state of the player who is playing: `UserInfoManager::Instance().Items().GetItemCount(id)`. It lasts
/// from the title scene to the end of the run, and uploads itself when the game pauses or quits.
class UserInfoManager : public SingletonObject<UserInfoManager>, public PlayerState {
public:
    UserInfoManager();

    /// Only there is the state whole, and so fit to be uploaded unasked.
    static bool IsInMainScene();

    /// Whether the title scene has loaded the state. If not, the main scene loads or makes it.
    bool LoadFromTitle() const { return loadFromTitle; }
    void SetLoadFromTitle(bool isLoaded) { loadFromTitle = isLoaded; }

    /// Reads the local copy, if there is one. False when a record is damaged.
    bool LoadData();
    bool LoadData(LocalSaveDataType type);

    void RegisterSaveData();

    // For the tool that audits a player's cloud copy, where a record goes by its database path.

    PlayerRecords& DatabaseTool_GetUserData() const { return Records(); }

    /// Passes over the records that the audit has no use for. False when the record is damaged.
    bool DatabaseTool_LoadUserDataFromJson(std::string_view cloudPath, std::string_view json);

    /// False when the path is unknown or the record is damaged.
    bool DatabaseTool_LoadUserDataAllFromJson(std::string_view cloudPath, std::string_view json);

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    bool LoadLocalRecords(const std::vector<LocalSaveDataType>& types);

    bool loadFromTitle = false;
};

}  // namespace ember
