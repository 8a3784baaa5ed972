#pragma once
// Stand-in for drawing on dialog fields until dialogs and their drawing surfaces exist:
// YYFieldSurface finds no field surface, so IGrSelect kind 3 falls back to the current window.
// The dialog toolkit and the screen driver replace this file and field_surface_standin.cpp.

namespace orva {

// Makes field `identifier` of the current dialog (0 the dialog itself) the drawing surface and
// returns its client size; identifier becomes -1 when there is no such surface.
void YYFieldSurface(int& identifier, int& width, int& height);

}  // namespace orva
