// The generate button and its cool-down.
#include "app/main_form.h"
#include "edit/landscape.h"

namespace {
// The text shown on the button while it can be pressed; the tick of tmrGenerate puts it back.
constexpr const char* ReadyCaption = "Генерировать ландшафт";
}  // namespace

void TMain::Button1Click(TComponent* Sender) {
  Button1->SetCaption("Ждите...");
  Button1->SetEnabled(false);
  lbProgress->SetCaption("Идет генерация, ждите...");
  // The label is repainted here so that the waiting text shows before the generation runs.
  lbProgress->RepaintNow();
  RecordStep([this] { GenerateLandscape(Map, Random); });
  lbProgress->SetCaption("Готово!");
  ProgressBar1->SetValue(0);
  // The button stays disabled until tmrGenerate ticks.
  tmrGenerate->SetEnabled(true);
}

void TMain::tmrGenerateTimer(TComponent* Sender) {
  Button1->SetCaption(ReadyCaption);
  Button1->SetEnabled(true);
}
