/*
 * Turns UTF-8 names into lower-cased sequences of code points and picks a bucket for them.
 * FoldedName walks the bytes with DecodeNext, which takes one whole valid sequence or a single
 * byte, and passes each code point through LowerCase. LowerCase looks the point up in the sorted
 * run table. NameBucket then hashes the folded result into 0..255 for the picture index.
 */
#include "render/name_key.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// Added to the offending byte (0x00..0xFF), so malformed bytes map into U+DC00..U+DCFF, a
// surrogate range that the validity check below never lets a real sequence decode into.
constexpr char32_t MalformedByte = 0xDC00;

// The upper-case letters of the Latin and Cyrillic blocks of Unicode 14 with
// their simple lower-case mappings, as runs: every `Step`-th code point
// from `First` to `Last` lowers to itself plus `Delta`. (Basic Latin,
// Latin-1, Latin Extended-A to -D and Additional, fullwidth Latin,
// Cyrillic and its Supplement and Extended-B.)
struct TCaseRun {
  // First and Last bound the run inclusively; Last is First itself for single-letter runs.
  char32_t First, Last;
  int Step, Delta;
};
// Must stay sorted by First, with runs not overlapping, because LowerCase finds a run by binary
// search on First.
constexpr TCaseRun CaseRuns[] = {
    {0x0041, 0x005A, 1, 32}, {0x00C0, 0x00D6, 1, 32}, {0x00D8, 0x00DE, 1, 32}, {0x0100, 0x012E, 2, 1},
    {0x0132, 0x0136, 2, 1}, {0x0139, 0x0147, 2, 1}, {0x014A, 0x0176, 2, 1}, {0x0178, 0x0178, 1, -121},
    {0x0179, 0x017D, 2, 1}, {0x0181, 0x0181, 1, 210}, {0x0182, 0x0184, 2, 1}, {0x0186, 0x0186, 1, 206},
    {0x0187, 0x0187, 1, 1}, {0x0189, 0x018A, 1, 205}, {0x018B, 0x018B, 1, 1}, {0x018E, 0x018E, 1, 79},
    {0x018F, 0x018F, 1, 202}, {0x0190, 0x0190, 1, 203}, {0x0191, 0x0191, 1, 1}, {0x0193, 0x0193, 1, 205},
    {0x0194, 0x0194, 1, 207}, {0x0196, 0x0196, 1, 211}, {0x0197, 0x0197, 1, 209}, {0x0198, 0x0198, 1, 1},
    {0x019C, 0x019C, 1, 211}, {0x019D, 0x019D, 1, 213}, {0x019F, 0x019F, 1, 214}, {0x01A0, 0x01A4, 2, 1},
    {0x01A6, 0x01A6, 1, 218}, {0x01A7, 0x01A7, 1, 1}, {0x01A9, 0x01A9, 1, 218}, {0x01AC, 0x01AC, 1, 1},
    {0x01AE, 0x01AE, 1, 218}, {0x01AF, 0x01AF, 1, 1}, {0x01B1, 0x01B2, 1, 217}, {0x01B3, 0x01B5, 2, 1},
    {0x01B7, 0x01B7, 1, 219}, {0x01B8, 0x01B8, 1, 1}, {0x01BC, 0x01BC, 1, 1}, {0x01C4, 0x01C4, 1, 2},
    {0x01C5, 0x01C5, 1, 1}, {0x01C7, 0x01C7, 1, 2}, {0x01C8, 0x01C8, 1, 1}, {0x01CA, 0x01CA, 1, 2},
    {0x01CB, 0x01DB, 2, 1}, {0x01DE, 0x01EE, 2, 1}, {0x01F1, 0x01F1, 1, 2}, {0x01F2, 0x01F4, 2, 1},
    {0x01F6, 0x01F6, 1, -97}, {0x01F7, 0x01F7, 1, -56}, {0x01F8, 0x021E, 2, 1}, {0x0220, 0x0220, 1, -130},
    {0x0222, 0x0232, 2, 1}, {0x023A, 0x023A, 1, 10795}, {0x023B, 0x023B, 1, 1}, {0x023D, 0x023D, 1, -163},
    {0x023E, 0x023E, 1, 10792}, {0x0241, 0x0241, 1, 1}, {0x0243, 0x0243, 1, -195}, {0x0244, 0x0244, 1, 69},
    {0x0245, 0x0245, 1, 71}, {0x0246, 0x024E, 2, 1}, {0x0400, 0x040F, 1, 80}, {0x0410, 0x042F, 1, 32},
    {0x0460, 0x0480, 2, 1}, {0x048A, 0x04BE, 2, 1}, {0x04C0, 0x04C0, 1, 15}, {0x04C1, 0x04CD, 2, 1},
    {0x04D0, 0x052E, 2, 1}, {0x1E00, 0x1E94, 2, 1}, {0x1E9E, 0x1E9E, 1, -7615}, {0x1EA0, 0x1EFE, 2, 1},
    {0x2C60, 0x2C60, 1, 1}, {0x2C62, 0x2C62, 1, -10743}, {0x2C63, 0x2C63, 1, -3814}, {0x2C64, 0x2C64, 1, -10727},
    {0x2C67, 0x2C6B, 2, 1}, {0x2C6D, 0x2C6D, 1, -10780}, {0x2C6E, 0x2C6E, 1, -10749}, {0x2C6F, 0x2C6F, 1, -10783},
    {0x2C70, 0x2C70, 1, -10782}, {0x2C72, 0x2C72, 1, 1}, {0x2C75, 0x2C75, 1, 1}, {0x2C7E, 0x2C7F, 1, -10815},
    {0xA640, 0xA66C, 2, 1}, {0xA680, 0xA69A, 2, 1}, {0xA722, 0xA72E, 2, 1}, {0xA732, 0xA76E, 2, 1},
    {0xA779, 0xA77B, 2, 1}, {0xA77D, 0xA77D, 1, -35332}, {0xA77E, 0xA786, 2, 1}, {0xA78B, 0xA78B, 1, 1},
    {0xA78D, 0xA78D, 1, -42280}, {0xA790, 0xA792, 2, 1}, {0xA796, 0xA7A8, 2, 1}, {0xA7AA, 0xA7AA, 1, -42308},
    {0xA7AB, 0xA7AB, 1, -42319}, {0xA7AC, 0xA7AC, 1, -42315}, {0xA7AD, 0xA7AD, 1, -42305},
    {0xA7AE, 0xA7AE, 1, -42308}, {0xA7B0, 0xA7B0, 1, -42258}, {0xA7B1, 0xA7B1, 1, -42282},
    {0xA7B2, 0xA7B2, 1, -42261}, {0xA7B3, 0xA7B3, 1, 928}, {0xA7B4, 0xA7C2, 2, 1}, {0xA7C4, 0xA7C4, 1, -48},
    {0xA7C5, 0xA7C5, 1, -42307}, {0xA7C6, 0xA7C6, 1, -35384}, {0xA7C7, 0xA7C9, 2, 1}, {0xA7D0, 0xA7D0, 1, 1},
    {0xA7D6, 0xA7D8, 2, 1}, {0xA7F5, 0xA7F5, 1, 1}, {0xFF21, 0xFF3A, 1, 32}
};

