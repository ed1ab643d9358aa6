// vnkmap diff A B [--png OUT [--scale N]]: every cell that differs, one line
// each, "x y old new", in row order; exit 0 when the maps are equal, 1 when
// they differ, 2 on an error, as diff does. The picture is the whole map of
// B with each changed cell framed in red.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tools/vnkmap/commands.h"
#include "tools/vnkmap/standard_streams.h"
#include "tools/vnkmap/whole_map_picture.h"

namespace {
constexpr TPixel FrameRed = 0xFF0000;
constexpr int DefaultDiffScale = 10;

struct TDiffArgs {
  std::vector<std::string> Maps;
  std::string Picture;
  int Scale = DefaultDiffScale;
};

TDiffArgs ParseDiffArgs(const std::vector<std::string>& args) {
  TDiffArgs parsed;
  bool scaleGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--png" || args[i] == "--scale") {
      if (i + 1 >= args.size()) throw EUsage{};
      if (args[i] == "--png") {
        parsed.Picture = args[++i];
        continue;
      }
      char* end = nullptr;
      long scale = std::strtol(args[++i].c_str(), &end, 10);
      if (*end || end == args[i].c_str() || scale < 3 || scale > 50) throw EUsage{};
      parsed.Scale = int(scale);
      scaleGiven = true;
    } else {
      parsed.Maps.push_back(args[i]);
    }
  }
  if (parsed.Maps.size() != 2 || (scaleGiven && parsed.Picture.empty())) throw EUsage{};
  // The lines go to standard output; the picture cannot share it.
  if (NamesStandardOutput(parsed.Picture)) throw EUsage{};
  return parsed;
}

// A frame one pixel wide for every 10 of the cell (at least one), inside it.
void FrameCell(TBitmap& picture, int x, int y, int scale) {
  int width = std::max(1, scale / 10);
  int left = x * scale, top = y * scale;
  picture.Fill({left, top, left + scale, top + width}, FrameRed);
  picture.Fill({left, top + scale - width, left + scale, top + scale}, FrameRed);
  picture.Fill({left, top, left + width, top + scale}, FrameRed);
  picture.Fill({left + scale - width, top, left + scale, top + scale}, FrameRed);
}

int Diff(const TDiffArgs& parsed) {
  TMapCells before, after;
  LoadMapArgument(parsed.Maps[0], before);
  LoadMapArgument(parsed.Maps[1], after);
  std::string lines;
  for (int y = 0; y < MapSide; ++y)
    for (int x = 0; x < MapSide; ++x)
      if (GetCell(before, x, y) != GetCell(after, x, y))
        lines += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(GetCell(before, x, y)) + " " +
                 std::to_string(GetCell(after, x, y)) + "\n";
  if (!parsed.Picture.empty()) {
    TBitmap picture = HeadlessWholeMap(after, parsed.Scale);
    for (int y = 0; y < MapSide; ++y)
      for (int x = 0; x < MapSide; ++x)
        if (GetCell(before, x, y) != GetCell(after, x, y)) FrameCell(picture, x, y, parsed.Scale);
    SavePictureArgument(picture, parsed.Picture);
  }
  std::fputs(lines.c_str(), stdout);
  return lines.empty() ? 0 : 1;
}
}  // namespace

int DiffCommand(const std::vector<std::string>& args) {
  TDiffArgs parsed = ParseDiffArgs(args);
  try {
    return Diff(parsed);
  } catch (const std::exception& e) {  // the editor's exceptions and the pictures' alike
    std::fprintf(stderr, "vnkmap: %s\n", e.what());
  }
  return 2;
}
