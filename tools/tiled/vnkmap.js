/*
 * Varnock maps (.vnkmap) in Tiled: open and save them as the Varnock editor
 * does. Copy this file and varnock-tiles.png into Tiled's extensions folder
 * (Edit > Preferences > Plugins > Open...) and restart Tiled; "Varnock map
 * files (*.vnkmap)" then appears in the Open and Save As dialogs.
 *
 * A map is 99 x 99 cells of 25 x 25 pixels; each cell holds a tile code
 * 0..255, and codes 0..63 are the tiles of the strip varnock-tiles.png. The
 * file is 99 lines of 99 codes, each right-aligned in 4 characters, each line
 * ended by CR LF: 39,402 bytes. Reading takes 9801 numbers in sequence
 * wherever the lines break, exactly as the editor reads them.
 */
"use strict";

var VnkmapSide = 99;
var VnkmapCells = VnkmapSide * VnkmapSide;
var VnkmapTileSize = 25;
var VnkmapStripName = "varnock-tiles.png";
// Codes 64..255 have no picture, so Tiled cannot show them; the cells that
// hold one are kept in this map property as "x,y,code x,y,code ...", and a
// cell still empty when the map is saved gets its code back.
var VnkmapHiddenCodes = "varnock hidden codes";

// The 9801 codes of a file's bytes (a Uint8Array), as the editor reads them.
// Numbers are separated by bytes 0..32; a byte 26 (Ctrl+Z) or the end of the
// bytes ends the data, and every number after that is 0. A run of more than
// 32 non-blank bytes is cut into numbers of 32. A number is decimal, or hex
// after "$", "x", "X", "0x" or "0X", with an optional sign first; the cell
// takes its low 8 bits. A malformed number throws.
function vnkmapReadCodes(bytes) {
  var codes = new Array(VnkmapCells);
  var position = 0;
  var ended = false;
  function atEnd() {
    if (position >= bytes.length || bytes[position] === 26) ended = true;
    return ended;
  }
  for (var cell = 0; cell < VnkmapCells; ++cell) {
    while (!atEnd() && bytes[position] <= 32) ++position;
    var token = "";
    while (!atEnd() && bytes[position] > 32 && token.length < 32) token += String.fromCharCode(bytes[position++]);
    codes[cell] = token === "" ? 0 : vnkmapParseNumber(token, cell) & 255;
  }
  return codes;
}

function vnkmapParseNumber(token, cell) {
  var malformed = new Error("Invalid numeric input: \"" + token + "\" at cell " + (cell % VnkmapSide) + " " +
                            Math.floor(cell / VnkmapSide));
  var negative = token[0] === "-";
  var rest = token[0] === "-" || token[0] === "+" ? token.slice(1) : token;
  var hex = null;
  if (rest[0] === "$" || rest[0] === "x" || rest[0] === "X") hex = rest.slice(1);
  else if (rest.slice(0, 2) === "0x" || rest.slice(0, 2) === "0X") hex = rest.slice(2);
  if (hex !== null) {
    if (!/^[0-9A-Fa-f]+$/.test(hex)) throw malformed;
    var digits = hex.replace(/^0+/, "");
    if (digits.length > 8) throw malformed;
    var bits = parseInt(digits || "0", 16);
    return (negative ? -bits : bits) | 0;
  }
  if (!/^[0-9]+$/.test(rest)) throw malformed;
  var decimal = rest.replace(/^0+/, "");
  if (decimal.length > 10) throw malformed;
  var value = Number(decimal || "0") * (negative ? -1 : 1);
  if (value < -2147483648 || value > 2147483647) throw malformed;
  return value;
}

// The file's bytes for 9801 codes: 99 lines of 99 fields of 4, CR LF each.
function vnkmapWriteBytes(codes) {
  var bytes = new Uint8Array(VnkmapSide * (VnkmapSide * 4 + 2));
  var position = 0;
  for (var y = 0; y < VnkmapSide; ++y) {
    for (var x = 0; x < VnkmapSide; ++x) {
      var field = String(codes[y * VnkmapSide + x]);
      while (field.length < 4) field = " " + field;
      for (var i = 0; i < 4; ++i) bytes[position++] = field.charCodeAt(i);
    }
    bytes[position++] = 13;
    bytes[position++] = 10;
  }
  return bytes;
}

function vnkmapFolderOf(fileName) {
  var slash = fileName.lastIndexOf("/");
  return slash < 0 ? "." : fileName.slice(0, slash);
}

