// Copying a grid (see grid_copy.h).

#include "toolkit/grid/grid_copy.h"

#include "toolkit/grid/grid_layout.h"

namespace orva {

void YYGridCopyInto(GridWindow& target, const GridWindow& source) {
  GridRecord& record = target.record;
  const int rowHeight = record.rowHeight;
  const int headingHeight = record.headingHeight;
  const int createdHeight = record.createdHeight;
  const int frameHeight = record.frameHeight;
  record = source.record;
  // The target keeps what its own window measured.
  record.rowHeight = rowHeight;
  record.headingHeight = headingHeight;
  record.createdHeight = createdHeight;
  record.frameHeight = frameHeight;
  record.built = 0;
  target.headings = source.headings;
  if (target.hasStyle(kGridRowLabels)) target.native.setRowLabelStrips(record.rowLabelControls);
  target.cellAreaWidth = 0;
  target.cellAreaHeight = 0;
  gridSized(target);
  gridHeaderWidths(target);
  gridRowLabelsRefresh(target);
  target.native.invalidateCells({0, 0, target.cellAreaWidth, target.cellAreaHeight});
  target.native.updateCells();
}

}  // namespace orva
