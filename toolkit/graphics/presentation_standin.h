#pragma once
// Stand-in for presentation graphics until they exist: the two set-up routines that the graphics
// state's initialisation calls for their defaults. They keep no state yet and do nothing. The
// presentation-graphics set-up replaces this file and presentation_standin.cpp.

namespace orva {

// The data ranges of presentation plots.
void IPgArea(float x1, float y1, float x2, float y2);
// Plot type, number of data sets, points and two option words.
void IPgPlotSetup(int type, int sets, int points, int option1, int option2);

}  // namespace orva