function vnkmapFileExists(path) {
  return typeof File !== "undefined" && File.exists ? File.exists(path) : true;
}

// The tile strip: beside the map, else in the extensions folder.
function vnkmapStripPath(mapFileName) {
  var candidates = [vnkmapFolderOf(mapFileName) + "/" + VnkmapStripName];
  if (tiled.extensionsPath) candidates.push(tiled.extensionsPath + "/" + VnkmapStripName);
  for (var i = 0; i < candidates.length; ++i)
    if (vnkmapFileExists(candidates[i])) return candidates[i];
  throw new Error(VnkmapStripName + " is neither beside the map nor in the extensions folder; " +
                  "\"vnkmap export MAP map.tmx\" writes it");
}

function vnkmapRead(fileName) {
  var file = new BinaryFile(fileName, BinaryFile.ReadOnly);
  var codes = vnkmapReadCodes(new Uint8Array(file.readAll()));
  file.close();
  var map = new TileMap();
  map.setSize(VnkmapSide, VnkmapSide);
  map.setTileSize(VnkmapTileSize, VnkmapTileSize);
  map.orientation = TileMap.Orthogonal;
  var tileset = new Tileset("varnock-tiles");
  tileset.setTileSize(VnkmapTileSize, VnkmapTileSize);
  tileset.image = vnkmapStripPath(fileName);
  map.addTileset(tileset);
  var layer = new TileLayer("Tiles");
  layer.width = VnkmapSide;
  layer.height = VnkmapSide;
  var edit = layer.edit();
  var hidden = [];
  for (var cell = 0; cell < VnkmapCells; ++cell) {
    var x = cell % VnkmapSide, y = Math.floor(cell / VnkmapSide);
    // Tiled throws for an id beyond its tileset's tiles.
    var tile = codes[cell] < tileset.tileCount ? tileset.tile(codes[cell]) : null;
    if (tile) edit.setTile(x, y, tile);
    else hidden.push(x + "," + y + "," + codes[cell]);
  }
  edit.apply();
  map.addLayer(layer);
  if (hidden.length) map.setProperty(VnkmapHiddenCodes, hidden.join(" "));
  return map;
}

// The first tile layer in order, groups included, or null.
function vnkmapFirstTileLayer(parent) {
  for (var i = 0; i < parent.layerCount; ++i) {
    var layer = parent.layerAt(i);
    if (layer.isTileLayer) return layer;
    if (layer.isGroupLayer) {
      var found = vnkmapFirstTileLayer(layer);
      if (found) return found;
    }
  }
  return null;
}

// "" when written, else the message Tiled shows.
function vnkmapWrite(map, fileName) {
  if (map.width !== VnkmapSide || map.height !== VnkmapSide)
    return "A Varnock map is 99 x 99 cells, this one " + map.width + " x " + map.height;
  var layer = vnkmapFirstTileLayer(map);
  if (!layer) return "The map has no tile layer";
  var codes = new Array(VnkmapCells);
  for (var y = 0; y < VnkmapSide; ++y) {
    for (var x = 0; x < VnkmapSide; ++x) {
      var tile = layer.tileAt(x, y);
      var code = tile ? tile.id : 0;
      if (code > 255) return "Cell " + x + " " + y + " holds tile " + code + ", which is no code 0..255";
      codes[y * VnkmapSide + x] = code;
    }
  }
  var hidden = String(map.property(VnkmapHiddenCodes) || "").split(" ");
  for (var i = 0; i < hidden.length; ++i) {
    var parts = hidden[i].split(",").map(Number);
    var cell = parts[1] * VnkmapSide + parts[0];
    if (parts.length === 3 && parts[2] >= 0 && parts[2] <= 255 && cell >= 0 && cell < VnkmapCells &&
        !layer.tileAt(parts[0], parts[1]))
      codes[cell] = parts[2];
  }
  var file = new BinaryFile(fileName, BinaryFile.WriteOnly);
  file.write(vnkmapWriteBytes(codes).buffer);
  file.commit();
  return "";
}

var vnkmapFormat = {
  name: "Varnock map files (*.vnkmap)",
  extension: "vnkmap",
  read: vnkmapRead,
  write: vnkmapWrite,
};

if (typeof tiled !== "undefined" && tiled.registerMapFormat) tiled.registerMapFormat("vnkmap", vnkmapFormat);
if (typeof module !== "undefined")
  module.exports = { vnkmapReadCodes: vnkmapReadCodes, vnkmapWriteBytes: vnkmapWriteBytes, vnkmapFormat: vnkmapFormat };
