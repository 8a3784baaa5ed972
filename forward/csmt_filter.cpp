#include "forward/csmt_filter.h"

namespace orva {

const CsmtFilterTable& CsmtFilter() {
  static const CsmtFilterTable table{kCsmtFilterPoints, kCsmtFilterOffset, kCsmtFilterJ0, kCsmtFilterJ1};
  return table;
}

}  // namespace orva
