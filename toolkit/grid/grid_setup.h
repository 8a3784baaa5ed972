#pragma once
// Setting a grid up from its line of the dialog's extras ("[Grids]": columns, rows and the
// column-template dialog, with style 0x400 then a line with the row-label width and a line per row
// label), and building its columns from the templates.

#include "toolkit/grid/grid_template.h"
#include "toolkit/grid/grid_window.h"

#include <span>
#include <string_view>

namespace orva {

// Most rows a grid can have: a cell value names rows in 18 bits.
inline constexpr int kMostGridRows = (1 << 18) - 1;

// Sets the grid up from the text after the field identifier of its [Grids] line; returns how many
// characters of the text it read (the line's numbers, and the label lines it took). A grid that
// cannot be set up (no template dialog, a template it cannot make a column of, counts it cannot
// hold) is removed from its dialog, and that is reported (1007 under "YYGridSetup").
int YYGridSetup(GridWindow& grid, std::string_view text);

// Builds the record's column count of columns from the templates: column i from template
// templateIds[i] (from 1; an empty list takes them in order), widths[i] dialog units wide (an
// empty list or one starting with -1: the template's width), never wider than the cell area.
// False when a column cannot be built (its template missing or of a class no column has, or no
// memory for its cells).
bool gridColumnsFromTemplates(GridWindow& grid, const GridTemplateDialog& templates, std::span<const int> templateIds,
                              std::span<const int> widths);

}  // namespace orva
