// Every text the window lays out fits its control at its longest value, with
// the faces the bootstrap installs: a text that runs past its control's edge
// is cut off there.
#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "controls/theme.h"
#include "platform/fonts.h"
#include "tests/support/app_harness.h"

TEST(LaidOutTexts, FitTheirControlsAtTheirLongestValues) {
  TAppHarness h;
  TMain& f = h.Form();
  const TStatusBar& bar = *f.StatusBar1;
  // A panel's text starts at the inset and must stop before the divider.
  int cellPanel = bar.Panels[0].Width - Theme::StatusTextInset - 1;
  int cursorPanel = bar.Width() - bar.Panels[0].Width - Theme::StatusTextInset;
  // Inside the one-pixel frame, after the inset.
  int progress = f.lbProgress->Width() - 1 - Theme::LabelTextInset;
  int button = f.Button1->Width() - 2;
  struct TCase {
    const char* What;
    TFont Font;
    std::string Text;  // the longest value it shows
    int Room;
  } cases[] = {
      {"cell panel", bar.Font, "Ячейка X/Y:  98/98", cellPanel},
      {"cursor panel", bar.Font, "Курсор X/Y:  2474/2474", cursorPanel},
      {"probe label", f.Label1->Font, "255", f.Label1->BoundsRect().Width()},
      {"progress while opening", f.lbProgress->Font, "Идет загрузка, ждите...", progress},
      {"progress while generating", f.lbProgress->Font, "Идет генерация, ждите...", progress},
      {"button", f.Button1->Font, "Генерировать ландшафт", button},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_LE(TFontEngine::Instance().TextWidth(c.Font, c.Text), c.Room) << c.Text;
  }
}
