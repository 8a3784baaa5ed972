// LeakSanitizer suppressions of this test program. The status-bar tests open a Qt window; the
// font library that Qt loads (fontconfig) keeps its configuration for the life of the process and
// is reported at exit, though it is neither ours nor growing.

extern "C" const char* __lsan_default_suppressions();  // NOLINT: the sanitizer's hook name

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
