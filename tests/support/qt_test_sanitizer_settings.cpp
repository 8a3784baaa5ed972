// The sanitizer settings of the test programs that start Qt (windows, dialogs), read by the
// sanitizers at start-up; options set in ASAN_OPTIONS and LSAN_OPTIONS come on top.

extern "C" const char* __lsan_default_suppressions();  // NOLINT: the sanitizer's hook name
extern "C" const char* __asan_default_options();       // NOLINT: the sanitizer's hook name

// The libraries below Qt keep memory for the life of the process (font configuration, the X
// connection of the X server tests) and are reported at exit, though none of it is ours or grows.
// Each names a library: tools/test runs the tests without symbolizing (symbolize=0), where a
// function's name never matches.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n"
         "leak:libxcb\n"
         "leak:libX11.so\n";
}

// Qt loads its plugins with dlopen, and their thread-local variables live in blocks the C library
// allocates on first use. This clang's AddressSanitizer notes each such block's range for the leak
// check, from a header older C libraries put before the block: when a block happens to start 16
// bytes past a page boundary it takes whatever lies there for the range, and the leak check at
// exit then scans an address near zero and dies ("Tracer caught signal 11", seen about once in
// 300 runs of a test that prints on an X server). Otherwise the ranges it notes are empty, so the
// check scans the same memory without the notes: the blocks are heap blocks reached from the
// thread's own table.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
