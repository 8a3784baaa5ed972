#pragma once
// The state of the Caps Lock and Num Lock keys, where the platform tells it: on X11 (through XKB,
// as Qt has no query of its own); on the offscreen platform and on Wayland it is not known.
// Header without Qt.

namespace orva::platform {

struct LockKeys {
  bool known = false;  // false: the platform cannot tell, and both are off
  bool capsLock = false;
  bool numLock = false;
};

LockKeys lockKeys();

}  // namespace orva::platform
