// The brush stroke: every cell on the line between two pointer positions, or
// the picked whole object at each new cell; the stroke is one undo step.
#include "app/main_form.h"
#include "edit/pointer.h"
#include "edit/stroke_line.h"

void TMain::PaintTo(int x, int y) {
  History.Begin(Map);
  std::optional<TMapCell> last = Editing.StrokeCell;
  Editing.StrokeCell = TMapCell{x, y};
  if (Editing.Object) {
    // Objects are placed whole at each new cell; laid along a line they would
    // overwrite each other.
    if (!last || last->X != x || last->Y != y) PlaceObject(Map, *Editing.Object, Editing.ObjectCode, x, y);
    return;
  }
  if (!last) last = TMapCell{x, y};
  VisitLineCells(last->X, last->Y, x, y, [this](int cellX, int cellY) {
    if (IsInsideMap(cellX, cellY, MapSide - 1)) SetCell(cellX, cellY, CurrentGround);
  });
}

void TMain::EndStroke() {
  Editing.StrokeCell.reset();
  History.Commit(Map);
}

void TMain::RecordStep(const std::function<void()>& change) {
  History.Commit(Map);
  History.Begin(Map);
  try {
    change();
  } catch (...) {
    History.Commit(Map);
    throw;
  }
  History.Commit(Map);
}

void TMain::Undo() {
  // A stroke still under way becomes a step of its own first; painting on
  // after the undo starts the next one.
  History.Commit(Map);
  History.Undo(Map);
}

void TMain::Redo() {
  History.Commit(Map);
  History.Redo(Map);
}
