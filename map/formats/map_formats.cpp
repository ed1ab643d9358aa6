/*
 * Maps format names, file extensions and text contents to a TMapFormat. It then dispatches
 * encoding and decoding to the CSV, TMX or TMJ functions for that format.
 */
#include "map/formats/map_formats.h"

#include <cctype>

#include "map/formats/map_csv.h"
#include "map/formats/tmj_format.h"
#include "map/formats/tmx_format.h"

std::optional<TMapFormat> FormatNamed(const std::string& name) {
  std::string lower;
  // Lowercases byte by byte, so "CSV" and "Tmx" match. Casting to unsigned char keeps std::tolower
  // defined for bytes above 127.
  for (char c : name) lower += char(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "csv") return TMapFormat::Csv;
  if (lower == "tmx") return TMapFormat::Tmx;
  if (lower == "tmj" || lower == "json") return TMapFormat::Tmj;
  return std::nullopt;
}

std::optional<TMapFormat> FormatOfName(const std::string& fileName) {
  size_t dot = fileName.rfind('.');
  size_t slash = fileName.rfind('/');
  // A dot before the last slash belongs to a directory, so "maps.old/island" has no extension.
  // "island." gives an empty extension, which FormatNamed rejects.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  return FormatNamed(fileName.substr(dot + 1));
}

TMapFormat FormatOfText(std::string_view text) {
  // The set skips each byte of a UTF-8 byte-order mark as well as blanks. Text that is empty or
  // only blanks falls through to CSV.
  size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  if (first != std::string_view::npos && text[first] == '<') return TMapFormat::Tmx;
  if (first != std::string_view::npos && text[first] == '{') return TMapFormat::Tmj;
  return TMapFormat::Csv;
}

const char* FormatExtension(TMapFormat format) {
  switch (format) {
    case TMapFormat::Csv: return ".csv";
    case TMapFormat::Tmx: return ".tmx";
    case TMapFormat::Tmj: return ".tmj";
  }
  // Reached only for a value outside the enum's three members.
  return "";
}

std::string EncodeMap(TMapFormat format, const TMapCells& grid, const std::string& imageName) {
  switch (format) {
    case TMapFormat::Csv: return MapToCsv(grid);
    case TMapFormat::Tmx: return MapToTmx(grid, imageName);
    case TMapFormat::Tmj: return MapToTmj(grid, imageName);
  }
  return {};
}

void DecodeMap(TMapFormat format, std::string_view text, TMapCells& grid) {
  switch (format) {
    case TMapFormat::Csv: return MapFromCsv(text, grid);
    case TMapFormat::Tmx: return MapFromTmx(text, grid);
    case TMapFormat::Tmj: return MapFromTmj(text, grid);
  }
}
