#pragma once
// SelectJointEH: dialog 282 "Joint E and H Sounding Selection", the choice of the inline E and the
// crossline H sounding of the database and of the joint sounding's model (data/joint_marine_eh.h).

#include "data/sounding_database.h"

namespace orva {

inline constexpr int kJointSelectionDialog = 282;
inline constexpr int kJointEList = 1340;
inline constexpr int kJointHList = 1502;
inline constexpr int kModelFromEButton = 1547;
inline constexpr int kModelFromHButton = 1548;
inline constexpr int kModelFromClipboardButton = 1549;
inline constexpr int kDefaultModelButton = 1550;

// Shows the dialog with both lists holding the database's sounding names and the last choices
// (StateCommon's JointEChoice, JointHChoice, JointModelChoice) preselected: a position outside the
// database becomes 1, "Model from Clipboard" is greyed while the model clipboard is empty (a
// remembered clipboard choice then shows as "Default Model"), any model choice but 2..4 shows as
// the E-field model. OK stores the three choices and clears cancel; Cancel sets it; another way
// out changes neither.
void SelectJointEH(const SoundingDatabase& database, bool& cancel);

}  // namespace orva
