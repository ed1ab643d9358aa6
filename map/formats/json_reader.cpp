/*
 * Parses JSON text into a tree of TJsonValue by recursive descent over a TTextCursor, so every
 * failure is thrown through Fail as an EMapFormatError naming the current line. ReadJson builds a
 * parser and calls Document, which reads one value and then requires that only blanks remain.
 * Value picks a reader by the first character: Members, Items, String, Word or Number. Each reader
 * consumes exactly its own value and leaves the cursor just after it. Depth grows by one per
 * object or array level, so nesting beyond DeepestNesting is refused.
 */
#include "map/formats/json_reader.h"

#include <charconv>

#include "map/formats/format_error.h"
#include "map/formats/text_cursor.h"
#include "map/formats/utf8_text.h"

namespace {
class TJsonParser : TTextCursor {
 public:
  explicit TJsonParser(std::string_view text) : TTextCursor(text) {}

  TJsonValue Document() {
    TJsonValue value = Value(0);
    SkipBlanks();
    if (Position < Text.size()) Fail("text after the JSON value");
    return value;
  }

 private:
  // Peek yields '\0' at the end, but Next turns running out of text into an error, so the loops in
  // String and Hex4 cannot run past the text.
  char Next() {
    if (AtEnd()) Fail("the JSON text ends early");
    return Take();
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("'") + c + "' was expected");
    Next();
  }
  void Word(std::string_view word) {
    if (Text.substr(Position, word.size()) != word) Fail("a JSON value was expected");
    Position += word.size();
  }

  // Line is taken after skipping blanks, so a value records the line of its first character. A
  // character that starts no other kind falls through to Number, whose Digits then reports "a JSON
  // value was expected". "null" keeps the default Null kind.
  TJsonValue Value(int depth) {
    if (depth > DeepestNesting) Fail("values nested too deep");
    SkipBlanks();
    TJsonValue value;
    value.Line = Line;
    char c = Peek();
    if (c == '{') {
      value.Kind = TJsonValue::TKind::Object;
      Members(value, depth);
    } else if (c == '[') {
      value.Kind = TJsonValue::TKind::Array;
      Items(value, depth);
    } else if (c == '"') {
      value.Kind = TJsonValue::TKind::String;
      value.Text = String();
    } else if (c == 't' || c == 'f') {
      value.Kind = TJsonValue::TKind::Bool;
      value.Bool = c == 't';
      Word(value.Bool ? "true" : "false");
    } else if (c == 'n') {
      Word("null");
    } else {
      value.Kind = TJsonValue::TKind::Number;
      value.Number = Number();
    }
    return value;
  }

  // Called with the cursor on '{'. Each name is checked against the members already read, so
  // {"a":1,"a":2} fails on the second "a". A trailing comma fails because String then expects '"'
  // and finds '}'.
  void Members(TJsonValue& object, int depth) {
    Next();
    SkipBlanks();
    if (Peek() == '}') return void(Next());
    while (true) {
      SkipBlanks();
      std::string name = String();
      if (object.Member(name)) Fail("member \"" + name + "\" given twice");
      SkipBlanks();
      Expect(':');
      object.Members.emplace_back(name, Value(depth + 1));
      SkipBlanks();
      if (Peek() == '}') return void(Next());
      Expect(',');
    }
  }

  void Items(TJsonValue& array, int depth) {
    Next();
    SkipBlanks();
    if (Peek() == ']') return void(Next());
    while (true) {
      array.Items.push_back(Value(depth + 1));
      SkipBlanks();
      if (Peek() == ']') return void(Next());
      Expect(',');
    }
  }

  // The grammar is checked by hand first, so from_chars only sees text that JSON allows. For
  // example "-0.5e+3" is taken whole, while "01" stops after the '0' and the caller then fails on
  // the '1'.
  double Number() {
    size_t start = Position;
    if (Peek() == '-') Next();
    if (Peek() == '0') Next();
    else Digits();
    if (Peek() == '.') Next(), Digits();
    if (Peek() == 'e' || Peek() == 'E') {
      Next();
      if (Peek() == '+' || Peek() == '-') Next();
      Digits();
    }
    double value = 0;
    // from_chars reports result_out_of_range for a value such as 1e999, which a double cannot
    // hold.
    if (std::from_chars(Text.data() + start, Text.data() + Position, value).ec != std::errc())
      Fail("a number out of range");
    return value;
  }
  void Digits() {
    if (Peek() < '0' || Peek() > '9') Fail("a JSON value was expected");
    while (Peek() >= '0' && Peek() <= '9') Next();
  }

  std::string String() {
    Expect('"');
    std::string text;
    while (true) {
      char c = Next();
      if (c == '"') return text;
      // Bytes 0x80 and above pass this check, so UTF-8 text inside strings is copied byte by byte.
      if (static_cast<unsigned char>(c) < 0x20) Fail("a control character inside a string");
      if (c != '\\') {
        text += c;
        continue;
      }
      c = Next();
      switch (c) {
        case '"': case '\\': case '/': text += c; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'u': AppendUtf8(text, Hex4()); break;
        default: Fail("a bad escape in a string");
      }
    }
  }
  // Reads exactly four hex digits of either case; for example "00e9" gives 14*16+9 = 233.
  unsigned Hex4() {
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      char c = Next();
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) Fail("a bad \\u escape in a string");
      code = code * 16 + unsigned(d);
    }
    return code;
  }
};
}  // namespace

// Scans linearly in the order written. For a value that is not an object, Members is empty, so the
// result is nullptr.
const TJsonValue* TJsonValue::Member(std::string_view name) const {
  for (const auto& [key, value] : Members)
    if (key == name) return &value;
  return nullptr;
}

TJsonValue ReadJson(std::string_view text) { return TJsonParser(text).Document(); }
