#pragma once
// The check-mark rules that the sounding and profile windows' menus share.

#include <string_view>

namespace orva {

// Depth in Feet (40215): checked and greyed for a length unit in feet, else enabled and showing
// LDInFeet.
void setDepthInFeet(std::string_view lengthUnit);
// The paste items enabled by what the model and graph clipboards hold: the sounding window's
// Paste Model, Paste Data Graph, Paste Model Graph and Paste Model and Data Graphs (the last with
// both graphs), or (toAll) the map and profile windows' Paste Model, Data Graph and Model Graph to
// All.
void setPasteItems(bool toAll);
// The data and model grid items (40056, 40096, 40099, 40100); a data major grid off clears its
// minor grid word first.
void setGridChecks(bool& dataMajor, bool& dataMinor, bool modelMajor, bool modelMinor);

}  // namespace orva
