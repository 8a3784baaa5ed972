#pragma once
// Copying a grid into another instance of its dialog (the dialog copies): the target takes the
// source's columns with their cells, its row labels and headings, its rows in use, current cell
// and scroll position, and is laid out and painted anew.

#include "toolkit/grid/grid_window.h"

namespace orva {

void YYGridCopyInto(GridWindow& target, const GridWindow& source);

}  // namespace orva
