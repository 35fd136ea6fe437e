#pragma once

#include <string>
#include <string_view>

/// Small typed values that outlast a run, kept in the open data folder. Changes reach the disk with Flush,
/// and when the folder closes. A key that is absent, or holds another type, reads as the fallback.
/// Main thread only.
namespace ember::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Throws FileError when the disk refuses; the changes then wait for the next flush.
void Flush();

}  // namespace ember::Preferences
