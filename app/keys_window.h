#pragma once
// The keys window (F1): every key and modifier of the editor in two columns,
// closed with OK, Enter or Esc. Shown modally like the New question.
#include <memory>

#include "app/key_list.h"
#include "controls/button.h"
#include "controls/form.h"

class TKeysForm : public TForm {
 public:
  TKeysForm(TApplication& application, const std::vector<TKeyHelp>& keys);

  void ShowModal();
  bool IsShortCut(int key, TShiftState shift) override;

  std::unique_ptr<TbsSkinButton> OkButton;

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  const std::vector<TKeyHelp>& Keys;
  int ActionColumn = 0;
  int LineHeight = 0;
  bool Closed = false;
};
