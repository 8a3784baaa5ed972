#pragma once
// The question asked before a column file is read into a joint marine E/H sounding: a file holds
// one data set, and the sounding becomes a sounding of that set alone, so the question asks which
// set the file holds and names the set each answer loses. A box titled "Tavrolen Library Message"
// with Yes (the inline E set), No (the crossline H set) and Cancel (the joint sounding kept),
// Cancel the default.

#include "data/joint_marine_eh.h"

#include <string_view>

namespace orva {

// Asks it about the joint sounding of the name; set becomes the set the file holds, cancel is set
// for Cancel (and for a box that could not be shown) and cleared otherwise.
void AskJointSetOfFile(std::string_view soundingName, JointSet& set, bool& cancel);

}  // namespace orva
