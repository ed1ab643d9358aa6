// vnkmap's pipeline commands as a script meets them: export and import, diff
// and check --objects, with their exit codes, several inputs, the standard
// streams, and no output at all where an input is refused.
#include <gtest/gtest.h>

#include "tests/map/file_test_support.h"
#include "tests/support/shell_run.h"

namespace {

const std::string Vnkmap = VARNOCK_VNKMAP;

class VnkmapPipeline : public ::testing::Test {
 protected:
  void SetUp() override {
    TMapCells map;
    // Each cell holds its index modulo 64, so with a side of 99 cells cell 7,5 (index 502) holds
    // 54 and cell 98,98 (index 9800) holds 8.
    for (int i = 0; i < MapCellCount; ++i) map[i] = uint8_t(i % 64);
    WriteMapFile(Folder / "a.vnkmap", map, {});
    // b.vnkmap differs from a.vnkmap only at 7,5 (54 to 200) and at 98,98 (8 to 1), the two lines
    // the diff test expects.
    map[5 * MapSide + 7] = 200;
    map[98 * MapSide + 98] = 1;
    WriteMapFile(Folder / "b.vnkmap", map, {});
  }
  // The command runs through the shell from inside the temporary folder, so relative names resolve
  // there and pipes and redirections work.
  TRun Run(const std::string& arguments) { return RunShell("cd " + Folder.Path + " && " + Vnkmap + " " + arguments); }
  TTempFolder Folder;
};

TEST_F(VnkmapPipeline, ExitCodes) {
  WriteWholeFile(Folder / "bad.tmx", "<map orientation=\"hexagonal\" width=\"99\" height=\"99\"/>");
  WriteWholeFile(Folder / "sand.vnkmap", "");
  // An empty file filled from cell 0,0 and then generated twice gives twice.vnkmap, which check
  // --objects must fault while sand.vnkmap passes.
  ASSERT_EQ(Run("fill sand.vnkmap sand.vnkmap 0 0 1").Status, 0);
  ASSERT_EQ(Run("generate sand.vnkmap twice.vnkmap --times 2").Status, 0);
  const struct {
    const char* Arguments;
    int Status;
  } cases[] = {
      {"export a.vnkmap a.csv", 0},
      {"export a.vnkmap a.tmx", 0},
      {"export a.vnkmap a.txt", 1},             // no format by that name
      {"export missing.vnkmap m.csv", 1},
      {"export a.vnkmap", 2},                   // usage
      {"import a.csv c.vnkmap", 0},
      {"import bad.tmx c.vnkmap", 1},
      {"import missing.tmx c.vnkmap", 1},
      {"import a.csv c.vnkmap --format yaml", 1},
      {"diff a.vnkmap a.vnkmap", 0},
      {"diff a.vnkmap b.vnkmap", 1},
      {"diff a.vnkmap missing.vnkmap", 2},
      {"diff a.vnkmap", 2},
      {"diff a.vnkmap b.vnkmap --png -", 2},    // the lines own standard output
      {"check --objects a.vnkmap", 1},          // a 2 x 2 object's parts in a row of 64 codes
      {"check --objects sand.vnkmap", 0},
      {"check --objects twice.vnkmap", 1},
      {"check a.vnkmap b.vnkmap", 0},
      {"check a.vnkmap missing.vnkmap", 1},
      {"check", 2},
  };
  // Streaming the arguments names the failing case in the report.
  for (const auto& c : cases) EXPECT_EQ(Run(c.Arguments).Status, c.Status) << c.Arguments;
}

TEST_F(VnkmapPipeline, ExportAndImportRoundTripThroughEveryFormatAndTheStandardStreams) {
  for (const char* format : {"csv", "tmx", "tmj", "json"}) {
    SCOPED_TRACE(format);
    std::string out = std::string("a.") + format;
    ASSERT_EQ(Run("export a.vnkmap " + out).Status, 0);
    ASSERT_EQ(Run("import " + out + " back.vnkmap").Status, 0);
    // A round trip through files must give back the same bytes as the source map.
    EXPECT_EQ(ReadWholeFile(Folder / "back.vnkmap"), ReadWholeFile(Folder / "a.vnkmap"));
    // Through pipes: the format named, or told by the text itself.
    TRun piped = Run(std::string("export a.vnkmap - --format ") + format + " | " + Vnkmap + " import - -");
    EXPECT_EQ(piped.Status, 0);
    // EXPECT_TRUE rather than EXPECT_EQ so that a failure prints only the first 200 bytes of the
    // piped map, not the whole of it.
    EXPECT_TRUE(piped.Output == ReadWholeFile(Folder / "a.vnkmap")) << piped.Output.substr(0, 200);
  }
  // Bytes 1 to 3 of a PNG signature spell "PNG"; the tile strip is written beside the Tiled
  // exports but not beside a CSV.
  EXPECT_EQ(ReadWholeFile(Folder / "varnock-tiles.png").substr(1, 3), "PNG");
}

TEST_F(VnkmapPipeline, ExportOfSeveralMapsIntoAFolder) {
  ASSERT_EQ(RunShell("mkdir " + Folder / "out").Status, 0);
  // The missing map sits between two good ones, so a and b must still be exported while the status
  // reports the failure.
  TRun run = Run("export a.vnkmap missing.vnkmap b.vnkmap --out-dir out --format tmx");
  EXPECT_EQ(run.Status, 1) << "one input failed";
  EXPECT_NE(run.Output.find("missing.vnkmap"), std::string::npos) << run.Output;
  EXPECT_EQ(Folder.Names("out"), (std::vector<std::string>{"a.tmx", "b.tmx", "varnock-tiles.png"}));
  // ExportCommand throws a runtime_error here, which main's RunCommand turns into status 1 rather
  // than a usage error.
  EXPECT_EQ(Run("export a.vnkmap b.vnkmap --out-dir out").Status, 1) << "--out-dir needs --format";
}

TEST_F(VnkmapPipeline, ARefusedImportLeavesTheOutputAsItWas) {
  WriteWholeFile(Folder / "out.vnkmap", "old");
  std::string almost = RunShell(Vnkmap + " export " + Folder / "a.vnkmap - --format csv").Output;
  // The span from after the last comma up to the final newline is the last cell, row 99 field 99,
  // and becomes "x".
  size_t last = almost.rfind(',') + 1;
  almost.replace(last, almost.size() - 1 - last, "x");  // the last cell
  WriteWholeFile(Folder / "almost.csv", almost);
  TRun run = Run("import almost.csv out.vnkmap");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Output, "vnkmap: almost.csv: line 99, field 99: \"x\" is not a whole number\n");
  // The refused import must leave the earlier output file untouched.
  EXPECT_EQ(ReadWholeFile(Folder / "out.vnkmap"), "old");
  EXPECT_EQ(Run("import almost.csv -").Output.find("   0"), std::string::npos) << "nothing on standard output";
}

