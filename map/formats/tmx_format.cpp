/*
 * Writes a grid as a Tiled XML map and reads one back. MapToTmx emits a fixed header, an embedded
 * tileset and the cells as CSV global ids. MapFromTmx parses the markup, checks <map>, collects
 * the tileset first ids and the first layer's ids into a TTiledMap, and leaves turning them into
 * cells to TiledMapToGrid. Every error it raises names the line of the element involved.
 */
#include "map/formats/tmx_format.h"

#include "map/formats/format_error.h"
#include "map/formats/markup_reader.h"
#include "map/formats/number_list.h"
#include "map/formats/tiled_map.h"

namespace {
std::string AtLine(const TMarkupElement& element) { return "line " + std::to_string(element.Line); }

// Reads a required unsigned attribute, bounded by 0xFFFFFFFF, the whole uint32_t range; a missing
// attribute and a bad number both name the line, tag and attribute.
uint32_t WholeAttribute(const TMarkupElement& element, std::string_view name) {
  const std::string* value = element.Attribute(name);
  std::string where = AtLine(element) + ": <" + element.Name + "> attribute " + std::string(name);
  if (!value) throw EMapFormatError(where + " is missing");
  return ParseWholeNumber(*value, where, 0xFFFFFFFFu);
}

// Escapes only &, < and the double quote, enough for the double-quoted attribute the text lands
// in; e.g. a&b.png becomes a&amp;b.png.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '&') escaped += "&amp;";
    else if (c == '<') escaped += "&lt;";
    else if (c == '"') escaped += "&quot;";
    else escaped += c;
  }
  return escaped;
}

// The ids of the layer's data; `dataLine` is set to where the data starts.
std::vector<uint32_t> LayerGids(const TMarkupElement& layer, int& dataLine) {
  const TMarkupElement* data = nullptr;
  for (const TMarkupElement& child : layer.Children)
    if (child.Name == "data") data = data ? data : &child;
  if (!data) throw EMapFormatError(AtLine(layer) + ": the layer has no <data>");
  dataLine = data->Line;
  std::string where = AtLine(*data) + ": layer data";
  const std::string* encoding = data->Attribute("encoding");
  const std::string* compression = data->Attribute("compression");
  // Chunks are rejected even when <map> did not say it is infinite.
  for (const TMarkupElement& child : data->Children)
    if (child.Name == "chunk") throw EMapFormatError(where + ": infinite maps cannot be read");
  // Without an encoding the ids are <tile> children in order; a <tile> without gid counts as id 0.
  if (!encoding) {
    if (compression) throw EMapFormatError(where + ": compression without an encoding");
    std::vector<uint32_t> gids;
    for (const TMarkupElement& tile : data->Children)
      if (tile.Name == "tile") gids.push_back(tile.Attribute("gid") ? WholeAttribute(tile, "gid") : 0);
    return gids;
  }
  if (*encoding == "csv") {
    if (compression) throw EMapFormatError(where + ": CSV data cannot be compressed");
    return ParseNumberList(data->Text, where, 0xFFFFFFFFu);
  }
  // An absent compression attribute is passed on as an empty string.
  if (*encoding == "base64") return DecodeLayerData(data->Text, compression ? *compression : "", where);
  throw EMapFormatError(where + ": the encoding \"" + *encoding + "\" is not supported (use csv or base64)");
}

// The first <layer> in document order, groups included.
const TMarkupElement* FirstLayer(const TMarkupElement& parent) {
  for (const TMarkupElement& child : parent.Children) {
    if (child.Name == "layer") return &child;
    // Depth first: a group's layers are searched before the siblings after the group, so the
    // result is the first layer in document order.
    if (child.Name == "group")
      if (const TMarkupElement* layer = FirstLayer(child)) return layer;
  }
  return nullptr;
}
}  // namespace

// The header says 99 x 99 while the loops run to MapSide, so the two agree only while MapSide is
// 99.
std::string MapToTmx(const TMapCells& grid, const std::string& imageName) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"99\" height=\"99\" "
      "tilewidth=\"25\" tileheight=\"25\" infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"1\">\n"
      " <tileset firstgid=\"1\" name=\"varnock-tiles\" tilewidth=\"25\" tileheight=\"25\" tilecount=\"64\" "
      "columns=\"64\">\n"
      "  <image source=\"" + Escaped(imageName) + "\" width=\"1600\" height=\"25\"/>\n"
      " </tileset>\n"
      " <layer id=\"1\" name=\"Tiles\" width=\"99\" height=\"99\">\n"
      "  <data encoding=\"csv\">\n";
  for (int y = 0; y < MapSide; ++y) {
    for (int x = 0; x < MapSide; ++x) {
      text += std::to_string(GlobalTileId(GetCell(grid, x, y)));
      // Every id but the very last is followed by a comma, so the row breaks are only whitespace
      // inside one list.
      if (x < MapSide - 1 || y < MapSide - 1) text += ',';
    }
    text += '\n';
  }
  text += "</data>\n </layer>\n</map>\n";
  return text;
}

void MapFromTmx(std::string_view text, TMapCells& grid) {
  TMarkupElement root = ReadMarkup(text);
  if (root.Name != "map") throw EMapFormatError(AtLine(root) + ": the root element is <" + root.Name + ">, not <map>");
  TTiledMap map;
  const std::string* orientation = root.Attribute("orientation");
  if (!orientation) throw EMapFormatError(AtLine(root) + ": <map> attribute orientation is missing");
  map.Orientation = *orientation;
  const std::string* infinite = root.Attribute("infinite");
  // An absent infinite attribute is taken as a finite map; any value other than "0" is rejected.
  if (infinite && *infinite != "0") throw EMapFormatError(AtLine(root) + ": <map> attribute infinite: infinite maps cannot be read");
  // Capped before the int cast so a huge value cannot overflow int: e.g. 4294967295 becomes
  // 100000.
  map.Width = int(std::min(WholeAttribute(root, "width"), 100000u));
  map.Height = int(std::min(WholeAttribute(root, "height"), 100000u));
  for (const TMarkupElement& child : root.Children)
    if (child.Name == "tileset") map.FirstGids.push_back(WholeAttribute(child, "firstgid"));
  // With no layer anywhere, HasLayer stays false and the map is still handed on.
  if (const TMarkupElement* layer = FirstLayer(root)) {
    map.HasLayer = true;
    map.Gids = LayerGids(*layer, map.LayerLine);
  }
  // Nothing above touches `grid`, so a throw before this line leaves it as it was.
  TiledMapToGrid(map, grid);
}
