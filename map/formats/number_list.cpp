/*
 * Splits text into lines and comma-separated fields and turns each field into a bounded whole
 * number. TryWholeNumber is the fast check applied to every field. Only when it fails does
 * ParseWholeNumber repeat the scan to decide which error message to throw.
 */
#include "map/formats/number_list.h"

#include "map/formats/format_error.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The quick path for the thousands of fields of a layer: false where
// ParseWholeNumber would throw, which then makes the message.
bool TryWholeNumber(std::string_view text, uint32_t largest, uint32_t& number) {
  // Blanks around the field are ignored, but one inside it, as in "1 2", makes the check fail.
  std::string_view field = Trimmed(text);
  uint64_t value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + uint64_t(c - '0');
    // Checked after every digit, so the value stays below ten times `largest` plus ten and cannot
    // overflow 64 bits for any 32-bit `largest`. With `largest` 255, "256" stops at its third
    // digit.
    if (value > largest) return false;
  }
  number = uint32_t(value);
  // An empty or all-blank field returns false, so ParseWholeNumber reports it as empty.
  return !field.empty();
}
}  // namespace

// Empty text gives no lines. "a\r\nb\n" gives "a" and "b", and "a\n\n" gives "a" and an empty
// line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

uint32_t ParseWholeNumber(std::string_view text, const std::string& where, uint32_t largest) {
  uint32_t number;
  if (TryWholeNumber(text, largest, number)) return number;
  std::string_view field = Trimmed(text);
  if (field.empty()) throw EMapFormatError(where + ": empty");
  uint64_t value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') throw EMapFormatError(where + ": \"" + std::string(field) + "\" is not a whole number");
    value = value * 10 + uint64_t(c - '0');
    if (value > largest)
      throw EMapFormatError(where + ": " + std::string(field) + " is larger than " + std::to_string(largest));
  }
  return uint32_t(value);
}

std::vector<uint32_t> ParseNumberList(std::string_view text, const std::string& where, uint32_t largest) {
  std::vector<uint32_t> numbers;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    // For the last field, npos is passed as the count, which takes the rest of the text. Empty
    // text or a trailing comma makes an empty field, which throws.
    std::string_view field = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
    uint32_t number;
    if (!TryWholeNumber(field, largest, number))
      number = ParseWholeNumber(field, where + ", field " + std::to_string(numbers.size() + 1), largest);
    numbers.push_back(number);
    if (comma == std::string_view::npos) return numbers;
    start = comma + 1;
  }
}
