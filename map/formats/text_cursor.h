#pragma once
// Where a reader of a map format stands in its text, and its one way to
// fail: a message that names the line. The XML and the JSON reader walk their
// text with it.
#include <string>
#include <string_view>

#include "map/formats/format_error.h"

// Deep enough for any map; deeper nesting is refused rather than allowed to
// exhaust the stack.
constexpr int DeepestNesting = 64;

class TTextCursor {
 protected:
  // A byte-order mark in front is not part of the text.
  explicit TTextCursor(std::string_view text)
      : Text(text), Position(text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw EMapFormatError("line " + std::to_string(Line) + ": " + what);
  }
  bool AtEnd() const { return Position >= Text.size(); }
  char Peek() const { return AtEnd() ? '\0' : Text[Position]; }
  bool LooksAt(std::string_view s) const { return Text.substr(Position, s.size()) == s; }
  // The next character, counting lines; there must be one.
  char Take() {
    char c = Text[Position++];
    if (c == '\n') ++Line;
    return c;
  }
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Text[Position])) Take();
  }

  std::string_view Text;
  size_t Position;
  int Line = 1;
};
