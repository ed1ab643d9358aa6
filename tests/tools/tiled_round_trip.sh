#!/bin/sh
# Tiled itself, where it is installed, with tools/tiled/vnkmap.js as a user
# installs it: Tiled opens a .vnkmap and saves it as TMX and JSON, and opens a
# TMX from vnkmap export and saves it as .vnkmap; every trip gives the map back
# byte for byte, codes without a picture included where Tiled keeps its own file.
# usage: tiled_round_trip.sh VNKMAP EXTENSION TILED
set -eu
vnkmap=$1 extension=$2 tiled=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME/.config/tiled/extensions" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$work"
: > sand.vnkmap
"$vnkmap" fill sand.vnkmap sand.vnkmap 0 0 1
"$vnkmap" generate sand.vnkmap island.vnkmap --times 3
"$vnkmap" export island.vnkmap island.tmx
cp "$extension" varnock-tiles.png "$HOME/.config/tiled/extensions/"

"$tiled" --export-map vnkmap island.tmx from-tmx.vnkmap
cmp island.vnkmap from-tmx.vnkmap
for format in tmx json; do
  "$tiled" --export-map "$format" island.vnkmap "tiled.$format"
  "$vnkmap" import "tiled.$format" back.vnkmap
  cmp island.vnkmap back.vnkmap
done
# Codes without a picture ride along in a map property of Tiled's own file.
"$vnkmap" rect island.vnkmap dark.vnkmap 3 4 5 4 200
"$tiled" --export-map tmx dark.vnkmap dark.tmx
"$tiled" --export-map vnkmap dark.tmx dark-back.vnkmap
cmp dark.vnkmap dark-back.vnkmap
echo "Tiled round trips: tmx to vnkmap, vnkmap to tmx and json, all identical"
