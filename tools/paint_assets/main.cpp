// paint_assets OUTDIR [--sheet FILE]: writes the pictures of assets/ into
// OUTDIR (run it into assets/ after changing the painter, and commit the
// pictures with it; a test checks that the two agree). With --sheet it also
// writes a contact sheet of all the art, for review by eye.
// paint_assets --icon SIZE FILE: the icon at one more size, for the desktop's
// icon theme (painted at build time, not stored).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "platform/image_io.h"
#include "tools/paint_assets/asset_painter.h"
#include "tools/paint_assets/contact_sheet.h"
#include "tools/paint_assets/icon_painter.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: paint_assets OUTDIR [--sheet FILE]\n       paint_assets --icon SIZE FILE\n");
  return 2;
}

void WriteSheet(const std::string& path) {
  std::vector<TIconPicture> icons;
  for (int size : IconSizes) icons.push_back(PaintIcon(size));
  WriteFileBytes(path, EncodePng(PaintContactSheet(PaintTileStrip(), icons)));
  std::printf("%s\n", path.c_str());
}

int WriteIcon(const std::string& sizeText, const std::string& path) {
  int size = std::atoi(sizeText.c_str());
  if (size < 16 || size > 1024) return Usage();
  TIconPicture icon = PaintIcon(size);
  WriteFileBytes(path, EncodePngRgba(icon.Colour, icon.Alpha));
  std::printf("%s\n", path.c_str());
  return 0;
}

void WriteAssets(const std::string& folder) {
  for (const TPaintedAsset& asset : PaintAssets()) {
    std::string path = folder + "/" + asset.FileName;
    WriteFileBytes(path, asset.Bytes);
    std::printf("%s\n", path.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool icon = argc == 4 && std::string(argv[1]) == "--icon";
  bool sheet = argc == 4 && std::string(argv[2]) == "--sheet";
  if (argc != 2 && !icon && !sheet) return Usage();
  try {
    if (icon) return WriteIcon(argv[2], argv[3]);
    WriteAssets(argv[1]);
    if (sheet) WriteSheet(argv[3]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "paint_assets: %s\n", error.what());
    return 1;
  }
  return 0;
}
