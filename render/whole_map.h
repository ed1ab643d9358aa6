#pragma once
// The whole map in one picture: every cell at `scale` pixels a side, drawn
// from a shrunken copy of its tile picture, and the 7 x 7 sector lines over
// them. The overview and `vnkmap render --whole` both draw it.
#include "map/map_grid.h"
#include "platform/bitmap.h"
#include "render/direct_draw_surface.h"

constexpr int SectorCells = 14;
constexpr int SectorsAcross = 7;

// The tile pictures of `strip` (`tileSide` pixels square, side by side), each
// box-filtered down (or up) to `scale` pixels a side: every pixel the mean of
// the part of the tile it covers, weighted by area. One more picture, black,
// follows them for the codes without a picture.
TBitmap ScaleTilePictures(const TBitmap& strip, int tileSide, int scale);

// Draws the cell holding `code` at (x, y) of `dest` from `pictures`, a
// surface holding what ScaleTilePictures made for `scale`.
void DrawScaledCell(TDirectDrawSurface& dest, TDirectDrawSurface& pictures, int code, int x, int y, int scale);

// Each sector outlined in white one pixel wide, inside its 14 x 14 cells, so
// that neighbours' lines lie side by side; column and row 98 lie outside them.
void DrawSectorLines(TDirectDrawSurface& dest, int left, int top, int scale);

// Every cell and the sector lines, the map's top-left corner at (0, 0).
void DrawWholeMap(TDirectDrawSurface& dest, TDirectDrawSurface& pictures, const TMapCells& map, int scale);

// The whole map as a picture of 99 * scale pixels a side, drawn on a
// surface of `device` from the tile pictures of `strip`.
TBitmap WholeMapPicture(TDirectDraw& device, const TBitmap& strip, int tileSide, const TMapCells& map, int scale);

// The whole map fitted into `size` pixels a side, as file managers show a
// map's file: whole pixels a cell where they fit (at most the tiles' own
// side), else the one-pixel-a-cell picture box-filtered down to `size`.
TBitmap WholeMapThumbnail(TDirectDraw& device, const TBitmap& strip, int tileSide, const TMapCells& map, int size);
