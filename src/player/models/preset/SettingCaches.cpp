/*
 * Builds the demon and transport setting caches around a server record that is never null, and
 * names the settings that have no name of their own.
 */
#include "core/texts/Localization.h"
#include "player/models/preset/DemonSettingCache.h"
#include "player/models/preset/TransportSettingCache.h"

namespace ember::Player {
namespace {

/// "Setting {0}".
constexpr TextId DEFAULT_SETTING_NAME_TEXT{20831};

// Changes the given record in place, so its other holders see the new order too; only a null one
// is replaced by a fresh record.
template <class Record>
std::shared_ptr<Record> Ordered(std::shared_ptr<Record> record, int order) {
    if (!record) {
        record = std::make_shared<Record>();
    }
    record->order = order;
    return record;
}

/// Numbers the settings from 1.
std::string NameOr(const std::string& name, int order) {
    // The default is worked out on each call and not stored: order 2 without a name shows number
    // 3, and the record's name stays empty.
    return name.empty() ? Localization::Dev(DEFAULT_SETTING_NAME_TEXT, order + 1) : name;
}

}  // namespace

DemonSettingCache::DemonSettingCache(std::shared_ptr<vantel::ServerDataPresetDemon> serverData, int order)
    : _serverData(Ordered(std::move(serverData), order)) {}

std::string DemonSettingCache::Name() const {
    return NameOr(_serverData->name, _serverData->order);
}

TransportSettingCache::TransportSettingCache(std::shared_ptr<vantel::ServerDataPresetTransport> serverData,
                                             int order)
    : _serverData(Ordered(std::move(serverData), order)) {}

std::string TransportSettingCache::Name() const {
    return NameOr(_serverData->name, _serverData->order);
}

void TransportSettingCache::SetBeastDemonId(int beastDemonId, int beastDemonPkId) {
    _serverData->beastDemonId = beastDemonId;
    _serverData->beastDemonPkId = beastDemonPkId;
}

}  // namespace ember::Player
