# Warnings every target of the project compiles with. A target whose inlined system-header code
# trips GCC's null-dereference check sets its property ORVA_NO_NULL_DEREFERENCE_WARNING.
# -Wdouble-promotion is GCC's: it flags a float promoted in arithmetic, where clang's (the sanitizer
# build) flags every float passed or initialised as a double.
add_library(orva_warnings INTERFACE)
target_compile_options(orva_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
  -Wimplicit-fallthrough -Wformat=2 $<$<CXX_COMPILER_ID:GNU>:-Wdouble-promotion>
  $<$<NOT:$<BOOL:$<TARGET_PROPERTY:ORVA_NO_NULL_DEREFERENCE_WARNING>>>:-Wnull-dereference>)
