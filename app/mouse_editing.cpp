// Painting with the left button, probing with the right, and the status texts.
#include <string>

#include "app/main_form.h"
#include "edit/pointer.h"

void TMain::DXDraw1MouseDown(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  EndStroke();
  if (Navigation->MouseDown(Button, X, Y)) return;
  if (EditingMouseDown(Sender, Button, Shift, X, Y)) return;
  MouseMode = 0;
  if (Button == mbRight) MouseMode = 1;
  if (Button == mbLeft) MouseMode = 2;
  DXDraw1MouseMove(Sender, Shift, X, Y);
}

void TMain::DXDraw1MouseMove(TComponent* Sender, TShiftState Shift, int X, int Y) {
  if (Navigation->MouseMove(X, Y)) return;
  TPointerCell p = LocatePointer(X, Y, ScrollX, ScrollY, TileW, TileH);
  CellX = p.CellX;
  CellY = p.CellY;
  CursorX = p.CursorX;
  CursorY = p.CursorY;
  StatusBar1->SetPanelText(0, "Ячейка X/Y:  " + std::to_string(CellX) + "/" + std::to_string(CellY));
  StatusBar1->SetPanelText(1, "Курсор X/Y:  " + std::to_string(p.MapX) + "/" + std::to_string(p.MapY));
  // The brush paints only the part of its line inside the grid.
  if (MouseMode == 2) PaintTo(CellX, CellY);
  // A drag held beyond the view's edges points outside the grid: the probe
  // label keeps its text there.
  if (!IsInsideMap(CellX, CellY, MapSide - 1)) return;
  if (MouseMode == 1) Label1->SetCaption(std::to_string(GetCell(CellX, CellY)));
}

void TMain::DXDraw1MouseUp(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  Navigation->MouseUp(Button, Shift);
  EditingMouseUp(Button, X, Y);
  EndStroke();
  MouseMode = 0;
}
