#pragma once
// Where a picture was last written, as a count of writes and the areas of
// the most recent ones: whoever remembers the count after its own write can
// tell later whether anything has written over a given area since.
#include <array>
#include <climits>
#include <cstdint>

#include "platform/types.h"

class TWriteLog {
 public:
  // Any area: for writers that do not say where they write.
  static constexpr TRect Everywhere{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};

  // Notes a write over `area`; answers the count after it.
  uint64_t Record(const TRect& area) {
    Areas[++Count % Kept] = area;
    return Count;
  }
  uint64_t Stamp() const { return Count; }
  // Whether a write noted after `stamp` touched `area`; writes too long ago
  // to be kept count as touching everything.
  bool WrittenSince(uint64_t stamp, const TRect& area) const {
    if (stamp > Count || Count - stamp > Kept) return true;
    for (uint64_t write = stamp + 1; write <= Count; ++write)
      if (!Areas[write % Kept].Intersect(area).IsEmpty()) return true;
    return false;
  }

 private:
  static constexpr uint64_t Kept = 32;
  std::array<TRect, Kept> Areas{};
  uint64_t Count = 0;
};
