#pragma once
// File > Export > ASCII Suite Data File of the model-suite window: every member's response in one
// flat text table of 13-character columns, one heading line and a line per abscissa point.

#include "suite/suite_state.h"

#include <string>
#include <vector>

namespace orva {

inline constexpr int kSuiteColumnWidth = 13;

// The table's lines (without line ends) for the base sounding's type: the abscissa, then per
// member its NSuiteComps values (1PE13.5); an abscissa of offsets (column 2 of the base: the
// marine FEM types, and marine TEM suites along offsets) is headed "   OFFSET    ", else
// "     TIME    "; the marine FEM types head each member's two components IMPmm and PHASEmm; the
// marine TEM types add a block of differences to member 1 and a block of point-to-point changes
// (0 on the first point, which has no predecessor), each opened by the abscissa again. The six
// loop and wire TEM types are written as apparent resistivities when apparentResistivity is set.
// Member numbers are two digits ("01"), "**" above 99. Only what the response array holds is read.
std::vector<std::string> suiteAsciiLines(const SuiteState& suite, int members, bool apparentResistivity);

// Asks for the file ("Flat ASCII Data File") and writes the table of the current suite into it;
// a cancelled dialog or a blank name writes nothing and says nothing; a file that cannot be
// made: "CANNOT OPEN FILE:", a line break and the name. A suite no member of which holds a value
// at any point (SuiteState::noValue) tells why and asks for no file.
void SuiteAsciiOut();

}  // namespace orva
