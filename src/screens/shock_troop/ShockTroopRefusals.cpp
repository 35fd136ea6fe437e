#include "screens/shock_troop/ShockTroopRefusals.h"

#include <map>

#include "engine/base/TextId.h"
#include "ui/notices/UINoticeManager.h"

namespace ember::ShockTroopRefusals {
namespace {

const std::map<int, TextId>& MemberActRefusals() {
    static const std::map<int, TextId> refusals = {
        {6, TextId{15531}},  // no right
        {8, TextId{15777}},  // the master may not leave yet
        {9, TextId{32034}},  // no longer a member
    };
    return refusals;
}

}  // namespace

bool ShowMemberActRefusal(int successCode) {
    const auto refusal = MemberActRefusals().find(successCode);
    if (refusal == MemberActRefusals().end()) {
        return false;
    }
    UINoticeManager::ShowDefaultNotice(refusal->second);
    return true;
}

}  // namespace ember::ShockTroopRefusals
