// vnkmap import IN OUT [--format csv|tmx|tmj]: a map of another tool (CSV,
// Tiled's XML or JSON map) saved as the editor saves a map. The format comes
// from --format, else IN's extension, else the text itself; OUT is written
// only when all of IN was read.
#include <cstdio>
#include <stdexcept>

#include "map/formats/format_error.h"
#include "map/formats/map_formats.h"
#include "platform/exception.h"
#include "tools/vnkmap/commands.h"
#include "tools/vnkmap/standard_streams.h"

int ImportCommand(const std::vector<std::string>& args) {
  std::vector<std::string> plain;
  std::optional<TMapFormat> format;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--format") {
      plain.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) throw EUsage{};
    if (!(format = FormatNamed(args[++i])))
      throw std::runtime_error("--format takes csv, tmx, tmj or json, not \"" + args[i] + "\"");
  }
  if (plain.size() != 2) throw EUsage{};
  const std::string& input = plain[0];
  std::string text = ReadTextArgument(input);
  if (!format) format = FormatOfName(input);
  TMapCells grid;
  try {
    DecodeMap(format ? *format : FormatOfText(text), text, grid);
  } catch (const EMapFormatError& e) {
    std::fprintf(stderr, "vnkmap: %s: %s\n", input.c_str(), e.Message.c_str());
    return 1;
  }
  try {
    WriteMapArgument(plain[1], grid);
  } catch (const Exception& e) {
    return ReportMapFailure(e);
  }
  return 0;
}
