/*
 * Builds expected pictures pixel by pixel without the editor's drawing code. The map view samples
 * the tile strip at the scroll offset, then paints the sector lattice and the cursor frame over it
 * in white. The whole map averages square blocks of each tile, and the overview centres the
 * scale-5 whole map on grey with the normal view's area outlined.
 */
#include "tests/support/view_pictures.h"

namespace {
// A sector is 350 pixels, which is 14 tiles, and the lattice spans seven sectors, 2450 pixels.
constexpr int ViewW = 697, ViewH = 577, Tile = 25, Sector = 350, Lattice = 7 * Sector;

bool OnSectorLine(int mx, int my) {
  // Beyond the lattice no sector lines are drawn.
  if (mx < 0 || my < 0 || mx >= Lattice || my >= Lattice) return false;
  int lx = mx % Sector, ly = my % Sector;
  // The first and last pixel of each sector are white, for example columns 0, 349, 350 and 699.
  return lx == 0 || lx == Sector - 1 || ly == 0 || ly == Sector - 1;
}

bool OnCursor(int vx, int vy, const TExpectedView& v) {
  int x = vx - v.CursorX, y = vy - v.CursorY;
  if (x < 0 || y < 0 || x >= Tile || y >= Tile) return false;
  // The cursor is a two-pixel frame around one 25 x 25 tile.
  return x < 2 || y < 2 || x >= Tile - 2 || y >= Tile - 2;
}
}  // namespace

TBitmap ComposeMapView(const TMapCells& map, const TBitmap& strip, const TExpectedView& v) {
  TBitmap out(ViewW, ViewH);
  for (int vy = 0; vy < ViewH; ++vy)
    for (int vx = 0; vx < ViewW; ++vx) {
      int mx = v.ScrollX + vx, my = v.ScrollY + vy;
      TPixel p = 0;
      int code = GetCell(map, mx / Tile, my / Tile);
      // Codes 64 and above have no picture in the strip and stay black.
      if (code < 64) p = strip.At(code * Tile + mx % Tile, my % Tile);
      // Sector lines cover the tiles, and the cursor covers both.
      if (OnSectorLine(mx, my)) p = 0xFFFFFF;
      if (OnCursor(vx, vy, v)) p = 0xFFFFFF;
      out.Set(vx, vy, p);
    }
  return out;
}

namespace {
TPixel BlockMean(const TBitmap& strip, int code, int left, int top, int side) {
  if (code >= 64) return 0;
  int sums[3] = {0, 0, 0};
  for (int y = top; y < top + side; ++y)
    for (int x = left; x < left + side; ++x)
      for (int c = 0; c < 3; ++c) sums[c] += (strip.At(code * Tile + x, y) >> (8 * c)) & 0xFF;
  TPixel p = 0;
  // Each channel is rounded half up. For example, with side 5, a sum of 1262 gives (1262 + 12) /
  // 25 = 50.
  for (int c = 0; c < 3; ++c) p |= TPixel((sums[c] + side * side / 2) / (side * side)) << (8 * c);
  return p;
}
}  // namespace

TBitmap ComposeWholeMap(const TMapCells& map, const TBitmap& strip, int scale) {
  // At scale 5, side is 5 source pixels, a sector is 70 pixels and the lattice is 490.
  const int side = Tile / scale, sector = 14 * scale, lattice = 7 * sector;
  TBitmap out(99 * scale, 99 * scale);
  for (int py = 0; py < out.Height(); ++py)
    for (int px = 0; px < out.Width(); ++px) {
      int code = GetCell(map, px / scale, py / scale);
      // px % scale * side picks which block of the tile this output pixel stands for.
      TPixel p = BlockMean(strip, code, px % scale * side, py % scale * side, side);
      bool inside = px < lattice && py < lattice;
      int lx = px % sector, ly = py % sector;
      if (inside && (lx == 0 || lx == sector - 1 || ly == 0 || ly == sector - 1)) p = 0xFFFFFF;
      out.Set(px, py, p);
    }
  return out;
}

TBitmap ComposeOverview(const TMapCells& map, const TBitmap& strip, int scrollX, int scrollY) {
  // The 495-pixel map is centred: left (697 - 495) / 2 = 101, top (577 - 495) / 2 = 41.
  const int left = (ViewW - 495) / 2, top = (ViewH - 495) / 2;
  TBitmap out(ViewW, ViewH, 0xF0F0F0);
  out.CopyFrom(ComposeWholeMap(map, strip, 5), {0, 0, 495, 495}, {left, top});
  // What the normal view shows, widened to whole overview pixels, outlined two pixels deep.
  int x1 = left + scrollX / 5, y1 = top + scrollY / 5;
  // Adding 4 before dividing rounds the far edge up. At scroll 0, x2 is left + 701 / 5 = left +
  // 140.
  int x2 = left + (scrollX + ViewW + 4) / 5, y2 = top + (scrollY + ViewH + 4) / 5;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (x < x1 + 2 || x >= x2 - 2 || y < y1 + 2 || y >= y2 - 2) out.Set(x, y, 0xFFFFFF);
  return out;
}
