// LeakSanitizer suppressions of the test programs that start Qt (windows, dialogs); the libraries below
// it keep memory for the life of the process (font configuration, the X connection of the X
// server test) and are reported at exit, though none of it is ours or grows. Each names a library:
// tools/test runs the tests without symbolizing (symbolize=0), where a function's name never matches.

extern "C" const char* __lsan_default_suppressions();  // NOLINT: the sanitizer's hook name

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n"
         "leak:libxcb\n"
         "leak:libX11.so\n";
}
