/*
 * Hands out one shared name by reference, so changes persist.
 */
#include "data/last_file_name.h"

namespace orva {

Name24& lastFileName() {
  static Name24 name;
  return name;
}

}  // namespace orva
