// CSV, Tiled's XML and JSON maps: the golden folders (an input and what it
// must give: a file, a map, or the one-line error), and round trips.
#include "map/formats/map_formats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "map/formats/format_error.h"
#include "map/formats/json_reader.h"
#include "map/formats/markup_reader.h"
#include "map/map_file.h"

namespace {
namespace fs = std::filesystem;

// Reads in binary mode so CR LF and every other byte reach the comparison unchanged.
std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Returns the first entry whose name before its last extension equals `stem`, or an empty path
// when none does. For example, input.tmx and input.csv both match "input". expected-error.txt has
// the stem expected-error, so it is never taken for the expected file.
fs::path FileStartingWith(const fs::path& folder, const std::string& stem) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().stem() == stem) return entry.path();
  return {};
}

// Each folder holds input.* and one of: expected.<format> (an export of the
// input map), expected.vnkmap (the map an import gives), expected-error.txt.
TEST(MapFormats, GoldenFolders) {
  int folders = 0;
  for (const auto& entry : fs::directory_iterator(VARNOCK_GOLDEN_DIR)) {
    SCOPED_TRACE(entry.path().filename().string());
    ++folders;
    fs::path input = FileStartingWith(entry.path(), "input");
    fs::path expected = FileStartingWith(entry.path(), "expected");
    fs::path error = entry.path() / "expected-error.txt";
    ASSERT_FALSE(input.empty());
    // A .vnkmap input is an export case. The format comes from the expected file's extension, and
    // the encoded text must match that file byte for byte.
    if (input.extension() == ".vnkmap") {
      TMapCells grid;
      LoadMapFile(input, grid, {});
      EXPECT_EQ(EncodeMap(*FormatOfName(expected), grid, "varnock-tiles.png"), ReadText(expected));
      continue;
    }
    TMapCells got{};
    // Every cell is 77 beforehand. A refused decode that wrote any cell, or a successful one that
    // skipped a cell, then shows in the comparison.
    got.fill(77);
    const TMapCells before = got;
    try {
      DecodeMap(*FormatOfName(input), ReadText(input), got);
      EXPECT_FALSE(fs::exists(error)) << "no error";
      TMapCells want;
      LoadMapFile(expected, want, {});
      EXPECT_TRUE(got == want);
    } catch (const EMapFormatError& e) {
      ASSERT_TRUE(fs::exists(error)) << e.Message;
      // The error file holds the message followed by one newline.
      EXPECT_EQ(e.Message + "\n", ReadText(error));
      EXPECT_TRUE(got == before) << "a refused file changes nothing";
    }
  }
  // Requiring at least 20 folders stops a wrong or empty golden directory from passing by looping
  // zero times.
  EXPECT_GE(folders, 20);
}

TEST(MapFormats, RandomGridsRoundTripExactly) {
  // A fixed seed, so a failing round repeats with the same grid.
  std::mt19937 random(19);
  for (int round = 0; round < 20; ++round) {
    TMapCells grid;
    // CSV keeps every code; Tiled's formats the 64 with pictures, the others
    // become empty cells and come back as water.
    for (uint8_t& cell : grid) cell = uint8_t(random() % 256);
    TMapCells back{};
    DecodeMap(TMapFormat::Csv, EncodeMap(TMapFormat::Csv, grid, ""), back);
    EXPECT_TRUE(back == grid) << "csv, round " << round;
    TMapCells pictured = grid;
    for (uint8_t& cell : pictured) cell = cell < 64 ? cell : 0;
    for (TMapFormat format : {TMapFormat::Tmx, TMapFormat::Tmj}) {
      // Refilled with 1 before each decode, so a cell the decoder leaves unwritten differs from
      // the expected water.
      back.fill(1);
      // The picture name holds an ampersand, a character XML must escape, and the decode must
      // still give the grid.
      DecodeMap(format, EncodeMap(format, grid, "tiles & co.png"), back);
      EXPECT_TRUE(back == pictured) << FormatExtension(format) << ", round " << round;
    }
  }
}

