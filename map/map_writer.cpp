/*
 * Writes the grid as MapSide rows of width-4 decimal fields ended by CR LF through a TTextChannel,
 * checking the pending error after opening, each field, each line end and closing. On a failure
 * the channel is abandoned, so the half-written replacement is discarded.
 */
#include "map/in_out_error.h"
#include "map/map_file.h"
#include "map/text_channel.h"

namespace {

// Four characters a field and 99 fields give 396 characters plus CR LF, 398 bytes a line, 39402
// for 99 lines.
constexpr int FieldWidth = 4;

void WriteRows(TTextChannel& channel, const TMapCells& grid, const TRowCallback& afterRow) {
  for (int row = 0; row < MapSide; ++row) {
    for (int column = 0; column < MapSide; ++column) {
      channel.WriteField(grid[row * MapSide + column], FieldWidth);
      CheckInOut();
    }
    channel.EndLine();
    CheckInOut();
    // The stream functions pass an empty callback, which is skipped here.
    if (afterRow) afterRow();
  }
}

void WriteChannel(TTextChannel& channel, const TMapCells& grid, const TRowCallback& afterRow) {
  channel.OpenForWriting();
  CheckInOut();
  try {
    WriteRows(channel, grid, afterRow);
  } catch (...) {
    // The half-written file is thrown away rather than closed into place, so
    // closing has nothing left that could fail: the first error stands.
    channel.Abandon();
    throw;
  }
  // Only this close puts the new file in the named file's place.
  channel.Close();
  CheckInOut();
}

}  // namespace

void WriteMapFile(const std::string& fileName, const TMapCells& grid, const TRowCallback& afterRow,
                  const TWriteOptions& options) {
  TTextChannel channel(fileName);
  // Set before the channel opens, since OpenForWriting copies them into the replacement.
  channel.SyncOnClose = options.SyncToDisk;
  channel.InPlace = options.InPlace;
  WriteChannel(channel, grid, afterRow);
}

void WriteMapStream(TFileHandle stream, const TMapCells& grid) {
  TTextChannel channel(stream);
  WriteChannel(channel, grid, {});
}
