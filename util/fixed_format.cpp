#include "util/fixed_format.h"
