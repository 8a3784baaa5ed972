#pragma once
// The positions a removal command of the profile window's selection popups acts on: those whose
// distance along the profile lies in the selected range, its lower end excluded. Pure.

namespace orva {

inline bool inRemovalSelection(float distance, float from, float to) { return from < distance && distance <= to; }

}  // namespace orva
