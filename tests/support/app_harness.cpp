/*
 * Drives the editor through the headless backend. Each input method injects one event addressed to
 * the main form and then settles the loop. Settling stops once the application's idle-pass counter
 * moves, meaning the queue was found empty, or after the limit.
 */
#include "tests/support/app_harness.h"

// Backend and Dialogs are members built before this body runs, so the editor gets live ones.
TAppHarness::TAppHarness(bool settle) {
  Editor = std::make_unique<TEditor>(Backend, Dialogs);
  Form().Show();
  if (settle) Settle();
}

void TAppHarness::Passes(int count) {
  for (int i = 0; i < count; ++i) App().HandleMessage();
}

void TAppHarness::Settle(int limit) {
  long idle = App().IdlePasses;
  // For example, with IdlePasses at 4, messages are handled until it reads 5 or `limit` passes
  // have run. A limit of 0 handles nothing.
  for (int i = 0; i < limit && App().IdlePasses == idle; ++i) App().HandleMessage();
}

void TAppHarness::MouseMove(int x, int y, uint32_t keys) {
  Backend.Inject({TInputKind::MouseMove, &Form(), {x, y}, TMouseButton::mbLeft, 0, keys});
  Settle();
}

void TAppHarness::MouseDown(int x, int y, TMouseButton button, uint32_t keys) {
  Backend.Inject({TInputKind::ButtonDown, &Form(), {x, y}, button, 0, keys});
  Settle();
}

void TAppHarness::MouseUp(int x, int y, TMouseButton button, uint32_t keys) {
  Backend.Inject({TInputKind::ButtonUp, &Form(), {x, y}, button, 0, keys});
  Settle();
}

void TAppHarness::Click(int x, int y, TMouseButton button, uint32_t keys) {
  // Press and release each settle separately, so handlers see them as two distinct loop turns.
  MouseDown(x, y, button, keys);
  MouseUp(x, y, button, keys);
}

void TAppHarness::Wheel(int x, int y, int delta, uint32_t keys, bool horizontal) {
  TInputEvent event{TInputKind::Wheel, &Form(), {x, y}};
  event.Keys = keys;
  event.WheelDelta = delta;
  event.HorizontalWheel = horizontal;
  Backend.Inject(event);
  Settle();
}

void TAppHarness::KeyDown(int key, uint32_t keys) {
  Backend.Inject({TInputKind::KeyDown, &Form(), {}, TMouseButton::mbLeft, key, keys});
  Settle();
}

void TAppHarness::KeyUp(int key, uint32_t keys) {
  Backend.Inject({TInputKind::KeyUp, &Form(), {}, TMouseButton::mbLeft, key, keys});
  Settle();
}

void TAppHarness::SwitchAway() {
  Backend.Inject({TInputKind::FocusLost, &Form()});
  Settle();
}

void TAppHarness::SwitchBack() {
  Backend.Inject({TInputKind::FocusGained, &Form()});
  Settle();
}

void TAppHarness::AsHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    // Everything raised is routed to the application's exception handling, as the loop does for a
    // real handler.
    App().HandleException();
  }
}
