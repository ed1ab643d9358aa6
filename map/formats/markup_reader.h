#pragma once
// A small, strict reader of the XML that Tiled writes: a declaration,
// comments, elements with quoted attributes, and text with the five named
// entities and numeric character references. Anything else (a document type,
// CDATA, processing instructions inside, mismatched tags) is an error.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TMarkupElement {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Attributes;
  std::vector<TMarkupElement> Children;
  std::string Text;  // the text directly inside, all pieces joined
  int Line = 0;      // where the start tag begins, counted from 1

  // The attribute's value, or nullptr.
  const std::string* Attribute(std::string_view name) const;
};

// The root element. Throws EMapFormatError naming the line.
TMarkupElement ReadMarkup(std::string_view text);
