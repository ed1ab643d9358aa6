#include "tools/vnkmap/whole_map_picture.h"

#include <stdexcept>

#include "app/startup.h"
#include "platform/headless_backend.h"
#include "render/whole_map.h"
#include "tools/vnkmap/console_dialogs.h"

TBitmap HeadlessWholeMap(const TMapCells& map, int scale) {
  // The editor, headless, gives the drawing device and the tile strip as the
  // overview uses them.
  THeadlessBackend backend;
  TConsoleDialogs dialogs;
  TEditor editor(backend, dialogs);
  TMain& form = *editor.Form;
  form.Show();
  while (editor.App.IdlePasses < 1) editor.App.HandleMessage();
  if (!form.DXDraw1->Surface()) throw std::runtime_error("the map view has no surface");
  const TBitmap& strip = form.ImageList->Items.Find(form.TileSetName).Picture;
  return WholeMapPicture(form.DXDraw1->Surface()->Device, strip, form.TileW, map, scale);
}
