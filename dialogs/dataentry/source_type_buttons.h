#pragma once
// Fields shared by the borehole, H-field, CSMT and marine E/H entry dialogs: the source-type radio
// group (1343 "Step Off", 1344 "Step On", 1345 "Impulse") and the transmitter wire's end points
// (1509 north 1, 1507 east 1, 1506 north 2, 1510 east 2).

#include "data/sounding_record.h"

namespace orva {

inline constexpr std::string_view kStepOff = "STEP OFF        ";
inline constexpr std::string_view kStepOn = "STEP ON         ";
inline constexpr std::string_view kImpulse = "IMPULSE         ";

// "IMPULSE" checks Impulse, "STEP ON" Step On, any other text Step Off.
void putSourceType(std::string_view sourceMode);
// The checked button's text into sourceMode.
void readSourceType(Text16& sourceMode);

void putTransmitterEnds(const SoundingDataHead& head);
void readTransmitterEnds(SoundingDataHead& head);

}  // namespace orva
