#pragma once
// The arrays of a sounding record as lists of members, so that the routines that release, share,
// copy or dump them name each array once. Used by the record routines and the sounding files.

#include "data/sounding_record.h"

#include <array>
#include <string_view>
#include <tuple>

namespace orva {

// Every data array of SoundingData, in the record's order.
inline constexpr auto kSoundingDataArrays = std::make_tuple(
    &SoundingData::TIME, &SoundingData::VOLTS, &SoundingData::UVOLTS, &SoundingData::AMPS,
    &SoundingData::RAMP, &SoundingData::FREQ, &SoundingData::AREA, &SoundingData::TSHIFT,
    &SoundingData::SHIFTS, &SoundingData::SHIFTS2, &SoundingData::NSET, &SoundingData::SweepWork1,
    &SoundingData::SweepWork2, &SoundingData::NTURNS, &SoundingData::KCALC, &SoundingData::LMASK,
    &SoundingData::LOGDAT, &SoundingData::SYSTEM, &SoundingData::TSYSTEM, &SoundingData::SYSTEMH,
    &SoundingData::TSYSTEMH, &SoundingData::ECORNER, &SoundingData::NCORNER);

// Their names, as the sounding file tags them (the two work arrays are not stored).
inline constexpr std::array<std::string_view, std::tuple_size_v<decltype(kSoundingDataArrays)>>
    kSoundingDataArrayNames = {"TIME",   "VOLTS",      "UVOLTS",     "AMPS",    "RAMP",    "FREQ",
                               "AREA",   "TSHIFT",     "SHIFTS",     "SHIFTS2", "NSET",    "SweepWork1",
                               "SweepWork2", "NTURNS", "KCALC",      "LMASK",   "LOGDAT",  "SYSTEM",
                               "TSYSTEM", "SYSTEMH",   "TSYSTEMH",   "ECORNER", "NCORNER"};

// The five parameter arrays of a model.
inline constexpr auto kModelParameterArrays = std::make_tuple(
    &ModelRecord::PAR, &ModelRecord::PARU, &ModelRecord::PARD, &ModelRecord::LMTP, &ModelRecord::LFIX);

// The equivalence results (EquivalencePresent), ECURVE last.
inline constexpr auto kEquivalenceArrays = std::make_tuple(
    &SoundingModelPart::EQUIVA, &SoundingModelPart::PARMIN, &SoundingModelPart::PARMAX,
    &SoundingModelPart::ZNMIN, &SoundingModelPart::ZNMAX, &SoundingModelPart::ERER,
    &SoundingModelPart::ECURVE);

// Calls visit(member) for every member pointer of the list.
template <class List, class Visit>
void forEachArray(const List& members, Visit&& visit) {
  std::apply([&visit](auto... member) { (visit(member), ...); }, members);
}

// Calls visit(member) for every member pointer of the list until one returns false; returns
// whether all returned true.
template <class List, class Visit>
bool forEachArrayWhile(const List& members, Visit&& visit) {
  return std::apply([&visit](auto... member) { return (visit(member) && ...); }, members);
}

// Releases every array of the model part: parameters, SVOLT, RESOLV and the equivalence results.
inline void releaseModelPartArrays(SoundingModelPart& model) {
  forEachArray(kModelParameterArrays, [&model](auto member) { (model.*member).release(); });
  forEachArray(kEquivalenceArrays, [&model](auto member) { (model.*member).release(); });
  model.SVOLT.release();
  model.RESOLV.release();
}

}  // namespace orva
