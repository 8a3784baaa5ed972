// The key table against the file layout it must produce: section sizes, the two orders, and the
// agreement of each key's layout with the kind of field it stands for.
#include "data/settings_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orva {
namespace {

// The general key chain in match order, as the file format fixes it: an independent list, so a
// wrong rank in the table shows up here.
constexpr std::array<std::string_view, kGeneralChainLength> kExpectedChain = {
    "Spacing Column=", "Resistivity Column=", "Distance Column=", "Model Resist Column=", "MN Column=",
    "Current Column=", "First Row=", "Last Row=", "Frequency Column=", "In-Phase Column=", "Quadrature Column=",
    "Rho Error Column=", "Phase Error Column=", "IP Data Column=", "System Time Column=",
    "System Response Column=", "System DT=", "Time Column=", "Voltage Column=", "Space Column=",
    "Height Column=", "Easting Column=", "Northing Column=", "Elevation Column=", "PDist Column=",
    "Data Column=", "Column Increment=", "Batch Forward=", "Batch Inverse=", "Batch Equivalence=",
    "Batch Smooth=", "Method=", "IXYZFormat=", "LSplit=", "LNoPages=", "IThkDpthElev=", "IPctPpmUnit=",
    "Debug=", "LogSession=", "NPDEC=", "XYZ Surface=", "CSV Output=", "Lat/Long Output=", "LDInFeet=",
    "Batch Plot Data=", "Batch Plot Model=", "Batch Plot Layered=", "Batch Plot Equivalent=",
    "Batch Plot Smooth=", "Batch Plot Group=", "Batch Group=", "Well Depth Column=", "Well Resist Column=",
    "Well ResistV Column=", "LX1000=", "Last File=",
    // the remaining [Flags] keys, LOGCOLOR before LPINNED and LSPLINE after LShowWater
    "LZOOM=", "LEQUIV=", "LAYERED=", "LSMOOTH=", "LMODONDAT=", "LRHOAExport=", "LateRhoa=", "LEarlyRhoa=",
    "LINEARMOD=", "LGRIDJD=", "LGRIDND=", "LGRIDJM=", "LGRIDNM=", "LGRIDJPD=", "LGRIDNPD=", "LGRIDJPM=",
    "LGRIDNPM=", "LVSource=", "LDATALINE=", "LINECOLORS=", "LREDTOBLUE=", "LOGCOLOR=", "LPINNED=",
    "LShowWater=", "LSPLINE=", "LESTSTART=", "LGRIDJMP=", "LGRIDNMP=", "LPGRAPH=", "LPDATA=", "LPMODEL=",
    "LPBOUND=", "LPRESOLV=", "LPMODELS=", "LPBOUNDS=", "LPRESOLVS=", "LPWORK=", "LBOSTICK=", "LNIBLETT=",
    "LREDLINE=", "LGRIDJL=", "LGRIDNL=", "LGRIDJC=", "LGRIDNC=", "LSEA=", "LPOLYLINE=", "LEQUIVP=",
    "LAYEREDP=", "LSMOOTHP=",
    // titles, heights, offsets and colours of [Graphs]; the four station-map keys are not here
    "CLRES=", "CLSPACE=", "CLRESM=", "CLDEPT=", "CLTIME=", "CLPER=", "CLFREQ=", "CLVOLT=", "CRVOLT=",
    "CPCTDIF=", "CLPHAS=", "CLINQD=", "CLHITE=", "CLPFE=", "CLPFEM=", "CLNSPC=", "CLNORT=", "CLEAST=",
    "CLPDIS=", "CLELEV=", "HICNAME=", "HIDATV=", "HIDATH=", "HIMODV=", "HIMODH=", "OFFDATV=", "OFFDATH=",
    "OFFDATP=", "OFFMODV=", "OFFMODH=", "Line Width=", "ZVMIN=", "ZVMAX=", "KGRID=", "KBEST=", "KEQUV=",
    "KSMOO=", "KPLIN=", "KSOUN=", "KCALC=",
    // [Suite] and [Font] in file order
    "NSuite=", "ISuiteType=", "LRhoaDisplay=", "LNormVolt=", "LDataPct=", "LDifference=", "LAirWave=",
    "TxLength=", "TxAmps=", "RxLength=", "VNoise=", "VParam=", "ILayer=", "IAbscissa=", "NAbscissa=",
    "AbStart=", "AbEnd=", "LDataDisplay=", "LogAbscissa=", "LogData=", "SpacingCS=", "TimeCS=", "IFont=",
    "IStyle=", "FWidth=", "FHeight=", "IPRWIDTH=", "IPRHEIGHT=", "IPRXSHIFT=", "IPRYSHIFT="};

// Counts the keys of a section that produce a line in the file. Keys that are only read, such as
// OFFDATP=, are left out, while those that are only written count.
int writtenKeyCount(SettingsSection section) {
  const auto keys = settingsKeys();
  return static_cast<int>(std::count_if(keys.begin(), keys.end(), [section](const SettingsKey& key) {
    return key.section == section && key.use != KeyUse::ReadOnly;
  }));
}

TEST(SettingsKeys, EachSectionWritesTheNumberOfKeyLinesOfTheFileLayout) {
  struct Row {
    SettingsSection section;
    int written;
  };
  // The expected counts are written out by hand rather than taken from the table, so adding or
  // dropping a written key means changing its section's row and the total of 213 below.
  const Row rows[] = {
      {SettingsSection::Directories, 1}, {SettingsSection::Windows, 34}, {SettingsSection::DataInput, 44},
      {SettingsSection::Files, 1},       {SettingsSection::Flags, 60},   {SettingsSection::Graphs, 43},
      {SettingsSection::Suite, 22},      {SettingsSection::Font, 8},
  };
  int total = 0;
  for (const Row& row : rows) {
    EXPECT_EQ(writtenKeyCount(row.section), row.written) << sectionLine(row.section);
    total += row.written;
  }
  EXPECT_EQ(total, 213);
}

TEST(SettingsKeys, SectionsComeInFileOrderAndEachKeyTextIsUnique) {
  const auto keys = settingsKeys();
  // Neighbours of the same section compare as equal, so this checks that the sections form
  // unbroken blocks in the order of the enumeration, and says nothing about the order within a
  // block.
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end(), [](const SettingsKey& a, const SettingsKey& b) {
    return a.section < b.section;
  }));
  std::set<std::string_view> texts;
  for (const SettingsKey& key : keys) {
    // The insertion reports false for a text already in the set, which catches a duplicate even
    // when the two keys stand in different sections.
    EXPECT_TRUE(texts.insert(key.text).second) << key.text;
    // The closing equals sign is part of the text that is matched. It keeps "LEQUIV=" from being
    // found inside "LEQUIVP=", so those two may stand in either order.
    EXPECT_EQ(key.text.back(), '=') << key.text;
  }
}

