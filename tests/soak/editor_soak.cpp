/*
 * Runs the soak and checks the editor after every event. Each action brackets its events with
 * BeginEvent and EndEvent. BeginEvent advances the clock, logs the event and snapshots the
 * generate button, the map and both scroll positions. EndEvent counts the event, then checks
 * messages, controls and the map against that snapshot and the event's expectation. Possible
 * accumulates the codes that could legitimately be in the map. Run compares resident memory after
 * warm-up with the end, and turns the first ESoakFailure into its returned text.
 */
#include "tests/soak/editor_soak.h"

#include "tests/soak/process_memory.h"

namespace {

// Cap on the event descriptions kept for retracing a failure.
constexpr size_t RecentCount = 24;
// The codes of the landscape generator's decorations.
constexpr int FirstGeneratedCode = 14, LastGeneratedCode = 63;
// CurrentGround must stay within 0 to 99.
constexpr int PaletteCodes = 100;
// Between events the user takes up to this long; now and then far longer,
// so that the generate button's cool-down runs out.
constexpr uint32_t LongestGap = 60;
// A long pause advances the clock by 5000 plus 0 to 1499.
constexpr uint32_t LongPause = 5000;

std::string CellName(int i) { return "(" + std::to_string(i % MapSide) + ", " + std::to_string(i / MapSide) + ")"; }

}  // namespace

// Seeding with `start` makes a run repeatable from its seed.
TEditorSoak::TEditorSoak(uint64_t start) : Random(start) {
  // The map starts as water; the brush starts with water too.
  Possible[0] = true;
  for (uint8_t code : Files.HandMadeCodes()) Possible[code] = true;
}

std::string TEditorSoak::Run(long events, long warmUp) {
  try {
    IdleUntilTheClockWraps();
    while (Counts.Events < events) {
      Act();
      // The negative sentinel makes this measure once. If ResidentKiB itself returns a negative
      // value, the next action tries again.
      if (WarmResidentKiB < 0 && Counts.Events >= warmUp) {
        WarmResidentKiB = ResidentKiB();
        WarmHistoryBytes = H.Form().History.BytesHeld();
      }
    }
    // Coverage is checked before memory, so a run that did too little fails even if memory held.
    if (std::string missing = Unexercised(); !missing.empty()) return "the run never " + missing;
    FinalResidentKiB = ResidentKiB();
    if (WarmResidentKiB < 0 || FinalResidentKiB < 0) return "the resident memory could not be read";
    // The undo history's growth since warm-up is allowed on top of the margin, with each side
    // rounded down to whole KiB.
    long historyKiB = long(H.Form().History.BytesHeld() / 1024) - long(WarmHistoryBytes / 1024);
    // For example, warm at 50000 KiB with history grown by 1000 KiB, the run fails above 50000 +
    // 8192 + 1000 = 59192 KiB.
    if (FinalResidentKiB > WarmResidentKiB + ResidentMarginKiB + historyKiB)
      return "the resident memory grew from " + std::to_string(WarmResidentKiB) + " KiB to " +
             std::to_string(FinalResidentKiB) + " KiB";
  } catch (const ESoakFailure& failure) {
    return failure.What;
  }
  return {};
}

void TEditorSoak::BeginEvent(std::string what) {
  // About one event in 300 comes after a long pause.
  if (Below(300) == 0) {
    H.Backend.Advance(LongPause + uint32_t(Below(1500)));
    ++Counts.LongPauses;
    what = "after a long pause, " + what;
  } else {
    // Ordinary gaps run from 0 to LongestGap inclusive.
    H.Backend.Advance(uint32_t(Below(LongestGap + 1)));
  }
  if (Recent.size() == RecentCount) Recent.pop_front();
  Recent.push_back(std::to_string(Counts.Events) + ": " + what);
  TMain& m = H.Form();
  // Snapshots are taken before the event, so CheckMap can spot a generation by the button going
  // from enabled to disabled.
  ButtonWasEnabled = m.Button1->Enabled();
  MapBefore = m.Map;
  HorizontalBefore = m.scrGorizontal->Position();
  VerticalBefore = m.scrVertical->Position();
}

void TEditorSoak::EndEvent(const TExpectation& expected) {
  // CheckControls runs before CheckMap, so CurrentGround is known to be within 0 to 99 before
  // CheckMap casts it to a byte index.
  ++Counts.Events;
  CheckMessages(expected);
  CheckControls();
  CheckMap(expected);
}

