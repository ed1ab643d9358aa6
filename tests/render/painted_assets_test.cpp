/*
 * Checks that the files in assets/ and the BMPs built into the program still match, byte for byte
 * and in the listed order, what the painter produces now. It also checks the embedded bitmaps'
 * header fields, the lookup of an unknown asset, and the RGBA PNG encoder by decoding its output
 * with libpng. Each icon size is checked for its PNG header and its alpha shape. Each test paints
 * or loads afresh, so none depends on another.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/exception.h"
#include "platform/image_io.h"
#include "render/embedded_assets.h"
#include "tools/paint_assets/asset_painter.h"
#include "tools/paint_assets/icon_painter.h"

namespace {

// Reads a little-endian field, as BMP headers store them; the caller must first make sure at + 3
// is inside the span.
uint32_t Le32(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Big-endian, the byte order of PNG chunk fields.
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size check comes first, so the subtraction cannot wrap around.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The files in assets/ are the painter's output: changing one without
// re-running the other fails here. The BMP files are also checked as the
// program embedded them.
TEST(PaintedAssetsTest, FilesInAssetsAreExactlyWhatThePainterWrites) {
  std::vector<TPaintedAsset> painted = PaintAssets();
  std::vector<std::string> names;
  for (const TPaintedAsset& asset : painted) names.push_back(asset.FileName);
  EXPECT_EQ(names, (std::vector<std::string>{"tiles_25x25.bmp", "sector_frame_350x350.bmp", "icon_16.png",
                                             "icon_32.png", "icon_48.png"}));
  for (const TPaintedAsset& asset : painted) {
    std::vector<uint8_t> stored = ReadFileBytes(std::string(VARNOCK_ASSET_DIR) + "/" + asset.FileName);
    EXPECT_TRUE(stored == asset.Bytes) << asset.FileName
                                       << " differs from the painter's output; run paint_assets assets";
    // Only the BMP files are looked up among the embedded assets; the icons are compared with the
    // files alone.
    if (!EndsWith(asset.FileName, ".bmp")) continue;
    std::span<const uint8_t> embedded = EmbeddedAsset(asset.FileName);
    ASSERT_FALSE(embedded.empty()) << asset.FileName << " is not embedded";
    // The four-iterator form of std::equal also fails when the lengths differ.
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), asset.Bytes.begin(), asset.Bytes.end()))
        << asset.FileName << " is embedded from an older file; rebuild";
  }
}

// The form the layout stores: 40-byte header, 24 bits, uncompressed, bottom-up.
TEST(PaintedAssetsTest, EmbeddedFilesAreUncompressed24BitBottomUpBitmaps) {
  for (const char* fileName : {"tiles_25x25.bmp", "sector_frame_350x350.bmp"}) {
    std::span<const uint8_t> bytes = EmbeddedAsset(fileName);
    // 54 bytes is the 14-byte file header plus the 40-byte info header; every field read below
    // lies inside them.
    ASSERT_GE(bytes.size(), 54u) << fileName;
    // Offset 14 is the info header size, 28 the bit count, 30 the compression (0 = none) and 22
    // the height, where a positive value means bottom-up rows.
    EXPECT_EQ(Le32(bytes, 14), 40u) << fileName;
    EXPECT_EQ(bytes[28] | bytes[29] << 8, 24) << fileName;
    EXPECT_EQ(Le32(bytes, 30), 0u) << fileName;
    EXPECT_GT(int32_t(Le32(bytes, 22)), 0) << fileName;
  }
}

TEST(PaintedAssetsTest, AnUnknownAssetIsEmptyAndLoadingItRaises) {
  EXPECT_TRUE(EmbeddedAsset("missing.bmp").empty());
  EXPECT_TRUE(EmbeddedAsset("").empty());
  // The asset lookup is case-sensitive, unlike the lookup of picture names.
  EXPECT_TRUE(EmbeddedAsset("TILES_25X25.BMP").empty());
  try {
    LoadEmbeddedPicture("missing.bmp");
    FAIL() << "no exception";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message, "Embedded picture 'missing.bmp' not found");
  }
}

// Decodes with libpng's own reader, alpha included.
std::vector<uint8_t> DecodeRgba(const std::vector<uint8_t>& file, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // The version must be set before reading; any failure returns an empty vector, which the
  // caller's size assertion catches.
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 has libpng compute packed rows of width × 4 bytes.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  width = int(image.width), height = int(image.height);
  return pixels;
}

TEST(PaintedAssetsTest, RgbaPngKeepsColourAndAlphaOfEveryPixel) {
  TBitmap picture(3, 2);
  // Pixel 0 is fully transparent yet must keep its colour, so the encoder may not drop or
  // premultiply colour under zero alpha.
  const TPixel colours[] = {0x102030, 0xFFFFFF, 0x000000, 0xFF00FF, 0x7F8081, 0x010203};
  const std::vector<uint8_t> alpha = {0, 255, 128, 1, 254, 77};
  // The pixels are filled row by row: i = 4 lands at (1, 1).
  for (int i = 0; i < 6; ++i) picture.Set(i % 3, i / 3, colours[i]);
  int width = 0, height = 0;
  std::vector<uint8_t> rgba = DecodeRgba(EncodePngRgba(picture, alpha), width, height);
  // 3 × 2 pixels × 4 channels = 24 bytes.
  ASSERT_EQ(rgba.size(), 24u);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  for (int i = 0; i < 6; ++i) {
    TPixel decoded = TPixel(rgba[i * 4]) << 16 | TPixel(rgba[i * 4 + 1]) << 8 | rgba[i * 4 + 2];
    EXPECT_EQ(decoded, colours[i]) << "pixel " << i;
    EXPECT_EQ(rgba[i * 4 + 3], alpha[i]) << "pixel " << i;
  }
}

TEST(PaintedAssetsTest, RgbaPngRefusesAlphaOfTheWrongSize) {
  // The alpha vector needs one byte per pixel: 3 bytes for 4 pixels throws, and so does an empty
  // bitmap with empty alpha.
  EXPECT_THROW(EncodePngRgba(TBitmap(2, 2), std::vector<uint8_t>(3)), EImageError);
  EXPECT_THROW(EncodePngRgba(TBitmap(), {}), EImageError);
}

class IconTest : public testing::TestWithParam<int> {};

// A 32-bit RGBA PNG of the size its name says.
TEST_P(IconTest, IsAnRgbaPngOfItsSize) {
  int size = GetParam();
  std::string name = "icon_" + std::to_string(size) + ".png";
  std::vector<TPaintedAsset> assets = PaintAssets();
  auto icon = std::find_if(assets.begin(), assets.end(), [&](const TPaintedAsset& a) { return a.FileName == name; });
  ASSERT_NE(icon, assets.end()) << name;
  const std::vector<uint8_t>& bytes = icon->Bytes;
  // 33 bytes covers the 8-byte signature, the IHDR length and type, its 13 data bytes and the CRC;
  // width sits at 16, height at 20, depth at 24 and colour type at 25.
  ASSERT_GE(bytes.size(), 33u);
  EXPECT_EQ(Be32(bytes, 16), uint32_t(size));  // IHDR width
  EXPECT_EQ(Be32(bytes, 20), uint32_t(size));  // IHDR height
  EXPECT_EQ(bytes[24], 8);                     // bits per channel
  EXPECT_EQ(bytes[25], 6);                     // colour type: RGB with alpha
}

// A round picture: clear in the corners, solid in the middle, and more
// than a flat disc (the island and palm show several colours).
TEST_P(IconTest, IsOpaqueInTheMiddleAndTransparentInTheCorners) {
  int size = GetParam();
  TIconPicture icon = PaintIcon(size);
  ASSERT_EQ(icon.Colour.Width(), size);
  ASSERT_EQ(icon.Colour.Height(), size);
  ASSERT_EQ(icon.Alpha.size(), size_t(size * size));
  // Alpha is stored row by row, one byte per pixel.
  auto alphaAt = [&](int x, int y) { return icon.Alpha[size_t(y) * size + x]; };
  for (int corner : {0, size - 1}) {
    EXPECT_EQ(alphaAt(corner, 0), 0);
    EXPECT_EQ(alphaAt(corner, size - 1), 0);
  }
  EXPECT_EQ(alphaAt(size / 2, size / 2), 255);
  std::vector<TPixel> colours;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (alphaAt(x, y) == 255) colours.push_back(icon.Colour.At(x, y));
  std::sort(colours.begin(), colours.end());
  // After sorting, unique gathers the distinct colours at the front, so the difference counts the
  // distinct opaque colours.
  EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 20);
}

// These are the same three sizes whose icon files the first test expects.
INSTANTIATE_TEST_SUITE_P(Sizes, IconTest, testing::Values(16, 32, 48));

}  // namespace
