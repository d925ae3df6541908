#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace floe {

// Returns the text with each ill-formed UTF-8 sequence replaced by U+FFFD, so the result is
// always valid UTF-8 (what a UTF-8 decoder with replacement would produce).
std::string SanitizeUtf8(std::string_view text);

// Whether the text is well-formed UTF-8, that is SanitizeUtf8 would return it unchanged.
bool IsValidUtf8(std::string_view text);

// Appends the UTF-8 form of a UTF-16 code unit; a lone surrogate becomes U+FFFD.
void AppendUtf8(std::string& out, uint16_t codeUnit);

}  // namespace floe
