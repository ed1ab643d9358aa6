// vnkmap fill, rect, replace and coast: one editing operation of the editor
// on a map file, loaded as Open loads it and saved as Save saves it ("-" is
// standard input or output, so that they chain in a pipe).
#include <cstdlib>
#include <functional>

#include "edit/coast.h"
#include "edit/region_fill.h"
#include "platform/exception.h"
#include "tools/vnkmap/commands.h"
#include "tools/vnkmap/standard_streams.h"

namespace {
// A whole decimal number within [low, high]; anything else is a usage error.
int NumberArg(const std::string& text, int low, int high) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || value < low || value > high) throw EUsage{};
  return int(value);
}

int Cell(const std::string& text) { return NumberArg(text, 0, MapSide - 1); }
uint8_t Code(const std::string& text) { return uint8_t(NumberArg(text, 0, 255)); }

// IN and OUT are the first two arguments; `count` is how many there must be.
int EditFile(const std::vector<std::string>& args, size_t count, const std::function<void(TMapCells&)>& edit) {
  if (args.size() != count) throw EUsage{};
  try {
    TMapCells map{};
    LoadMapArgument(args[0], map);
    edit(map);
    WriteMapArgument(args[1], map);
  } catch (const Exception& e) {
    return ReportMapFailure(e);
  }
  return 0;
}
}  // namespace

int FillCommand(const std::vector<std::string>& args) {
  if (args.size() != 5) throw EUsage{};
  int x = Cell(args[2]), y = Cell(args[3]);
  uint8_t code = Code(args[4]);
  return EditFile(args, 5, [&](TMapCells& map) { FloodFill(map, x, y, code); });
}

int RectCommand(const std::vector<std::string>& args) {
  if (args.size() != 7) throw EUsage{};
  int x1 = Cell(args[2]), y1 = Cell(args[3]), x2 = Cell(args[4]), y2 = Cell(args[5]);
  uint8_t code = Code(args[6]);
  return EditFile(args, 7, [&](TMapCells& map) { FillRectangle(map, x1, y1, x2, y2, code); });
}

int ReplaceCommand(const std::vector<std::string>& args) {
  if (args.size() != 4) throw EUsage{};
  uint8_t from = Code(args[2]), to = Code(args[3]);
  return EditFile(args, 4, [&](TMapCells& map) { ReplaceCode(map, from, to); });
}

int CoastCommand(const std::vector<std::string>& args) { return EditFile(args, 2, RebuildCoast); }
