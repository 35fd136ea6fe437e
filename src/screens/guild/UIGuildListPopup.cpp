/*
 * Fetches the guild ranking on opening, keeps it in guildList and draws the rows from there. The
 * list calls back for the row count and for each row's content, and both answers come from that
 * same vector. An opener may leave a callback, which runs after a successful ranking has been
 * drawn; a refusal shows a notice and closes the popup if it is still in view.
 */
#include "screens/guild/UIGuildListPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "screens/guild/GuildMarkPicture.h"
#include "screens/guild/UIGuildPanel.h"
#include "screens/guild/ViewGuildLIstSlot.h"
#include "screens/widgets/CountGauge.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tables/wording/GuildNumbers.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* LEVEL_FORMAT = "Lv.{0}";
constexpr TextId REFUSED_TEXT{11375};

}  // namespace

REGISTER_COMPONENT(UIGuildListPopup);

void UIGuildListPopup::OnOpen() {
    Init();
    (void)AsyncRefreshUI();
}

void UIGuildListPopup::Init() {
    // OnOpen comes through here on each opening, and the flag keeps the close binding to one per
    // popup.
    if (_init) {
        return;
    }
    _init = true;
    BindClose();
}

Task<> UIGuildListPopup::AsyncRefreshUI() {
    // Lives in the coroutine's frame, so input stays locked across the await and is released on
    // either way out.
    const InputLock lock(true);
    GuildCalls& guild = QXVantelManager::Instance().Of<GuildCalls>();
    const vantel::ResponseGuildExpRankingDto answer =
        co_await guild.AsyncGetGuildRaidRanking(RANKING_START, RANKING_STOP);
    // Read after the await because an opener can set it once the push has returned, when the
    // request may already be under way. Emptying the member before the check makes a refusal drop
    // the callback unrun, so a later opening does not inherit it.
    std::function<void()> heard = std::exchange(onHeard, {});
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(REFUSED_TEXT));
        if (ActiveInHierarchy()) {
            CloseWithAbove();
        }
        co_return;
    }
    guildList = answer.rankList;
    RefreshUI();
    if (heard) {
        heard();
    }
}

void UIGuildListPopup::RefreshUI() {
    DrawList<ViewGuildLIstSlot>(this, &UIGuildListPopup::OnUpdateGuildItem,
                                &UIGuildListPopup::OnGetMemberItemCount);
}

int UIGuildListPopup::OnGetMemberItemCount() const {
    return static_cast<int>(guildList.size());
}

void UIGuildListPopup::OnUpdateGuildItem(int index, ViewGuildLIstSlot& row) {
    if (index < 0 || index >= OnGetMemberItemCount()) {
        row.SetActive(false);
        return;
    }
    vantel::GuildExpRankingUnitDto& guild = guildList[index];
    // Blank layers are written into guildList itself, so the next draw of this row finds them in
    // place.
    if (guild.guildMarks.empty()) {
        guild.guildMarks.assign(GuildMarkPicture::LAYER_COUNT, vantel::GuildMarkUnitDto{});
    }
    const int level = CommonUI::GetGuildLevel(static_cast<float>(guild.score)).level;
    row.SetTextName(guild.guildName)
        .SetTextLeavel(Format(LEVEL_FORMAT, level))
        .SetTextMemberCount(CountGauge::Pair(guild.currentMemberCount, guild.maxMemberCount));
    // The picture needs the guild panel's mark map; without that panel it is drawn with an empty
    // one.
    const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>();
    GuildMarkPicture::Draw(row.MarkImages(), guild.guildMarks, panel ? panel->Marks() : GuildMarkMap{});
    row.SetActive(true);
}

}  // namespace ember
