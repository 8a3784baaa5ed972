#pragma once
// Small soundings for the listing tests, and the expected lines written as texts at text columns.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "data/sounding_record.h"
#include "data/state_common.h"
#include "listings/listing_driver.h"
#include "listings/listing_text.h"
#include "tests/support/scoped_environment.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva::testing_support {

// A line holding each text from its column (1-based) on, later texts over earlier ones, without
// trailing blanks.
inline std::string lineAt(std::initializer_list<std::pair<int, std::string_view>> texts) {
  std::string line(kListingLineWidth, ' ');
  for (const auto& [column, text] : texts) line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return line.substr(0, line.find_last_not_of(' ') + 1);  // npos + 1 is 0: an all-blank line is empty
}

// The records of a listing text, without their CR LF.
inline std::vector<std::string> listingLines(std::string_view records) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end = records.find("\r\n"); end != std::string_view::npos; end = records.find("\r\n", from)) {
    lines.emplace_back(records.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

// The lines a printing routine writes into a fresh listing text.
template <class Print>
std::vector<std::string> printedLines(Print print) {
  ListingText listing;
  print(listing);
  return listingLines(listing.records);
}

// Tests that read the listing settings start and end with the built-in ones.
class ListingSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    settingsCommon() = SettingsCommon{};
    stateCommon() = StateCommon{};
  }
  void TearDown() override { SetUp(); }
};

// Opens the listing file as the user does who chooses the name in the file dialog; the cancel flag.
// The dialog makes the chosen file's folder the working folder: the tests' own is kept.
inline bool openListingChosen(const std::string& name, ListingFile& file) {
  const ScopedWorkingFolder keep(std::filesystem::current_path().string());
  StandardDialogScript files;
  files.chooseFiles({name});
  bool cancel = true;
  OpenListing(file, cancel);
  EXPECT_EQ(files.shown().size(), 1u);
  if (!files.shown().empty()) {
    EXPECT_EQ(files.shown()[0].filter, "Printer Listing Text File|*.TXT|");
    EXPECT_EQ(files.shown()[0].title, "Printer Listing Text File");
  }
  return cancel;
}

// A sounding of the type with n points, c components and a abscissa columns (voltage and current
// columns when voltCurrent), its twin sharing its data.
struct ListedPair {
  SoundingRecord sounding;
  SmoothTwin twin;
  ListedPair(std::string_view type, int n, int c, int a, bool voltCurrent = false) {
    SoundingRecord& s = sounding;
    s.SoundingName = "VES 1";
    s.DataType = type;
    s.NumPoints = n;
    s.NumComponents = c;
    s.NumAbscissae = a;
    s.VoltCurrent = voltCurrent ? kTrue : kFalse;
    s.LengthUnit = "(m)";
    s.RhoUnit = "(ohm-m)";
    s.DataUnit = "(ohm-m)";
    const int columns = voltCurrent ? c + 2 : c;
    s.TIME.allocate(n, a);
    s.VOLTS.allocate(n, columns);
    s.UVOLTS.allocate(n, columns);
    s.LMASK.allocate(n, columns, 1, kFalse);
    s.SVOLT.allocate(n, c);
    twin.SVOLT.allocate(n, c);
    shareSoundingData(twin, s);
  }
  void share() { shareSoundingData(twin, sounding); }
  // Point i's abscissae and data values, columns from 1 on.
  void point(int i, std::initializer_list<float> abscissae, std::initializer_list<float> values) {
    int c = 0;
    for (const float x : abscissae) sounding.TIME(i, ++c) = x;
    c = 0;
    for (const float v : values) sounding.VOLTS(i, ++c) = v;
  }
};

// Gives the record an nl-layer model of npl properties: the parameters in order, the fixed ones
// by number.
inline void giveModel(SoundingRecord& record, int nl, int npl, std::vector<float> parameters,
                      std::vector<int> fixed = {}) {
  const int np = static_cast<int>(parameters.size());
  record.NumLayers = nl;
  record.PropsPerLayer = npl;
  record.NumParams = np;
  record.PAR.allocate(np);
  record.LFIX.allocate(np, 1, 1, kFalse);
  for (int k = 1; k <= np; ++k) record.PAR(k) = parameters[static_cast<std::size_t>(k - 1)];
  for (const int k : fixed) record.LFIX(k) = kTrue;
}

}  // namespace orva::testing_support
