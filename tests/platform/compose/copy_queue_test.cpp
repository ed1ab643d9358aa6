// Copies between off-screen surfaces wait in a queue and land row by row;
// whatever is looked at must be what copying one after the other gives.
#include <gtest/gtest.h>

#include <random>

#include "platform/display.h"
#include "tests/support/platform_harness.h"

namespace {

// A surface and, beside it, what it must hold: the same operations carried
// out at once on a plain picture.
struct TModelled {
  TPlatformSurfacePtr Surface;
  TBitmap Expected;
  TPixel Key = 0;
};

struct TQueueFixture {
  TPlatformHarness H;
  TDisplay& Display = H.Manager.Display();

  TModelled Make(int w, int h, TPixel fill) {
    TModelled m;
    EXPECT_EQ(Display.CreateSurface(w, h, false, m.Surface), DD_OK);
    m.Surface->Pixels().Fill({0, 0, w, h}, fill);
    m.Expected = TBitmap(w, h, fill);
    return m;
  }

  // The copy as the model makes it: pixel by pixel, through a scratch
  // picture so that a copy within one surface reads the pixels before it.
  void Copy(TModelled& dst, TPoint to, TModelled& src, const TRect& from, bool keyed) {
    ASSERT_EQ(Display.BltFast(*dst.Surface, to, src.Surface, from, keyed), DD_OK);
    TBitmap source = src.Expected.Crop(from);
    for (int y = 0; y < from.Height(); ++y)
      for (int x = 0; x < from.Width(); ++x)
        if (!keyed || source.At(x, y) != src.Key) dst.Expected.Set(to.X + x, to.Y + y, source.At(x, y));
  }

  // Every pixel different, `tag` in the top byte: a pixel from the wrong
  // place or picture shows.
  void Pattern(TModelled& m, TPixel tag) {
    TBitmap& pixels = m.Surface->Pixels();
    for (int y = 0; y < pixels.Height(); ++y)
      for (int x = 0; x < pixels.Width(); ++x) {
        pixels.Set(x, y, tag << 16 | TPixel(y << 8 | x));
        m.Expected.Set(x, y, tag << 16 | TPixel(y << 8 | x));
      }
  }

