/*
 * Draws whole-map pictures without a display. Each call builds a headless editor and hands its
 * drawing device, tile strip and tile side to a renderer given as a lambda.
 */
#include "tools/vnkmap/whole_map_picture.h"

#include <stdexcept>

#include "render/whole_map.h"
#include "tools/vnkmap/headless_editor.h"

namespace {
// The editor, headless, gives the drawing device and the tile strip as the
// overview uses them.
template <typename TDraw>
TBitmap DrawnHeadless(TDraw draw) {
  THeadlessEditor editor;
  TMain& form = editor.Form();
  // Fails before any drawing if the editor produced no surface.
  if (!form.DXDraw1->Surface()) throw std::runtime_error("the map view has no surface");
  const TBitmap& strip = form.ImageList->Items.Find(form.TileSetName).Picture;
  // The editor lives only for this call, so each picture starts from a fresh editor.
  return draw(form.DXDraw1->Surface()->Device, strip, form.TileW);
}
}  // namespace

TBitmap HeadlessWholeMap(const TMapCells& map, int scale) {
  return DrawnHeadless([&](TDirectDraw& device, const TBitmap& strip, int tileSide) {
    return WholeMapPicture(device, strip, tileSide, map, scale);
  });
}

TBitmap HeadlessThumbnail(const TMapCells& map, int size) {
  return DrawnHeadless([&](TDirectDraw& device, const TBitmap& strip, int tileSide) {
    return WholeMapThumbnail(device, strip, tileSide, map, size);
  });
}
