#pragma once
// Getting around the map: the wheel, panning with the middle button, the
// scrolling keys and the overview on M. Every movement goes through the
// scroll bars' positions, whose change events redraw the view at once, so
// the bars, the status texts and the view always agree.
#include <memory>

#include "controls/component.h"
#include "platform/types.h"
#include "render/overview.h"

class TMain;

class TNavigator {
 public:
  explicit TNavigator(TMain& form);
  ~TNavigator();
  TNavigator(const TNavigator&) = delete;
  TNavigator& operator=(const TNavigator&) = delete;

  bool OverviewShown() const { return Shown; }
  // True when the key was one of ours and was acted on.
  bool KeyDown(int key, TShiftState shift);
  void MouseWheel(TShiftState shift, int wheelDelta, bool horizontal);
  // The map view's mouse events, seen before painting and probing; true
  // when the overview took the event and they must not see it.
  bool MouseDown(TMouseButton button, int x, int y);
  bool MouseMove(int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift);
  // Draws the overview into the view's back surface when it is shown.
  bool DrawOverview();

 private:
  TMapViewPlace Place() const;
  void ScrollTo(int x, int y);
  void ScrollBy(int dx, int dy);
  void ShowOverview(bool show);
  void OverviewClick(int x, int y);
  void ShowPointerTexts(int x, int y);

  TMain& Form;
  bool Shown = false;
  bool Panning = false;
  TPoint PanFrom;        // view point of the middle press
  TPoint PanScrollFrom;  // the scroll positions then
  // Made at the first showing and kept while the view's device lives.
  std::unique_ptr<TOverview> Overview;
};
