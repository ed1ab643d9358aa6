/*
 * Runs the message loop: each pass handles one queued message or, when the queue is empty, runs an
 * idle pass. Key presses go first to the top-level form's shortcuts and Tab handling. A hidden
 * window receives application-level messages: the filters see them first, and then activation
 * changes are posted as CM_ACTIVATE or CM_DEACTIVATE. An exception that leaves a handler becomes
 * an error box, and while a dialog is open its loop calls back here so that timers and paints
 * still run.
 */
#include "controls/application.h"

#include "controls/form.h"
#include "controls/modal_scope.h"
#include "platform/exception.h"

// The constructor sets this global, and the destructor clears it only if it still points at that
// instance.
TApplication* Application = nullptr;

class TApplication::THiddenWindow : public TWindow {
 public:
  THiddenWindow(TApplication& app) : TWindow(app.Manager, nullptr, RectOfSize(0, 0, 0, 0)), App(app) {}
  intptr_t WndProc(TMessage& message) override {
    App.HandleHiddenMessage(message);
    return 0;
  }
  TApplication& App;
};

TApplication::TApplication(TBackend& backend, TDialogs& dialogs) : Manager(backend), Dialogs(dialogs) {
  HiddenWindow = std::make_unique<THiddenWindow>(*this);
  Application = this;
  // The lambda captures this, so the destructor clears it before the object is gone.
  Dialogs.WhileOpen = [this] { DispatchTimersAndPaints(); };
}

TApplication::~TApplication() {
  Dialogs.WhileOpen = nullptr;
  if (Application == this) Application = nullptr;
}

void TApplication::DispatchTimersAndPaints() {
  // An error box raised by a timer handler runs this again from its own loop.
  if (InDialogLoop) return;
  InDialogLoop = true;
  TMessage message;
  while (Manager.PeekTimerOrPaint(message)) {
    try {
      Manager.DispatchMessage(message);
    } catch (...) {
      HandleException();
    }
  }
  InDialogLoop = false;
}

TWindow& TApplication::Handle() { return *HiddenWindow; }

int TApplication::HookMessages(TMessageFilter filter) {
  Filters.emplace_back(NextFilterId, std::move(filter));
  // Ids start at 1 and only grow, so unhooking one filter never removes another.
  return NextFilterId++;
}

void TApplication::UnhookMessages(int id) {
  std::erase_if(Filters, [&](const auto& f) { return f.first == id; });
}

void TApplication::HandleHiddenMessage(TMessage& message) {
  // A filter may unhook itself while it runs: walk a copy.
  auto filters = Filters;
  for (auto& [id, filter] : filters)
    if (filter(message)) return;
  if (message.Msg == WM_ACTIVATEAPP) {
    Active = message.WParam != 0;
    Manager.PostMessage(HiddenWindow.get(), Active ? CM_ACTIVATE : CM_DEACTIVATE);
  }
}

void TApplication::Run() {
  if (MainForm) MainForm->Show();
  while (!Terminated) HandleMessage();
}

void TApplication::HandleMessage() {
  try {
    if (!ProcessMessage()) Idle();
  } catch (...) {
    HandleException();
  }
}

bool TApplication::ProcessMessage() {
  TMessage message;
  if (!Manager.PeekMessage(message)) return false;
  if (message.Msg == WM_QUIT) {
    Terminated = true;
    return true;
  }
  // A key the form takes as a shortcut or Tab move is never dispatched to its window.
  if (!IsShortCut(message)) Manager.DispatchMessage(message);
  return true;
}

bool TApplication::IsShortCut(const TMessage& message) {
  if (message.Msg != WM_KEYDOWN && message.Msg != WM_SYSKEYDOWN) return false;
  if (!message.Window) return false;
  // The form that holds the keyboard's target gets the key first.
  auto* form = dynamic_cast<TForm*>(&message.Window->TopLevel());
  if (!form || !form->AcceptsInput()) return false;
  // Mouse-button bits are dropped, so a shortcut still matches while a button is held.
  TShiftState shift = ShiftOf(message.Keys) & (ssShift | ssCtrl | ssAlt);
  return form->IsShortCut(int(message.WParam), shift) || form->DialogKey(int(message.WParam), shift);
}

void TApplication::Idle() {
  ++IdlePasses;
  Manager.UpdateHover();
  bool done = true;
  if (IdleHook) {
    // Keep the hook alive while it runs: it may replace or clear itself.
    TIdleHook hook = IdleHook;
    hook(done);
  }
  // A hook that sets done to false skips the wait, so the next pass comes at once.
  if (done) {
    if (MainForm) MainForm->UpdateActions();
    Manager.WaitMessage();
  }
}

void TApplication::HandleException() {
  try {
    // Rethrows the active exception to sort it by type; called outside a catch block, this would
    // end the program.
    throw;
  } catch (const Exception& e) {
    ShowException(e.Message);
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("Unknown exception");
  }
}

std::string ErrorBoxText(const std::string& message) {
  // For example, "Disk full" becomes "Disk full.", while "Failed!" stays as it is because '!'
  // sorts before '.'.
  if (!message.empty() && (unsigned char)message.back() > '.') return message + ".";
  return message;
}

void TApplication::ShowException(const std::string& message) {
  // Cancels a drag in progress before the modal box takes the input.
  if (TWindow* capture = Manager.Capture()) Manager.SendMessage(capture, WM_CANCELMODE);
  TModalScope modal(Manager);
  Dialogs.MessageBox(HiddenWindow.get(), ErrorBoxText(message), Title, TMessageIcon::Error);
}
