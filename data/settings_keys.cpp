/*
 * Holds the settings file's keys as one constant table and derives from it the two orders in which
 * keys are looked for. Each row ties a key's text to its section, its value layout and the place
 * of its value: a member of SettingsCommon or StateCommon, or a special target such as an axis
 * title. Rows with a rank go into the general chain by that rank, the [Windows] rows into the
 * window chain in table order. Both chains point into the table, so all three spans lead to the
 * same objects, and nothing is built or changed at run time.
 */
#include "data/settings_keys.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orva {

namespace {

using S = SettingsCommon;
using T = StateCommon;
using enum SettingsSection;
using enum ValueLayout;

// The four rows that use this, "HIMAPV=", "HIMAPH=", "OFFMAPV=" and "OFFMAPH=", also carry rank 0.
// That keeps them out of the general chain, so a reader that searches the chain does not find
// them.
constexpr KeyUse kWrittenOnly = KeyUse::WrittenOnly;
// Used by "OFFDATP=" alone, which still holds rank 133: the general chain has to contain the key
// for its line to be recognised as its own.
constexpr KeyUse kReadOnly = KeyUse::ReadOnly;
// Spelled out only in the "State=" rows, where the column after it has to be given as well.
constexpr KeyUse kBoth = KeyUse::ReadAndWritten;
// Row values are positional, so a row that sets this last column must also write the rank and the
// use before it, hence the "0, kBoth, kState" endings.
constexpr bool kState = true;  // marks the six "State=" keys of [Windows]

// Columns: key, section, layout, field, place in the general key chain (0: not there), use,
// window-state key.
constexpr std::array kKeys = std::to_array<SettingsKey>({
    {"LastDir=", Directories, FreeText, WorkingDirectory{}},

    {"Dialog X=", Windows, I5, &T::DialogX},
    {"Dialog Y=", Windows, I5, &T::DialogY},
    {"Window X=", Windows, I5, &S::WindowX},
    {"Window Y=", Windows, I5, &S::WindowY},
    {"Window W=", Windows, I5, &S::WindowW},
    {"Window H=", Windows, I5, &S::WindowH},
    {"Window State=", Windows, I5, &S::WindowState, 0, kBoth, kState},
    {"WellLog X=", Windows, I5, &S::WellLogX},
    {"WellLog Y=", Windows, I5, &S::WellLogY},
    {"WellLog W=", Windows, I5, &T::WellLogW},
    {"WellLog H=", Windows, I5, &T::WellLogH},
    {"WellLog State=", Windows, I5, &S::WellLogState, 0, kBoth, kState},
    {"System X=", Windows, I5, &S::SystemX},
    {"System Y=", Windows, I5, &S::SystemY},
    {"System W=", Windows, I5, &S::SystemW},
    {"System H=", Windows, I5, &T::SystemH},
    {"System State=", Windows, I5, &S::SystemState, 0, kBoth, kState},
    {"Sounding X=", Windows, I5, &S::SoundingX},
    {"Sounding Y=", Windows, I5, &S::SoundingY},
    {"Sounding W=", Windows, I5, &S::SoundingW},
    {"Sounding H=", Windows, I5, &S::SoundingH},
    {"Sounding State=", Windows, I5, &S::SoundingState, 0, kBoth, kState},
    {"ProfLine X=", Windows, I5, &S::ProfLineX},
    {"ProfLine Y=", Windows, I5, &S::ProfLineY},
    {"ProfLine W=", Windows, I5, &S::ProfLineW},
    {"ProfLine H=", Windows, I5, &S::ProfLineH},
    {"ProfLine State=", Windows, I5, &S::ProfLineState, 0, kBoth, kState},
    {"Suite X=", Windows, I5, &S::SuiteX},
    {"Suite Y=", Windows, I5, &S::SuiteY},
    {"Suite W=", Windows, I5, &T::SuiteW},
    {"Suite H=", Windows, I5, &T::SuiteH},
    {"Suite State=", Windows, I5, &S::SuiteState, 0, kBoth, kState},
    {"Soft Dialog X=", Windows, I5, &S::SoftDialogX},
    {"Soft Dialog Y=", Windows, I5, &S::SoftDialogY},

    {"Spacing Column=", DataInput, I5, &S::SpacingColumn, 1},
    {"Resistivity Column=", DataInput, I5, &S::ResistivityColumn, 2},
    {"MN Column=", DataInput, I5, &S::MNColumn, 5},
    {"Current Column=", DataInput, I5, &S::CurrentColumn, 6},
    {"First Row=", DataInput, I5, &T::FirstRow, 7},
    {"Last Row=", DataInput, I5, &T::LastRow, 8},
    {"Distance Column=", DataInput, I5, &S::DistanceColumn, 3},
    {"Model Resist Column=", DataInput, I5, &S::ModelResistColumn, 4},
    {"Frequency Column=", DataInput, I5, &S::FrequencyColumn, 9},
    {"In-Phase Column=", DataInput, I5, &S::InPhaseColumn, 10},
    {"Quadrature Column=", DataInput, I5, &S::QuadratureColumn, 11},
    {"Well Depth Column=", DataInput, I5, &S::WellDepthColumn, 52},
    {"Well Resist Column=", DataInput, I5, &S::WellResistColumn, 53},
    {"Well ResistV Column=", DataInput, I5, &S::WellResistVColumn, 54},
    {"LX1000=", DataInput, L1, &T::LX1000, 55},
    {"Rho Error Column=", DataInput, I5, &S::RhoErrorColumn, 12},
    {"Phase Error Column=", DataInput, I5, &S::PhaseErrorColumn, 13},
    {"IP Data Column=", DataInput, I5, &S::IPDataColumn, 14},
    {"Time Column=", DataInput, I5, &S::TimeColumn, 18},
    {"Voltage Column=", DataInput, I5, &S::VoltageColumn, 19},
    {"Space Column=", DataInput, I5, &S::SpaceColumn, 20},
    {"Height Column=", DataInput, I5, &S::HeightColumn, 21},
    {"Easting Column=", DataInput, I5, &S::EastingColumn, 22},
    {"Northing Column=", DataInput, I5, &S::NorthingColumn, 23},
    {"Elevation Column=", DataInput, I5, &S::ElevationColumn, 24},
    {"PDist Column=", DataInput, I5, &S::PDistColumn, 25},
    {"Data Column=", DataInput, I5, &S::DataColumn, 26},
    {"Column Increment=", DataInput, I5, &T::ColumnIncrement, 27},
    {"IXYZFormat=", DataInput, I5, &S::IXYZFormat, 33},
    {"LSplit=", DataInput, L1, &S::LSplit, 34},
    {"LNoPages=", DataInput, L1, &T::LNoPages, 35},
    {"IThkDpthElev=", DataInput, I5, &S::IThkDpthElev, 36},
    {"IPctPpmUnit=", DataInput, I5, &S::IPctPpmUnit, 37},
    {"Debug=", DataInput, I5, &T::ToolkitErrorMode, 38},
    {"LogSession=", DataInput, L1, &T::LogSession, 39},
    {"NPDEC=", DataInput, I5, &S::NPDEC, 40},
    {"System Time Column=", DataInput, I5, &T::SystemTimeColumn, 15},
    {"System Response Column=", DataInput, I5, &T::SystemResponseColumn, 16},
    {"System DT=", DataInput, F10_6, &T::SystemDT, 17},
    {"Batch Forward=", DataInput, I5, &S::BatchForward, 28},
    {"Batch Inverse=", DataInput, I5, &S::BatchInverse, 29},
    {"Batch Equivalence=", DataInput, I5, &S::BatchEquivalence, 30},
    {"Batch Smooth=", DataInput, I5, &S::BatchSmooth, 31},
    {"Method=", DataInput, I5, &S::Method, 32},

    {"Last File=", Files, A24, LastFileName{}, 56},

    {"LZOOM=", Flags, L1, &T::LZOOM, 57},
    {"LEQUIV=", Flags, L1, &T::LEQUIV, 58},
    {"LAYERED=", Flags, L1, &T::LAYERED, 59},
    {"LSMOOTH=", Flags, L1, &T::LSMOOTH, 60},
    {"LMODONDAT=", Flags, L1, &T::LMODONDAT, 61},
    {"LRHOAExport=", Flags, L1, &T::LRHOAExport, 62},
    {"LateRhoa=", Flags, L1, &T::LateRhoa, 63},
    {"LEarlyRhoa=", Flags, L1, &T::LEarlyRhoa, 64},
    {"LINEARMOD=", Flags, L1, &T::LINEARMOD, 65},
    {"LGRIDJD=", Flags, L1, &T::LGRIDJD, 66},
    {"LGRIDND=", Flags, L1, &T::LGRIDND, 67},
    {"LGRIDJM=", Flags, L1, &T::LGRIDJM, 68},
    {"LGRIDNM=", Flags, L1, &T::LGRIDNM, 69},
    {"LGRIDJPD=", Flags, L1, &T::LGRIDJPD, 70},
    {"LGRIDNPD=", Flags, L1, &T::LGRIDNPD, 71},
    {"LGRIDJPM=", Flags, L1, &T::LGRIDJPM, 72},
    {"LGRIDNPM=", Flags, L1, &T::LGRIDNPM, 73},
    {"LVSource=", Flags, L1, &S::LVSource, 74},
    {"LDATALINE=", Flags, L1, &T::LDATALINE, 75},
    {"LINECOLORS=", Flags, L1, &T::LINECOLORS, 76},
    {"LREDTOBLUE=", Flags, L1, &T::LREDTOBLUE, 77},
    {"LPINNED=", Flags, L1, &S::LPINNED, 79},
    {"LOGCOLOR=", Flags, L1, &S::LOGCOLOR, 78},
    {"LShowWater=", Flags, L1, &S::LShowWater, 80},
    {"LESTSTART=", Flags, L1, &T::LESTSTART, 82},
    {"LGRIDJMP=", Flags, L1, &T::LGRIDJMP, 83},
    {"LGRIDNMP=", Flags, L1, &T::LGRIDNMP, 84},
    {"LPGRAPH=", Flags, L1, &S::LPGRAPH, 85},
    {"LPDATA=", Flags, L1, &S::LPDATA, 86},
    {"LPMODEL=", Flags, L1, &S::LPMODEL, 87},
    {"LPBOUND=", Flags, L1, &S::LPBOUND, 88},
    {"LPRESOLV=", Flags, L1, &S::LPRESOLV, 89},
    {"LPMODELS=", Flags, L1, &S::LPMODELS, 90},
    {"LPBOUNDS=", Flags, L1, &T::LPBOUNDS, 91},
    {"LPRESOLVS=", Flags, L1, &T::LPRESOLVS, 92},
    {"LPWORK=", Flags, L1, &T::LPWORK, 93},
    {"LBOSTICK=", Flags, L1, &T::LBOSTICK, 94},
    {"LNIBLETT=", Flags, L1, &T::LNIBLETT, 95},
    {"LREDLINE=", Flags, L1, &T::LREDLINE, 96},
    {"LGRIDJL=", Flags, L1, &T::LGRIDJL, 97},
    {"LGRIDNL=", Flags, L1, &T::LGRIDNL, 98},
    {"LGRIDJC=", Flags, L1, &T::LGRIDJC, 99},
    {"LGRIDNC=", Flags, L1, &T::LGRIDNC, 100},
    {"LSEA=", Flags, L1, &T::LSEA, 101},
    {"LPOLYLINE=", Flags, L1, &T::LPOLYLINE, 102},
    {"XYZ Surface=", Flags, L1, &T::XYZSurface, 41},
    {"CSV Output=", Flags, L1, &T::CSVOutput, 42},
    {"Lat/Long Output=", Flags, L1, &T::LatLongOutput, 43},
    {"LDInFeet=", Flags, L1, &T::LDInFeet, 44},
    {"Batch Plot Data=", Flags, L1, &S::BatchPlotData, 45},
    {"Batch Plot Model=", Flags, L1, &S::BatchPlotModel, 46},
    {"Batch Plot Layered=", Flags, L1, &S::BatchPlotLayered, 47},
    {"Batch Plot Equivalent=", Flags, L1, &S::BatchPlotEquivalent, 48},
    {"Batch Plot Smooth=", Flags, L1, &S::BatchPlotSmooth, 49},
    {"Batch Plot Group=", Flags, L1, &T::BatchPlotGroup, 50},
    {"Batch Group=", Flags, I5, &S::BatchGroup, 51},
    {"LEQUIVP=", Flags, L1, &S::LEQUIVP, 103},
    {"LAYEREDP=", Flags, L1, &S::LAYEREDP, 104},
    {"LSMOOTHP=", Flags, L1, &S::LSMOOTHP, 105},
    {"LSPLINE=", Flags, L1, SplineOption{}, 81},

    {"CLRES=", Graphs, A40, AxisTitleEntry{38}, 106},
    {"CLSPACE=", Graphs, A40, AxisTitleEntry{28}, 107},
    {"CLRESM=", Graphs, A40, AxisTitleEntry{31}, 108},
    {"CLDEPT=", Graphs, A40, AxisTitleEntry{32}, 109},
    {"CLTIME=", Graphs, A40, AxisTitleEntry{37}, 110},
    {"CLPER=", Graphs, A40, AxisTitleEntry{36}, 111},
    {"CLFREQ=", Graphs, A40, AxisTitleEntry{35}, 112},
    {"CLVOLT=", Graphs, A40, AxisTitleEntry{34}, 113},
    {"CRVOLT=", Graphs, A40, AxisTitleEntry{33}, 114},
    {"CPCTDIF=", Graphs, A40, AxisTitleEntry{1}, 115},
    {"CLPHAS=", Graphs, A40, AxisTitleEntry{29}, 116},
    {"CLINQD=", Graphs, A40, AxisTitleEntry{27}, 117},
    {"CLHITE=", Graphs, A40, AxisTitleEntry{26}, 118},
    {"CLPFE=", Graphs, A40, AxisTitleEntry{25}, 119},
    {"CLPFEM=", Graphs, A40, AxisTitleEntry{24}, 120},
    {"CLNSPC=", Graphs, A40, AxisTitleEntry{21}, 121},
    {"CLNORT=", Graphs, A40, AxisTitleEntry{8}, 122},
    {"CLEAST=", Graphs, A40, AxisTitleEntry{7}, 123},
    {"CLPDIS=", Graphs, A40, AxisTitleEntry{6}, 124},
    {"CLELEV=", Graphs, A40, AxisTitleEntry{5}, 125},
    {"HICNAME=", Graphs, F10_4, &S::HICNAME, 126},
    {"HIDATV=", Graphs, F10_4, &S::HIDATV, 127},
    {"HIDATH=", Graphs, F10_4, &S::HIDATH, 128},
    {"HIMODV=", Graphs, F10_4, &S::HIMODV, 129},
    {"HIMODH=", Graphs, F10_4, &S::HIMODH, 130},
    {"OFFDATV=", Graphs, F10_4, &T::OFFDATV, 131},
    {"OFFDATH=", Graphs, F10_4, &T::OFFDATH, 132},
    {"OFFDATP=", Graphs, F10_4, &T::OFFDATP, 133, kReadOnly},
    {"OFFMODV=", Graphs, F10_4, &T::OFFMODV, 134},
    {"OFFMODH=", Graphs, F10_4, &T::OFFMODH, 135},
    {"HIMAPV=", Graphs, F10_4, &S::HIMAPV, 0, kWrittenOnly},
    {"HIMAPH=", Graphs, F10_4, &S::HIMAPH, 0, kWrittenOnly},
    {"OFFMAPV=", Graphs, F10_4, &T::OFFMAPV, 0, kWrittenOnly},
    {"OFFMAPH=", Graphs, F10_4, &T::OFFMAPH, 0, kWrittenOnly},
    {"Line Width=", Graphs, I5, &S::LineWidth, 136},
    {"ZVMIN=", Graphs, PE11_3, &S::ZVMIN, 137},
    {"ZVMAX=", Graphs, PE11_3, &S::ZVMAX, 138},
    {"KGRID=", Graphs, I5, &S::KGRID, 139},
    {"KBEST=", Graphs, I5, &S::KBEST, 140},
    {"KEQUV=", Graphs, I5, &S::KEQUV, 141},
    {"KSMOO=", Graphs, I5, &S::KSMOO, 142},
    {"KPLIN=", Graphs, I5, &S::KPLIN, 143},
    {"KSOUN=", Graphs, I5, &S::KSOUN, 144},
    {"KCALC=", Graphs, SixI5, CurveColourList{}, 145},

    {"NSuite=", Suite, I5, &S::NSuite, 146},
    {"ISuiteType=", Suite, I5, &S::ISuiteType, 147},
    {"LRhoaDisplay=", Suite, L1, &S::LRhoaDisplay, 148},
    {"LNormVolt=", Suite, L1, &S::LNormVolt, 149},
    {"LDataPct=", Suite, L1, &S::LDataPct, 150},
    {"LDifference=", Suite, L1, &S::LDifference, 151},
    {"LAirWave=", Suite, L1, &S::LAirWave, 152},
    {"TxLength=", Suite, F10_4, &S::TxLength, 153},
    {"TxAmps=", Suite, F10_4, &S::TxAmps, 154},
    {"RxLength=", Suite, F10_4, &S::RxLength, 155},
    {"VNoise=", Suite, F10_4, &S::VNoise, 156},
    {"VParam=", Suite, UpToTenF10_4, SuiteParameterList{}, 157},
    {"ILayer=", Suite, I5, &S::ILayer, 158},
    {"IAbscissa=", Suite, I5, &S::IAbscissa, 159},
    {"NAbscissa=", Suite, I5, &S::NAbscissa, 160},
    {"AbStart=", Suite, PE13_4, &S::AbStart, 161},
    {"AbEnd=", Suite, PE13_4, &S::AbEnd, 162},
    {"LDataDisplay=", Suite, L1, &S::LDataDisplay, 163},
    {"LogAbscissa=", Suite, L1, &S::LogAbscissa, 164},
    {"LogData=", Suite, L1, &S::LogData, 165},
    {"SpacingCS=", Suite, PE13_4, &S::SpacingCS, 166},
    {"TimeCS=", Suite, PE13_4, &S::TimeCS, 167},

    {"IFont=", Font, I5, &S::IFont, 168},
    {"IStyle=", Font, I5, &S::IStyle, 169},
    {"FWidth=", Font, PE13_4, &S::FWidth, 170},
    {"FHeight=", Font, PE13_4, &S::FHeight, 171},
    {"IPRWIDTH=", Font, I5, &S::IPRWIDTH, 172},
    {"IPRHEIGHT=", Font, I5, &S::IPRHEIGHT, 173},
    {"IPRXSHIFT=", Font, I5, &S::IPRXSHIFT, 174},
    {"IPRYSHIFT=", Font, I5, &S::IPRYSHIFT, 175},
});

// Puts the address of each ranked row at index rank - 1, whatever its place in the table. "Last
// File=" with rank 56 lands at index 55, and "LOGCOLOR=" (78) comes before "LPINNED=" (79)
// although the table lists them the other way round.
constexpr std::array<const SettingsKey*, kGeneralChainLength> buildGeneralChain() {
  // The braces set every place to null, which is how everyChainPlaceFilled later recognises a rank
  // that no row took.
  std::array<const SettingsKey*, kGeneralChainLength> chain{};
  // The loop variable has to be a reference: the chain keeps its address, and a copy would be gone
  // after each pass.
  for (const SettingsKey& key : kKeys) {
    // Rank 0 must be skipped, since 0 - 1 is no index. The ranks matter because a line that does
    // not begin with a key goes to the first chain key it contains. " System Time Column=    3",
    // with a leading blank, contains both "System Time Column=" (15) and "Time Column=" (18); the
    // lower rank gives it to the longer key, whereas table order would give it to the shorter. Two
    // rows with the same rank do not fail here, the later one simply replaces the earlier.
    if (key.matchRank > 0) chain[static_cast<std::size_t>(key.matchRank - 1)] = &key;
  }
  return chain;
}

// Collects the [Windows] rows in table order, without looking at their ranks. These keys are read
// only in sequence after their section line, so moving a row within the section changes the
// sequence in which the reader expects the lines.
constexpr std::array<const SettingsKey*, kWindowKeyCount> buildWindowChain() {
  std::array<const SettingsKey*, kWindowKeyCount> chain{};
  std::size_t next = 0;
  for (const SettingsKey& key : kKeys) {
    // The index advances only for a matching row, so rows of other sections leave no gaps. A row
    // too many would write past the array, which constant evaluation rejects; kWindowKeyCount
    // therefore has to grow along with the section.
    if (key.section == Windows) chain[next++] = &key;
  }
  return chain;
}

// Built at compile time: a rank outside 1..175 or a window count other than 34 does not compile.
constexpr auto kGeneralChain = buildGeneralChain();
// Runs from "Dialog X=" to "Soft Dialog Y=", the first and last [Windows] rows of the table.
constexpr auto kWindowChain = buildWindowChain();

// Checks that ranks and chain places match one to one. Neither test is enough alone: if two rows
// had rank 15 and none had 16, the count would still be right but index 15 would be null; if a
// surplus row repeated rank 15, no place would be null but the count would be one too high. With
// as many ranked rows as places and no place empty, no rank can occur twice.
constexpr bool everyChainPlaceFilled() {
  const auto ranked = std::count_if(kKeys.begin(), kKeys.end(), [](const SettingsKey& key) { return key.matchRank > 0; });
  if (ranked != kGeneralChainLength) return false;
  return std::none_of(kGeneralChain.begin(), kGeneralChain.end(), [](const SettingsKey* key) { return key == nullptr; });
}
// A new key for the general chain therefore needs kGeneralChainLength raised by one and a rank of
// its own: either the new last one, or one in the middle with the later ranks moved up. The middle
// is needed when its text contains, or is contained in, that of another key.
static_assert(everyChainPlaceFilled(), "each place 1..175 of the general key chain holds exactly one key");

}  // namespace

