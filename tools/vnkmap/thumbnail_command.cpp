// vnkmap thumbnail IN OUT SIZE: the whole map fitted into SIZE x SIZE pixels,
// as a PNG; file managers run it through the thumbnailer entry.
#include <cstdlib>

#include "platform/exception.h"
#include "tools/vnkmap/commands.h"
#include "tools/vnkmap/standard_streams.h"
#include "tools/vnkmap/whole_map_picture.h"

namespace {
// File managers ask for 128 to 1024; beyond the whole map at full size a
// thumbnail would only be the same picture, larger on disk.
constexpr int MaxThumbnailSize = 99 * 25;

int ParseSize(const std::string& text) {
  char* end = nullptr;
  long size = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end || size < 1 || size > MaxThumbnailSize) throw EUsage{};
  return int(size);
}
}  // namespace

int ThumbnailCommand(const std::vector<std::string>& args) {
  if (args.size() != 3) throw EUsage{};
  int size = ParseSize(args[2]);
  CheckPictureName(args[1]);
  TMapCells map{};
  try {
    LoadMapArgument(args[0], map);
  } catch (const Exception& e) {
    return ReportMapFailure(e);
  }
  SavePictureArgument(HeadlessThumbnail(map, size), args[1]);
  return 0;
}
