/*
 * Makes the whole-map picture. ScaleTilePictures box-filters every tile of a strip to `scale`
 * pixels and adds a black picture after them. WholeMapPicture loads that row onto a system-memory
 * surface, has DrawWholeMap copy one picture per cell and then outline the sectors, and reads the
 * pixels back. WholeMapThumbnail picks the scale for a target size and, when even one pixel a cell
 * is too wide, filters the finished picture down once more.
 */
#include "render/whole_map.h"

#include <algorithm>

namespace {
// How much of source pixel `s` falls into destination pixel `d`, both
// measured in units where a source pixel is `scale` long and a destination
// pixel `side` long (so a whole tile is side * scale either way).
int Overlap(int s, int d, int side, int scale) {
  // The spans are [s*scale, (s+1)*scale) and [d*side, (d+1)*side); with side 25 and scale 5,
  // source pixel 7 ([35, 40)) lies inside destination pixel 1 ([25, 50)) and gives 5.
  int from = std::max(s * scale, d * side), to = std::min((s + 1) * scale, (d + 1) * side);
  return std::max(to - from, 0);
}

TPixel BoxFiltered(const TBitmap& strip, int tileLeft, int side, int scale, int dx, int dy) {
  const int area = side * side;
  int sums[3] = {0, 0, 0};
  // Runs from the first source pixel touched to one past the last, clamped to the tile; that extra
  // pixel weighs 0 when the division is exact. The weights of each axis add up to side, so all of
  // them add up to area.
  for (int sy = dy * side / scale; sy < std::min(side, (dy + 1) * side / scale + 1); ++sy) {
    int wy = Overlap(sy, dy, side, scale);
    for (int sx = dx * side / scale; sx < std::min(side, (dx + 1) * side / scale + 1); ++sx) {
      int w = wy * Overlap(sx, dx, side, scale);
      TPixel p = strip.At(tileLeft + sx, sy);
      // Shifts 16, 8 and 0 read the three low bytes; the top byte is never read, so it comes out
      // zero.
      for (int c = 0; c < 3; ++c) sums[c] += w * int((p >> (16 - 8 * c)) & 0xFF);
    }
  }
  TPixel result = 0;
  // Adding area / 2 first rounds the mean to the nearest value.
  for (int c = 0; c < 3; ++c) result |= TPixel((sums[c] + area / 2) / area) << (16 - 8 * c);
  return result;
}
}  // namespace

TBitmap ScaleTilePictures(const TBitmap& strip, int tileSide, int scale) {
  // At most 256 pictures; a strip narrower than a tile, or a non-positive tileSide, gives none.
  const int count = tileSide > 0 ? std::min(strip.Width() / tileSide, 256) : 0;
  const bool tall = strip.Height() >= tileSide;
  // Filled black, so the picture at index count stays black; a strip shorter than a tile yields
  // only that one.
  TBitmap pictures((tall ? count + 1 : 1) * scale, scale, PixelOf(clBlack));
  if (!tall) return pictures;
  for (int k = 0; k < count; ++k)
    for (int y = 0; y < scale; ++y)
      for (int x = 0; x < scale; ++x) pictures.Set(k * scale + x, y, BoxFiltered(strip, k * tileSide, tileSide, scale, x, y));
  return pictures;
}

// Codes past the tiles are capped to the last index: with 64 tiles and scale 2 the surface is 130
// wide, so code 200 draws picture 64.
void DrawScaledCell(TDirectDrawSurface& dest, TDirectDrawSurface& pictures, int code, int x, int y, int scale) {
  // The last picture is the black one.
  int index = std::min(code, pictures.Width() / scale - 1);
  dest.Draw(x, y, RectOfSize(index * scale, 0, scale, scale), pictures, false);
}

void DrawSectorLines(TDirectDrawSurface& dest, int left, int top, int scale) {
  TDirectDrawSurfaceCanvas& canvas = dest.Canvas();
  canvas.Pen = {clWhite, 1};
  canvas.Brush.Style = TBrushStyle::bsClear;
  const int side = SectorCells * scale;
  for (int i = 0; i < SectorsAcross; ++i)
    for (int j = 0; j < SectorsAcross; ++j)
      canvas.Rectangle(left + j * side, top + i * side, left + (j + 1) * side, top + (i + 1) * side);
  canvas.Release();
}

void DrawWholeMap(TDirectDrawSurface& dest, TDirectDrawSurface& pictures, const TMapCells& map, int scale) {
  for (int y = 0; y < MapSide; ++y)
    for (int x = 0; x < MapSide; ++x) DrawScaledCell(dest, pictures, GetCell(map, x, y), x * scale, y * scale, scale);
  // After the cells, so no cell covers an outline.
  DrawSectorLines(dest, 0, 0, scale);
}

TBitmap WholeMapPicture(TDirectDraw& device, const TBitmap& strip, int tileSide, const TMapCells& map, int scale) {
  TBitmap scaled = ScaleTilePictures(strip, tileSide, scale);
  TDirectDrawSurface pictures(device), picture(device);
  pictures.SystemMemory = picture.SystemMemory = true;
  pictures.LoadFromPicture(scaled, scaled.Bounds());
  picture.SetSize(MapSide * scale, MapSide * scale);
  DrawWholeMap(picture, pictures, map, scale);
  return picture.Platform()->PixelsToRead();
}

TBitmap WholeMapThumbnail(TDirectDraw& device, const TBitmap& strip, int tileSide, const TMapCells& map, int size) {
  // Only whole pixels a cell: size 256 gives 256 / 99 = 2, a 198-pixel picture returned as it is;
  // size 64 gives 0, raised to 1.
  int scale = std::clamp(size / MapSide, 1, std::max(tileSide, 1));
  TBitmap picture = WholeMapPicture(device, strip, tileSide, map, scale);
  // Only scale 1 can overflow, when size is below MapSide; the 99-pixel picture is then filtered
  // as a one-tile strip, and the crop drops the black picture after it.
  if (picture.Width() <= size) return picture;
  // The map taken as one tile of 99 pixels, shrunk as the tiles are.
  return ScaleTilePictures(picture, MapSide, size).Crop({0, 0, size, size});
}
