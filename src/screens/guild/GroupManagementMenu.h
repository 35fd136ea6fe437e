#pragma once

#include <cstddef>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/TextId.h"
#include "engine/scene/Component.h"
#include "sdk/web/ResponseRecords.h"
#include "tables/shared/GuildRows.h"

namespace ember {

class Button;

/// The small menu behind a group panel's management button, shown and hidden in place over the panel: the
/// join requests for a position that may accept members, leaving for all but the master and disbanding for
/// the master, beside the buttons that each group adds. Every button closes the menu, and the panel reloads
/// after a leave or a disband whatever the answer.
class GroupManagementMenu : public Component {
public:
    void Open();
    void Close();
    /// Shows the buttons that the player's position allows.
    void SetUI();
    void OnClickLeave();
    void OnClickDelete();

    void Bind(Bindings& b) override;

protected:
    /// The group's own wording of the two confirms and of the refused disband.
    struct Texts {
        TextId leaveConfirm;
        TextId deleteConfirm;
        TextId membersLeft;
    };

    /// The player's place in the group, read afresh at each opening and each act.
    struct Standing {
        vantel::GuildMemberRole role = vantel::GuildMemberRole::Undefined;
        bool mayAcceptMembers = false;
        std::size_t memberCount = 0;
        int groupId = 0;
    };

    enum class Act {
        LEAVE,
        DISBAND
    };

    explicit GroupManagementMenu(Texts texts) : texts(texts) {}

    Task<> AsyncLeave();
    Task<> AsyncDelete();

    /// Binds the group's own buttons, and fetches what they open; once, at the first opening.
    virtual void InitOwnButtons() = 0;
    virtual void SetOwnButtons(vantel::GuildMemberRole role) = 0;
    virtual Standing MyStanding() const = 0;
    virtual void OpenJoinList() = 0;
    virtual Task<vantel::ResponseBase> Send(Act act, int groupId) = 0;
    /// The notice of a refused leave or disband, where the group explains one.
    virtual void ShowRefusal(int /*successCode*/) {}
    /// Tells the group's chat that the player has left.
    virtual void AnnounceLeave(const std::string& nickname, int groupId) = 0;
    virtual void ReloadPanel() = 0;

private:
    void Init();

    Texts texts;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonJoinList;
    Ref<Button> _buttonLeave;
    Ref<Button> _buttonDelete;
    bool _init = false;
};

}  // namespace ember
