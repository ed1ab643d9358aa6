/*
 * Checks the map file writer. Each of the 99 rows is 99 fields right-aligned in four characters
 * and ended by CR LF, and every byte value comes back through LoadedMap. The row callback runs
 * once per row while the target keeps its old bytes. A save cut short by an exception from that
 * callback leaves the old file and no other name. TTextChannel::WriteField pads to a width without
 * ever truncating.
 */
#include <gtest/gtest.h>

#include "map/in_out_error.h"
#include "map/map_file.h"
#include "map/text_channel.h"
#include "tests/map/file_test_support.h"

namespace {

// 99 fields of four characters plus CR LF make 99 * 4 + 2 = 398 bytes per line. A file is 99 such
// lines: 99 * 398 = 39402.
constexpr size_t LineBytes = 398;
constexpr size_t MapFileBytes = 39402;

std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST(MapWriter, AnAllWaterMapIs99LinesOf99Zeros) {
  TTempFolder folder;
  TMapCells water{};
  int rows = 0;
  WriteMapFile(folder / "w.vnkmap", water, [&] { ++rows; });
  EXPECT_EQ(rows, 99);
  const std::string bytes = ReadWholeFile(folder / "w.vnkmap");
  EXPECT_EQ(bytes.size(), MapFileBytes);
  EXPECT_EQ(bytes, Repeated(Repeated("   0", 99) + "\r\n", 99));
}

TEST(MapWriter, FieldsAreRightAlignedInFourCharacters) {
  TTempFolder folder;
  TMapCells grid{};
  // grid[98] ends row 0, grid[99] starts row 1, and grid[9800] is the last of the 9801 cells. The
  // checks therefore read the first line's end, the second line's start and the file's end.
  grid[0] = 0;
  grid[1] = 25;
  grid[2] = 1;
  grid[98] = 255;
  grid[99] = 100;
  grid[9800] = 7;
  WriteMapFile(folder / "m.vnkmap", grid, {});
  const std::string bytes = ReadWholeFile(folder / "m.vnkmap");
  ASSERT_EQ(bytes.size(), MapFileBytes);
  EXPECT_EQ(bytes.substr(0, 12), "   0  25   1");
  EXPECT_EQ(bytes.substr(LineBytes - 6, 6), " 255\r\n");
  EXPECT_EQ(bytes.substr(LineBytes, 4), " 100");
  EXPECT_EQ(bytes.substr(MapFileBytes - 6), "   7\r\n");
}

TEST(MapWriter, EveryCodeSurvivesARoundTrip) {
  TTempFolder folder;
  TMapCells grid;
  // 255 - i % 256 runs through all 256 byte values, highest first, many times over the 9801 cells.
  for (int i = 0; i < MapCellCount; ++i) grid[i] = uint8_t(255 - i % 256);
  WriteMapFile(folder / "m.vnkmap", grid, {});
  const std::string bytes = ReadWholeFile(folder / "m.vnkmap");
  EXPECT_EQ(bytes.size(), MapFileBytes);
  EXPECT_EQ(bytes.find_first_not_of(" 0123456789\r\n"), std::string::npos);
  // Each line's CR LF sits at offset 396 = 99 * 4 within its 398 bytes.
  for (size_t line = 0; line < 99; ++line) ASSERT_EQ(bytes.substr(line * LineBytes + 396, 2), "\r\n") << line;
  EXPECT_EQ(LoadedMap(folder / "m.vnkmap"), grid);
}

TEST(MapWriter, SavingOverALongerFileLeavesExactlyTheMap) {
  TTempFolder folder;
  // The old file is 100000 bytes, longer than a map, so any bytes left past 39402 would show in
  // the size.
  WriteWholeFile(folder / "m.vnkmap", std::string(100000, '9'));
  TMapCells grid{};
  WriteMapFile(folder / "m.vnkmap", grid, {});
  EXPECT_EQ(ReadWholeFile(folder / "m.vnkmap").size(), MapFileBytes);
}

// The new bytes go out in whole 128-byte blocks while the rows are written,
// into a temporary file beside the target, and the target keeps its old
// bytes until the complete file takes its place.
// The file this process holds open in `folder` without a name (O_TMPFILE),
// as a path through /proc; empty if there is none.
std::string UnnamedFileIn(const std::string& folder) {
  // Each entry of /proc/self/fd is a link to what its descriptor refers to. A file that has no
  // name reads as a path ending in " (deleted)".
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (!error && target.starts_with(folder + "/") && target.ends_with(" (deleted)")) return entry.path().string();
  }
  return {};
}

