/*
 * Keeps the window tree: a window links itself into its parent's child list and registers with the
 * manager when built, and undoes both when destroyed. Geometry helpers walk the parent chain to
 * turn client points into top-level and screen coordinates. Changes to bounds, visibility, enabled
 * state, caption and stacking are reported to the manager, which moves focus or capture and queues
 * repaints.
 */
#include "platform/window.h"

#include <algorithm>
#include <utility>

#include "platform/window_manager.h"

TWindow::TWindow(TWindowManager& manager, TWindow* parent, const TRect& bounds)
    : ManagerRef(manager), ParentWindow(parent), BoundsRect(bounds) {
  if (parent) {
    parent->ChildWindows.push_back(this);
    IsVisible = true;  // children show with their parent
  } else {
    // Only a top-level window gets pixels; children draw into their top-level's Pixels through
    // Framebuffer().
    Pixels = TBitmap(bounds.Width(), bounds.Height());
  }
  manager.Register(this);
}

TWindow::~TWindow() {
  // Children are owned elsewhere; they must not outlive their parent's window.
  for (TWindow* child : std::vector<TWindow*>(ChildWindows)) child->ParentWindow = nullptr;
  ManagerRef.Unregister(this);
  if (ParentWindow) std::erase(ParentWindow->ChildWindows, this);
}

TWindow& TWindow::TopLevel() { return const_cast<TWindow&>(std::as_const(*this).TopLevel()); }

const TWindow& TWindow::TopLevel() const {
  const TWindow* w = this;
  while (w->ParentWindow) w = w->ParentWindow;
  return *w;
}

void TWindow::SetBounds(const TRect& bounds) {
  if (bounds == BoundsRect) return;
  // Moving without changing the size is no resize: {0,0,100,50} to {10,10,110,60} keeps the
  // framebuffer.
  bool resized = bounds.Width() != Width() || bounds.Height() != Height();
  if (!ParentWindow) {
    // The system moved the window: only the screen position changes.
    BoundsRect = bounds;
    if (resized) {
      Pixels = TBitmap(bounds.Width(), bounds.Height());
      ++Changes;
      ManagerRef.InvalidateTree(this);
    }
    return;
  }
  // The parent is invalidated at the old position so the uncovered area repaints; the window is
  // then invalidated at its new place.
  if (Showing()) ManagerRef.InvalidateTree(ParentWindow);
  BoundsRect = bounds;
  if (Showing()) ManagerRef.InvalidateTree(this);
}

TPoint TWindow::OriginInTopLevel() const {
  TPoint p;
  // The loop stops at the top-level window, so its screen position is left out: a child at (5,5)
  // inside a child at (10,20) gives (15,25).
  for (const TWindow* w = this; w->ParentWindow; w = w->ParentWindow) {
    p.X += w->BoundsRect.Left;
    p.Y += w->BoundsRect.Top;
  }
  return p;
}

TPoint TWindow::ClientToScreen(TPoint p) const {
  const TWindow* top = this;
  while (top->ParentWindow) top = top->ParentWindow;
  TPoint o = OriginInTopLevel();
  // The top-level's bounds hold its client area in screen coordinates, so adding them finishes the
  // conversion.
  return {p.X + o.X + top->BoundsRect.Left, p.Y + o.Y + top->BoundsRect.Top};
}

TPoint TWindow::ScreenToClient(TPoint p) const {
  TPoint zero = ClientToScreen({0, 0});
  return {p.X - zero.X, p.Y - zero.Y};
}

bool TWindow::Showing() const {
  for (const TWindow* w = this; w; w = w->ParentWindow)
    if (!w->IsVisible) return false;
  return true;
}

bool TWindow::AcceptsInput() const {
  for (const TWindow* w = this; w; w = w->ParentWindow)
    if (!w->IsEnabled || !w->IsVisible) return false;
  return true;
}

void TWindow::SetVisible(bool visible) {
  if (visible == IsVisible) return;
  // Only hiding invalidates the parent here; showing is handled by the manager, which invalidates
  // the window itself.
  if (!visible && Showing() && ParentWindow) ManagerRef.InvalidateTree(ParentWindow);
  IsVisible = visible;
  ManagerRef.VisibilityChanged(this);
}

void TWindow::SetEnabled(bool enabled) {
  if (enabled == IsEnabled) return;
  IsEnabled = enabled;
  ManagerRef.EnabledChanged(this);
}

void TWindow::SetText(const std::string& text) {
  if (text == Caption) return;
  Caption = text;
  ManagerRef.CaptionChanged(this);
}

void TWindow::BringToFront() {
  // Top-level windows and a window already last in the list, which is topmost, are left as they
  // are.
  if (!ParentWindow || ParentWindow->ChildWindows.back() == this) return;
  std::erase(ParentWindow->ChildWindows, this);
  ParentWindow->ChildWindows.push_back(this);
  // Only the raised window repaints, since it now covers its siblings.
  if (Showing()) ManagerRef.InvalidateTree(this);
}
