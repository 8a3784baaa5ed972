// The lock keys through XKB on the X display Qt's xcb platform opened (see lock_keys.h). Built
// outside the unity batches: Xlib's macros (None, Status, Bool, ...) would reach other files.

#include "platform/qt/lock_keys.h"

#include "platform/qt/gui_application.h"
#include "platform/qt/input_simulation.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace orva::platform {

namespace {

// The X display of the application, nullptr on any other platform.
Display* x11Display() {
  if (!guiApplicationExists()) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->display() : nullptr;
}

// The modifier that Num Lock locks (Mod2 on most keyboards); 0 when no key is Num Lock.
unsigned int numLockMask(Display* display) { return XkbKeysymToModifiers(display, XK_Num_Lock); }

}  // namespace

LockKeys lockKeys() {
  LockKeys locks;
  Display* display = x11Display();
  XkbStateRec state{};
  if (display == nullptr || XkbGetState(display, XkbUseCoreKbd, &state) != Success) return locks;
  const unsigned int numLock = numLockMask(display);
  locks.known = true;
  locks.capsLock = (state.locked_mods & LockMask) != 0;
  locks.numLock = numLock != 0 && (state.locked_mods & numLock) != 0;
  return locks;
}

bool simulateLockKeys(bool capsLock, bool numLock) {
  Display* display = x11Display();
  if (display == nullptr) return false;
  const unsigned int numLockModifier = numLockMask(display);
  const unsigned int affected = LockMask | numLockModifier;
  const unsigned int locked = (capsLock ? LockMask : 0U) | (numLock ? numLockModifier : 0U);
  const bool sent = XkbLockModifiers(display, XkbUseCoreKbd, affected, locked) != 0;
  XSync(display, False);
  return sent;
}

}  // namespace orva::platform
