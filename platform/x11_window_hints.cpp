/*
 * Sets X11 window properties on an SDL window through the native handle SDL reports: Motif hints
 * limiting decorations to border and title with only moving allowed, the class hint, and the
 * _NET_WM_ICON image list. Both functions answer false when the window is not an X11 one, and
 * flush so the properties reach the server at once.
 */
#include "platform/x11_window_hints.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The Motif hints, as window managers still read them for decorations and
// the actions they offer.
constexpr long MwmHintsFunctions = 1L << 0;
constexpr long MwmHintsDecorations = 1L << 1;
constexpr long MwmFuncMove = 1L << 2;
constexpr long MwmDecorBorder = 1L << 1;
constexpr long MwmDecorTitle = 1L << 3;

struct TX11Window {
  Display* Connection = nullptr;
  Window Handle = 0;
};

TX11Window X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // An empty result, with no connection, stands for a null window, a failed query or another video
  // system.
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

}  // namespace

bool ApplyX11WindowHints(SDL_Window* window) {
  TX11Window x11 = X11WindowOf(window);
  if (!x11.Connection) return false;
  // flags, functions, decorations, input mode, status; format-32 data is
  // passed as longs.
  long motif[5] = {MwmHintsFunctions | MwmHintsDecorations, MwmFuncMove, MwmDecorBorder | MwmDecorTitle, 0, 0};
  Atom motifAtom = XInternAtom(x11.Connection, "_MOTIF_WM_HINTS", False);
  // The last argument counts 32-bit elements, not bytes.
  XChangeProperty(x11.Connection, x11.Handle, motifAtom, motifAtom, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(motif), 5);
  // Writable arrays, since XClassHint holds non-const char pointers.
  char name[] = "varnock", className[] = "Varnock";
  XClassHint classHint{name, className};
  XSetClassHint(x11.Connection, x11.Handle, &classHint);
  XFlush(x11.Connection);
  return true;
}

bool SetX11WindowIcon(SDL_Window* window, const std::vector<TBitmap>& images) {
  TX11Window x11 = X11WindowOf(window);
  if (!x11.Connection) return false;
  // Width, height, then the pixels, for each image in turn.
  std::vector<long> data;
  for (const TBitmap& image : images) {
    data.push_back(image.Width());
    data.push_back(image.Height());
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) data.push_back(long(image.Row(y)[x]));
  }
  Atom iconAtom = XInternAtom(x11.Connection, "_NET_WM_ICON", False);
  XChangeProperty(x11.Connection, x11.Handle, iconAtom, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(data.data()), int(data.size()));
  XFlush(x11.Connection);
  return true;
}
