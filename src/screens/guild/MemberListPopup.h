#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "ui/lists/ListPopup.h"

namespace ember {

class ViewGuildMemberSlot;

/// What a member list asks of its group; each group defines these members for its own records.
template <class MemberRecord>
struct MemberListSource {
    using Member = MemberRecord;

    /// The members as the server last sent them.
    static std::vector<Member> Roster();
    static std::string PositionText(int position);
    /// Whether the player's position may appoint or expel one of this position.
    static bool MayControl(int position);
    static std::string ScoreText(const Member& member);
    static void OpenDetail(const Member& member);
};

/// The members of the player's group, those active within the last minute first, with position, stage and
/// last activity. A row opens the member's sheet and, where the player's position allows, the member's
/// detail for appointing or expelling. `Source` is the group: its roster, positions and detail.
template <class Source>
class MemberListPopup : public ListPopup {
public:
    using Member = typename Source::Member;

    /// Sorts the members as the server last sent them, and draws them from the top, or where the list
    /// stands.
    void RefreshUI(bool resetPosition = true);
    int OnGetMemberItemCount() const;
    void OnUpdateMemberItem(int index, ViewGuildMemberSlot& row);

    /// Larger comes first: active members by position, contribution and stage, then the others by their
    /// last activity.
    static double SortKey(const Member& member, DateTime nowKst);

    const std::vector<Member>& Members() const { return memberList; }

protected:
    void OnOpen() override;
    void OnClose() override {}
    /// The members and what the player's position allows, as the server last sent them; the list stays
    /// where it was scrolled to.
    void Redraw() override { RefreshUI(false); }

private:
    void Init();

    std::vector<Member> memberList;
    bool _init = false;
};

}  // namespace ember
