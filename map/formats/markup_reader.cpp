/*
 * Parses XML into a tree of TMarkupElement by recursive descent over a TTextCursor, with every
 * error thrown through Fail naming the current line. Document skips an optional declaration and
 * any comments around exactly one root element. Element reads the start tag and its attributes.
 * Content then collects text, entities and child elements until the matching end tag. The depth
 * passed down refuses nesting beyond DeepestNesting.
 */
#include "map/formats/markup_reader.h"

#include "map/formats/format_error.h"
#include "map/formats/text_cursor.h"
#include "map/formats/utf8_text.h"

namespace {
class TMarkupParser : TTextCursor {
 public:
  explicit TMarkupParser(std::string_view text) : TTextCursor(text) {}

  TMarkupElement Document() {
    SkipBlanks();
    if (LooksAt("<?xml")) SkipPast("?>", "the XML declaration");
    SkipMisc();
    if (!LooksAt("<")) Fail("no root element");
    TMarkupElement root = Element(0);
    SkipMisc();
    if (Position < Text.size()) Fail("text after the root element");
    return root;
  }

 private:
  // Moves through Take rather than adding to Position, so each skipped LF still counts toward
  // Line.
  void Advance(size_t count) {
    while (count-- > 0) Take();
  }
  static bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == ':';
  }
  // Moves the cursor to just past the first `end` at or after it, for example past "-->" for a
  // comment. If `end` never occurs, nothing is skipped and parsing fails.
  void SkipPast(std::string_view end, const char* what) {
    size_t found = Text.find(end, Position);
    if (found == std::string_view::npos) Fail(std::string("unterminated ") + what);
    Advance(found + end.size() - Position);
  }
  // Blanks and comments between elements.
  void SkipMisc() {
    while (true) {
      SkipBlanks();
      if (!LooksAt("<!--")) return;
      SkipPast("-->", "comment");
    }
  }
  std::string Name() {
    size_t start = Position;
    while (Position < Text.size() && IsNameChar(Text[Position])) Take();
    if (Position == start) Fail("a name was expected");
    return std::string(Text.substr(start, Position - start));
  }
  void Expect(char c) {
    if (Position >= Text.size() || Text[Position] != c) Fail(std::string("'") + c + "' was expected");
    Take();
  }

  // Called with the cursor on '&'. The ';' must lie within 12 bytes, so names longer than 11
  // characters fail. For example "&amp;" yields "&", and "&#65;" passes "65" to
  // CharacterReference.
  std::string Entity() {
    size_t end = Text.find(';', Position);
    if (end == std::string_view::npos || end - Position > 12) Fail("a bad entity");
    std::string_view name = Text.substr(Position + 1, end - Position - 1);
    Advance(end + 1 - Position);
    if (name == "amp") return "&";
    if (name == "lt") return "<";
    if (name == "gt") return ">";
    if (name == "quot") return "\"";
    if (name == "apos") return "'";
    if (name.size() > 1 && name[0] == '#') return CharacterReference(name.substr(1));
    Fail("unknown entity &" + std::string(name) + ";");
  }
  // `digits` is never empty here, because Entity passes only names longer than one character after
  // the '#'. Each digit is checked against the base, so 'a' fails in decimal; "x41" gives 65. Six
  // digits cap the value before it can overflow, and zero or values above 0x10FFFF are refused.
  std::string CharacterReference(std::string_view digits) {
    int base = 10;
    if (digits[0] == 'x') base = 16, digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 6) Fail("a bad character reference");
    unsigned long code = 0;
    for (char c : digits) {
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
      if (d >= base) Fail("a bad character reference");
      code = code * base + d;
    }
    if (code == 0 || code > 0x10FFFF) Fail("a bad character reference");
    std::string utf8;
    AppendUtf8(utf8, unsigned(code));
    return utf8;
  }

  // The value ends at the same quote that opened it, so "it's" inside double quotes is kept whole.
  // Entities are expanded, and a raw '<' is an error.
  std::string AttributeValue() {
    if (Position >= Text.size() || (Text[Position] != '"' && Text[Position] != '\'')) Fail("a quoted value was expected");
    char quote = Take();
    std::string value;
    while (true) {
      if (Position >= Text.size()) Fail("unterminated attribute value");
      char c = Text[Position];
      if (c == quote) break;
      if (c == '<') Fail("'<' inside an attribute value");
      if (c == '&') value += Entity();
      else value += Take();
    }
    Take();
    return value;
  }

  TMarkupElement Element(int depth) {
    if (depth > DeepestNesting) Fail("elements nested too deep");
    TMarkupElement element;
    element.Line = Line;
    Expect('<');
    element.Name = Name();
    while (true) {
      // Recorded before the blanks are skipped, so each attribute must be separated from what
      // precedes it by a blank; <a x="1"y="2"> fails.
      bool spaced = Position < Text.size() && IsBlank(Text[Position]);
      SkipBlanks();
      // A self-closing tag has no content, so Content is not entered.
      if (LooksAt("/>")) return Advance(2), element;
      if (LooksAt(">")) break;
      if (!spaced) Fail("a blank was expected before an attribute");
      std::string name = Name();
      if (element.Attribute(name)) Fail("attribute " + name + " given twice");
      SkipBlanks();
      Expect('=');
      SkipBlanks();
      element.Attributes.emplace_back(name, AttributeValue());
    }
    Take();
    Content(element, depth);
    return element;
  }

  void Content(TMarkupElement& element, int depth) {
    while (true) {
      // Running out of text before the end tag is an error that names the open element.
      if (Position >= Text.size()) Fail("<" + element.Name + "> is not closed");
      if (LooksAt("</")) {
        Advance(2);
        if (Name() != element.Name) Fail("the end tag does not match <" + element.Name + ">");
        SkipBlanks();
        Expect('>');
        return;
      }
      // Text between children, blanks included, is appended to Text in order, so an element's text
      // is all of its pieces joined.
      if (LooksAt("<!--")) SkipPast("-->", "comment");
      else if (LooksAt("<!") || LooksAt("<?")) Fail("unsupported markup");
      else if (LooksAt("<")) element.Children.push_back(Element(depth + 1));
      else if (LooksAt("&")) element.Text += Entity();
      else element.Text += Take();
    }
  }

};
}  // namespace

// Returns the first match in the order written; duplicates cannot occur because Element refuses
// them.
const std::string* TMarkupElement::Attribute(std::string_view name) const {
  for (const auto& [key, value] : Attributes)
    if (key == name) return &value;
  return nullptr;
}

TMarkupElement ReadMarkup(std::string_view text) { return TMarkupParser(text).Document(); }
