/*
 * Paints the editor's pictures in memory and encodes them as file bytes: a strip with one
 * tile-wide column per code, built from shore tiles, single tiles on their ground and the cells
 * cut from each object's art; a bordered frame; and the icon at each size in IconSizes.
 * PaintAssets gathers them as name and bytes pairs.
 */
#include "tools/paint_assets/asset_painter.h"

#include "platform/image_io.h"
#include "tools/paint_assets/ground.h"
#include "tools/paint_assets/icon_painter.h"
#include "tools/paint_assets/objects.h"
#include "tools/paint_assets/shore.h"
#include "tools/paint_assets/single_tiles.h"
#include "tools/paint_assets/tile_codes.h"

namespace {

constexpr int FrameSize = 350;
constexpr TPixel KeyColour = PixelOf(clFuchsia);

void PaintSingleTiles(TBitmap& strip) {
  for (int code = FirstSingleCode; code <= LastSingleCode; ++code) {
    TBitmap canvas(TileSize, TileSize);
    PaintGround(canvas, canvas.Bounds(), SingleTileGround(code));
    PaintSingleTile(canvas, code);
    strip.CopyFrom(canvas, canvas.Bounds(), {code * TileSize, 0});
  }
}

void PaintObjectCells(TBitmap& strip) {
  for (const TObjectArt& art : ObjectArts()) {
    TBitmap canvas = PaintObject(art);
    for (size_t i = 0; i < art.Codes.size(); ++i) {
      // Codes are laid out row by row: with 2 columns, code index 3 comes from column 1, row 1 of
      // the object's canvas.
      int column = int(i) % art.Columns, row = int(i) / art.Columns;
      strip.CopyFrom(canvas, RectOfSize(column * TileSize, row * TileSize, TileSize, TileSize),
                     {art.Codes[i] * TileSize, 0});
    }
  }
}

}  // namespace

TBitmap PaintTileStrip() {
  TBitmap strip(TileSize * TileCount, TileSize);
  for (int code = WaterCode; code <= LastShoreCode; ++code) PaintShoreTile(strip, code * TileSize, 0, code);
  PaintSingleTiles(strip);
  // Object cells are painted last, so they overwrite any earlier tile at the same code's column.
  PaintObjectCells(strip);
  return strip;
}

TBitmap PaintSectorFrame() {
  TBitmap frame(FrameSize, FrameSize, PixelOf(clWhite));
  // The fill starts at 1,1 and stops short of the far sides, leaving a white rim around a
  // key-coloured inside.
  frame.Fill({1, 1, FrameSize - 1, FrameSize - 1}, KeyColour);
  return frame;
}

std::vector<TPaintedAsset> PaintAssets() {
  std::vector<TPaintedAsset> assets;
  assets.push_back({"tiles_25x25.bmp", EncodeBmp24(PaintTileStrip())});
  assets.push_back({"sector_frame_350x350.bmp", EncodeBmp24(PaintSectorFrame())});
  for (int size : IconSizes) {
    TIconPicture icon = PaintIcon(size);
    assets.push_back({"icon_" + std::to_string(size) + ".png", EncodePngRgba(icon.Colour, icon.Alpha)});
  }
  return assets;
}
