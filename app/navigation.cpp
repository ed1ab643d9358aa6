#include "app/navigation.h"

#include <string>

#include "app/main_form.h"

namespace {
constexpr int WheelNotch = 120;

int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
}  // namespace

TNavigator::TNavigator(TMain& form) : Form(form) {
  // The overview's surfaces live on the view's device and must go with it.
  Form.DXDraw1->RegisterNotifyEvent(this, [this](TDXDraw*, TDXDrawNotifyType type) {
    if (type != dxntFinalize) return;
    Overview.reset();
    Shown = false;
  });
}

TNavigator::~TNavigator() { Form.DXDraw1->UnRegisterNotifyEvent(this); }

TMapViewPlace TNavigator::Place() const {
  return {Form.ScrollX, Form.ScrollY, Form.TileW, Form.TileH, Form.DXDraw1->Width(), Form.DXDraw1->Height()};
}

void TNavigator::ScrollTo(int x, int y) {
  // The setters clamp to the ranges and redraw the view on a change.
  Form.scrGorizontal->SetPosition(x);
  Form.scrVertical->SetPosition(y);
}

void TNavigator::ScrollBy(int dx, int dy) {
  ScrollTo(Form.scrGorizontal->Position() + dx, Form.scrVertical->Position() + dy);
}

bool TNavigator::KeyDown(int key, TShiftState shift) {
  // An open menu list moves with the arrows and closes on Esc.
  if (Form.ActionMainMenuBar1->MenuOpen()) return false;
  const int tile = Form.TileW, page = Form.DXDraw1->Height();
  const int right = Form.scrGorizontal->Max(), bottom = Form.scrVertical->Max();
  if (shift == ssCtrl && key == VK_HOME) ScrollTo(0, 0);
  else if (shift == ssCtrl && key == VK_END) ScrollTo(right, bottom);
  else if (shift != 0) return false;
  else if (key == VK_LEFT) ScrollBy(-tile, 0);
  else if (key == VK_RIGHT) ScrollBy(tile, 0);
  else if (key == VK_UP) ScrollBy(0, -tile);
  else if (key == VK_DOWN) ScrollBy(0, tile);
  else if (key == VK_PRIOR) ScrollBy(0, -page);
  else if (key == VK_NEXT) ScrollBy(0, page);
  else if (key == VK_HOME) ScrollTo(Form.scrGorizontal->Position(), 0);
  else if (key == VK_END) ScrollTo(Form.scrGorizontal->Position(), bottom);
  else if (key == 'M') ShowOverview(!Shown);
  else if (key == VK_ESCAPE && Shown) ShowOverview(false);
  else return false;
  return true;
}

void TNavigator::MouseWheel(TShiftState shift, int wheelDelta, bool horizontal) {
  // A turn away from the user scrolls up; a tilt to the right scrolls right.
  int step = wheelDelta * Form.TileW / WheelNotch;
  if (horizontal) ScrollBy(step, 0);
  else if (shift & ssShift) ScrollBy(-step, 0);
  else ScrollBy(0, -step);
}

bool TNavigator::MouseDown(TMouseButton button, int x, int y) {
  if (Shown) {
    Form.MouseMode = 0;
    if (button == mbLeft) OverviewClick(x, y);
    else ShowPointerTexts(x, y);
    return true;
  }
  if (button != mbMiddle) return false;
  // Like a paint stroke, a pan is seen to its end wherever the pointer goes.
  Panning = true;
  PanFrom = {x, y};
  PanScrollFrom = {Form.scrGorizontal->Position(), Form.scrVertical->Position()};
  Form.DXDraw1->Manager().SetCapture(Form.DXDraw1.get());
  return false;
}

bool TNavigator::MouseMove(int x, int y) {
  if (Shown) {
    ShowPointerTexts(x, y);
    return true;
  }
  // The map point under the pointer at the press stays under it.
  if (Panning) ScrollTo(PanScrollFrom.X - (x - PanFrom.X), PanScrollFrom.Y - (y - PanFrom.Y));
  return false;
}

void TNavigator::MouseUp(TMouseButton button, TShiftState shift) {
  if (button != mbMiddle || !Panning) return;
  Panning = false;
  // A paint stroke still held keeps the capture it took.
  TWindowManager& manager = Form.DXDraw1->Manager();
  if (manager.Capture() == Form.DXDraw1.get() && !(shift & ssLeft)) manager.ReleaseCapture();
}

void TNavigator::ShowOverview(bool show) {
  if (show && !Overview) {
    TDirectDrawSurface* back = Form.DXDraw1->Surface();
    if (!back) return;  // the view never got its surfaces: nothing to show it on
    const TBitmap& strip = Form.ImageList->Items.Find(Form.TileSetName).Picture;
    Overview = std::make_unique<TOverview>(back->Device, strip, Form.TileW, back->Width(), back->Height());
  }
  Shown = show;
  Panning = false;
  Form.MouseMode = 0;  // a stroke under way ends here
}

void TNavigator::OverviewClick(int x, int y) {
  TMapViewPlace place = Place();
  TPoint mapPixel = TOverview::MapPixelAt(x, y, place);
  // The middle of the map pixels the clicked point stands for.
  int centreX = mapPixel.X + place.TileW / TOverview::Scale / 2, centreY = mapPixel.Y + place.TileH / TOverview::Scale / 2;
  ShowOverview(false);
  ScrollTo(centreX - place.ViewW / 2, centreY - place.ViewH / 2);
}

void TNavigator::ShowPointerTexts(int x, int y) {
  TMapViewPlace place = Place();
  TPoint mapPixel = TOverview::MapPixelAt(x, y, place);
  int cellX = FloorDiv(mapPixel.X, place.TileW), cellY = FloorDiv(mapPixel.Y, place.TileH);
  Form.StatusBar1->SetPanelText(0, "Ячейка X/Y:  " + std::to_string(cellX) + "/" + std::to_string(cellY));
  Form.StatusBar1->SetPanelText(1, "Курсор X/Y:  " + std::to_string(mapPixel.X) + "/" + std::to_string(mapPixel.Y));
}

bool TNavigator::DrawOverview() {
  TDirectDrawSurface* back = Form.DXDraw1->Surface();
  if (!Shown || !Overview || !back) return false;
  Overview->Draw(*back, Form.Map, Place());
  return true;
}

void TMain::DXDraw1MouseWheel(TComponent* Sender, TShiftState Shift, int WheelDelta, bool Horizontal, int X, int Y) {
  Navigation->MouseWheel(Shift, WheelDelta, Horizontal);
  // The pointer now lies over another map point: the status texts and the
  // cursor follow as for a move (and a stroke under way goes on there).
  DXDraw1MouseMove(Sender, Shift, X, Y);
}
