#pragma once
// What Tiled's map files (XML and JSON alike) hold that a map needs: the
// orientation, the size, the tilesets' first ids and the first tile layer's
// global tile ids. Both readers fill it; one function turns it into a grid.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "map/map_grid.h"

// The tileset a map is exported with: the strip of the 64 tile pictures,
// written beside the map as a PNG of 1600 x 25 pixels.
constexpr const char* TileStripFileName = "varnock-tiles.png";
constexpr const char* TileStripName = "varnock-tiles";
constexpr int TileStripTiles = 64;
constexpr int TileStripSide = 25;

// A global tile id of Tiled: 0 for an empty cell, else the tileset's first
// id plus the tile's index. Codes without a picture export as empty cells.
uint32_t GlobalTileId(uint8_t code);

struct TTiledMap {
  std::string Orientation;
  int Width = 0, Height = 0;
  std::vector<uint32_t> FirstGids;
  std::vector<uint32_t> Gids;  // the first tile layer, row by row
  int LayerLine = 0;           // where that layer's data starts, for messages
  bool HasLayer = false;
};

// The grid the map holds: each id taken back through the tileset whose first
// id is the largest not above it; an empty cell becomes water (code 0), as a
// map painted in Tiled from nothing has water around its islands. Throws
// EMapFormatError for a non-orthogonal map, one not 99 x 99, a missing layer,
// a flipped or rotated tile, and an id that maps to no code 0..255.
void TiledMapToGrid(const TTiledMap& map, TMapCells& grid);

// Layer data as base64, optionally zlib or gzip compressed ("" for none):
// 4 bytes a tile, little-endian. Throws EMapFormatError starting with `where`.
std::vector<uint32_t> DecodeLayerData(std::string_view base64, const std::string& compression,
                                      const std::string& where);
