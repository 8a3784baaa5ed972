#pragma once
// Stand-in for the toolkit's window selection until the window layer exists: WindowChoose only
// remembers which window is current. The window layer replaces this file and
// window_choose_standin.cpp; WindowChoose keeps its argument.

namespace orva {

// Makes window 0..50 (0 the root window) current for the following window and drawing calls.
void WindowChoose(int window);

// The window made current last (0 at start-up).
int currentStandInWindow();

}  // namespace orva
