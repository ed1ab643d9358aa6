#pragma once
// Comma separated whole numbers, as the CSV map and Tiled's CSV layer data
// hold them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines of `text`, split at LF with a CR before it dropped; a last line
// end adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// One whole number 0..`largest` in decimal, blanks around it allowed. Throws
// EMapFormatError starting with `where`.
uint32_t ParseWholeNumber(std::string_view text, const std::string& where, uint32_t largest);

// The numbers of `text`, separated by commas, each with optional blanks
// around it; each 0..`largest`. Throws EMapFormatError starting with `where`
// and naming the field (counted from 1).
std::vector<uint32_t> ParseNumberList(std::string_view text, const std::string& where, uint32_t largest);
