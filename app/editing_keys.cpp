// Keys of the editing additions, taken whichever control has the focus:
// undo, redo, the shore and the keys window.
#include "app/keys_window.h"
#include "app/main_form.h"
#include "edit/coast.h"

namespace {
constexpr int KeyF1 = 0x70;
}

bool TMain::EditingShortCut(int key, TShiftState shift) {
  if (key == 'Z' && shift == ssCtrl)
    Undo();
  else if ((key == 'Y' && shift == ssCtrl) || (key == 'Z' && shift == (ssCtrl | ssShift)))
    Redo();
  else if (key == 'B' && shift == ssCtrl)
    RebuildShore();
  else if (key == KeyF1 && shift == 0)
    ShowKeysWindow();
  else
    return false;
  return true;
}

void TMain::RebuildShore() {
  RecordStep([this] { RebuildCoast(Map); });
}

void TMain::ShowKeysWindow() { TKeysForm(App, EditorKeys).ShowModal(); }
