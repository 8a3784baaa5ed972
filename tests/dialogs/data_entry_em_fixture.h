#pragma once
// Set-up of the frequency-domain and borehole entry dialog tests: the data entry fixture with every
// member's remembered values back at their start, message boxes collected with the grid's current
// cell, and the sounding's data compared byte for byte.

#include "tests/dialogs/data_entry_fixture.h"

#include "data/state_common.h"
#include "dialogs/dataentry/edit_em_cond.h"
#include "dialogs/dataentry/edit_fem.h"
#include "toolkit/grid/grids.h"

#include <cstring>
#include <string>
#include <vector>

namespace orva::testing_support {

// A message box with the cell current when it was shown.
struct ToldAtCell {
  std::string text;
  int column = 0;
  int row = 0;
  bool operator==(const ToldAtCell&) const = default;
};

class EmDataEntryTest : public DataEntryTest {
 protected:
  void SetUp() override {
    DataEntryTest::SetUp();
    editFemMemory() = DataEntryMemory{};
    editEmCondMemory() = DataEntryMemory{};
    instrumentTablePlace() = DialogPlace{};
    stateCommon() = StateCommon{};
    previous_ = setMessageBoxHandler([this](const MessageBoxRequest& box) {
      told_.push_back({box.text, grid_ > 0 ? WGridQuery(grid_, 4) : 0, grid_ > 0 ? WGridQuery(grid_, 5) : 0});
      return 1;
    });
  }
  void TearDown() override {
    setMessageBoxHandler(previous_);
    DataEntryTest::TearDown();
  }

  // An empty sounding of the type, as New Sounding leaves it: no points, the arrays of one sweep.
  static SoundingRecord emptySounding(std::string_view type, int components = 2, int abscissae = 3) {
    SoundingRecord s;
    s.DataType.assign(type);
    s.SoundingName.assign("NEW");
    s.NumComponents = components;
    s.NumAbscissae = abscissae;
    s.NumSweeps = 1;
    s.LengthUnit.assign("(m)");
    int status = 0;
    AllocDataArrays(s, abscissae, components, status);
    EXPECT_EQ(status, 0);
    return s;
  }
  // A sounding of the type with rows of abscissae then values.
  static SoundingRecord soundingWith(std::string_view type, const std::vector<std::vector<float>>& rows, int abscissae,
                                     int components = 2) {
    SoundingRecord s = emptySounding(type, components, abscissae);
    s.NumPoints = static_cast<int>(rows.size());
    int status = 0;
    AllocDataArrays(s, abscissae, components, status);
    EXPECT_EQ(status, 0);
    for (int i = 1; i <= s.NumPoints; ++i) {
      const std::vector<float>& row = rows[static_cast<std::size_t>(i - 1)];
      for (int c = 1; c <= abscissae; ++c) s.TIME(i, c) = row[static_cast<std::size_t>(c - 1)];
      for (int c = 1; c <= components; ++c) s.VOLTS(i, c) = row[static_cast<std::size_t>(abscissae + c - 1)];
    }
    return s;
  }
  static std::vector<float> column(const RecordArray<float>& array, int column, int n) {
    std::vector<float> values;
    for (int i = 1; i <= n; ++i) values.push_back(array(i, column));
    return values;
  }
  // The sounding's data as bytes: the fixed part and every array.
  static std::string image(const SoundingData& s) {
    std::string bytes(reinterpret_cast<const char*>(static_cast<const SoundingDataHead*>(&s)), sizeof(SoundingDataHead));
    const auto add = [&bytes](const auto& array) {
      for (auto v : array.values()) bytes += std::to_string(v) + ",";
      bytes += "|";
    };
    add(s.TIME);
    add(s.VOLTS);
    add(s.UVOLTS);
    add(s.LMASK);
    add(s.LOGDAT);
    add(s.AMPS);
    add(s.NSET);
    add(s.NTURNS);
    return bytes;
  }

  std::vector<ToldAtCell> told_;
  int grid_ = 0;
  MessageBoxHandler previous_;
};

}  // namespace orva::testing_support
