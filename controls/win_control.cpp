/*
 * TWinControl ties a TWindow, kept by its TWindowManager, to the component's virtual handlers and
 * events: WndProc turns each message into the matching call. Painting runs the control's own
 * Paint, then each registered TGraphicControl on top in the order they registered, each clipped to
 * its bounds. A TGraphicControl adds itself to its parent's list when built and removes itself
 * when destroyed, so the list never holds a destroyed control. The parent must therefore outlive
 * its graphic controls.
 */
#include "controls/win_control.h"

#include <algorithm>

#include "platform/window_manager.h"

TWinControl::TWinControl(TWindowManager& manager, TWindow* parent, std::string name, const TRect& bounds)
    : TComponent(std::move(name)), TWindow(manager, parent, bounds) {}

TWinControl::TWinControl(TWindow& parent, std::string name, const TRect& bounds)
    : TWinControl(parent.Manager(), &parent, std::move(name), bounds) {}

void TWinControl::Invalidate() { Manager().Invalidate(this); }

void TWinControl::Repaint() {
  // Invalidating first and then updating forces the paint now rather than on the next pass.
  Manager().Invalidate(this);
  Manager().UpdateWindow(this);
}

bool TWinControl::Focused() const { return Manager().Focus() == this; }

void TWinControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TWinControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TWinControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TWinControl::PaintAll() {
  TCanvas canvas = Manager().WindowCanvas(this);
  Paint(canvas);
  // Graphic controls keep their bounds in the parent's coordinates. The parent's offset within the
  // top-level window turns them into canvas coordinates: bounds at (10,5) in a parent at (100,40)
  // give an area starting at (110,45).
  TPoint origin = OriginInTopLevel();
  for (TGraphicControl* control : GraphicControls) {
    TRect area = control->BoundsRect().Offset(origin.X, origin.Y);
    TRegion clip = canvas.Clip();
    // The control's canvas is clipped to both its own area and the parent's clip, and its origin
    // is the area's top-left, so the control draws from (0,0).
    clip.Intersect(area);
    TCanvas controlCanvas(canvas.Target(), clip, {area.Left, area.Top});
    control->Paint(controlCanvas);
  }
}

intptr_t TWinControl::WndProc(TMessage& m) {
  TShiftState shift = ShiftOf(m.Keys);
  switch (m.Msg) {
    case WM_PAINT: PaintAll(); break;
    case WM_LBUTTONDOWN:
      if (CaptureOnLeftPress) {
        Manager().SetCapture(this);
        // PressCaptured records that this press took the capture, so only the matching release
        // gives it back.
        PressCaptured = true;
      }
      MouseDown(mbLeft, shift, m.X, m.Y);
      break;
    case WM_LBUTTONUP:
      // Only the capture the press took ends here; a capture taken for
      // another purpose (an open menu list) stays.
      if (PressCaptured && Manager().Capture() == this) Manager().ReleaseCapture();
      // The flag is cleared even when the capture had already moved elsewhere.
      PressCaptured = false;
      MouseUp(mbLeft, shift, m.X, m.Y);
      break;
    case WM_RBUTTONDOWN: MouseDown(mbRight, shift, m.X, m.Y); break;
    case WM_RBUTTONUP: MouseUp(mbRight, shift, m.X, m.Y); break;
    case WM_MBUTTONDOWN: MouseDown(mbMiddle, shift, m.X, m.Y); break;
    case WM_MBUTTONUP: MouseUp(mbMiddle, shift, m.X, m.Y); break;
    case WM_MOUSEMOVE: MouseMove(shift, m.X, m.Y); break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // WParam is passed on as the wheel amount, with a flag telling the horizontal wheel apart.
      if (OnMouseWheel) OnMouseWheel(this, shift, int(m.WParam), m.Msg == WM_MOUSEHWHEEL, m.X, m.Y);
      break;
    case WM_KEYDOWN: KeyDown(int(m.WParam), shift); break;
    case WM_KEYUP: KeyUp(int(m.WParam), shift); break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: FocusChanged(); break;
    case WM_CAPTURECHANGED: CaptureLost(); break;
    case WM_CANCELMODE:
      // The capture is released only when this control holds it.
      if (Manager().Capture() == this) Manager().ReleaseCapture();
      CancelMode();
      break;
    case WM_TIMER: TimerTick(uintptr_t(m.WParam)); break;
    case WM_ENABLE: EnabledChanged(); break;
    // Hovered changes before the handler runs, so MouseEnter and MouseLeave already see the new
    // MouseInside value.
    case CM_MOUSEENTER: Hovered = true; MouseEnter(); break;
    case CM_MOUSELEAVE: Hovered = false; MouseLeave(); break;
  }
  return 0;
}

TGraphicControl::TGraphicControl(TWinControl& parent, std::string name, const TRect& bounds)
    : TComponent(std::move(name)), ParentControl(parent), Bounds(bounds) {
  parent.GraphicControls.push_back(this);
}

// The parent is reached through the stored reference here, so it must still exist.
TGraphicControl::~TGraphicControl() { std::erase(ParentControl.GraphicControls, this); }

// Only this control's bounds within the parent are marked, not the whole parent.
void TGraphicControl::Invalidate() { ParentControl.Manager().Invalidate(&ParentControl, Bounds); }
