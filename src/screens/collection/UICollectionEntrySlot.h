#pragma once

#include <string>
#include <string_view>

#include "core/resources/ResourceType.h"
#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"
#include "tables/values/StatData.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// One entry of a collection that levels up with experience: the thing's icon, dark under a cover until it
/// is collected; its level, experience and stat; and the reward that levelling it up pays, on the button
/// that does it. Each collection fills in what its own rules say.
class UICollectionEntrySlot : public Component {
public:
    /// Flashes the card for a moment in the colour of its grade, as after a level-up.
    void ShowFx();

    void Bind(Bindings& b) override;

protected:
    struct Entry {
        /// What the entry collects: the card keeps its flash while it shows the same one.
        int64_t id = 0;
        ResourceType atlas{};
        std::string_view sprite;
        bool collected = false;
        int grade = 0;
        int level = 0;
        std::string name;
        int exp = 0;
        int needed = 0;
        StatData stat;
        int64_t rewardId = 0;
        /// What levelling up pays, or zero where the table's own count stands.
        Decimal reward;
        double tableRewardCount = 0;
        bool canLevelUp = false;
    };

    void ShowEntry(const Ref<Image>& icon, const Entry& entry);

private:
    Ref<Image> ExpImage;
    Ref<Text> ExpText;
    Ref<Image> GradeImage;
    Ref<Text> NameText;
    Ref<Text> StatText;
    Ref<Image> RewardImage;
    Ref<Text> RewardValueText;
    Ref<UIButton> RewardBtn;
    Ref<Node> CoverObj;
    Ref<Node> flash;
    int64_t shownId = 0;
    int shownGrade = 0;
};

}  // namespace ember
