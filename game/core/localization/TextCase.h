#pragma once
// Upper-casing of UTF-8 texts in every script the game ships (Latin with its accents, Turkish,
// Cyrillic; Arabic has no case), independent of the process locale.

#include <string>
#include <string_view>

// Bytes that are not valid UTF-8 are kept as they are.
std::string ToUpperText(std::string_view text);
