// While a file dialog or the error box is open, the system's modal loop
// runs the program's timers and paints, not its frames or input.
#include <gtest/gtest.h>

#include <vector>

#include "platform/exception.h"

#include "tests/support/app_harness.h"

namespace {

constexpr int ButtonX = 8 + 100, ButtonY = 312 + 12;

std::vector<TPixel> ButtonPixels(TAppHarness& h) {
  std::vector<TPixel> pixels;
  TMain& m = h.Form();
  for (int y = m.Button1->Top(); y < m.Button1->Top() + m.Button1->Height(); ++y)
    for (int x = m.Button1->Left(); x < m.Button1->Left() + m.Button1->Width(); ++x) pixels.push_back(h.Pixel(x, y));
  return pixels;
}

TEST(DialogLoop, TheCoolDownEndsAndIsDrawnWhileAFileDialogIsOpen) {
  TAppHarness h;
  TMain& m = h.Form();
  m.Map.fill(1);
  h.Click(ButtonX, ButtonY);
  h.Settle();
  ASSERT_EQ(m.Button1->Caption(), "Ждите...");
  std::vector<TPixel> waiting = ButtonPixels(h);
  long frames = h.App().IdlePasses;
  std::string captionWhileOpen;
  bool drawnWhileOpen = false, enabledWhileOpen = true;
  h.Dialogs.WhileShown = [&] {
    h.Backend.Advance(5000);
    h.Dialogs.WhileOpen();
    captionWhileOpen = m.Button1->Caption();
    drawnWhileOpen = ButtonPixels(h) != waiting;
    enabledWhileOpen = m.Enabled();
  };
  h.Dialogs.FileAnswers.push_back(std::nullopt);
  h.AsHandler([&] { m.FileOpen1->Execute(); });
  EXPECT_EQ(captionWhileOpen, "Генерировать ландшафт");
  EXPECT_TRUE(drawnWhileOpen);
  // No frames meanwhile, and no input: the window is disabled until the
  // dialog closes.
  EXPECT_EQ(h.App().IdlePasses, frames);
  EXPECT_FALSE(enabledWhileOpen);
  EXPECT_TRUE(m.Enabled());
}

TEST(DialogLoop, AnErrorRaisedMeanwhileIsShownInABoxOfItsOwn) {
  TAppHarness h;
  TMain& m = h.Form();
  int shown = 0;
  m.tmrGenerate->OnTimer = [&](TComponent*) { throw Exception("timer failed"); };
  m.tmrGenerate->SetEnabled(true);
  // The error box's own loop runs the timers too, but not inside the file
  // dialog's run of them.
  h.Dialogs.WhileShown = [&] {
    if (++shown == 1) h.Backend.Advance(5000);
    h.Dialogs.WhileOpen();
  };
  h.Dialogs.FileAnswers.push_back(std::nullopt);
  h.AsHandler([&] { m.FileOpen1->Execute(); });
  ASSERT_EQ(h.Dialogs.Messages.size(), 1u);
  EXPECT_EQ(h.Dialogs.Messages[0].Text, "timer failed.");
}

}  // namespace
