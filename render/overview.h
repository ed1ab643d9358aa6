#pragma once
// The overview: the whole map at 5 pixels a cell, centred in the map view on
// the window's background, with the sector lines and a white frame around
// the part of the map the normal view shows.
#include <array>
#include <cstdint>

#include "render/map_view.h"
#include "render/whole_map.h"

class TOverview {
 public:
  static constexpr int Scale = 5;
  static constexpr int Side = MapSide * Scale;  // 495

  // Makes its surfaces on `device` for a view of viewW x viewH;
  // `tileStrip` holds the tile pictures, `tileSide` pixels square.
  TOverview(TDirectDraw& device, const TBitmap& tileStrip, int tileSide, int viewW, int viewH);

  // Where the map's top-left corner lies in a view of the given size.
  static TPoint Origin(int viewW, int viewH) { return {(viewW - Side) / 2, (viewH - Side) / 2}; }
  // The frame around what the normal view at `place` shows, in view coordinates.
  static TRect ViewportFrame(const TMapViewPlace& place);
  // The map pixel at the top-left of what view point (x, y) stands for.
  static TPoint MapPixelAt(int x, int y, const TMapViewPlace& place);

  // Draws it all into `dest`, a surface of the view's size.
  void Draw(TDirectDrawSurface& dest, const TMapCells& map, const TMapViewPlace& place);

 private:
  void Remake();
  void Refresh(const TMapCells& map);
  TBitmap PictureStrip;
  TDirectDrawSurface Pictures;
  TDirectDrawSurface Composed;  // the view: background, and the cells on it
  // The code each cell shows in Composed; -1 where it shows nothing yet.
  std::array<int16_t, MapCellCount> Shown;
};
