/*
 * Builds and runs the modal keys window. The form is sized from the list itself: the widest key
 * text, a gap and the widest action text across, and one line per entry above a centred OK button.
 * ShowModal handles application messages until OK, Enter, Esc or closing the window sets Closed,
 * and then hides the form.
 */
#include "app/keys_window.h"

#include <algorithm>

#include "controls/modal_scope.h"
#include "controls/theme.h"

namespace {
constexpr int Margin = Theme::DialogMargin;
constexpr int ColumnGap = 16;
constexpr int LineGap = 3;
constexpr int ButtonWidth = Theme::DialogButtonWidth;
constexpr int ButtonHeight = Theme::DialogButtonHeight;

// The pointer to member picks the column that is measured; an empty list gives 0.
int WidestOf(const std::vector<TKeyHelp>& keys, const char* TKeyHelp::*column) {
  int widest = 0;
  for (const TKeyHelp& k : keys)
    widest = std::max(widest, TFontEngine::Instance().TextWidth(Theme::WindowFont(), k.*column));
  return widest;
}

int LineHeightOf() { return TFontEngine::Instance().Metrics(Theme::WindowFont()).CellHeight() + LineGap; }

int FormWidth(const std::vector<TKeyHelp>& keys) {
  return Margin + WidestOf(keys, &TKeyHelp::Keys) + ColumnGap + WidestOf(keys, &TKeyHelp::Action) + Margin;
}

int FormHeight(const std::vector<TKeyHelp>& keys) {
  return Margin + int(keys.size()) * LineHeightOf() + Margin + ButtonHeight + Margin;
}
}  // namespace

TKeysForm::TKeysForm(TApplication& application, const std::vector<TKeyHelp>& keys)
    : TForm(application, "KeysForm", FormWidth(keys), FormHeight(keys)), Keys(keys) {
  SetCaption("Varnock");
  // This repeats FormWidth's layout, so the actions start just past the widest key and the gap.
  ActionColumn = Margin + WidestOf(keys, &TKeyHelp::Keys) + ColumnGap;
  LineHeight = LineHeightOf();
  OkButton = std::make_unique<TbsSkinButton>(
      *this, "OK", RectOfSize((Width() - ButtonWidth) / 2, Height() - Margin - ButtonHeight, ButtonWidth, ButtonHeight));
  OkButton->SetCaption("OK");
  OkButton->OnClick = [this](TComponent*) { Closed = true; };
  OnClose = [this](TComponent*) { Closed = true; };
}

void TKeysForm::ShowModal() {
  // Closed is reset so that the same form can be shown modally again.
  Closed = false;
  TModalScope modal(Manager(), this);
  Show();
  Manager().SetFocus(OkButton.get());
  while (!Closed && !App.Terminated) App.HandleMessage();
  SetVisible(false);
}

bool TKeysForm::IsShortCut(int key, TShiftState shift) {
  if (key != VK_ESCAPE && key != VK_RETURN) return false;
  Closed = true;
  return true;
}

void TKeysForm::Paint(TCanvas& canvas) {
  canvas.Font = Font;
  int y = Margin;
  for (const TKeyHelp& k : Keys) {
    canvas.TextOut(Margin, y, k.Keys);
    canvas.TextOut(ActionColumn, y, k.Action);
    y += LineHeight;
  }
}
