// The Tiled extension tools/tiled/vnkmap.js under node, with small stand-ins
// for the Tiled objects it uses: it reads every file as vnkmap reads it, and
// writes back the very bytes vnkmap writes.
// usage: node tiled_extension_test.js VNKMAP EXTENSION
"use strict";
const assert = require("assert");
const { execFileSync, spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const [vnkmap, extensionFile] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), "varnock-tiled-"));
const registered = {};

global.tiled = { extensionsPath: path.join(work, "extensions"), registerMapFormat: (name, format) => (registered[name] = format) };
global.File = { exists: (p) => fs.existsSync(p) };
class BinaryFile {
  constructor(name, mode) { Object.assign(this, { name, mode, chunks: [] }); }
  readAll() { const b = fs.readFileSync(this.name); return b.buffer.slice(b.byteOffset, b.byteOffset + b.length); }
  write(arrayBuffer) { this.chunks.push(Buffer.from(arrayBuffer)); }
  commit() { fs.writeFileSync(this.name, Buffer.concat(this.chunks)); }
  close() {}
}
BinaryFile.ReadOnly = 1;
BinaryFile.WriteOnly = 2;
class Tileset {
  constructor(name) { Object.assign(this, { name, tiles: [] }); }
  setTileSize(w, h) { Object.assign(this, { tileWidth: w, tileHeight: h }); }
  // As Tiled cuts an image into tiles: the PNG's width from its header.
  set image(file) {
    this.imageFile = file;
    const width = fs.readFileSync(file).readUInt32BE(16);
    for (let id = 0; id < width / this.tileWidth; ++id) this.tiles.push({ id, tileset: this });
  }
  get image() { return this.imageFile; }
  get tileCount() { return this.tiles.length; }
  // As Tiled does, which does not return null.
  tile(id) {
    if (!this.tiles[id]) throw new Error("Invalid tile ID");
    return this.tiles[id];
  }
}
class TileLayer {
  constructor(name) { Object.assign(this, { name, isTileLayer: true, cells: new Map() }); }
  edit() {
    const pending = [];
    return { setTile: (x, y, t) => pending.push([x, y, t]), apply: () => pending.forEach(([x, y, t]) => this.cells.set(y * this.width + x, t)) };
  }
  tileAt(x, y) { return this.cells.get(y * this.width + x) || null; }
}
class TileMap {
  constructor() { Object.assign(this, { layers: [], properties: {} }); }
  setProperty(name, value) { this.properties[name] = value; }
  property(name) { return this.properties[name]; }
  setSize(w, h) { Object.assign(this, { width: w, height: h }); }
  setTileSize() {}
  addTileset() {}
  addLayer(layer) { this.layers.push(layer); }
  get layerCount() { return this.layers.length; }
  layerAt(i) { return this.layers[i]; }
}
TileMap.Orthogonal = 1;
Object.assign(global, { BinaryFile, Tileset, TileLayer, TileMap });

const extension = require(path.resolve(extensionFile));
const format = registered.vnkmap;
assert.ok(format, "the extension registers the format vnkmap");
assert.strictEqual(format.extension, "vnkmap");
let checks = 0;

// A generated map (codes 0..63) with its tile strip beside it, from vnkmap.
const island = path.join(work, "island.vnkmap");
execFileSync(vnkmap, ["generate", "--new", island, "--times", "3"]);
execFileSync(vnkmap, ["export", island, path.join(work, "island.tmx")]);
const map = format.read(island);
assert.strictEqual(map.width, 99);
const saved = path.join(work, "saved.vnkmap");
assert.strictEqual(format.write(map, saved), "");
assert.ok(fs.readFileSync(saved).equals(fs.readFileSync(island)), "read and written back byte for byte");
assert.strictEqual(fs.statSync(saved).size, 39402);
checks += 3;

