/*
 * Writes a grid as Tiled's JSON map and reads one back. Reading parses the text with ReadJson,
 * checks the root fields, and collects the tilesets' first ids and the first tile layer's ids into
 * a TTiledMap. The final checks and the conversion are left to TiledMapToGrid. The helpers here
 * turn missing or mistyped fields into EMapFormatError messages naming the line and field.
 */
#include "map/formats/tmj_format.h"

#include <cmath>

#include "map/formats/format_error.h"
#include "map/formats/json_reader.h"
#include "map/formats/tiled_map.h"

namespace {
using TKind = TJsonValue::TKind;

// Uses the line of whichever value it is given: the parent object for a missing field, or the
// field's own value for a mistyped one.
std::string Field(const TJsonValue& value, std::string_view name) {
  return "line " + std::to_string(value.Line) + ": field \"" + std::string(name) + "\"";
}

const TJsonValue& Required(const TJsonValue& object, std::string_view name, TKind kind, const char* kindName) {
  const TJsonValue* value = object.Member(name);
  if (!value) throw EMapFormatError(Field(object, name) + " is missing");
  if (value->Kind != kind) throw EMapFormatError(Field(*value, name) + " is not " + kindName);
  return *value;
}

// JSON numbers arrive as doubles, so the value must lie in the uint32_t range and have no
// fractional part. 3.5 and -1 are refused, and 3.0 is taken as 3.
uint32_t WholeNumber(const TJsonValue& value, const std::string& where) {
  if (value.Kind != TKind::Number || value.Number < 0 || value.Number > 4294967295.0 ||
      value.Number != std::floor(value.Number))
    throw EMapFormatError(where + " is not a whole number 0..4294967295");
  return uint32_t(value.Number);
}

uint32_t RequiredWhole(const TJsonValue& object, std::string_view name) {
  return WholeNumber(Required(object, name, TKind::Number, "a number"), Field(object, name));
}

// Only '"' and '\\' are escaped; every other character is copied as it is.
std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The ids of the layer's data; `dataLine` is set to where the data starts.
std::vector<uint32_t> LayerGids(const TJsonValue& layer, int& dataLine) {
  // A layer that has "chunks" belongs to an infinite map and is refused before "data" is looked
  // at.
  if (layer.Member("chunks")) throw EMapFormatError(Field(layer, "chunks") + ": infinite maps cannot be read");
  const TJsonValue* data = layer.Member("data");
  if (!data) throw EMapFormatError(Field(layer, "data") + " is missing");
  dataLine = data->Line;
  std::string where = Field(*data, "data");
  // Data given as an array holds the ids directly; data given as a string must be base64, possibly
  // compressed.
  if (data->Kind == TKind::Array) {
    std::vector<uint32_t> gids;
    for (const TJsonValue& item : data->Items)
      gids.push_back(WholeNumber(item, where + ", item " + std::to_string(gids.size() + 1)));
    return gids;
  }
  if (data->Kind != TKind::String) throw EMapFormatError(where + " is neither an array nor a string");
  const TJsonValue* encoding = layer.Member("encoding");
  if (!encoding || encoding->Kind != TKind::String || encoding->Text != "base64")
    throw EMapFormatError(Field(layer, "encoding") + ": string data needs \"base64\"");
  const TJsonValue* compression = layer.Member("compression");
  // A missing or non-string compression counts as none.
  std::string method = compression && compression->Kind == TKind::String ? compression->Text : "";
  return DecodeLayerData(data->Text, method, where);
}

// The first layer of type "tilelayer" in order, groups included.
const TJsonValue* FirstLayer(const TJsonValue& parent) {
  // Each group must itself have a "layers" array. The search is depth first in order, so a tile
  // layer inside an earlier group wins over a later top-level one. The result is nullptr when
  // there is no tile layer.
  const TJsonValue& layers = Required(parent, "layers", TKind::Array, "an array");
  for (const TJsonValue& layer : layers.Items) {
    if (layer.Kind != TKind::Object) throw EMapFormatError(Field(layer, "layers") + ": a layer is not an object");
    const TJsonValue& type = Required(layer, "type", TKind::String, "a string");
    if (type.Text == "tilelayer") return &layer;
    if (type.Text == "group")
      if (const TJsonValue* found = FirstLayer(layer)) return found;
  }
  return nullptr;
}
}  // namespace

