// Tab and Shift+Tab move the focus among a window's tab stops, in the order
// the layout lists them; Space then presses the focused button.
#include <gtest/gtest.h>

#include "controls/message_form.h"
#include "tests/support/app_harness.h"

namespace {

TInputEvent KeyEvent(TInputKind kind, TWindow* window, int key, uint32_t keys = 0) {
  TInputEvent event{kind, window, {}, mbLeft, key};
  event.Keys = keys;
  return event;
}

TEST(TabOrder, TabReachesTheButtonAndSpacePressesIt) {
  TAppHarness h;
  TMain& f = h.Form();
  ASSERT_FALSE(f.Button1->Focused());
  h.KeyDown(VK_TAB);
  h.Settle();
  EXPECT_TRUE(f.Button1->Focused());
  // The only tab stop: Tab and Shift+Tab stay on it.
  h.KeyDown(VK_TAB, MK_SHIFT);
  h.Settle();
  EXPECT_TRUE(f.Button1->Focused());
  h.KeyDown(VK_SPACE);
  h.KeyUp(VK_SPACE);
  h.Settle();
  EXPECT_EQ(f.Button1->Caption(), "Ждите...");
}

TEST(TabOrder, TabWalksTheQuestionsButtonsBothWays) {
  struct TCase {
    const char* What;
    std::vector<uint32_t> Tabs;  // the modifier keys of each Tab pressed
    bool Cleared;                // the answer was No (Yes would ask for a file)
  } cases[] = {
      {"Tab to No", {0}, true},
      {"Tab, Tab to Cancel", {0, 0}, false},
      {"Tab round to Yes and on to No", {0, 0, 0, 0}, true},
      {"Shift+Tab back to Cancel", {MK_SHIFT}, false},
      {"Shift+Tab twice back to No", {MK_SHIFT, MK_SHIFT}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TAppHarness h;
    h.Form().SetCell(0, 0, 5);
    h.Backend.OnShow = [&](TWindow& question) {
      for (uint32_t keys : c.Tabs) h.Backend.Inject(KeyEvent(TInputKind::KeyDown, &question, VK_TAB, keys));
      h.Backend.Inject(KeyEvent(TInputKind::KeyDown, &question, VK_SPACE));
      h.Backend.Inject(KeyEvent(TInputKind::KeyUp, &question, VK_SPACE));
    };
    h.AsHandler([&] { h.Form().Action1->Execute(); });
    h.Backend.OnShow = nullptr;
    h.Settle();
    EXPECT_EQ(h.Form().GetCell(0, 0) == 0, c.Cleared);
    EXPECT_TRUE(h.Dialogs.FileRequests.empty());
  }
}

}  // namespace
