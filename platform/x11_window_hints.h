#pragma once
// What the X window manager learns about our windows beyond what SDL tells
// it. SDL asks for every decoration and names the window's class after the
// program file; our windows have a title bar and a border only, may only be
// moved, and belong to the application "Varnock". Each function does nothing
// (and answers false) where the window is not an X11 one, e.g. under Wayland.
#include <vector>

#include "platform/bitmap.h"

struct SDL_Window;

// Title bar and border, no window menu and no minimize, maximize or close
// box; moving is the only action offered; WM_CLASS "varnock", "Varnock".
// Before the window is first shown, as some window managers read them once.
bool ApplyX11WindowHints(SDL_Window* window);
// Every image of the icon (0xAARRGGBB), so the desktop picks the size it
// shows instead of scaling one.
bool SetX11WindowIcon(SDL_Window* window, const std::vector<TBitmap>& images);
