/*
 * Turns what the Tiled readers gathered into a grid, and decodes the binary layer data those files
 * may hold. DecodeLayerData runs base64 decoding, then optional zlib or gzip inflation, then
 * assembles little-endian 32-bit ids. TiledMapToGrid checks the size, the layer and each id, then
 * maps ids back to codes through the tilesets' sorted first ids. GlobalTileId goes the other way
 * and is used when writing.
 */
#include "map/formats/tiled_map.h"

#include <zlib.h>

#include <algorithm>

#include "map/formats/format_error.h"

namespace {
// Tiled keeps flips and rotations in the top bits of an id.
constexpr uint32_t TransformBits = 0xF0000000u;

// The index is row-major, so 100 gives "cell 1 1".
std::string Cell(int index) {
  return "cell " + std::to_string(index % MapSide) + " " + std::to_string(index / MapSide);
}

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Digits are packed six bits at a time, and a byte is emitted whenever eight bits are pending.
// Only the low bits of `bits` matter, so older bits may shift out. A digit after '=' is refused.
// Four digits give three bytes with nothing left over; three give two bytes with two bits over;
// two give one byte with four over. A six-bit remainder, as from one or five digits, means the
// data was cut.
std::vector<uint8_t> DecodeBase64(std::string_view text, const std::string& where) {
  std::vector<uint8_t> bytes;
  uint32_t bits = 0;
  int bitCount = 0, padding = 0;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    int digit = Base64Digit(c);
    if (digit < 0 || padding) throw EMapFormatError(where + ": the base64 data holds '" + std::string(1, c) + "'");
    bits = bits << 6 | uint32_t(digit);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes.push_back(uint8_t(bits >> bitCount));
    }
  }
  if (padding > 2 || bitCount >= 6) throw EMapFormatError(where + ": the base64 data ends in the middle");
  return bytes;
}

// zlib and gzip alike (the window bits ask zlib to tell them apart); at most
// `limit` bytes, so a hostile stream cannot fill the memory.
std::vector<uint8_t> Inflate(const std::vector<uint8_t>& packed, size_t limit, const std::string& where) {
  z_stream stream{};
  // Window bits of 15 plus 32 ask zlib to detect a zlib or gzip header.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) throw EMapFormatError(where + ": cannot start decompressing");
  // The buffer is one byte larger than allowed: if inflation fills it, produced exceeds `limit`
  // and the data is rejected. A single Z_FINISH call returns Z_STREAM_END only when the whole
  // stream fit, so a stream that runs out of room also fails.
  std::vector<uint8_t> bytes(limit + 1);
  stream.next_in = const_cast<Bytef*>(packed.data());
  stream.avail_in = uInt(packed.size());
  stream.next_out = bytes.data();
  stream.avail_out = uInt(bytes.size());
  int result = inflate(&stream, Z_FINISH);
  size_t produced = bytes.size() - stream.avail_out;
  inflateEnd(&stream);
  if (result != Z_STREAM_END || produced > limit)
    throw EMapFormatError(where + ": the compressed data is damaged or not of a 99 x 99 layer");
  bytes.resize(produced);
  return bytes;
}
}  // namespace

// Code 0 gives 1 and code 63 gives 64, matching a tileset whose first id is 1. Code 64 and above
// give 0, an empty cell.
uint32_t GlobalTileId(uint8_t code) { return code < TileStripTiles ? uint32_t(code) + 1 : 0; }

std::vector<uint32_t> DecodeLayerData(std::string_view base64, const std::string& compression,
                                      const std::string& where) {
  std::vector<uint8_t> bytes = DecodeBase64(base64, where);
  if (compression == "zlib" || compression == "gzip") bytes = Inflate(bytes, MapCellCount * 4, where);
  else if (!compression.empty())
    throw EMapFormatError(where + ": the compression \"" + compression + "\" is not supported (use zlib, gzip or none)");
  // The bytes of each id are read little-endian, so 01 00 00 00 gives id 1.
  if (bytes.size() % 4) throw EMapFormatError(where + ": the data is not a whole number of 4-byte tile ids");
  std::vector<uint32_t> gids(bytes.size() / 4);
  for (size_t i = 0; i < gids.size(); ++i)
    gids[i] = uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 | uint32_t(bytes[4 * i + 2]) << 16 |
              uint32_t(bytes[4 * i + 3]) << 24;
  return gids;
}

void TiledMapToGrid(const TTiledMap& map, TMapCells& grid) {
  if (map.Orientation != "orthogonal")
    throw EMapFormatError("orientation: \"" + map.Orientation + "\", only orthogonal maps can be read");
  if (map.Width != MapSide || map.Height != MapSide)
    throw EMapFormatError("width and height: " + std::to_string(map.Width) + " x " + std::to_string(map.Height) +
                          ", a map is 99 x 99");
  if (!map.HasLayer) throw EMapFormatError("the map has no tile layer");
  std::string where = "line " + std::to_string(map.LayerLine) + ": layer data";
  if (map.Gids.size() != size_t(MapCellCount))
    throw EMapFormatError(where + ": " + std::to_string(map.Gids.size()) + " tiles, not 99 x 99 = 9801");
  // A sorted copy lets upper_bound find the first tileset id above `gid`; the one before it is the
  // largest at or below it. With first ids 1 and 65, id 3 becomes code 2 and id 70 becomes code 5.
  // With no tilesets, every non-zero id fails.
  std::vector<uint32_t> firstGids = map.FirstGids;
  std::sort(firstGids.begin(), firstGids.end());
  TMapCells read{};
  for (int i = 0; i < MapCellCount; ++i) {
    uint32_t gid = map.Gids[i];
    // Empty cells stay 0, as the local copy starts zeroed.
    if (gid == 0) continue;
    if (gid & TransformBits)
      throw EMapFormatError(where + ", " + Cell(i) + ": the tile is flipped or rotated, which a map cannot hold");
    auto tileset = std::upper_bound(firstGids.begin(), firstGids.end(), gid);
    if (tileset == firstGids.begin() || gid - *(tileset - 1) > 255)
      throw EMapFormatError(where + ", " + Cell(i) + ": tile id " + std::to_string(gid) + " maps to no code 0..255");
    read[i] = uint8_t(gid - *(tileset - 1));
  }
  // Assigned only after every cell was read, so a throw leaves `grid` unchanged.
  grid = read;
}