  void SetKey(TModelled& m, TPixel key) {
    m.Surface->SetColorKey(key);
    m.Key = key;
  }
};

void ExpectHolds(TModelled& m, const std::string& when) {
  const TBitmap& got = m.Surface->Pixels();
  ASSERT_EQ(got.Pixels, m.Expected.Pixels) << when;
}

TEST(CopyQueue, LaterCopiesWinWhereTheyOverlapAndKeyedPixelsLeaveWhatIsBelow) {
  TQueueFixture f;
  TModelled dest = f.Make(40, 30, 0x111111);
  TModelled red = f.Make(25, 25, 0xFF0000), green = f.Make(25, 25, 0x00FF00);
  TModelled frame = f.Make(20, 20, 0xFF00FF);
  frame.Surface->Pixels().Fill({0, 0, 20, 1}, 0xFFFFFF);
  frame.Expected.Fill({0, 0, 20, 1}, 0xFFFFFF);
  frame.Surface->Pixels().Fill({0, 0, 1, 20}, 0xFFFFFF);
  frame.Expected.Fill({0, 0, 1, 20}, 0xFFFFFF);
  f.SetKey(frame, 0xFF00FF);
  // Started on different rows, overlapping: green over red, the frame's
  // outline over both, starting above the green and inside the red.
  f.Copy(dest, {3, 2}, red, {0, 0, 25, 25}, false);
  f.Copy(dest, {10, 8}, green, {0, 0, 25, 20}, false);
  f.Copy(dest, {6, 5}, frame, {0, 0, 20, 20}, true);
  f.Copy(dest, {0, 20}, red, {5, 5, 10, 15}, false);
  ExpectHolds(dest, "after four overlapping copies");
}

// A tile's row lands with moves on 32-byte boundaries of the destination
// in between two that may overlap them: every place a row can start at
// must give the row and leave its neighbours alone, with wide moves or
// without.
TEST(CopyQueue, TileRowsLandWholeAtEveryAlignmentWithWideMovesOrNarrow) {
  for (bool wide : {true, false}) {
    TQueueFixture f;
    f.Display.UseWideMoves(wide);
    TModelled dest = f.Make(80, 12, 0x010101);
    TModelled tiles = f.Make(60, 25, 0);
    f.Pattern(tiles, 0);
    // Nine places in a row cover every start within 32 bytes; source
    // columns move along too, and one copy is keyed (no key-coloured pixel).
    for (int x = 0; x < 9; ++x) {
      f.Copy(dest, {x, x}, tiles, RectOfSize(x * 3, 0, 25, 2), x == 4);
      f.Copy(dest, {x + 46, x + 2}, tiles, RectOfSize(35 - x, x, 25, 1), false);
    }
    ExpectHolds(dest, wide ? "with wide moves" : "with narrow moves");
  }
}

// Tile rows queued side by side into the same rows land as one run; every
// way a run can end early must still give each copy its own place and
// source: a copy from a source of another width, one a pixel apart, one
// starting a row lower, one ending earlier, one cut narrower, another
// destination in between, and a copy queued later over a run.
TEST(CopyQueue, TileRowsSideBySideLandWhatCopyingOneAfterTheOtherGives) {
  for (bool wide : {true, false}) {
    TQueueFixture f;
    f.Display.UseWideMoves(wide);
    TModelled dest = f.Make(360, 40, 0x010101), other = f.Make(60, 40, 0x020202);
    TModelled strip = f.Make(100, 25, 0), single = f.Make(25, 25, 0);
    f.Pattern(strip, 0);
    f.Pattern(single, 1);
    auto tile = [&](int i) { return RectOfSize((i % 4) * 25, 0, 25, 25); };
    // Twice, ten rows apart: a surface's first composition lands its rows
    // beside them and compares, later ones land them in place.
    for (int y : {2, 12}) {
      int x = 3;
      for (int i = 0; i < 4; ++i, x += 25) f.Copy(dest, {x, y}, strip, tile(i), false);
      f.Copy(dest, {x, y}, single, {0, 0, 25, 25}, false);
      f.Copy(dest, {x += 25, y}, strip, tile(1), false);
      f.Copy(other, {5, y - 1}, strip, tile(2), false);
      f.Copy(dest, {x += 25, y}, strip, tile(3), false);
      f.Copy(dest, {x += 26, y}, strip, tile(0), false);
      f.Copy(dest, {x += 25, y + 1}, strip, RectOfSize(25, 1, 25, 24), false);  // ends on the same row
      f.Copy(dest, {x += 25, y}, strip, tile(2), false);
      f.Copy(dest, {x += 25, y}, strip, RectOfSize(0, 0, 25, 20), false);  // ends earlier
      f.Copy(dest, {x += 25, y}, strip, tile(3), false);
      f.Copy(dest, {x += 25, y}, strip, RectOfSize(50, 0, 24, 25), false);  // cut narrower
      f.Copy(dest, {x += 25, y}, strip, tile(1), false);  // a pixel apart from it, the last of the row
      f.Copy(dest, {40, y + 8}, single, {3, 0, 20, 4}, false);
      ExpectHolds(dest, (wide ? "with wide moves, row " : "with narrow moves, row ") + std::to_string(y));
    }
    ExpectHolds(other, "the other destination");
  }
}

TEST(CopyQueue, ASourceChangedOrGoneAfterAQueuedCopyGaveItsPixelsAsTheyWere) {
  TQueueFixture f;
  TModelled dest = f.Make(10, 10, 0);
  TModelled src = f.Make(4, 4, 0x123456);
  f.Copy(dest, {1, 1}, src, {0, 0, 4, 4}, false);
  src.Surface->Pixels().Fill({0, 0, 4, 4}, 0x654321);  // lands the copy first
  f.Copy(dest, {5, 5}, src, {0, 0, 4, 4}, true);
  f.SetKey(src, 0x654321);  // the copy was asked for with key 0
  TModelled gone = f.Make(2, 2, 0xABCDEF);
  f.Copy(dest, {0, 8}, gone, {0, 0, 2, 2}, false);
  gone.Surface.reset();
  src.Expected.Fill({0, 0, 4, 4}, 0x654321);
  dest.Expected.Fill({1, 1, 5, 5}, 0x123456);
  dest.Expected.Fill({5, 5, 9, 9}, 0x654321);
  dest.Expected.Fill({0, 8, 2, 10}, 0xABCDEF);
  ExpectHolds(dest, "after the sources changed");
}

// Long random mixes of plain and keyed copies between four surfaces,
// copies within one surface, chains (a surface copied from while copies to
// it wait), key changes and pixel writes, compared with the model.
TEST(CopyQueue, BltWithinOneSurfaceCopiesFromThePixelsBeforeAsBltFastDoes) {
  struct TCase {
    TPoint To;
    TRect From;
    bool Keyed;
  };
  const TCase cases[] = {
      {{3, 2}, {0, 0, 20, 15}, false},  // down and right over itself
      {{0, 0}, {3, 2, 23, 17}, false},  // up and left
      {{5, 0}, {0, 0, 20, 10}, true},
      {{0, 4}, {2, 0, 30, 12}, true},
  };
  for (const TCase& c : cases) {
    TQueueFixture f;
    TModelled fast = f.Make(32, 20, 0), plain = f.Make(32, 20, 0);
    f.Pattern(fast, 1);
    f.Pattern(plain, 1);
    // A key that one pixel of every source rectangle above has.
    f.SetKey(fast, 1 << 16 | 4 << 8 | 5);
    f.SetKey(plain, 1 << 16 | 4 << 8 | 5);
    f.Copy(fast, c.To, fast, c.From, c.Keyed);
    TRect to = RectOfSize(c.To.X, c.To.Y, c.From.Width(), c.From.Height());
    ASSERT_EQ(f.Display.Blt(*plain.Surface, to, *plain.Surface, c.From, c.Keyed), DD_OK);
    std::string when = "to " + std::to_string(c.To.X) + "," + std::to_string(c.To.Y);
    ExpectHolds(fast, when);
    EXPECT_EQ(plain.Surface->Pixels().Pixels, fast.Expected.Pixels) << when;
  }
}

TEST(CopyQueue, RandomMixesGiveWhatCopyingOneAfterTheOtherGives) {
  const TPixel colours[] = {0x000000, 0xFF00FF, 0xFFFFFF, 0x102030, 0x00FF00};
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    TQueueFixture f;
    std::mt19937 random(seed);
    auto below = [&](int n) { return int(random() % uint32_t(n)); };
    std::vector<TModelled> s;
    const TPoint sizes[] = {{23, 17}, {31, 29}, {19, 19}, {40, 7}};
    for (TPoint size : sizes) {
      s.push_back(f.Make(size.X, size.Y, colours[below(5)]));
      for (int i = 0; i < 60; ++i) {
        TPoint p{below(size.X), below(size.Y)};
        TPixel c = colours[below(5)];
        s.back().Surface->Pixels().Set(p.X, p.Y, c);
        s.back().Expected.Set(p.X, p.Y, c);
      }
    }
    for (int step = 0; step < 200; ++step) {
      TModelled& dst = s[size_t(below(4))];
      TModelled& src = s[size_t(below(4))];
      int action = below(20);
      if (action == 0) {
        f.SetKey(src, colours[below(5)]);
      } else if (action == 1) {
        TPoint p{below(src.Expected.Width()), below(src.Expected.Height())};
        src.Surface->Pixels().Set(p.X, p.Y, 0x777777);
        src.Expected.Set(p.X, p.Y, 0x777777);
      } else {
        int w = 1 + below(std::min(src.Expected.Width(), dst.Expected.Width()));
        int h = 1 + below(std::min(src.Expected.Height(), dst.Expected.Height()));
        TRect from = RectOfSize(below(src.Expected.Width() - w + 1), below(src.Expected.Height() - h + 1), w, h);
        TPoint to{below(dst.Expected.Width() - w + 1), below(dst.Expected.Height() - h + 1)};
        f.Copy(dst, to, src, from, below(2) == 0);
      }
    }
    for (size_t i = 0; i < s.size(); ++i)
      ExpectHolds(s[i], "seed " + std::to_string(seed) + ", surface " + std::to_string(i));
  }
}

