#include "controls/form.h"

#include <algorithm>
#include <functional>

#include "controls/theme.h"

TForm::TForm(TApplication& application, std::string name, int clientWidth, int clientHeight)
    : TWinControl(application.Manager, nullptr, std::move(name), RectOfSize(0, 0, clientWidth, clientHeight)),
      App(application),
      Font(Theme::WindowFont()) {
  Background = Theme::ButtonFace;
  CaptureOnLeftPress = false;
}

void TForm::Show() {
  if (!Visible()) {
    TRect screen = Manager().Backend().ScreenRect();
    int left = screen.Left + (screen.Width() - Width()) / 2;
    int top = screen.Top + (screen.Height() - Height()) / 2;
    SetBounds(RectOfSize(left, top, Width(), Height()));
  }
  SetVisible(true);
  if (Native && !Icon.empty()) Manager().Backend().SetIcon(*this, Icon);
}

bool TForm::DialogKey(int key, TShiftState shift) {
  if (key != VK_TAB || (shift & (ssCtrl | ssAlt))) return false;
  // Tab stops in creation order, the order the layout lists them in.
  std::vector<TWinControl*> stops;
  std::function<void(TWindow&)> collect = [&](TWindow& window) {
    for (TWindow* child : window.Children()) {
      auto* control = dynamic_cast<TWinControl*>(child);
      if (control && control->TabStop && control->AcceptsInput()) stops.push_back(control);
      collect(*child);
    }
  };
  collect(*this);
  if (stops.empty()) return true;
  auto focused = std::find_if(stops.begin(), stops.end(), [](TWinControl* c) { return c->Focused(); });
  ptrdiff_t count = ptrdiff_t(stops.size()), at = focused - stops.begin();
  bool back = shift & ssShift;
  // With no tab stop focused, Tab starts at the first and Shift+Tab at the last.
  ptrdiff_t next = focused == stops.end() ? (back ? count - 1 : 0) : (at + (back ? count - 1 : 1)) % count;
  Manager().SetFocus(stops[size_t(next)]);
  return true;
}

void TForm::Close() {
  if (OnClose) OnClose(this);
  if (App.MainForm == this) App.Terminate();
  else SetVisible(false);
}

void TForm::Paint(TCanvas& canvas) {
  if (OnPaint) OnPaint(this);
}

int TForm::AddMessageHook(TMessageHook hook) {
  MessageHooks.emplace_back(NextHookId, std::move(hook));
  return NextHookId++;
}

void TForm::RemoveMessageHook(int id) {
  std::erase_if(MessageHooks, [&](const auto& h) { return h.first == id; });
}

intptr_t TForm::WndProc(TMessage& message) {
  intptr_t result = 0;
  if (message.Msg == WM_CLOSE) Close();
  else result = TWinControl::WndProc(message);
  // A hook hands the message to the hooks added before it first, so an
  // exception in one is the last hook's exception too: the hooks after it
  // never see the message, and the error box shows once.
  auto hooks = MessageHooks;
  try {
    for (auto& [id, hook] : hooks) hook(message);
  } catch (...) {
    App.HandleException();
  }
  return result;
}
