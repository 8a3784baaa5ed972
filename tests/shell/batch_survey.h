#pragma once
// Databases for the batch tests and bench: the example database read through the program's reader, and a
// survey of many soundings made from it (each a copy of an example sounding under its own name, its
// layered model's first properties moved a little so that every inversion starts elsewhere); the
// bits a batch run leaves in a database.

#include "data/profile_file.h"
#include "data/sounding_database.h"
#include "data/sounding_pair.h"
#include "data/document_view.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orva::testing_support {

// A database file read into a database made afresh; false when it could not be read.
inline bool loadDatabaseFile(SoundingDatabase& database, const std::filesystem::path& file) {
  database = SoundingDatabase{};
  if (allocateProfileStorage(database) != 0) return false;
  PlotFrame mapFrame;
  InversionControls controls;
  WindowlessView view;
  bool cancel = true;
  ProfileFileIO(view, database, mapFrame, controls, "LOAD      ", file.string(), cancel);
  return !cancel;
}

// count soundings "Survey 1".. made from the example soundings in turn; false when storage failed.
inline bool makeSurvey(SoundingDatabase& survey, SoundingDatabase& examples, int count) {
  survey = SoundingDatabase{};
  if (allocateProfileStorage(survey) != 0 || examples.NumSoundings < 1) return false;
  int status = 0;
  GrowDatabase(survey, count, status);
  if (status != 0) return false;
  for (int k = 1; k <= count; ++k) {
    const int j = (k - 1) % examples.NumSoundings + 1;
    if (CopySounding(survey.Soundings(k), survey.Twins(k), examples.Soundings(j), examples.Twins(j)) != 0) return false;
    SoundingRecord& s = survey.Soundings(k);
    const std::string name = "Survey " + std::to_string(k);
    s.SoundingName.assign(name);
    survey.Twins(k).SoundingName.assign(name);
    survey.SoundingNames(k).assign(name);
    const float factor = 1.0f + 0.15f * static_cast<float>(k % 5 - 2);
    for (int i = 1; i <= s.NumLayers; ++i) s.PAR(i) *= factor;
    s.ResponseValid = kFalse;
    s.ResolutionPresent = kFalse;
    for (int f = 1; f <= 2; ++f) {
      survey.DataFrames(f, k) = examples.DataFrames(f, j);
      survey.ModelFrames(f, k) = examples.ModelFrames(f, j);
    }
  }
  survey.DatabaseName.assign("SURVEY");
  return true;
}

inline void appendBits(std::vector<std::uint32_t>& bits, const RecordArray<float>& values) {
  for (const float v : values.values()) bits.push_back(std::bit_cast<std::uint32_t>(v));
}

// What a calculation leaves in a pair, bit for bit.
inline std::vector<std::uint32_t> pairBits(const SoundingRecord& sounding, const SmoothTwin& twin) {
  std::vector<std::uint32_t> bits;
  for (const SoundingRecord* r : {&sounding, static_cast<const SoundingRecord*>(&twin)}) {
    appendBits(bits, r->PAR);
    appendBits(bits, r->SVOLT);
    appendBits(bits, r->RESOLV);
    appendBits(bits, r->EQUIVA);
    for (const float v : {r->Misfit, r->MisfitPercent, r->WeightedMisfit}) {
      bits.push_back(std::bit_cast<std::uint32_t>(v));
    }
    for (const Logical f : {r->ResponseValid, r->ResolutionPresent, r->EquivalencePresent}) {
      bits.push_back(static_cast<std::uint32_t>(f));
    }
  }
  return bits;
}

// What a calculation leaves in sounding k, bit for bit.
inline std::vector<std::uint32_t> soundingBits(const SoundingDatabase& database, int k) {
  return pairBits(database.Soundings(k), database.Twins(k));
}

}  // namespace orva::testing_support
