#pragma once

#include <string>

namespace ember {

class TestEngine;
class TextInput;

/// As a player does: taps the field, takes its text back key by key and types the new text in one go, as a
/// paste. The field keeps the keyboard.
void Retype(TestEngine& engine, TextInput& field, std::string typed);

}  // namespace ember
