#include "toolkit/core/root_status_line.h"

namespace orva {

void showInRootStatusLine(std::string_view /*line*/) {}

}  // namespace orva
