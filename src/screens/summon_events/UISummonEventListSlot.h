#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/graphics/Sprite.h"
#include "screens/summon_events/BannerListSlot.h"

namespace ember {

class Button;
class Image;
class Text;

/// One running summon event of the list: its title picture, name and period, with its help and its way in.
/// Each setter returns the row; a setter whose element the template leaves out does nothing. The ranking
/// event list's rows are the same.
class UISummonEventListSlot : public BannerListSlot<UISummonEventListSlot> {
public:
    /// Title pictures by address, downloaded while their list is open.
    using TitlePictures = std::map<std::string, Sprite>;

    UISummonEventListSlot& SetDurationText(std::string_view text);
    /// Each replaces the button's earlier action.

    /// The running download of the title picture, which a new fill of the row stops.
    RoutineSlot& TitlePictureDownload() { return _titlePicture; }
    /// Shows the picture at that path of the content storage, from the list's pictures or once downloaded,
    /// which adds it to them. Only a row in view loads; the list outlives its rows. A download of the same
    /// picture that is under way goes on.
    void LoadTitlePicture(const std::string& path, TitlePictures& pictures);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textDuration;
    std::string _loadingUrl;
};

}  // namespace ember