TEST_F(VnkmapPipeline, DiffListsEachChangedCellAndFramesItInRed) {
  TRun run = Run("diff a.vnkmap b.vnkmap --png d.png --scale 4");
  EXPECT_EQ(run.Status, 1);
  // Lines come in row order: cell 7,5 went from 54 to 200 and cell 98,98 from 8 to 1.
  EXPECT_EQ(run.Output, "7 5 54 200\n98 98 8 1\n");
  // The pixel check needs ImageMagick's convert on the path.
  ASSERT_EQ(RunShell("command -v convert >/dev/null").Status, 0) << "imagemagick";
  // The frame's corner and the cell's middle, at 4 pixels a cell.
  TRun pixels = RunShell("cd " + Folder.Path + " && convert d.png -format \"%[pixel:p{28,20}] %[pixel:p{395,395}]\" info:");
  // At scale 4 the frame is max(1, 4/10) = 1 pixel wide, so 28,20 is the top-left pixel of cell
  // 7,5 and 395,395 the bottom-right pixel of cell 98,98, both on a red frame.
  EXPECT_EQ(pixels.Output, "srgb(255,0,0) srgb(255,0,0)");
  EXPECT_EQ(Run("diff a.vnkmap a.vnkmap").Output, "");
}

TEST_F(VnkmapPipeline, CheckObjectsNamesEachBrokenPartAndEachCodeWithoutAPicture) {
  // A zeroed map, so only the cells set below can give faults.
  TMapCells map{};
  auto set = [&](int x, int y, int code) { map[y * MapSide + x] = uint8_t(code); };
  set(10, 10, 29), set(10, 11, 28);  // a whole palm
  set(20, 20, 29);                   // its upper half alone
  set(0, 98, 28);                    // a lower half whose upper cell holds water
  set(98, 0, 42);                    // a 2 x 2 object's upper left at the right edge
  set(40, 40, 64);
  // The expected lines follow row order (y 0, 20, 40, 98); the whole palm at 10,10 gives none.
  WriteMapFile(Folder / "objects.vnkmap", map, {});
  TRun run = Run("check --objects objects.vnkmap");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Output,
            "98 0 42 object runs off the map\n"
            "20 20 29 needs 28 at 20 21\n"
            "40 40 64 no picture\n"
            "0 98 28 needs 29 at 0 97\n");
  // The same file is checked twice, by name and as "-" from standard input, so every fault appears
  // once per input, each line prefixed with its file name.
  TRun sand = RunShell("cd " + Folder.Path + " && : > s.vnkmap && " + Vnkmap + " fill s.vnkmap s.vnkmap 0 0 1 && " +
                       Vnkmap + " generate s.vnkmap s.vnkmap --times 2 && " + Vnkmap +
                       " check --objects s.vnkmap - < s.vnkmap");
  EXPECT_EQ(sand.Status, 1);
  size_t lines = std::count(sand.Output.begin(), sand.Output.end(), '\n');
  EXPECT_EQ(lines, 2u * 47u) << "Generate twice on all-sand leaves 47 broken parts; each line names its file";
  // With several inputs every line starts with the file name and ": ", here followed by a fault
  // whose x begins with 5.
  EXPECT_EQ(sand.Output.substr(0, 11), "s.vnkmap: 5");
}
}  // namespace
