#pragma once
// Copying one row of pixels between two different pictures: the inner step
// of every surface copy, so it is kept small enough to inline.
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/types.h"

// The width of the editor's tiles, the row copied most often by far.
constexpr int TileRowPixels = 25;

// Copies one tile's row; `out` and `in` must not overlap. A size known
// here becomes a few vector moves instead of a call.
inline void CopyTileRow(TPixel* out, const TPixel* in) { std::memcpy(out, in, TileRowPixels * sizeof(TPixel)); }

// Copies `count` pixels; `out` and `in` must not overlap.
inline void CopyPixelRow(TPixel* out, const TPixel* in, int count) {
  if (count == TileRowPixels) [[likely]] {
    CopyTileRow(out, in);
    return;
  }
  if (count < 4) {
    for (int i = 0; i < count; ++i) out[i] = in[i];
    return;
  }
  // Four pixels a move; the last move may overlap the one before, which is
  // cheaper than a tail loop and harmless since the pictures differ. (A
  // variable-size memcpy may be inlined as `rep movs`, whose start-up costs
  // more than these short rows.)
#if defined(__SSE2__)
  int i = 0;
  for (; i + 4 <= count; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)));
  if (i < count)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + count - 4),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + count - 4)));
#else
  std::memcpy(out, in, size_t(count) * sizeof(TPixel));
#endif
}

// Whether this processor has the moves CopyPixelRowWide uses.
inline bool ProcessorHasWideMoves() {
#if defined(__x86_64__)
  __builtin_cpu_init();  // harmless again; needed before static constructors ran
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

#if defined(__x86_64__)
#define VARNOCK_WIDE_MOVES __attribute__((target("avx2")))

VARNOCK_WIDE_MOVES inline __m256i LoadWide(const char* from) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
}

// A tile's row with 32-byte moves, for processors that have them: a first
// and a last move that may overlap the two between, which are stored on
// 32-byte boundaries (the pictures differ, so overlapping is harmless). A
// store on such a boundary never straddles two cache lines, and the
// destination's lines, not the moves, are what landing a frame waits for:
// unaligned 32-byte stores straddle lines so often that they land a frame
// slower than 16-byte ones.
VARNOCK_WIDE_MOVES inline void CopyTileRowWide(TPixel* out, const TPixel* in) {
  constexpr size_t Move = 32, Bytes = TileRowPixels * sizeof(TPixel);
  static_assert(Bytes > 3 * Move && Bytes <= 4 * Move);
  const char* from = reinterpret_cast<const char*>(in);
  char* to = reinterpret_cast<char*>(out);
  // The first boundary is 4 to 32 bytes on (pixels are 4-byte aligned), so
  // two aligned moves end at most 96 bytes on. All loads come first: the
  // compiler cannot know that the stores leave them alone.
  size_t boundary = Move - (reinterpret_cast<uintptr_t>(to) & (Move - 1));
  __m256i first = LoadWide(from), second = LoadWide(from + boundary), third = LoadWide(from + boundary + Move),
          last = LoadWide(from + Bytes - Move);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), first);
  _mm256_store_si256(reinterpret_cast<__m256i*>(to + boundary), second);
  _mm256_store_si256(reinterpret_cast<__m256i*>(to + boundary + Move), third);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + Bytes - Move), last);
}

// Any row the same way. Other rows than a tile's (the tiles cut at the
// view's edges, the sector frame's sides) are a few a row: moving those
// the same way, in a loop, measured slower than the 16-byte copy.
VARNOCK_WIDE_MOVES inline void CopyPixelRowWide(TPixel* out, const TPixel* in, int count) {
  if (count == TileRowPixels) [[likely]]
    CopyTileRowWide(out, in);
  else
    CopyPixelRow(out, in, count);
}
#else
#define VARNOCK_WIDE_MOVES
inline void CopyTileRowWide(TPixel* out, const TPixel* in) { CopyTileRow(out, in); }
inline void CopyPixelRowWide(TPixel* out, const TPixel* in, int count) { CopyPixelRow(out, in, count); }
#endif

// Whether `count` pixels at `a` and `b` are the same. A row that differs
// mostly does so from its first pixels on (the view was scrolled), so the
// answer comes at the first 64 bytes that differ: comparing every row to
// its end made a frame of the map view that compares take 120 to 230 us,
// against 95 to 150 us answering early (and 66 us not comparing).
inline bool SamePixelRow(const TPixel* a, const TPixel* b, int count) {
#if defined(__SSE2__)
  if (count >= 4) {
    auto differ = [&](int i) {
      __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
      __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
      return _mm_xor_si128(x, y);
    };
    auto same = [](__m128i diff) {
      return _mm_movemask_epi8(_mm_cmpeq_epi8(diff, _mm_setzero_si128())) == 0xFFFF;
    };
    int i = 0;
    for (; i + 16 <= count; i += 16)
      if (!same(_mm_or_si128(_mm_or_si128(differ(i), differ(i + 4)), _mm_or_si128(differ(i + 8), differ(i + 12)))))
        return false;
    for (; i + 4 <= count; i += 4)
      if (!same(differ(i))) return false;
    return i == count || same(differ(count - 4));
  }
#endif
  for (int i = 0; i < count; ++i)
    if (a[i] != b[i]) return false;
  return true;
}
