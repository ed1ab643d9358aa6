/*
 * Builds a modal question box: a drawn round icon with a question mark, a line of text, and a
 * centred row of buttons, each of which stores its own result through Answer. ShowModal clears
 * ModalResult, shows the form, and runs the application's message loop until a result is set or
 * the application terminates, then hides the form. IsShortCut maps Escape to CancelResult, Enter
 * to the first button, and access letters to matching buttons. Closing the window without an
 * answer also counts as CancelResult.
 */
#include "controls/message_form.h"

#include "controls/access_text.h"
#include "controls/modal_scope.h"
#include "controls/theme.h"

namespace {
constexpr int Margin = Theme::DialogMargin;
constexpr int IconSize = 32;
constexpr int ButtonWidth = Theme::DialogButtonWidth;
constexpr int ButtonHeight = Theme::DialogButtonHeight;
constexpr int ButtonGap = 8;

int TextWidthOf(const TFont& font, const std::string& text) {
  return TFontEngine::Instance().TextWidth(font, text);
}

// The client width is the wider of the text row and the button row. With three buttons the button
// row is 3*75 + 2*8 + 2*12 = 265; the text row is 12+32+12+text+12 = 68 + text. So a text wider
// than 197 pixels widens the form.
int FormWidth(const std::string& text, size_t buttons) {
  int textRow = Margin + IconSize + Margin + TextWidthOf(Theme::WindowFont(), text) + Margin;
  int buttonRow = int(buttons) * ButtonWidth + int(buttons - 1) * ButtonGap + 2 * Margin;
  return std::max(textRow, buttonRow);
}
}  // namespace

// The client height is one icon row plus one button row with margins around both: 12+32+12+25+12 =
// 93.
TMessageForm::TMessageForm(TApplication& application, const std::string& caption, const std::string& text,
                           const std::vector<TMessageButton>& buttons)
    : TForm(application, "MessageForm", FormWidth(text, buttons.size()),
            Margin + IconSize + Margin + ButtonHeight + Margin),
      Text_(text) {
  SetCaption(caption);
  int rowWidth = int(buttons.size()) * ButtonWidth + int(buttons.size() - 1) * ButtonGap;
  // The row is centred horizontally in Width(). Its top sits one margin plus one button height
  // above the bottom of Height().
  int x = (Width() - rowWidth) / 2, y = Height() - Margin - ButtonHeight;
  for (const TMessageButton& b : buttons) {
    auto button = std::make_unique<TbsSkinButton>(*this, b.Caption, RectOfSize(x, y, ButtonWidth, ButtonHeight));
    button->AccessLetters = true;
    button->SetCaption(b.Caption);
    // Each lambda captures its own copy of the result, so each button answers with the value of
    // its own entry.
    TModalResult result = b.Result;
    button->OnClick = [this, result](TComponent*) { Answer(result); };
    Buttons.push_back(std::move(button));
    x += ButtonWidth + ButtonGap;
  }
  // A close without an earlier answer becomes a cancel; an answer already set by a button is kept.
  OnClose = [this](TComponent*) {
    if (ModalResult == mrNone) ModalResult = CancelResult;
  };
}

void TMessageForm::Answer(TModalResult result) { ModalResult = result; }

TModalResult TMessageForm::ShowModal() {
  // Without this reset, a result left over from an earlier showing would end the loop at once.
  ModalResult = mrNone;
  {
    TModalScope modal(Manager(), this);
    Show();
    // The first button starts with the focus, which also makes it the button Enter presses.
    if (!Buttons.empty()) Manager().SetFocus(Buttons.front().get());
    while (ModalResult == mrNone && !App.Terminated) App.HandleMessage();
    SetVisible(false);
  }
  // This covers a loop that ended because App.Terminated was set before any answer.
  if (ModalResult == mrNone) ModalResult = CancelResult;
  return ModalResult;
}

bool TMessageForm::IsShortCut(int key, TShiftState shift) {
  // Escape cancels whatever shift keys are held.
  if (key == VK_ESCAPE) {
    Answer(CancelResult);
    return true;
  }
  // Enter answers with the default button unless a button has the focus.
  TWindow* focus = Manager().Focus();
  bool buttonFocused = false;
  // A focused button is left to handle Enter itself, so it answers with its own result instead of
  // the first button's.
  for (auto& b : Buttons) buttonFocused |= focus == b.get();
  if (key == VK_RETURN && !buttonFocused && !Buttons.empty()) {
    Buttons.front()->OnClick(Buttons.front().get());
    return true;
  }
  for (auto& b : Buttons)
    if (key == AccessKey(b->Caption()) && !(shift & ssCtrl)) {
      b->OnClick(b.get());
      return true;
    }
  return false;
}

void TMessageForm::Paint(TCanvas& canvas) {
  // The question-mark icon, then the text beside it.
  canvas.Brush.Color = RGB(0x1E, 0x64, 0xC8);
  // The icon is drawn one pixel at a time. dx and dy are doubled offsets of a pixel's centre from
  // the icon's centre, so the test keeps pixels within a radius of 16. For example, (0,15) gives
  // 961+1 = 962 ≤ 1024 and is filled, while corner (0,0) gives 1922 and is left empty.
  for (int y = 0; y < IconSize; ++y)
    for (int x = 0; x < IconSize; ++x) {
      int dx = 2 * x + 1 - IconSize, dy = 2 * y + 1 - IconSize;
      if (dx * dx + dy * dy <= IconSize * IconSize) canvas.FillRect(RectOfSize(Margin + x, Margin + y, 1, 1));
    }
  canvas.Font = TFont{"Arial", -22, clWhite, true};
  int markWidth = canvas.TextWidth("?");
  canvas.TextOut(Margin + (IconSize - markWidth) / 2, Margin + (IconSize - canvas.TextHeight()) / 2, "?");
  // The form's own Font is restored for the message text.
  canvas.Font = Font;
  canvas.TextOut(Margin + IconSize + Margin, Margin + (IconSize - canvas.TextHeight()) / 2, Text_);
}

// The first button is the Enter default. "Cancel" has no ampersand, so it has no access letter and
// is reached by Escape or a click.
std::unique_ptr<TMessageForm> MakeSaveChangesQuestion(TApplication& application) {
  return std::make_unique<TMessageForm>(application, "Confirm", "Сохранить изменения?",
                                        std::vector<TMessageButton>{{"&Yes", mrYes}, {"&No", mrNo}, {"Cancel", mrCancel}});
}