char32_t LowerCase(char32_t c) {
  // This finds the first run whose First is above c, so the run before it is the only one that can
  // hold c.
  auto after = std::upper_bound(std::begin(CaseRuns), std::end(CaseRuns), c,
                                [](char32_t value, const TCaseRun& run) { return value < run.First; });
  // Code points below the first run's start (0x41) are never changed.
  if (after == std::begin(CaseRuns)) return c;
  const TCaseRun& run = *(after - 1);
  // Example: c = 0x0102 falls in the run {0x0100, 0x012E, 2, 1}, and (0x0102 - 0x0100) % 2 == 0
  // gives 0x0103; c = 0x0101 has an odd offset and stays as it is.
  if (c > run.Last || (c - run.First) % char32_t(run.Step) != 0) return c;
  // Done in signed arithmetic because many deltas are negative.
  return char32_t(int32_t(c) + run.Delta);
}

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Decodes the sequence at `at` and advances past it; a byte that does not
// start a valid, shortest-form sequence of a scalar value is taken alone.
char32_t DecodeNext(std::string_view text, size_t& at) {
  uint8_t lead = uint8_t(text[at]);
  // extra is the count of continuation bytes the lead announces, or -1 for a byte that cannot
  // start a sequence (a lone continuation byte, or 0xF8 and up).
  int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
  if (extra == 0) {
    ++at;
    return lead;
  }
  // All continuation bytes must lie inside the text; a sequence cut off at the end is handled byte
  // by byte as malformed.
  if (extra > 0 && at + extra < text.size()) {
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes.
    char32_t value = lead & (0x3F >> extra);
    bool valid = true;
    for (int i = 1; i <= extra && valid; ++i) {
      uint8_t next = uint8_t(text[at + i]);
      valid = IsContinuation(next);
      value = value << 6 | (next & 0x3F);
    }
    static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    // This rejects overlong forms, values above U+10FFFF and surrogates. Example: C3 A9 gives
    // (0x03 << 6) | 0x29 = 0xE9 ≥ 0x80 and is valid. The overlong C0 80 gives 0 < 0x80, so 0xC0
    // becomes 0xDCC0, and the lone 0x80 then becomes 0xDC80.
    valid = valid && value >= Smallest[extra] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    if (valid) {
      at += size_t(extra) + 1;
      return value;
    }
  }
  // Only the lead is consumed, so a following byte gets its own chance to start a sequence.
  ++at;
  return MalformedByte + lead;
}

}  // namespace

std::u32string FoldedName(std::string_view name) {
  std::u32string folded;
  // Empty text gives an empty result; every loop step advances by at least one byte.
  for (size_t at = 0; at < name.size();) folded.push_back(LowerCase(DecodeNext(name, at)));
  return folded;
}

int NameBucket(std::u32string_view folded) {
  uint64_t key = uint64_t(folded.size()) * 16;
  // For exactly two characters the second-to-last is the first itself: a folded {0x61, 0x62} gives
  // 2 × 16 + 0x61 + 0x61 = 226. Empty names land in bucket 0 and single characters in bucket 16.
  if (folded.size() >= 2) key += uint64_t(folded.front()) + folded[folded.size() - 2];
  return int(key % 256);
}
