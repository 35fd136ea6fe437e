#pragma once

#include <optional>
#include <string>

/// The preference entries and file paths that are set aside for static data on the device. The setters do
/// not flush. DataLoader keeps its own cache under other names.
namespace ember::vantel::LocalRegistry {

constexpr const char* SHARED_DATA_FILE_NAME = "d0";

std::string LastSharedDataUpdatedDate();
int LastSharedDataDiv();
std::string LastUnSharedDataUpdatedDate();
std::string LastLmkDataLanguage();
std::string LastLmkDataUpdatedDate();

void SetLastSharedDataUpdatedDate(std::string date);
void SetLastSharedDataDiv(int div);
void SetLastUnSharedDataUpdatedDate(std::string date);
void SetLastLmkDataLanguage(std::string language);
void SetLastLmkDataUpdatedDate(std::string date);

std::string SharedDataPath();
std::string UnSharedDataPath();
std::string GetSharedDataPath(int divIdx);

/// Absent for a blank base.
std::optional<std::string> GetSharedDataPath(const std::string& saveBasePath, int divIdx);

std::string GetLmkDataPath(const std::string& language);

}  // namespace ember::vantel::LocalRegistry
