#include "forward/csmt_filter.h"

namespace orva {

CsmtFilterTable& CsmtFilter() {
  static CsmtFilterTable table;
  return table;
}

void LoadFilter100() {
  CsmtFilterTable& table = CsmtFilter();
  table.count = kCsmtFilterPoints;
  table.offset = kCsmtFilterOffset;
  table.w0 = kCsmtFilterJ0;
  table.w1 = kCsmtFilterJ1;
}

}  // namespace orva
