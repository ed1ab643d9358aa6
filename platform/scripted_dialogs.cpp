/*
 * Each dialog call records what was asked (file requests tagged open or save, messages with text,
 * title and icon), runs WhileShown if set, and file dialogs then return the next queued answer.
 * Answers are used front first, one per file dialog.
 */
#include "platform/scripted_dialogs.h"

std::optional<std::string> TScriptedDialogs::Answer() {
  if (FileAnswers.empty()) return std::nullopt;
  std::optional<std::string> answer = FileAnswers.front();
  FileAnswers.pop_front();
  return answer;
}

std::optional<std::string> TScriptedDialogs::OpenFileName(TWindow*, const TFileDialogSettings& settings,
                                                          const std::string& fileName) {
  FileRequests.push_back({false, settings, fileName});
  // The hook runs after the request is recorded, so it can already see this dialog, and before the
  // answer is taken, so it may still queue one.
  if (WhileShown) WhileShown();
  return Answer();
}

std::optional<std::string> TScriptedDialogs::SaveFileName(TWindow*, const TFileDialogSettings& settings,
                                                          const std::string& fileName) {
  FileRequests.push_back({true, settings, fileName});
  if (WhileShown) WhileShown();
  return Answer();
}

void TScriptedDialogs::MessageBox(TWindow*, const std::string& text, const std::string& title,
                                  TMessageIcon icon) {
  Messages.push_back({text, title, icon});
  if (WhileShown) WhileShown();
}
