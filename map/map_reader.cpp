/*
 * Reads the map file's numbers row by row into a grid through a TTextChannel, running the
 * pending-error check after opening, after every cell and after closing, so the first failure
 * throws EInOutError. The Load functions read into a zeroed scratch grid and copy it out only on
 * success.
 */
#include "map/in_out_error.h"
#include "map/map_file.h"
#include "map/text_channel.h"

namespace {

void ReadRows(TTextChannel& channel, TMapCells& grid, const TRowCallback& afterRow) {
  for (int row = 0; row < MapSide; ++row) {
    for (int column = 0; column < MapSide; ++column) {
      // Stored before the check, so a failing read leaves its 0 in this cell; only the low 8 bits
      // survive, e.g. 300 becomes 44.
      grid[row * MapSide + column] = uint8_t(channel.ReadNumber());
      CheckInOut();
    }
    if (afterRow) afterRow();
  }
}

void ReadChannel(TTextChannel& channel, TMapCells& grid, const TRowCallback& afterRow) {
  channel.OpenForReading();
  CheckInOut();
  try {
    ReadRows(channel, grid, afterRow);
  } catch (...) {
    // A failure in closing replaces the one in flight.
    channel.Close();
    CheckInOut();
    throw;
  }
  channel.Close();
  CheckInOut();
}

}  // namespace

void ReadMapFile(const std::string& fileName, TMapCells& grid, const TRowCallback& afterRow) {
  TTextChannel channel(fileName);
  ReadChannel(channel, grid, afterRow);
}

void LoadMapFile(const std::string& fileName, TMapCells& loaded, const TRowCallback& afterRow) {
  // Value-initialized, so every cell starts at 0.
  TMapCells scratch{};
  ReadMapFile(fileName, scratch, afterRow);
  // Reached only without a throw, so `loaded` changes only after a clean read and close.
  loaded = scratch;
}

void LoadMapStream(TFileHandle stream, TMapCells& loaded) {
  TTextChannel channel(stream);
  TMapCells scratch{};
  ReadChannel(channel, scratch, {});
  loaded = scratch;
}