// Codes without a picture survive the trip through a map property, unless
// a tile was painted over them.
const dark = path.join(work, "dark.vnkmap");
execFileSync(vnkmap, ["rect", island, dark, "3", "4", "5", "4", "200"]);
const darkMap = format.read(dark);
assert.strictEqual(darkMap.layers[0].tileAt(3, 4), null);
assert.strictEqual(format.write(darkMap, saved), "");
assert.ok(fs.readFileSync(saved).equals(fs.readFileSync(dark)), "codes 64..255 written back");
const painted = darkMap.layers[0].edit();
painted.setTile(4, 4, darkMap.layers[0].tileAt(0, 0) || { id: 1 });
painted.apply();
assert.strictEqual(format.write(darkMap, saved), "");
const savedCodes = extension.vnkmapReadCodes(new Uint8Array(fs.readFileSync(saved)));
assert.deepStrictEqual([savedCodes[4 * 99 + 3], savedCodes[4 * 99 + 5]], [200, 200]);
assert.notStrictEqual(savedCodes[4 * 99 + 4], 200, "a tile painted over a hidden code wins");
checks += 4;

// Odd files: the codes the extension reads are those vnkmap reads, and a file
// vnkmap refuses the extension refuses too.
const numbers = (n, f) => Array.from({ length: n }, (_, i) => f(i));
const oddFiles = {
  "one line": numbers(9801, (i) => String(i % 64)).join(" "),
  "tabs and NULs": numbers(9801, (i) => String(i % 50)).join("\t\0"),
  "short": "1 2 3",
  "empty": "",
  "ctrl-z first": "\x1a 5 6",
  "ctrl-z inside": "5 6\x1a 7 8",
  "signs and hex": "256 300 -1 +25 $1F 0x1F x1F $FFFFFFFF -2147483648 2147483647 -$10 007 0X0000000FF",
  "33 zeros and 7": "0".repeat(33) + "7 9",
  "a 33-character run is cut after 32": "0".repeat(31) + "12 9",
  "a 9802nd number is never read": numbers(9801, () => "3").join(" ") + " 1.5",
  "byte-order mark": "\xef\xbb\xbf1 2",
  "too large": "2147483648",
  "nine hex digits": "$100000000",
  "fraction": "1.5",
  "letter": "12a",
  "lone sign": "-",
  "lone prefix": "0x",
  "sign after prefix": "$-5",
};
for (const [what, text] of Object.entries(oddFiles)) {
  const file = path.join(work, "odd.vnkmap");
  fs.writeFileSync(file, Buffer.from(text, "latin1"));
  const copy = spawnSync(vnkmap, ["dump", file], { encoding: "latin1" });
  let codes = null;
  try {
    codes = extension.vnkmapReadCodes(new Uint8Array(fs.readFileSync(file)));
  } catch (e) {
    assert.ok(/Invalid numeric input/.test(e.message), what + ": " + e.message);
  }
  assert.strictEqual(copy.status === 0, codes !== null, what + ": vnkmap and the extension agree whether it reads");
  if (codes) {
    const want = execFileSync(vnkmap, ["copy", file, "-"]);
    assert.ok(Buffer.from(extension.vnkmapWriteBytes(codes)).equals(want), what);
  }
  ++checks;
}

// Refusals come back as messages, and nothing is written.
const small = new TileMap();
small.setSize(98, 99);
const refusedFile = path.join(work, "refused.vnkmap");
assert.ok(/99 x 99/.test(format.write(small, refusedFile)));
const empty = new TileMap();
empty.setSize(99, 99);
assert.ok(/no tile layer/.test(format.write(empty, refusedFile)));
assert.ok(!fs.existsSync(refusedFile));
fs.mkdirSync(path.join(work, "alone"));
fs.copyFileSync(island, path.join(work, "alone", "island.vnkmap"));
assert.throws(() => format.read(path.join(work, "alone", "island.vnkmap")), /varnock-tiles.png/);
checks += 4;

fs.rmSync(work, { recursive: true, force: true });
console.log("tiled extension: " + checks + " checks passed");
