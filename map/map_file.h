#pragma once
// The map file: 99 lines, one per grid row, of 99 fields of width 4 (the
// code in decimal, right-aligned), each line ended by CR LF: 39402 bytes.
// Reading takes the 9801 numbers in sequence, wherever the lines break.
//
// These functions do the file's part of a command's ending steps themselves:
// on every path the channel is closed if it was opened, and an error in
// closing wins over an earlier one. The command's own ending steps (its
// progress display) come after they return or throw.
#include <functional>
#include <string>

#include "map/map_grid.h"
#include "platform/files.h"

// Runs after each of the 99 rows, to advance a progress display.
using TRowCallback = std::function<void()>;

// Reads the file's numbers into `grid`, each number's low 8 bits, with the
// error check after every cell. Data that ends early is no failure: the cells
// not reached keep what they held. Throws EInOutError on the first failure,
// after storing 0 in the cell at which it came; the later cells keep what
// they held.
void ReadMapFile(const std::string& fileName, TMapCells& grid, const TRowCallback& afterRow);

// The map in a file, read as ReadMapFile reads it into an all-water grid of
// its own, and copied into `loaded` only once the whole file was read and
// closed without error: after a failure `loaded` is as it was. So a failed
// Open can keep the map. (An out-parameter rather than a result: with a
// result, `map = LoadMapFile(...)` may be built in place in `map`, and a
// failure half-way would leave it half-overwritten.)
void LoadMapFile(const std::string& fileName, TMapCells& loaded, const TRowCallback& afterRow);
// The same from a handle that is open already, such as standard input, which
// may be a pipe or a terminal; the handle stays open.
void LoadMapStream(TFileHandle stream, TMapCells& loaded);

struct TWriteOptions {
  // Only the benchmark turns it off, to weigh the wait for the disk.
  bool SyncToDisk = true;
  // Only the benchmark sets it, to weigh writing into the file itself (the
  // path a save takes where replacing the file would lose something).
  bool InPlace = false;
};

// Writes the map, with the error check after every field and line end. The
// named file is replaced only by a complete file: after a failure it holds
// what it held before (or does not exist, if it did not). Throws EInOutError.
void WriteMapFile(const std::string& fileName, const TMapCells& grid, const TRowCallback& afterRow,
                  const TWriteOptions& options = {});
// The map's bytes to a handle that is open already, such as standard output,
// written as they come; nothing is replaced, and the handle stays open.
void WriteMapStream(TFileHandle stream, const TMapCells& grid);
