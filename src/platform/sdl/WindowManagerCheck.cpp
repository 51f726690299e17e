// Asks the X server whether a window manager runs, the way window managers announce themselves there.
#include "platform/sdl/WindowManagerCheck.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace tally {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

bool requestFailed = false;

int noteFailure(Display*, XErrorEvent*) {
    requestFailed = true;
    return 0;
}

/// The window that `holder` names as a window manager's own, or 0.
::Window namedCheckWindow(Display* display, ::Window holder, Atom check) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    if (XGetWindowProperty(display, holder, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
        // Xlib hands 32-bit items over as longs.
        named = static_cast<::Window>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) {
        XFree(data);
    }
    return named;
}

} // namespace

bool hasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const ::Window named = namedCheckWindow(display, DefaultRootWindow(display), check);
    if (named == 0) {
        return false;
    }
    // A window manager that has ended leaves its name on the root window, naming a window that is gone;
    // asking that window is then an error, which must not end the program.
    XSync(display, False);
    requestFailed = false;
    const auto previous = XSetErrorHandler(noteFailure);
    const ::Window confirmed = namedCheckWindow(display, named, check);
    XSync(display, False);
    XSetErrorHandler(previous);
    return !requestFailed && confirmed == named;
}

#else

bool hasWindowManager(SDL_Window*) {
    return true;
}

#endif

} // namespace tally
