/*
 * Encodes one code point as one to four UTF-8 bytes chosen by its range; e.g. 0xE9 is below 0x800
 * and becomes C3 A9.
 */
#pragma once
#include <string>

// Appends the character `code` (below 0x110000) in UTF-8.
inline void AppendUtf8(std::string& text, unsigned code) {
  if (code < 0x80) {
    text += char(code);
  } else if (code < 0x800) {
    text += char(0xC0 | code >> 6), text += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += char(0xE0 | code >> 12), text += char(0x80 | (code >> 6 & 0x3F)), text += char(0x80 | (code & 0x3F));
  } else {
    text += char(0xF0 | code >> 18), text += char(0x80 | (code >> 12 & 0x3F));
    text += char(0x80 | (code >> 6 & 0x3F)), text += char(0x80 | (code & 0x3F));
  }
}
