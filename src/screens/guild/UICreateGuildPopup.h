#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/TextId.h"
#include "sdk/web/ResponseRecords.h"
#include "tables/types/LogSourceType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class TextInput;

/// Founds a guild, or renames the player's guild. Both cost the same, taken from the guild constants and
/// spent only once the player and then the server have agreed; the name must pass the length, character and
/// banned-word rules before anything is sent. A new guild gets a random mark.
class UICreateGuildPopup : public UIManagedPanelWith<int> {
public:
    static constexpr int CREATE = 0;
    static constexpr int RENAME = 1;

    void OnClickCreate();
    /// Whether the text may be a guild's name: no space, only the characters of names, no banned word.
    static bool CanUseName(std::string_view text);
    /// Keeps letters, marks, digits, spaces and ?!^~+:.· of the text typed.
    static std::string FilterName(std::string_view text);

    /// A random part of each layer, and a random colour for each.
    static std::vector<int> RandomGuildMark();
    static std::vector<int> RandomGuildMarkColor();

    Task<> AsyncCreateGuild(std::string guildName);
    Task<> AsyncChangeGuildName(std::string guildName);

    void Bind(Bindings& b) override;

protected:
    void OnOpen(int attachment) override;
    void OnClose() override {}

private:
    void Init();
    /// Founds or renames once the player has agreed to the price.
    void Send(const std::string& name);
    /// Shows the notice of a refusal that the server explains (the name's, and those given), or pays and
    /// closes on success.
    void Answered(const vantel::ResponseBase& answer, LogSourceType source, std::map<int, TextId> refusals);
    void AfterAccepted();

    Ref<TextInput> _inputField;
    Ref<Button> _createButton;
    Ref<Button> _closeButton;
    Ref<Text> _textTitle;
    Ref<Image> _imageCost;
    Ref<Text> _textCost;
    int _type = CREATE;
    bool _init = false;
};

}  // namespace ember