TEST(MapFormats, FormatsByNameAndByText) {
  // Extensions match regardless of case and only on the last path part, so dir.tmx/b has none.
  // .vnkmap is not one of these formats.
  EXPECT_EQ(FormatOfName("a/b.TMX"), TMapFormat::Tmx);
  EXPECT_EQ(FormatOfName("b.json"), TMapFormat::Tmj);
  EXPECT_EQ(FormatOfName("b.tmj"), TMapFormat::Tmj);
  EXPECT_EQ(FormatOfName("b.csv"), TMapFormat::Csv);
  EXPECT_EQ(FormatOfName("dir.tmx/b"), std::nullopt);
  EXPECT_EQ(FormatOfName("b.vnkmap"), std::nullopt);
  // Leading whitespace is skipped: '<' gives Tmx, '{' gives Tmj, and text like 0,1 gives Csv.
  EXPECT_EQ(FormatOfText("\n  <?xml"), TMapFormat::Tmx);
  EXPECT_EQ(FormatOfText(" {"), TMapFormat::Tmj);
  EXPECT_EQ(FormatOfText("0,1"), TMapFormat::Csv);
}

TEST(MarkupReader, EntitiesCommentsAndNesting) {
  TMarkupElement root = ReadMarkup(
      "<?xml version=\"1.0\"?>\n<!-- c -->\n<a x='1 &amp; &#65;&#x42;'>\n <b/><!-- d -->t&lt;</a>\n");
  EXPECT_EQ(root.Name, "a");
  // The value decodes &amp;, the decimal reference &#65; and the hex reference &#x42;.
  EXPECT_EQ(*root.Attribute("x"), "1 & AB");
  ASSERT_EQ(root.Children.size(), 1u);
  EXPECT_EQ(root.Children[0].Line, 4);
  EXPECT_EQ(root.Text, "\n t<");
  const struct {
    const char* Text;
    const char* Error;
  } refused[] = {
      {"<a>", "line 1: <a> is not closed"},
      {"<a x=\"1\" x=\"2\"/>", "line 1: attribute x given twice"},
      {"<a>&nbsp;</a>", "line 1: unknown entity &nbsp;"},
      {"<!DOCTYPE a>\n<a/>", "line 1: a name was expected"},
      {"<a/>\n<b/>", "line 2: text after the root element"},
      {"<a><![CDATA[x]]></a>", "line 1: unsupported markup"},
      {"", "line 1: no root element"},
  };
  for (const auto& c : refused) {
    try {
      ReadMarkup(c.Text);
      ADD_FAILURE() << c.Text;
    } catch (const EMapFormatError& e) {
      EXPECT_EQ(e.Message, c.Error) << c.Text;
    }
  }
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  // Nesting 100000 deep must end in EMapFormatError rather than exhaust the stack.
  EXPECT_THROW(ReadMarkup(deep), EMapFormatError) << "no stack overflow";
}

TEST(JsonReader, ValuesAndRefusals) {
  TJsonValue root = ReadJson("{\"a\": [1, -2.5e1, true, null],\n \"b\": \"x\\u00e9\\n\"}");
  ASSERT_EQ(root.Member("a")->Items.size(), 4u);
  EXPECT_EQ(root.Member("a")->Items[1].Number, -25);
  EXPECT_EQ(root.Member("b")->Text, "x\xC3\xA9\n");
  EXPECT_EQ(root.Member("b")->Line, 2);
  // Refused in order: a trailing comma, a leading zero, a missing comma, text after the value, a
  // raw newline in a string, a repeated key, no value, a plus sign, and a number too large for a
  // double.
  for (const char* text : {"{\"a\":1,}", "[01]", "{\"a\":1 \"b\":2}", "[1] x", "\"a\nb\"", "{\"a\":1,\"a\":2}", "", "[+1]", "[1e400]"})
    EXPECT_THROW(ReadJson(text), EMapFormatError) << text;
  EXPECT_THROW(ReadJson(std::string(100000, '[')), EMapFormatError) << "no stack overflow";
}
}  // namespace
