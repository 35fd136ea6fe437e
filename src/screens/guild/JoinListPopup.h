#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/web/ResponseRecords.h"
#include "ui/lists/ListPopup.h"

namespace ember {

class ViewGuildMemberSlot;

/// What a join request list asks of its group; each group defines these members for its own records.
template <class RequestRecord>
struct JoinListSource {
    using Request = RequestRecord;

    /// True while the stored group joins automatically.
    static bool JoinsAutomatically();
    /// True when the stored group has as many members as it may.
    static bool IsFull();
    /// The requests from `start`, at most `length`; none when the answer carries no list.
    static Task<std::optional<std::vector<Request>>> AsyncRequests(int start, int length);
    static Task<vantel::ResponseBase> AsyncConfirm(int characterId);
    static Task<vantel::ResponseBase> AsyncReject(int characterId);
    /// Sends the join type with the stored notice, so that only the join type changes.
    static Task<vantel::ResponseBase> AsyncSendJoinType(bool automatic);
    /// Has the group's panel fetch the group again and show its info tab, then run `done`.
    static void ReloadPanel(std::function<void()> done);
};

/// The players who asked to join the player's group, each to accept or refuse, and the switch between
/// joining at once and joining by approval. Opened from the management menu by a position that may
/// accept members. The server's answers show as the reloaded list and panel, and a refusal also as a notice.
/// `Source` is the group: its calls, stored record and panel.
template <class Source>
class JoinListPopup : public ListPopup {
public:
    using Request = typename Source::Request;

    static constexpr int REQUEST_START = 0;
    static constexpr int REQUEST_LENGTH = 50;

    /// `isRefusalShown`: a notice of refusal is already up, so a refused list adds none.
    Task<> AsyncRefreshUI(bool isRefusalShown = false);
    void RefreshUI();
    int OnGetMemberItemCount() const;
    void OnUpdateMemberItem(int index, ViewGuildMemberSlot& row);
    void OnClickConfirm(int characterId);
    Task<> AsyncConfirm(int characterId);
    void OnClickReject(int characterId);
    Task<> AsyncReject(int characterId);
    void OnClickJoinType();
    Task<> AsyncModifyInfo();

    bool IsAutoJoin() const { return _isAutoJoin; }
    const std::vector<Request>& Requests() const { return requestList; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}
    /// The rows in place, each asker's last-seen time told again; the tick stays as tapped until the group
    /// comes back.
    void Redraw() override;

private:
    void Init();
    void ReadJoinType();
    /// Keeps the choice and its tick together.
    void SetAutoJoin(bool isAutoJoin);
    /// True when it said so.
    static bool SayIfRefused(const vantel::ResponseBase& answer);

    Ref<Button> _buttonJoinType;
    Ref<Node> _goJoinTypeCheckmark;

    std::vector<Request> requestList;
    bool _isAutoJoin = false;
    bool _init = false;
};

}  // namespace ember
