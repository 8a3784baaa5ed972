#pragma once
// Shared set-up of the TEM data entry tests: the members' remembered values back at their start,
// the shared marine offset and time cleared, every message box recorded with the cell of the grid
// that was current when it was shown, and TEM soundings made of sweeps of gates.

#include "dialogs/dataentry/edit_marine_tem.h"
#include "dialogs/dataentry/edit_segments.h"
#include "dialogs/dataentry/edit_tem.h"
#include "data/state_common.h"
#include "tests/dialogs/data_entry_fixture.h"
#include "toolkit/grid/grids.h"

#include <string>
#include <vector>

namespace orva::testing_support {

struct TemGate {
  float time = 0.0f;
  float volts = 0.0f;
  float error = 0.0f;
  bool masked = false;
};

// A message box and the grid's current cell when it was shown.
struct TemToldAt {
  std::string text;
  int column = 0;
  int row = 0;
  bool operator==(const TemToldAt&) const = default;
};

class TemEntryTest : public DataEntryTest {
 protected:
  void SetUp() override {
    DataEntryTest::SetUp();
    editTEMMemory() = DataEntryMemory{};
    editSegmentsMemory() = DataEntryMemory{};
    editMarineTEMMemory() = DataEntryMemory{};
    lastMarineSourceMoment() = 0.0f;
    stateCommon().LastFemSpacing = 0.0f;
    stateCommon().LastMarineTime = 0.0f;
    previous_ = setMessageBoxHandler([this](const MessageBoxRequest& box) {
      told_.push_back({box.text, WGridQuery(grid_, 4), WGridQuery(grid_, 5)});
      return 1;
    });
  }
  void TearDown() override {
    setMessageBoxHandler(previous_);
    DataEntryTest::TearDown();
  }

  // A land TEM sounding of the type with the sweeps' gates; each sweep at 10 Hz, 1 A, one turn, coil
  // area 100 m^2 and ramp 5 us; a loop of 50 x 50.
  static SoundingRecord temSounding(std::string_view type, const std::vector<std::vector<TemGate>>& sweeps) {
    SoundingRecord s;
    s.DataType.assign(type);
    s.SoundingName.assign("LOOP 3");
    s.NumComponents = 1;
    s.NumAbscissae = 1;
    s.NumSweeps = static_cast<int>(sweeps.size());
    s.NumGraphs = 1;
    s.SoundingMode = 1;
    for (const std::vector<TemGate>& gates : sweeps) s.NumPoints += static_cast<int>(gates.size());
    s.LengthUnit.assign("(m)");
    s.DataUnit.assign("(uV/Amp)");
    s.LoopSizeX = 50.0f;
    s.LoopSizeY = 50.0f;
    int status = 0;
    AllocDataArrays(s, 1, 1, status);
    EXPECT_EQ(status, 0);
    int i = 0;
    for (int k = 1; k <= s.NumSweeps; ++k) {
      for (const TemGate& g : sweeps[static_cast<std::size_t>(k - 1)]) {
        ++i;
        s.TIME(i, 1) = g.time;
        s.VOLTS(i, 1) = g.volts;
        s.UVOLTS(i, 1) = g.error;
        s.LMASK(i, 1) = toLogical(g.masked);
      }
      s.NSET(k) = i;
      s.FREQ(k) = 10.0f;
      s.AMPS(k) = 1.0f;
      s.AREA(k) = 100.0f;
      s.RAMP(k) = 5.0f;
      s.NTURNS(k) = 1;
    }
    return s;
  }
  // Gates at 0.1, 0.2, ... ms, falling, error 5 %.
  static std::vector<TemGate> gates(int n, float first = 0.1f) {
    std::vector<TemGate> g;
    for (int k = 0; k < n; ++k) g.push_back({first * static_cast<float>(k + 1), 100.0f / static_cast<float>(k + 1), 5.0f, false});
    return g;
  }
  // The sounding's data as bytes: fixed fields and the arrays.
  static std::string image(const SoundingData& s) {
    std::string bytes(reinterpret_cast<const char*>(static_cast<const SoundingDataHead*>(&s)), sizeof(SoundingDataHead));
    for (const auto* a : {&s.TIME, &s.VOLTS, &s.UVOLTS, &s.FREQ, &s.AMPS, &s.AREA, &s.RAMP, &s.ECORNER, &s.NCORNER}) {
      for (float v : a->values()) bytes += std::to_string(v) + " ";
    }
    for (int v : s.NSET.values()) bytes += std::to_string(v) + " ";
    for (Logical v : s.LMASK.values()) bytes += std::to_string(v);
    return bytes;
  }
  static std::vector<float> column(const RecordArray<float>& a, int n, int c = 1) {
    std::vector<float> v;
    for (int i = 1; i <= n; ++i) v.push_back(a(i, c));
    return v;
  }
  std::vector<std::string> toldTexts() const {
    std::vector<std::string> texts;
    for (const TemToldAt& t : told_) texts.push_back(t.text);
    return texts;
  }

  std::vector<TemToldAt> told_;
  int grid_ = 0;
  MessageBoxHandler previous_;
};

}  // namespace orva::testing_support
