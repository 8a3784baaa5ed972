#pragma once
// Small soundings built in code for the plot-range tests, and the view switches put back after
// each test.

#include "data/sounding_record.h"
#include "data/state_common.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace orva::testing_support {

using Columns = std::vector<std::vector<float>>;

// A sounding of the type with the abscissa and data columns given (all of one length); a valid
// synthetic response when synthetic columns are given.
inline SoundingRecord soundingOf(std::string_view type, const Columns& abscissae, const Columns& data,
                                 const Columns& synthetic = {}) {
  SoundingRecord s;
  s.DataType = type;
  const int points = abscissae.empty() ? 0 : static_cast<int>(abscissae[0].size());
  s.NumPoints = points;
  s.NumAbscissae = static_cast<int>(abscissae.size());
  s.NumComponents = static_cast<int>(data.size());
  const auto fill = [points](RecordArray<float>& array, const Columns& columns) {
    array.allocate(points, static_cast<int>(columns.size()));
    for (std::size_t c = 0; c < columns.size(); ++c) {
      for (std::size_t i = 0; i < columns[c].size(); ++i) {
        array(static_cast<int>(i + 1), static_cast<int>(c + 1)) = columns[c][i];
      }
    }
  };
  fill(s.TIME, abscissae);
  fill(s.VOLTS, data);
  if (!synthetic.empty()) {
    fill(s.SVOLT, synthetic);
    s.ResponseValid = kTrue;
  }
  return s;
}

// A land TEM sounding of one sweep under a 100 m x 100 m loop with three gates (0.1, 1 and 10 ms)
// of data in nV/(A m^2) in the given components: its late- and early-time resistivities differ.
inline SoundingRecord landTemSounding(std::string_view type, const Columns& data) {
  SoundingRecord s = soundingOf(type, {{0.1f, 1.0f, 10.0f}}, data);
  s.LoopSizeX = s.LoopSizeY = 100.0f;
  s.NumSweeps = 1;
  s.NSET.allocate(1);
  s.NSET(1) = 3;
  s.AMPS.allocate(1);
  s.AMPS(1) = 1.0f;
  s.DataUnit = "(nV/A-m^2)";
  return s;
}

// Gives the sounding a model: layers, properties per layer, parameters (properties, then the
// boundaries) and the boundary form.
inline void giveModel(SoundingRecord& s, int layers, int properties, const std::vector<float>& parameters,
                      bool depthForm = false) {
  s.NumLayers = layers;
  s.PropsPerLayer = properties;
  s.NumParams = static_cast<int>(parameters.size());
  s.UseDepths = depthForm ? kTrue : kFalse;
  s.PAR.allocate(s.NumParams);
  s.LFIX.allocate(s.NumParams);
  for (std::size_t k = 0; k < parameters.size(); ++k) s.PAR(static_cast<int>(k + 1)) = parameters[k];
}

// Gives the sounding equivalent models: rows[r] is row r + 1 of EQUIVA (a whole parameter vector);
// rows not given stay 0.
inline void giveEquivalents(SoundingRecord& s, const std::vector<std::vector<float>>& rows) {
  s.EQUIVA.allocate(2 * s.NumParams, s.NumParams);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t j = 0; j < rows[r].size(); ++j) s.EQUIVA(static_cast<int>(r + 1), static_cast<int>(j + 1)) = rows[r][j];
  }
  s.EquivalencePresent = kTrue;
}

// Every test starts from the view switches of a fresh program and leaves them so.
class PlotRangeTest : public ::testing::Test {
 protected:
  void SetUp() override { stateCommon() = StateCommon{}; }
  void TearDown() override { stateCommon() = StateCommon{}; }
  static StateCommon& state() { return stateCommon(); }
};

}  // namespace orva::testing_support