// The same batch of copies, queued again and again as a view redrawn frame
// after frame is, must land what copying gives whatever happened between:
// nothing, rows of the destination written (reading it writes nothing),
// a source written, its key changed, the destination filled.
TEST(CopyQueue, ABatchRepeatedAfterWritesInBetweenGivesWhatCopyingGives) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    TQueueFixture f;
    std::mt19937 random(seed);
    auto below = [&](int n) { return int(random() % uint32_t(n)); };
    TModelled dest = f.Make(40, 30, 0x111111);
    TModelled tiles = f.Make(30, 10, 0x00FF00), frame = f.Make(12, 12, 0xFF00FF);
    for (TModelled* m : {&tiles, &frame})
      for (int i = 0; i < 40; ++i) {
        TPoint p{below(m->Expected.Width()), below(m->Expected.Height())};
        m->Surface->Pixels().Set(p.X, p.Y, 0x2000u * uint32_t(i));
        m->Expected.Set(p.X, p.Y, 0x2000u * uint32_t(i));
      }
    f.SetKey(frame, 0xFF00FF);
    struct TBatchCopy {
      TPoint To;
      bool FromFrame;
      TRect From;
    };
    std::vector<TBatchCopy> batch;
    for (int i = 0; i < 12; ++i) {
      bool fromFrame = below(3) == 0;
      int w = 1 + below(10), h = 1 + below(10);
      batch.push_back({{below(40 - w + 1), below(30 - h + 1)}, fromFrame, RectOfSize(below(fromFrame ? 12 - w + 1 : 30 - w + 1), below(10 - h + 1), w, h)});
    }
    for (int round = 0; round < 40; ++round) {
      for (const TBatchCopy& c : batch) f.Copy(dest, c.To, c.FromFrame ? frame : tiles, c.From, c.FromFrame);
      const TBitmap& got = dest.Surface->PixelsToRead();
      ASSERT_EQ(got.Pixels, dest.Expected.Pixels) << "seed " << seed << ", round " << round;
      int action = below(6);
      if (action == 1 || action == 2) {
        int top = below(30), bottom = top + 1 + below(4);
        TBitmap& pixels = dest.Surface->PixelsOfRows(top, bottom);
        for (int y = top; y < std::min(bottom, 30); ++y) {
          int x = below(40);
          pixels.Set(x, y, 0xABCDEF);
          dest.Expected.Set(x, y, 0xABCDEF);
        }
      } else if (action == 3) {
        TPoint p{below(30), below(10)};
        tiles.Surface->Pixels().Set(p.X, p.Y, 0x777777);
        tiles.Expected.Set(p.X, p.Y, 0x777777);
      } else if (action == 4) {
        f.SetKey(frame, below(2) ? 0xFF00FF : 0x000000);
      } else if (action == 5) {
        ASSERT_EQ(f.Display.ColorFill(*dest.Surface, 0x222222), DD_OK);
        dest.Expected.Fill(dest.Expected.Bounds(), 0x222222);
      }
    }
  }
}

}  // namespace