TEST(SettingsKeys, TheGeneralChainHasTheMatchOrderOfTheFileFormat) {
  const auto chain = generalKeyChain();
  // Equal sizes are asserted first because the loop indexes both lists by the chain's size. A
  // mismatch is then reported by its place counted from one.
  ASSERT_EQ(chain.size(), kExpectedChain.size());
  for (std::size_t i = 0; i < chain.size(); ++i) EXPECT_EQ(chain[i]->text, kExpectedChain[i]) << "place " << i + 1;
}

// The reason for the match order: a key whose text lies inside another key's text must be tried
// after that other key, or it would take the other key's lines.
TEST(SettingsKeys, AKeyContainedInAnotherKeyIsTriedAfterIt) {
  // Compares every ordered pair, so the rule is checked from the texts alone, without the expected
  // list. For example, "Time Column=" lies inside "System Time Column=", which therefore has to
  // come first: they stand at places 18 and 15. A new key needs a place that keeps this true both
  // for the keys it contains and for those that contain it.
  const auto chain = generalKeyChain();
  for (std::size_t inner = 0; inner < chain.size(); ++inner) {
    for (std::size_t outer = 0; outer < chain.size(); ++outer) {
      // A key is skipped against itself, since every text contains itself and no place is less
      // than itself.
      if (inner == outer || chain[outer]->text.find(chain[inner]->text) == std::string_view::npos) continue;
      EXPECT_LT(outer, inner) << chain[inner]->text << " is tried before " << chain[outer]->text;
    }
  }
}

TEST(SettingsKeys, TheWindowChainIsTheThirtyFourWindowKeysInFileOrderAndNoneIsInTheGeneralChain) {
  const auto windows = windowKeyChain();
  // This has to be an assertion that stops the test, because front and back below need a chain
  // that is not empty.
  ASSERT_EQ(windows.size(), 34u);
  EXPECT_EQ(windows.front()->text, "Dialog X=");
  EXPECT_EQ(windows.back()->text, "Soft Dialog Y=");
  int states = 0;
  for (const SettingsKey* key : windows) {
    // Rank 0 is what keeps a key out of the general chain; the keys that are only written carry it
    // as well.
    EXPECT_EQ(key->matchRank, 0) << key->text;
    EXPECT_EQ(key->layout, ValueLayout::I5) << key->text;
    // The windowState mark must agree with the key's text in both directions: a key ending in
    // "State=" without the mark fails, and so does a marked key with another ending. The count
    // after the loop guards against both being lost together.
    const bool isState = key->text.ends_with("State=");
    EXPECT_EQ(key->windowState, isState) << key->text;
    states += isState ? 1 : 0;
  }
  EXPECT_EQ(states, 6);
}

