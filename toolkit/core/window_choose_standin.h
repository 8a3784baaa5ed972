#pragma once
// Former header of WindowChoose, kept for code written before the window layer existed; new
// code includes toolkit/window/windows.h. Remove this file when nothing includes it.

#include "toolkit/window/windows.h"
