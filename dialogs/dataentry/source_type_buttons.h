#pragma once
// Fields shared by the borehole, H-field, CSMT and marine entry dialogs: the source-type radio
// group (1343 "Step Off", 1344 "Step On", 1345 "Impulse"), real fields that show header words, and
// the transmitter wire's end points (1509 north 1, 1507 east 1, 1506 north 2, 1510 east 2).

#include "data/sounding_record.h"
#include "toolkit/dialog/field_numbers.h"

#include <span>

namespace orva {

// Fields and the "> RhoA" button several of these dialogs have.
inline constexpr int kSourceLengthField = 1060;
inline constexpr int kKbElevationField = 1157;
inline constexpr int kSeaDepthField = 1346;
inline constexpr int kSeaResistivityField = 1347;
inline constexpr int kToRhoAButton = 1412;
inline constexpr int kSourceDepthField = 1516;
inline constexpr int kReceiverDepthField = 1519;

inline constexpr std::string_view kStepOff = "STEP OFF        ";
inline constexpr std::string_view kStepOn = "STEP ON         ";
inline constexpr std::string_view kImpulse = "IMPULSE         ";

// "IMPULSE" checks Impulse, "STEP ON" Step On, any other text Step Off.
void putSourceType(std::string_view sourceMode);
// The checked button's text into sourceMode.
void readSourceType(Text16& sourceMode);

// A real field of a dialog, the header word it shows and what the word's use asks of it.
struct RealField {
  int field = 0;
  float SoundingDataHead::*word = nullptr;
  NumberNeed need = NumberNeed::Any;
};
void putRealFields(std::span<const RealField> fields, const SoundingDataHead& head);
// The fields read into their words through numbers, which stores them when none is refused.
void readRealFields(std::span<const RealField> fields, SoundingDataHead& head, FieldNumbers& numbers);

// The transmitter wire's end points.
inline constexpr RealField kTransmitterEndFields[] = {{1509, &SoundingDataHead::TxNorthing1},
                                                      {1507, &SoundingDataHead::TxEasting1},
                                                      {1506, &SoundingDataHead::TxNorthing2},
                                                      {1510, &SoundingDataHead::TxEasting2}};

}  // namespace orva
