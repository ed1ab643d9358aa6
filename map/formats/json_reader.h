#pragma once
// A small, strict JSON reader (RFC 8259) for Tiled's JSON map files: every
// value keeps the line it starts on, for messages.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TJsonValue {
  enum class TKind { Null, Bool, Number, String, Array, Object };
  TKind Kind = TKind::Null;
  bool Bool = false;
  double Number = 0;
  std::string Text;
  std::vector<TJsonValue> Items;
  std::vector<std::pair<std::string, TJsonValue>> Members;
  int Line = 0;

  // The member's value, or nullptr (also when this is no object).
  const TJsonValue* Member(std::string_view name) const;
};

// Throws EMapFormatError naming the line.
TJsonValue ReadJson(std::string_view text);
