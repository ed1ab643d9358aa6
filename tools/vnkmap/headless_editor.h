#pragma once
// The editor started without a display, for the commands that draw what it
// draws: the main window shown and its first idle pass done, so that the
// surfaces and the tile pictures exist.
#include "app/startup.h"
#include "platform/headless_backend.h"
#include "tools/vnkmap/console_dialogs.h"

struct THeadlessEditor {
  THeadlessEditor() {
    Editor.Form->Show();
    while (Editor.App.IdlePasses < 1) Editor.App.HandleMessage();
  }
  TMain& Form() { return *Editor.Form; }

  THeadlessBackend Backend;
  TConsoleDialogs Dialogs;
  TEditor Editor{Backend, Dialogs};
};