// Collects the one-way keys in table order and compares whole lists, so a further one-way key
// fails the test even if its own entry is consistent. The order of the four station map keys
// counts too.
TEST(SettingsKeys, OnlyTheStationMapKeysAreWrittenWithoutBeingReadAndOnlyOffdatpIsReadWithoutBeingWritten) {
  std::vector<std::string_view> writtenOnly;
  std::vector<std::string_view> readOnly;
  for (const SettingsKey& key : settingsKeys()) {
    if (key.use == KeyUse::WrittenOnly) writtenOnly.push_back(key.text);
    if (key.use == KeyUse::ReadOnly) readOnly.push_back(key.text);
    if (key.use == KeyUse::WrittenOnly) {
      // A key that is never read has no place in the match order, so it must not carry a rank.
      EXPECT_EQ(key.matchRank, 0) << key.text;
    }
  }
  EXPECT_EQ(writtenOnly, (std::vector<std::string_view>{"HIMAPV=", "HIMAPH=", "OFFMAPV=", "OFFMAPH="}));
  EXPECT_EQ(readOnly, (std::vector<std::string_view>{"OFFDATP="}));
}

// The kind of field each layout may stand for.
TEST(SettingsKeys, EveryLayoutMatchesTheKindOfItsField) {
  SettingsCommon settings;
  StateCommon state;
  // The records only give plainField something to point into; the test looks at whether a pointer
  // comes back, not at the values.
  const SettingsRecords records{settings, state};
  for (const SettingsKey& key : settingsKeys()) {
    // plainField gives null when the key's field is not a plain one of the type asked for. The
    // fields with a form of their own, such as titles or lists, are recognized below by the
    // alternative that the variant holds.
    const bool integer = plainField<int>(key.field, records) != nullptr;
    const bool real = plainField<float>(key.field, records) != nullptr;
    const bool flag = plainField<bool>(key.field, records) != nullptr;
    // There is no default case, so a layout added to the enumeration needs a case here or its keys
    // go unchecked.
    switch (key.layout) {
      case ValueLayout::I5: EXPECT_TRUE(integer) << key.text; break;
      // The spline option shares the one-letter layout with the flags although it is not a plain
      // bool, so both are accepted.
      case ValueLayout::L1: EXPECT_TRUE(flag || std::holds_alternative<SplineOption>(key.field)) << key.text; break;
      case ValueLayout::F10_4:
      case ValueLayout::F10_6:
      case ValueLayout::PE11_3:
      case ValueLayout::PE13_4: EXPECT_TRUE(real) << key.text; break;
      case ValueLayout::A40: EXPECT_TRUE(std::holds_alternative<AxisTitleEntry>(key.field)) << key.text; break;
      case ValueLayout::A24: EXPECT_TRUE(std::holds_alternative<LastFileName>(key.field)) << key.text; break;
      case ValueLayout::SixI5: EXPECT_TRUE(std::holds_alternative<CurveColourList>(key.field)) << key.text; break;
      case ValueLayout::UpToTenF10_4:
        EXPECT_TRUE(std::holds_alternative<SuiteParameterList>(key.field)) << key.text;
        break;
      case ValueLayout::FreeText: EXPECT_TRUE(std::holds_alternative<WorkingDirectory>(key.field)) << key.text; break;
    }
  }
}

TEST(SettingsKeys, NoTwoKeysSetTheSameFieldAndTheTwentyTitleKeysSetDistinctEntries) {
  SettingsCommon settings;
  StateCommon state;
  const SettingsRecords records{settings, state};
  // Fields are compared by address, which works only because every lookup goes through the same
  // records. Untyped pointers let int, float and bool fields share one set.
  std::set<const void*> fields;
  std::set<int> titleEntries;
  for (const SettingsKey& key : settingsKeys()) {
    const void* field = plainField<int>(key.field, records);
    // The three types are tried in turn until one gives an address. A field that is none of them
    // stays null and is not compared here; of those, the titles are checked by their entry numbers
    // below.
    if (field == nullptr) field = plainField<float>(key.field, records);
    if (field == nullptr) field = plainField<bool>(key.field, records);
    if (field != nullptr) {
      EXPECT_TRUE(fields.insert(field).second) << key.text;
    }
    if (const auto* title = std::get_if<AxisTitleEntry>(&key.field)) {
      EXPECT_TRUE(titleEntries.insert(title->entry).second) << key.text;
    }
  }
  // The exact set also fixes which of the built-in titles the settings file can change: an entry
  // such as 2 or 30 has no key.
  EXPECT_EQ(titleEntries, (std::set<int>{1, 5, 6, 7, 8, 21, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38}));
}

TEST(AxisTitleTable, HoldsTheThirtyEightBuiltInTitlesNumberedFromOne) {
  // Entry numbers start at one, so the checks at 1 and 38 catch a table shifted by a place.
  // Entries 24 and 25 hold the same text on purpose of the layout: each has its own key in the set
  // above.
  const AxisTitleTable table = defaultAxisTitleTable();
  EXPECT_EQ(axisTitle(table, 1).trimmed(), "Percent Difference");
  EXPECT_EQ(axisTitle(table, 24), axisTitle(table, 25));
  EXPECT_EQ(axisTitle(table, 24).trimmed(), "IP Effect");
  EXPECT_EQ(axisTitle(table, 33).trimmed(), "Received Voltage (nV)");
  EXPECT_EQ(axisTitle(table, 38).trimmed(), "Apparent Resistivity (Ohm-m)");
  for (const Text40& title : table) EXPECT_FALSE(title.isBlank());
}

}  // namespace
}  // namespace orva
