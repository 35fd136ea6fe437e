/*
 * Fills the duration text of a row and brings in its title picture, from the list's shared map or
 * by a download that then adds to the map. Rows are filled again and again, so LoadTitlePicture
 * has to tell a redraw of the same picture from a change to another one.
 */
#include "screens/summon_events/UISummonEventListSlot.h"

#include "core/files/RemoteFile.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace ember {
REGISTER_COMPONENT(UISummonEventListSlot);

void UISummonEventListSlot::Bind(Bindings& b) {
    BannerListSlot::Bind(b);
    b.Optional("_textDuration", _textDuration);
}

UISummonEventListSlot& UISummonEventListSlot::SetDurationText(std::string_view text) {
    SetTextIfAny(_textDuration, text);
    return *this;
}

void UISummonEventListSlot::LoadTitlePicture(const std::string& path, TitlePictures& pictures) {
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    const std::string url = path.empty() ? std::string() : Settings::Current().contentUrl + "/" + path;
    // A redraw of the row leaves its download to end.
    if (_titlePicture.IsRunning() && url == _loadingUrl) {
        return;
    }
    // A row filled for another event must not receive the former event's picture when that
    // download ends late.
    _titlePicture.StopAndClear();
    // An event without a picture keeps the drawn banner.
    if (path.empty()) {
        SetActiveTitleImage(false).SetActiveLoading(false);
        return;
    }
    SetActiveTitleImage(false).SetActiveLoading(true);
    _loadingUrl = url;
    if (const auto kept = pictures.find(url); kept != pictures.end()) {
        ShowTitlePicture(kept->second);
        return;
    }
    StartRoutine(_titlePicture,
                 GameExtensions::GetImageFromS3(
                     url, Callback(this, [this, &pictures, url](bool success, Sprite sprite, float, float) {
                         // A failed download stores nothing, so a later fill can ask for the
                         // address again.
                         if (!success) {
                             return;
                         }
                         // Shown before it is stored, because the move may leave sprite empty.
                         ShowTitlePicture(sprite);
                         pictures.try_emplace(url, std::move(sprite));
                     })));
}

}  // namespace ember