// Gives the section's line as it stands in the file, brackets included. The views refer to string
// literals, so they stay valid for the whole run. The switch has no default label, which lets
// compilers warn when a section is added to the enumeration without a line here.
std::string_view sectionLine(SettingsSection section) {
  switch (section) {
    case Directories: return "[Directories]";
    case Windows: return "[Windows]";
    case DataInput: return "[Data Input]";
    case Files: return "[Files]";
    case Flags: return "[Flags]";
    case Graphs: return "[Graphs]";
    case Suite: return "[Suite]";
    case Font: return "[Font]";
  }
  // Reached only by a value that none of the cases names; the caller then gets an empty view.
  return {};
}

// The whole table in its own order, including the rows without a rank, such as "LastDir=" and the
// [Windows] keys, which the general chain leaves out. The table has static storage, so the span
// may be kept.
std::span<const SettingsKey> settingsKeys() { return kKeys; }

// Searched from the front, since an earlier key wins; the key of rank r is at index r - 1. No
// pointer in it is null, as the static_assert above ensures.
std::span<const SettingsKey* const> generalKeyChain() { return kGeneralChain; }

// Meant to be walked in step with the lines of the section rather than searched; its keys have no
// rank and so do not appear in the general chain.
std::span<const SettingsKey* const> windowKeyChain() { return kWindowChain; }

}  // namespace orva