std::string MapToTmj(const TMapCells& grid, const std::string& imageName) {
  // The single tileset has first id 1 and 64 columns of 25 x 25 tiles. This matches GlobalTileId
  // and the tile strip constants.
  std::string text = "{ \"compressionlevel\":-1,\n \"height\":99,\n \"infinite\":false,\n \"layers\":[\n        {\n         \"data\":[";
  for (int i = 0; i < MapCellCount; ++i) {
    if (i) text += ", ";
    // Cells are written in row-major order, the same order in which TiledMapToGrid reads Gids
    // back.
    text += std::to_string(GlobalTileId(grid[i]));
  }
  text +=
      "],\n"
      "         \"height\":99,\n         \"id\":1,\n         \"name\":\"Tiles\",\n         \"opacity\":1,\n"
      "         \"type\":\"tilelayer\",\n         \"visible\":true,\n         \"width\":99,\n"
      "         \"x\":0,\n         \"y\":0\n        }],\n"
      " \"nextlayerid\":2,\n \"nextobjectid\":1,\n \"orientation\":\"orthogonal\",\n \"renderorder\":\"right-down\",\n"
      " \"tileheight\":25,\n \"tilesets\":[\n        {\n         \"columns\":64,\n         \"firstgid\":1,\n"
      "         \"image\":" + JsonString(imageName) + ",\n"
      "         \"imageheight\":25,\n         \"imagewidth\":1600,\n         \"margin\":0,\n"
      "         \"name\":\"varnock-tiles\",\n         \"spacing\":0,\n         \"tilecount\":64,\n"
      "         \"tileheight\":25,\n         \"tilewidth\":25\n        }],\n"
      " \"tilewidth\":25,\n \"type\":\"map\",\n \"version\":\"1.10\",\n \"width\":99\n}";
  return text;
}

void MapFromTmj(std::string_view text, TMapCells& grid) {
  TJsonValue root = ReadJson(text);
  if (root.Kind != TKind::Object) throw EMapFormatError("line " + std::to_string(root.Line) + ": the map is not a JSON object");
  TTiledMap map;
  map.Orientation = Required(root, "orientation", TKind::String, "a string").Text;
  const TJsonValue* infinite = root.Member("infinite");
  if (infinite && infinite->Kind == TKind::Bool && infinite->Bool)
    throw EMapFormatError(Field(*infinite, "infinite") + ": infinite maps cannot be read");
  // Clamped before the cast, so a huge width cannot overflow int; TiledMapToGrid then rejects any
  // size other than 99.
  map.Width = int(std::min(RequiredWhole(root, "width"), 100000u));
  map.Height = int(std::min(RequiredWhole(root, "height"), 100000u));
  // Tilesets are optional here. Without them the first ids stay empty, and any non-zero id fails
  // in TiledMapToGrid.
  if (const TJsonValue* tilesets = root.Member("tilesets")) {
    if (tilesets->Kind != TKind::Array) throw EMapFormatError(Field(*tilesets, "tilesets") + " is not an array");
    for (const TJsonValue& tileset : tilesets->Items) {
      if (tileset.Kind != TKind::Object) throw EMapFormatError(Field(tileset, "tilesets") + ": a tileset is not an object");
      map.FirstGids.push_back(RequiredWhole(tileset, "firstgid"));
    }
  }
  // With no tile layer, HasLayer stays false and TiledMapToGrid throws.
  if (const TJsonValue* layer = FirstLayer(root)) {
    map.HasLayer = true;
    map.Gids = LayerGids(*layer, map.LayerLine);
  }
  TiledMapToGrid(map, grid);
}
