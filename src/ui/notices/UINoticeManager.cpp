#include "ui/notices/UINoticeManager.h"

#include <ranges>
#include <set>
#include <string>

#include "core/log/DebugWrapper.h"
#include "core/sound/SoundNames.h"
#include "core/texts/Localization.h"
#include "core/texts/StorageTexts.h"
#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Resettable.h"
#include "engine/platform/Device.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "ui/UISound.h"
#include "ui/notices/NoticeRoom.h"
#include "ui/notices/TextNotice.h"
#include "ui/ports/HudRoom.h"

namespace ember {

namespace {

constexpr float NOTICE_GAP = 20;
constexpr TextId NO_NETWORK_TEXT{9561};
/// Over the display the stack takes at most this many of the tallest kind, from the top of the free band
/// down, so that it stands just below the bars that it keeps clear of.
constexpr int NOTICES_OVER_HUD = 3;

/// How long a storage notice stands for the same fault, in real seconds.
constexpr double STORAGE_NOTICE_INTERVAL = 60;
/// Where the notices show one at a time, so many wait at most: a burst of refusals is not read out for a
/// minute after it.
constexpr size_t MOST_WAITING = 3;

bool IsSilent(NoticeType type) {
    return type == NoticeType::DEFAULT || type == NoticeType::STAT_UPGRADE;
}

/// Words alone tell why something was refused, or what came of it; the others report progress, which a
/// running upgrade may bring every frame, so they give way to words when room is short.
bool GivesWay(const NoticeBase& notice) {
    return notice.CurType() != NoticeType::DEFAULT;
}

/// The words said during the hold of a button, while one is held.
struct HeldWords {
    const void* holder = nullptr;
    std::set<std::string> said;
};
Resettable<HeldWords> heldWords;

/// Words that the hold under way has said already; the first time, they are kept as said.
bool IsSaidInThisHold(const NoticeBase& notice) {
    HeldWords& held = *heldWords;
    return held.holder && !GivesWay(notice) && !held.said.insert(notice.Words()).second;
}

/// Which of the notices, newest first, keep a place in that height: words first and then progress, the
/// newer before the older of each, and the new one, the first, whenever it is words. Of each kind, those
/// older than one that found no room find none either, so the order stays.
std::vector<bool> ChooseKept(const std::vector<NoticeBase*>& newestFirst, float room) {
    std::vector<bool> kept(newestFirst.size(), false);
    float used = 0;
    for (const bool progress : {false, true}) {
        for (size_t i = 0; i < newestFirst.size(); ++i) {
            const NoticeBase& notice = *newestFirst[i];
            if (GivesWay(notice) != progress) {
                continue;
            }
            const bool alwaysShown = i == 0 && !progress;
            if (used + notice.Height() > room && !alwaysShown) {
                break;
            }
            kept[i] = true;
            used += notice.Height() + NOTICE_GAP;
        }
    }
    return kept;
}

}  // namespace

REGISTER_COMPONENT(UINoticeManager);

void UINoticeManager::NoticeObject::Bind(Bindings& b) {
    b("type", Type);
    b("template", NoticePrefab);
}

void UINoticeManager::Bind(Bindings& b) {
    b("RootNotice", RootNotice);
    b("notice", NoticeObjList);
}

void UINoticeManager::OnCreate() {
    SingletonObject::OnCreate();
    StorageFaults::Reported().Subscribe(this, &UINoticeManager::OnStorageFault);
    restingFoot = RectTransform::Of(*RootNotice).AnchoredPosition();
}

// Each frame, since a popup may open or close while the toasts stand, and the display's words come and go.
// One that opens lifts the foot, and then the stack is laid out again for the room left above it.
void UINoticeManager::LateUpdate() {
    if (noticeList.empty() && waiting.empty()) {
        return;
    }
    const bool isMoved = PlaceStack();
    ShowWaiting();
    if (noticeList.empty() || !isMoved) {
        return;
    }
    std::vector<NoticeBase*> newestFirst;
    for (const Ref<NoticeBase>& stacked : std::views::reverse(noticeList)) {
        newestFirst.push_back(&*stacked);
    }
    Restack(newestFirst);
}

bool UINoticeManager::PlaceStack() {
    const StackPlace place = FindStackPlace();
    RectTransform& root = RectTransform::Of(*RootNotice);
    if (root.AnchoredPosition() == place.foot && ceiling == place.ceiling && oneAtATime == place.oneAtATime) {
        return false;
    }
    root.SetAnchoredPosition(place.foot);
    ceiling = place.ceiling;
    oneAtATime = place.oneAtATime;
    return true;
}

UINoticeManager::StackPlace UINoticeManager::FindStackPlace() const {
    // The root lies at the middle of the manager's rectangle.
    const float middle = RectTransform::Of(GetNode()).WorldRect().Center().y;
    const float screenTop = CeilingOfNotices();
    if (const std::optional<float> foot = FootBesideTopPopup(TALLEST_NOTICE)) {
        return {{restingFoot.x, *foot - middle}, screenTop};
    }
    // The rows of an open view are the player's to read and tap, so the notices keep above it, where the
    // fight has room for one at a time.
    const std::optional<Band> overView = RoomOverTheOpenView();
    const std::optional<Band> free = FreeBandOfHud();
    if (free && free->Height() >= TALLEST_NOTICE + 2 * NOTICE_GAP) {
        const float top = free->top - NOTICE_GAP;
        const float lowest = top - NOTICES_OVER_HUD * (TALLEST_NOTICE + NOTICE_GAP);
        const float foot = std::max(free->bottom + NOTICE_GAP, lowest);
        return {{restingFoot.x, foot - middle}, top, overView.has_value()};
    }
    if (overView) {
        // No band of the display is free: the one notice stands below the status bar, over the fight's words.
        const float top = overView->top - NOTICE_GAP;
        return {{restingFoot.x, std::max(overView->bottom, top - TALLEST_NOTICE) - middle}, top, true};
    }
    return {restingFoot, screenTop};
}

void UINoticeManager::OnStorageFault(StorageFault fault) {
    const double now = Time::UnscaledTime();
    const auto last = storageNoticeTimes.find(fault);
    if (last != storageNoticeTimes.end() && now - last->second < STORAGE_NOTICE_INTERVAL) {
        return;
    }
    storageNoticeTimes[fault] = now;
    const std::string words = Localization::Dev(StorageFaultText(fault));
    // Also for the log, which is all there is to read after the game has gone.
    Log::Warning(words);
    ShowDefaultNotice(words);
}

void UINoticeManager::ShowDefaultNotice(std::string_view message) {
    if (!message.empty()) {
        Show<UINoticeDefault>(NoticeType::DEFAULT, message);
    }
}

void UINoticeManager::ShowDefaultNotice(TextId lmk) {
    ShowDefaultNotice(Localization::Dev(lmk));
}

void UINoticeManager::ShowEventEndedNotice(TextId endedText) {
    ShowDefaultNotice(Device::Current().IsNetworkReachable() ? endedText : NO_NETWORK_TEXT);
}

void UINoticeManager::ShowEnterWaitNotice(std::string_view message) {
    if (NoticeBase* notice = TakeNotice(NoticeType::ENTER_WAIT)) {
        dynamic_cast<UINoticeEnterWait&>(*notice).SetUI(message);
    }
}

void UINoticeManager::BeginHold(const void* holder) {
    if (heldWords->holder != holder) {
        *heldWords = {.holder = holder};
    }
}

void UINoticeManager::EndHold(const void* holder) {
    if (heldWords->holder == holder) {
        *heldWords = {};
    }
}

void UINoticeManager::RegisterNotice(NoticeBase& notice) {
    UINoticeManager* manager = Find();
    if (!manager) {
        return;
    }
    if (IsSaidInThisHold(notice)) {
        // Hidden before it is stacked, so that the pool takes it back.
        notice.SetActive(false);
        return;
    }

    manager->PlaceStack();
    if (manager->oneAtATime) {
        manager->TakeTurn(notice);
    } else {
        manager->Stack(notice);
    }
}

void UINoticeManager::Stack(NoticeBase& notice) {
    if (!MakeRoomFor(notice)) {
        return;
    }
    noticeList.emplace_back(&notice);
    notice.GetNode().SetAsLastSibling();

    if (!IsSilent(notice.CurType())) {
        PlayUISound(SoundNames::SoundName_CommonNotice);
    }
}

void UINoticeManager::TakeTurn(NoticeBase& notice) {
    // A copy, because a notice that hides leaves the list.
    const std::vector<Ref<NoticeBase>> shown = noticeList;
    if (std::ranges::all_of(shown, [](const Ref<NoticeBase>& other) { return !other || GivesWay(*other); })) {
        for (const Ref<NoticeBase>& progress : shown) {
            if (progress) {
                progress->SetActive(false);
            }
        }
        Stack(notice);
        return;
    }
    const std::string words = notice.Words();
    const auto isSaid = [&words](const Ref<NoticeBase>& other) { return other && other->Words() == words; };
    // Hidden before it waits, so that it leaves no list; the pool passes it over while it waits.
    notice.SetActive(false);
    if (std::ranges::any_of(shown, isSaid) || std::ranges::any_of(waiting, isSaid)) {
        return;
    }
    if (GivesWay(notice)) {
        // Only the latest progress is worth its turn.
        std::erase_if(waiting, [](const Ref<NoticeBase>& other) { return !other || GivesWay(*other); });
    }
    if (waiting.size() >= MOST_WAITING) {
        waiting.erase(waiting.begin());
    }
    waiting.emplace_back(&notice);
}

void UINoticeManager::ShowWaiting() {
    while (!waiting.empty() && (!oneAtATime || noticeList.empty())) {
        const Ref<NoticeBase> next = waiting.front();
        waiting.erase(waiting.begin());
        if (next) {
            next->SetActive(true);
            next->Init(CloseNotice);
            Stack(*next);
        }
    }
}

bool UINoticeManager::IsWaiting(const NoticeBase& notice) const {
    return std::ranges::any_of(waiting,
                               [&notice](const Ref<NoticeBase>& other) { return other.Get() == &notice; });
}

void UINoticeManager::CloseNotice(NoticeBase& notice) {
    if (UINoticeManager* manager = Find()) {
        std::erase(manager->noticeList, Ref(&notice));
    }
}

NoticeBase* UINoticeManager::TakeNotice(NoticeType type) {
    UINoticeManager* manager = Find();
    if (!manager || !manager->ActiveInHierarchy()) {
        return nullptr;
    }

    NoticeBase* notice = manager->FindAvailableNotice(type);
    if (notice) {
        notice->SetActive(true);
        notice->Init(CloseNotice);
    }
    return notice;
}

NoticeBase* UINoticeManager::FindAvailableNotice(NoticeType type) {
    for (NoticeBase* notice : noticePool[type]) {
        if (notice && !notice->IsActive() && !IsWaiting(*notice)) {
            return notice;
        }
    }
    return CreateNotice(type);
}

NoticeBase* UINoticeManager::CreateNotice(NoticeType type) {
    const auto kind = std::ranges::find(NoticeObjList, type, &NoticeObject::Type);
    if (kind == NoticeObjList.end()) {
        DebugWrapper::LogErrorFormat("{0} 에 해당하는 노티스를 찾을 수 없습니다", EnumName(type));
        return nullptr;
    }

    NoticeBase* notice = kind->NoticePrefab.Instantiate<NoticeBase>(RootNotice, Spawn::INACTIVE);
    AppendAndPrune(noticePool[type], notice);
    return notice;
}

bool UINoticeManager::MakeRoomFor(NoticeBase& notice) {
    // A copy, because a notice that is pushed too far up leaves the list.
    std::vector<NoticeBase*> newestFirst{&notice};
    for (const Ref<NoticeBase>& older : std::views::reverse(noticeList)) {
        newestFirst.push_back(&*older);
    }
    return Restack(newestFirst);
}

bool UINoticeManager::Restack(const std::vector<NoticeBase*>& newestFirst) {
    // One that would reach past the top of its room goes, as one pushed too far up does.
    const float room = ceiling - RectTransform::Of(*RootNotice).WorldRect().y;
    const std::vector<bool> kept = ChooseKept(newestFirst, room);
    float offset = 0;
    for (size_t i = 0; i < newestFirst.size(); ++i) {
        NoticeBase& shown = *newestFirst[i];
        if (!kept[i]) {
            shown.SetActive(false);
            continue;
        }
        if (i > 0) {
            shown.Move({0, offset});
        }
        offset += shown.Height() + NOTICE_GAP;
    }
    return kept.front();
}

}  // namespace ember
