#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "screens/guild/GroupNamePopup.h"
#include "sdk/web/ResponseRecords.h"

namespace ember {

class UIShockTroopPanel;

/// Founds a shock troop, or renames the player's troop. The name must pass the length, character and
/// banned-word rules before anything is sent; a new troop gets a random mark.
class UICreateShockTroopPopup : public GroupNamePopup {
public:
    void OnClickCreate();
    void OnClickClose();

    /// A random part of each layer, and a random colour for each, from the troops' mark table.
    static std::vector<int> RandomGuildMark();
    static std::vector<int> RandomGuildMarkColor();

    Task<> AsyncCreateShockTroop(std::string shockTroopName);
    Task<> AsyncChangeShockTroopName(std::string shockTroopName);

private:
    TextId TitleOf(int type) const override;
    void InitButtons() override;
    std::function<void(const vantel::ResponseBase&)> ReloadOnceTaken(
        std::optional<TextId> alreadyInGroup) const;

    Ref<UIShockTroopPanel> _uIShockTroopPanel;
};

}  // namespace ember
