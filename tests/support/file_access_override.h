#pragma once
// A file the program may not read, also where the tests run as root (as CI runs them): root reads
// every file whatever its permissions, by two capabilities of its own (CAP_DAC_OVERRIDE,
// CAP_DAC_READ_SEARCH). A child process gives them up, for itself and for every program it starts,
// and a file of mode 000 is then as unreadable to it as to any other user; for a user other than
// root nothing needs giving up.

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace orva::testing_support {

// The status a child ends with when it could not give the capabilities up (a root without the
// right to narrow its bounding set); the test is then skipped.
inline constexpr int kFileAccessOverrideKept = 125;

// Gives up reading and searching every file whatever its permissions, in this process and every
// program it starts (the bounding set, which an executed program's capabilities cannot pass, and
// the sets the process has now). Only system calls: safe between fork and exec. True when done.
inline bool dropFileAccessOverride() {
  if (::geteuid() != 0) return true;
  constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};  // both below 32
  for (const int capability : kOverrides) {
    if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) return false;
  }
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, sets) != 0) return false;
  for (const int capability : kOverrides) {
    const unsigned kept = ~(1U << static_cast<unsigned>(capability));
    sets[0].effective &= kept;
    sets[0].permitted &= kept;
    sets[0].inheritable &= kept;
  }
  return ::syscall(SYS_capset, &header, sets) == 0;
}

}  // namespace orva::testing_support