TEST(MapWriter, RowsReachTheDiskInWholeBlocksAndOnlyTheCloseReplacesTheTarget) {
  TTempFolder folder;
  const std::string old = "old map";
  WriteWholeFile(folder / "m.vnkmap", old);
  TMapCells grid{};
  int row = 0;
  std::vector<std::string> problems;
  WriteMapFile(folder / "m.vnkmap", grid, [&] {
    ++row;
    // At every row the folder may list only the target, so the new bytes must be in a file without
    // a name.
    if (folder.Names() != std::vector<std::string>{"m.vnkmap"}) problems.push_back("a name beside the target");
    std::string temp = UnnamedFileIn(folder.Path);
    if (temp.empty()) return problems.push_back("row " + std::to_string(row) + ": no new file in the folder");
    // Only whole 128-byte blocks are on disk after each row. After row 1, 398 / 128 = 3 blocks, or
    // 384 bytes. After row 99, 39402 / 128 = 307 blocks, or 39296 bytes, leaving 106 for the
    // close.
    size_t expected = row * LineBytes / 128 * 128;
    size_t size = std::filesystem::file_size(temp);
    if (size != expected)
      problems.push_back("row " + std::to_string(row) + ": " + std::to_string(size) + " bytes, not " +
                         std::to_string(expected));
    if (ReadWholeFile(folder / "m.vnkmap") != old) problems.push_back("target changed during the rows");
  });
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_EQ(row * LineBytes / 128, 307u) << "307 blocks during the rows, the last 106 bytes at closing";
  EXPECT_EQ(ReadWholeFile(folder / "m.vnkmap").size(), MapFileBytes);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"m.vnkmap"});
}

TEST(MapWriter, ASaveStoppedHalfWayLeavesTheOldFileAndNoTrace) {
  TTempFolder folder;
  WriteWholeFile(folder / "m.vnkmap", "old map");
  TMapCells grid{};
  int rows = 0;
  struct EStop {};
  EXPECT_THROW(WriteMapFile(folder / "m.vnkmap", grid,
                            [&] {
                              // The exception is thrown from the 50th row's callback and passes
                              // out of WriteMapFile as it is.
                              if (++rows == 50) throw EStop{};
                            }),
               EStop);
  EXPECT_EQ(ReadWholeFile(folder / "m.vnkmap"), "old map");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"m.vnkmap"});
}

// The width is a minimum. Shorter numbers get spaces in front, longer ones and INT32_MIN are
// written whole, and a width of 0 or below adds no padding.
TEST(TextChannel, WriteFieldPadsToTheWidthAndNeverCuts) {
  const struct {
    int32_t Value;
    int Width;
    std::string Text;
  } cases[] = {
      {7, 4, "   7"},          {-5, 4, "  -5"},   {12345, 4, "12345"},
      {INT32_MIN, 4, "-2147483648"}, {0, 0, "0"}, {42, -3, "42"},
      {9, 40, std::string(39, ' ') + "9"},
  };
  TTempFolder folder;
  for (const auto& c : cases) {
    TTextChannel channel(folder / "f");
    channel.OpenForWriting();
    channel.WriteField(c.Value, c.Width);
    channel.EndLine();
    channel.Close();
    // Any error a channel operation left pending is raised here, before the file's bytes are
    // compared.
    CheckInOut();
    EXPECT_EQ(ReadWholeFile(folder / "f"), c.Text + "\r\n") << c.Value << " " << c.Width;
  }
}

}  // namespace
