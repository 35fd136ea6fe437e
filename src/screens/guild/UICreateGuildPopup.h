#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "screens/guild/GroupNamePopup.h"
#include "sdk/web/ResponseRecords.h"
#include "tables/types/LogSourceType.h"

namespace ember {

class Image;

/// Founds a guild, or renames the player's guild. Both cost the same, taken from the guild constants and
/// spent only once the player and then the server have agreed; the name must pass the length, character and
/// banned-word rules before anything is sent. A new guild gets a random mark.
class UICreateGuildPopup : public GroupNamePopup {
public:
    void OnClickCreate();
    /// Keeps letters, marks, digits, spaces and ?!^~+:.· of the text typed.
    static std::string FilterName(std::string_view text);

    /// A random part of each layer, and a random colour for each.
    static std::vector<int> RandomGuildMark();
    static std::vector<int> RandomGuildMarkColor();

    Task<> AsyncCreateGuild(std::string guildName);
    Task<> AsyncChangeGuildName(std::string guildName);

    void Bind(Bindings& b) override;

private:
    TextId TitleOf(int type) const override;
    void InitButtons() override;
    /// Founds or renames once the player has agreed to the price.
    void Send(const std::string& name);
    static std::function<void(const vantel::ResponseBase&)> PayOnceTaken(LogSourceType source);
    /// Shows the notice of a refusal that the server explains, or closes on success.
    void Answered(const vantel::ResponseBase& answer, std::optional<TextId> alreadyInGroup);

    Ref<Image> _imageCost;
    Ref<Text> _textCost;
};

}  // namespace ember
