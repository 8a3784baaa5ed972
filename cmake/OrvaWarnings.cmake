# Warnings every target of the project compiles with. A target whose inlined system-header code
# trips GCC's null-dereference check sets its property ORVA_NO_NULL_DEREFERENCE_WARNING.
add_library(orva_warnings INTERFACE)
target_compile_options(orva_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
  -Wimplicit-fallthrough -Wdouble-promotion -Wformat=2
  $<$<NOT:$<BOOL:$<TARGET_PROPERTY:ORVA_NO_NULL_DEREFERENCE_WARNING>>>:-Wnull-dereference>)