// A soak that stopped reaching the editor's parts would pass without
// checking anything.
std::string TEditorSoak::Unexercised() const {
  const TSoakCounts& c = Counts;
  if (c.MouseEdits == 0) return "changed the map with the mouse";
  if (c.HorizontalScrolls == 0 || c.VerticalScrolls == 0) return "moved both scroll bars";
  if (c.Generations == 0) return "generated a landscape";
  // Requires at least one failed open and at least one successful one. The next line asks the same
  // of saves.
  if (c.Opens == c.OpenFailures || c.OpenFailures == 0) return "opened a file both with and without success";
  if (c.Saves == c.SaveFailures || c.SaveFailures == 0) return "saved a file both with and without success";
  return {};
}

void TEditorSoak::CountEffects(const TExpectation& expected, bool generated) {
  TMain& m = H.Form();
  // A map change counts as a mouse edit only when the event neither decided the map nor generated
  // a landscape.
  if (!expected.Map && !generated && m.Map != MapBefore) ++Counts.MouseEdits;
  if (m.scrGorizontal->Position() != HorizontalBefore) ++Counts.HorizontalScrolls;
  if (m.scrVertical->Position() != VerticalBefore) ++Counts.VerticalScrolls;
}

void TEditorSoak::CheckMessages(const TExpectation& expected) {
  auto& shown = H.Dialogs.Messages;
  bool same = shown.size() == expected.Messages.size();
  // Messages must match in both count and order.
  for (size_t i = 0; same && i < shown.size(); ++i) same = shown[i].Text == expected.Messages[i];
  if (!same) {
    std::string texts;
    for (const auto& m : shown) texts += " \"" + m.Text + "\"";
    std::string wanted;
    for (const auto& m : expected.Messages) wanted += " \"" + m + "\"";
    Fail("error boxes shown:" + (texts.empty() ? " none" : texts) + "; expected:" + (wanted.empty() ? " none" : wanted));
  }
  // Every answer queued for a file dialog must have been asked for.
  if (!H.Dialogs.FileAnswers.empty()) Fail("a file dialog that was to be asked was not");
  // Kept short, so that the harness's own records do not count as growth.
  shown.clear();
  H.Dialogs.FileRequests.clear();
}

void TEditorSoak::CheckControls() {
  TMain& m = H.Form();
  int x = m.scrGorizontal->Position(), y = m.scrVertical->Position();
  if (x < 0 || x > HorizontalMax) Fail("scrGorizontal at " + std::to_string(x));
  if (y < 0 || y > VerticalMax) Fail("scrVertical at " + std::to_string(y));
  if (m.CurrentGround < 0 || m.CurrentGround >= PaletteCodes) Fail("CurrentGround " + std::to_string(m.CurrentGround));
  if (m.MouseMode < 0 || m.MouseMode > 2) Fail("MouseMode " + std::to_string(m.MouseMode));
}

void TEditorSoak::CheckMap(const TExpectation& expected) {
  TMain& m = H.Form();
  // What the user, the generator or a file could have put there by now.
  Possible[uint8_t(m.CurrentGround)] = true;
  // A click that generates starts the button's cool-down, which disables it.
  bool generated = ButtonWasEnabled && !m.Button1->Enabled();
  CountEffects(expected, generated);
  if (generated) {
    ++Counts.Generations;
    for (int code = FirstGeneratedCode; code <= LastGeneratedCode; ++code) Possible[code] = true;
  }
  // Only the first differing cell is reported, because Fail throws.
  if (expected.Map && m.Map != *expected.Map) {
    for (int i = 0; i < MapCellCount; ++i)
      if (m.Map[i] != (*expected.Map)[i])
        Fail("the map differs from what it must be at cell " + CellName(i) + ": " + std::to_string(m.Map[i]) +
             " instead of " + std::to_string((*expected.Map)[i]));
  }
  // Each cell must hold a code that the start, the palette, the generator or a file could have put
  // there.
  for (int i = 0; i < MapCellCount; ++i)
    if (!Possible[m.Map[i]]) Fail("cell " + CellName(i) + " holds " + std::to_string(m.Map[i]) + ", which nothing put there");
}
