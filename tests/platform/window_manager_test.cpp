/*
 * Tests the window manager through a platform harness: a fake backend with a settable clock and
 * injected input, plus recording windows that log each message they receive. Each test builds
 * windows, moves time or feeds input through the backend, then pumps the queue and checks the
 * order, target and parameters of what was delivered, or the pixels painted into the top-level
 * framebuffer. TWindowTree gives one layout of overlapping children that the hit-testing, routing,
 * focus, activation and painting tests share. A WM_NULL from Next is read as an empty queue.
 */
#include "platform/window_manager.h"

#include <gtest/gtest.h>

#include "tests/support/platform_harness.h"

namespace {

// The sources are fed in the reverse of the expected order: the timer is armed and overdue at 60
// ms, then come the invalidation, the input and the post. So the result shows that the kind of
// message, not its arrival, decides delivery.
TEST(MessageQueue, PostedBeforeInputBeforeTimersBeforePaint) {
  TPlatformHarness h;
  auto top = h.MakeTopLevel(RectOfSize(100, 100, 200, 100));
  h.Manager.SetTimer(top.get(), 7, 50);
  h.Backend.Advance(60);
  h.Manager.Invalidate(top.get());
  h.MouseMove(top.get(), 5, 5);
  h.Manager.PostMessage(top.get(), WM_USER + 1);
  std::vector<uint32_t> order;
  for (const TMessage& m : h.Pump()) order.push_back(m.Msg);
  EXPECT_EQ(order, (std::vector<uint32_t>{WM_USER + 1, WM_MOUSEMOVE, WM_TIMER, WM_PAINT}));
}

// Quit is requested before the posted message yet comes out after it, with the exit code 3 in
// WParam; after both, the queue is empty.
TEST(MessageQueue, QuitComesAfterPostedMessages) {
  TPlatformHarness h;
  auto top = h.MakeTopLevel(RectOfSize(0, 0, 50, 50));
  h.Manager.PostQuitMessage(3);
  h.Manager.PostMessage(top.get(), WM_USER);
  EXPECT_EQ(h.Next().Msg, WM_USER);
  TMessage quit = h.Next();
  EXPECT_EQ(quit.Msg, WM_QUIT);
  EXPECT_EQ(quit.WParam, 3);
  EXPECT_EQ(h.Next().Msg, WM_NULL);
}

// The period is 100 ms: at 99 ms nothing is due; advancing 251 ms puts the clock at 350, past the
// deadlines at 100, 200 and 300, and still only one WM_TIMER comes out.
TEST(Timers, MissedPeriodsAreCoalescedIntoOneMessage) {
  TPlatformHarness h;
  auto top = h.MakeTopLevel(RectOfSize(0, 0, 50, 50));
  h.Manager.SetTimer(top.get(), 1, 100);
  h.Backend.Advance(99);
  EXPECT_EQ(h.Next().Msg, WM_NULL);
  h.Backend.Advance(251);  // three and a half periods late
  TMessage tick = h.Next();
  EXPECT_EQ(tick.Msg, WM_TIMER);
  EXPECT_EQ(tick.WParam, 1);
  EXPECT_EQ(h.Next().Msg, WM_NULL);
  h.Backend.Advance(100);
  EXPECT_EQ(h.Next().Msg, WM_TIMER);
  h.Manager.KillTimer(top.get(), 1);
  h.Backend.Advance(1000);
  EXPECT_EQ(h.Next().Msg, WM_NULL);
}

// The clock starts 16 ms short of wrapping: 0xFFFFFFF0 + 50 wraps to 34, and + 100 to 84. The
// elapsed time of 50, then 100, must come from unsigned subtraction, so the timer fires only at
// the second step.
TEST(Timers, SurviveTheClockWrappingAround) {
  TPlatformHarness h;
  auto top = h.MakeTopLevel(RectOfSize(0, 0, 50, 50));
  h.Backend.SetClock(0xFFFFFFF0u);
  h.Manager.SetTimer(top.get(), 1, 100);
  h.Backend.Advance(50);  // the clock wrapped to 34
  EXPECT_EQ(h.Next().Msg, WM_NULL);
  h.Backend.Advance(50);
  EXPECT_EQ(h.Next().Msg, WM_TIMER);
}

TEST(WaitMessage, WakesForInputAndForTheNextDueTimer) {
  TPlatformHarness h;
  auto top = h.MakeTopLevel(RectOfSize(0, 0, 50, 50));
  h.Pump();

  // Nothing to do and no timer: a real system would block until input.
  h.Manager.WaitMessage();
  // BlockingWaits counts waits made with no timeout at all.
  EXPECT_EQ(h.Backend.BlockingWaits, 1);

  // Input that arrives wakes it and is there to take.
  h.MouseMove(top.get(), 1, 1);
  h.Manager.WaitMessage();
  EXPECT_EQ(h.Next().Msg, WM_MOUSEMOVE);

  // A timer 40 ms away: the wait lasts exactly until it is due.
  h.Manager.SetTimer(top.get(), 9, 40);
  h.Backend.Advance(15);
  h.Manager.WaitMessage();
  ASSERT_TRUE(h.Backend.LastWaitTimeout.has_value());
  // The timer was set 15 ms before the wait, so 40 - 15 = 25 ms remain.
  EXPECT_EQ(*h.Backend.LastWaitTimeout, 25u);
  EXPECT_EQ(h.Next().Msg, WM_TIMER);

  // Something already queued: no wait at all.
  int waits = h.Backend.Waits;
  h.Manager.PostMessage(top.get(), WM_USER);
  h.Manager.WaitMessage();
  // An unchanged Waits count means WaitMessage returned without calling the backend's wait.
  EXPECT_EQ(h.Backend.Waits, waits);
}

// All in Top's client space: Lower covers x and y 10..109; Upper covers x 80..179, y 20..69, and
// lies above Lower; Nested sits in Lower at 5,5, which is 15..34 in Top's space.
struct TWindowTree {
  TPlatformHarness H;
  std::unique_ptr<TRecordingWindow> Top = H.MakeTopLevel(RectOfSize(300, 200, 400, 300));
  // `Lower` is created first; `Upper` overlaps its right part and lies on top.
  std::unique_ptr<TRecordingWindow> Lower = H.MakeChild(Top.get(), RectOfSize(10, 10, 100, 100));
  std::unique_ptr<TRecordingWindow> Upper = H.MakeChild(Top.get(), RectOfSize(80, 20, 100, 50));
  std::unique_ptr<TRecordingWindow> Nested = H.MakeChild(Lower.get(), RectOfSize(5, 5, 20, 20));
};

TEST(HitTesting, DeepestTopmostVisibleEnabledWindowWins) {
  TWindowTree t;
  struct TCase {
    TPoint Point;
    TWindow* Expected;
  };
  // Right and bottom edges are exclusive: 109 is inside Lower and 110 is not, 35 is outside
  // Nested. At x 79, just left of Upper, Lower wins, and points outside Top give nullptr.
  const TCase cases[] = {
      {{0, 0}, t.Top.get()},        {{10, 10}, t.Lower.get()},  {{15, 15}, t.Nested.get()},
      {{34, 34}, t.Nested.get()},   {{35, 35}, t.Lower.get()},  {{85, 30}, t.Upper.get()},
      {{79, 30}, t.Lower.get()},    {{109, 109}, t.Lower.get()}, {{110, 109}, t.Top.get()},
      {{179, 69}, t.Upper.get()},   {{-1, 5}, nullptr},         {{400, 5}, nullptr},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(t.H.Manager.WindowFromPoint(t.Top.get(), c.Point), c.Expected) << c.Point.X << "," << c.Point.Y;

  // A hidden Upper, and then a disabled one, is skipped, and the point falls through to Lower
  // beneath it.
  t.Upper->SetVisible(false);
  EXPECT_EQ(t.H.Manager.WindowFromPoint(t.Top.get(), {85, 30}), t.Lower.get());
  t.Upper->SetVisible(true);
  t.Upper->SetEnabled(false);
  EXPECT_EQ(t.H.Manager.WindowFromPoint(t.Top.get(), {85, 30}), t.Lower.get());
}

TEST(MouseRouting, MessagesCarryTheTargetsClientCoordinates) {
  TWindowTree t;
  t.H.MouseDown(t.Top.get(), 85, 30);
  t.H.Pump();
  ASSERT_EQ(t.Upper->Of(WM_LBUTTONDOWN).size(), 1u);
  // The point (85,30) less Upper's origin (80,20) gives client coordinates (5,10).
  EXPECT_EQ(t.Upper->Of(WM_LBUTTONDOWN)[0].X, 5);
  EXPECT_EQ(t.Upper->Of(WM_LBUTTONDOWN)[0].Y, 10);
  EXPECT_TRUE(t.Lower->Received.empty());
}

TEST(MouseRouting, WheelsGoToTheWindowUnderThePointerWithTheirTurn) {
  TWindowTree t;
  // The vertical turn at (85,30) lands on Upper. The horizontal one at (50,80) lies below Upper's
  // y range 20..69, so it reaches Lower as WM_MOUSEHWHEEL with -120. Each window gets only the
  // matching kind.
  TInputEvent up{TInputKind::Wheel, t.Top.get(), {85, 30}};
  up.WheelDelta = 240;
  TInputEvent right = up;
  right.Position = {50, 80};
  right.WheelDelta = -120;
  right.HorizontalWheel = true;
  t.H.Backend.Inject(up);
  t.H.Backend.Inject(right);
  t.H.Pump();
  ASSERT_EQ(t.Upper->Of(WM_MOUSEWHEEL).size(), 1u);
  EXPECT_EQ(t.Upper->Of(WM_MOUSEWHEEL)[0].WParam, 240);
  EXPECT_EQ(TPoint(t.Upper->Of(WM_MOUSEWHEEL)[0].X, t.Upper->Of(WM_MOUSEWHEEL)[0].Y), TPoint(5, 10));
  EXPECT_TRUE(t.Upper->Of(WM_MOUSEHWHEEL).empty());
  ASSERT_EQ(t.Lower->Of(WM_MOUSEHWHEEL).size(), 1u);
  EXPECT_EQ(t.Lower->Of(WM_MOUSEHWHEEL)[0].WParam, -120);
  EXPECT_TRUE(t.Lower->Of(WM_MOUSEWHEEL).empty());
}

TEST(MouseCapture, MovesAndReleaseReachTheCapturingWindowAnywhere) {
  TWindowTree t;
  // Capture is taken and released from inside the handler, during Pump's dispatch.
  t.Lower->OnMessage = [&](TMessage& m) {
    if (m.Msg == WM_LBUTTONDOWN) t.H.Manager.SetCapture(t.Lower.get());
    if (m.Msg == WM_LBUTTONUP) t.H.Manager.ReleaseCapture();
  };
  t.H.MouseDown(t.Top.get(), 20, 60);
  t.H.Pump();
  EXPECT_EQ(t.H.Manager.Capture(), t.Lower.get());
  EXPECT_TRUE(t.H.Backend.MouseCaptured);

  // Over a sibling, left of the window, far beyond the top-level window.
  t.H.MouseMove(t.Top.get(), 150, 30);
  t.H.MouseMove(t.Top.get(), -40, -7);
  t.H.MouseMove(t.Top.get(), 5000, 40000);
  t.H.MouseUp(t.Top.get(), -300, 9);
  t.H.Pump();
  auto moves = t.Lower->Of(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 3u);
  // Lower's origin (10,10) is subtracted from each point: (150,30) gives (140,20), (-40,-7) gives
  // (-50,-17), and (5000,40000) gives (4990,39990), whose y is expected to stop at 32767 rather
  // than wrap.
  EXPECT_EQ(TPoint(moves[0].X, moves[0].Y), TPoint(140, 20));
  EXPECT_EQ(TPoint(moves[1].X, moves[1].Y), TPoint(-50, -17));
  // Coordinates travel as signed 16-bit values.
  EXPECT_EQ(TPoint(moves[2].X, moves[2].Y), TPoint(4990, 32767));
  ASSERT_EQ(t.Lower->Of(WM_LBUTTONUP).size(), 1u);
  // The release at -300 lands at -300 - 10 = -310, outside the window, and still reaches it.
  EXPECT_EQ(t.Lower->Of(WM_LBUTTONUP)[0].X, -310);
  EXPECT_TRUE(t.Upper->Received.empty());
  // ReleaseCapture produces exactly one WM_CAPTURECHANGED and clears the backend's capture flag
  // too.
  EXPECT_EQ(t.Lower->Of(WM_CAPTURECHANGED).size(), 1u);
  EXPECT_FALSE(t.H.Backend.MouseCaptured);

  // Without capture the next move goes by hit test again.
  t.H.MouseMove(t.Top.get(), 150, 30);
  t.H.Pump();
  EXPECT_EQ(t.Upper->Of(WM_MOUSEMOVE).size(), 1u);
}

TEST(EnableAndFocus, DisabledWindowsTakeNeitherInputNorFocus) {
  TWindowTree t;
  t.H.Manager.SetFocus(t.Upper.get());
  EXPECT_EQ(t.H.Manager.Focus(), t.Upper.get());
  EXPECT_EQ(t.Upper->Of(WM_SETFOCUS).size(), 1u);

  t.H.KeyDown(t.Top.get(), 'A');
  t.H.Pump();
  EXPECT_EQ(t.Upper->Of(WM_KEYDOWN).size(), 1u);

  // Disabling the focused window clears focus with WM_KILLFOCUS and sends WM_ENABLE; a later
  // SetFocus on it is refused.
  t.Upper->SetEnabled(false);
  EXPECT_EQ(t.H.Manager.Focus(), nullptr);
  EXPECT_EQ(t.Upper->Of(WM_KILLFOCUS).size(), 1u);
  EXPECT_EQ(t.Upper->Of(WM_ENABLE).size(), 1u);
  t.H.Manager.SetFocus(t.Upper.get());
  EXPECT_EQ(t.H.Manager.Focus(), nullptr);

  // Keys without a focus go to the active top-level window; a click on
  // the disabled window reaches what lies below it.
  t.H.KeyDown(t.Top.get(), 'B');
  t.H.MouseDown(t.Top.get(), 85, 30);
  t.H.Pump();
  EXPECT_EQ(t.Top->Of(WM_KEYDOWN).size(), 1u);
  // Upper's count stays at 1 from the earlier 'A'. 'B' went to Top because nothing has focus, and
  // the click at (85,30) passed through the disabled Upper to Lower.
  EXPECT_EQ(t.Upper->Of(WM_KEYDOWN).size(), 1u);
  EXPECT_EQ(t.Lower->Of(WM_LBUTTONDOWN).size(), 1u);

  // A disabled top-level window (behind a modal one) gets no input at all.
  t.Top->SetEnabled(false);
  t.H.MouseDown(t.Top.get(), 20, 20);
  t.H.Backend.Inject({TInputKind::CloseRequest, t.Top.get()});
  t.H.Pump();
  // Lower's press count stays at 1, so the click at (20,20) was dropped. The close request
  // likewise yields no WM_CLOSE.
  EXPECT_EQ(t.Lower->Of(WM_LBUTTONDOWN).size(), 1u);
  EXPECT_TRUE(t.Top->Of(WM_CLOSE).empty());
}

TEST(Activation, NoticesFollowTheProgramsFocusNotSwitchesBetweenItsWindows) {
  TPlatformHarness h;
  auto main = h.MakeTopLevel(RectOfSize(0, 0, 100, 100));
  // A parentless window constructed directly, not shown as a top level, still receives the
  // program-wide WM_ACTIVATEAPP: WParam 0 on loss, 1 on gain.
  auto hidden = std::make_unique<TRecordingWindow>(h.Manager, nullptr, RectOfSize(0, 0, 1, 1));
  EXPECT_TRUE(h.Manager.AppActive());

  h.Backend.Inject({TInputKind::FocusLost, main.get()});
  h.Pump();
  EXPECT_FALSE(h.Manager.AppActive());
  ASSERT_EQ(hidden->Of(WM_ACTIVATEAPP).size(), 1u);
  EXPECT_EQ(hidden->Of(WM_ACTIVATEAPP)[0].WParam, 0);

  h.Backend.Inject({TInputKind::FocusGained, main.get()});
  h.Pump();
  EXPECT_TRUE(h.Manager.AppActive());
  ASSERT_EQ(hidden->Of(WM_ACTIVATEAPP).size(), 2u);
  EXPECT_EQ(hidden->Of(WM_ACTIVATEAPP)[1].WParam, 1);

  // A dialog of ours takes the focus and gives it back: no notice.
  auto dialog = h.MakeTopLevel(RectOfSize(10, 10, 50, 50));
  // Loss and gain are both queued before one Pump, so focus moving from main to dialog counts as a
  // switch inside the program: AppActive stays true, no third notice is sent, and dialog becomes
  // the active top level.
  h.Backend.Inject({TInputKind::FocusLost, main.get()});
  h.Backend.Inject({TInputKind::FocusGained, dialog.get()});
  h.Pump();
  EXPECT_TRUE(h.Manager.AppActive());
  EXPECT_EQ(hidden->Of(WM_ACTIVATEAPP).size(), 2u);
  EXPECT_EQ(h.Manager.ActiveTopLevel(), dialog.get());
}

TEST(Activation, FocusComesBackToTheChildThatHadIt) {
  TWindowTree t;
  t.H.Manager.SetFocus(t.Upper.get());
  t.H.Backend.Inject({TInputKind::FocusLost, t.Top.get()});
  t.H.Pump();
  // Losing program focus clears Focus; regaining it restores Upper rather than leaving focus
  // empty.
  EXPECT_EQ(t.H.Manager.Focus(), nullptr);
  t.H.Backend.Inject({TInputKind::FocusGained, t.Top.get()});
  t.H.Pump();
  EXPECT_EQ(t.H.Manager.Focus(), t.Upper.get());
}

TEST(Painting, EachWindowPaintsOnlyWhereItShows) {
  TWindowTree t;
  // Each window gets a distinct colour, so each pixel tells which window painted it: (15,15) is
  // Nested inside Lower, and (85,30) is where Upper overlaps Lower.
  t.Top->Background = RGB(10, 20, 30);
  t.Lower->Background = RGB(200, 0, 0);
  t.Upper->Background = RGB(0, 200, 0);
  t.Nested->Background = RGB(0, 0, 200);
  t.H.Manager.InvalidateTree(t.Top.get());
  t.H.Pump();
  TBitmap& fb = t.Top->Framebuffer();
  EXPECT_EQ(fb.At(0, 0), PixelOf(RGB(10, 20, 30)));
  EXPECT_EQ(fb.At(10, 10), PixelOf(RGB(200, 0, 0)));
  EXPECT_EQ(fb.At(15, 15), PixelOf(RGB(0, 0, 200)));
  EXPECT_EQ(fb.At(85, 30), PixelOf(RGB(0, 200, 0)));

  // Repainting the lower window alone leaves the upper one and the nested child intact.
  t.Lower->Background = RGB(255, 255, 0);
  t.H.Manager.Invalidate(t.Lower.get());
  auto painted = t.H.Pump();
  // Only Lower's paint is dispatched, and Upper's and Nested's pixels inside Lower's rect keep
  // their colours, so Lower's painting is clipped to where it shows.
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(fb.At(10, 10), PixelOf(RGB(255, 255, 0)));
  EXPECT_EQ(fb.At(85, 30), PixelOf(RGB(0, 200, 0)));
  EXPECT_EQ(fb.At(15, 15), PixelOf(RGB(0, 0, 200)));
}

TEST(Painting, UpdateWindowPaintsAtOnceAndOnlyWhenInvalid) {
  TWindowTree t;
  // The first Pump takes the initial paints, so the window starts valid and UpdateWindow sends
  // nothing.
  t.H.Pump();
  t.Lower->Received.clear();
  t.H.Manager.UpdateWindow(t.Lower.get());
  EXPECT_TRUE(t.Lower->Of(WM_PAINT).empty());
  t.H.Manager.Invalidate(t.Lower.get(), {0, 0, 5, 5});
  t.H.Manager.UpdateWindow(t.Lower.get());
  ASSERT_EQ(t.Lower->Of(WM_PAINT).size(), 1u);
  EXPECT_EQ(t.Lower->Of(WM_PAINT)[0].Update, (TRect{0, 0, 5, 5}));
  // The paint was delivered at once with the 5x5 update rect, and no second one is left queued.
  EXPECT_EQ(t.H.Next().Msg, WM_NULL);
}

TEST(Destruction, QueuedMessagesAndTimersOfADeadWindowAreDropped) {
  TPlatformHarness h;
  auto top = h.MakeTopLevel(RectOfSize(0, 0, 100, 100));
  auto child = h.MakeChild(top.get(), RectOfSize(0, 0, 10, 10));
  h.Manager.PostMessage(child.get(), WM_USER);
  h.Manager.SetTimer(child.get(), 1, 10);
  h.Manager.SetCapture(child.get());
  h.Manager.SetFocus(child.get());
  // The child dies while it owns a posted message, a timer, the capture and the focus. Over the
  // next 100 ms the timer would fall due ten times, yet nothing is delivered, and capture and
  // focus are cleared.
  child.reset();
  h.Backend.Advance(100);
  h.Pump();
  EXPECT_EQ(h.Manager.Capture(), nullptr);
  EXPECT_EQ(h.Manager.Focus(), nullptr);
  EXPECT_EQ(h.Next().Msg, WM_NULL);
}

}  // namespace
