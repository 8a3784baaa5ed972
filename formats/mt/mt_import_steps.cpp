/*
 * Brings one MT sounding from a file into the working sounding. importMtFile opens the file, has
 * the format's reader turn it into curves and hands these to keepChosenMtCurves, which builds a
 * preview record of six columns, shows it, and has the pair the user picks copied by
 * StoreMtRotation. The steps agree on one column order: resistivity then phase, for xy, yx and the
 * invariant in turn. The working sounding is not touched before StoreMtRotation, so an unreadable
 * file, a cancelled choice or a pair without a complete point leaves the old one in place.
 */
#include "formats/mt/mt_import_steps.h"

#include "base/no_value.h"
#include "data/data_type.h"
#include "data/error_bars.h"
#include "data/model_record.h"
#include "data/sounding_pair.h"
#include "dialogs/file_choice.h"
#include "dialogs/mt_rotation_dialog.h"
#include "formats/mt/mt_invariant.h"
#include "plots/abscissa_ranges.h"
#include "plots/data_axis_scaling.h"
#include "plots/data_curves.h"
#include "plots/plot_data_types.h"
#include "plots/sounding_data_plot.h"
#include "util/file_kind_check.h"
#include "util/library_messages.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plot_symbol.h"
#include "util/penplot/plotted_text.h"
#include "util/text_file_names.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace orva {
namespace {

// The choices count from 1 in the order of the preview's column pairs; firstColumnOf, the symbol
// key and the name suffixes all compute from these numbers, so a new order has to be made in each
// of them.
constexpr int kMtChoiceXy = 1;
constexpr int kMtChoiceYx = 2;
constexpr int kMtChoiceInvariant = 3;
constexpr float kNoStaticShift = 1.0f;  // the static-shift factor of a sounding whose file gives none

// A view of the first n values, not a copy: what is written through it lands in the column. n must
// not exceed the column's length, kMtImportCapacity.
std::span<float> valuesOf(std::vector<float>& column, int n) { return {column.data(), static_cast<std::size_t>(n)}; }

// The comparison is also false for NaN and for infinity, so such a value counts as missing just as
// kMissingValue does.
bool hasMtValue(float value) { return std::fabs(value) < kMissingValue; }

// The preview's first column of the chosen pair: 1, 3 or 5.
int firstColumnOf(int choice) { return 2 * std::clamp(choice, kMtChoiceXy, kMtChoiceInvariant) - 1; }

// The first column of the pair from first that has no value at point i; 0 when both have one.
int firstMissingColumn(const SoundingRecord& preview, int first, int i) {
  // The resistivity column is tested first, so a point that lacks both values is reported by its
  // resistivity.
  for (int c = first; c <= first + 1; ++c) {
    if (!hasMtValue(preview.VOLTS(i, c))) return c;
  }
  return 0;
}

// The key to the three pairs above the right end of the resistivity frame: each pair's symbol in
// its pen, then its name.
void drawMtPreviewKey() {
  static constexpr std::array<std::string_view, 3> kPairNames = {"XY", "YX", "Invariant"};
  constexpr float kKeyLeft = 6.3f;       // in, on the page
  constexpr float kKeyBaseline = 7.45f;  // in, 0.2 in above the resistivity frame
  constexpr float kKeyStep = 0.9f;       // in, from one pair's symbol to the next
  constexpr float kKeyTextHeight = 0.14f;
  constexpr float kKeySymbolHalfSize = 0.03f;  // as the data points
  constexpr float kKeyTextGap = 0.1f;
  PlotPen(0.0f, 0.0f, -kPenUp);
  PlotFrame style;
  for (int p = 1; p <= 3; ++p) {
    // The symbols stand at 6.3, 7.2 and 8.1 in.
    const float x = kKeyLeft + static_cast<float>(p - 1) * kKeyStep;
    const std::string_view name = kPairNames[static_cast<std::size_t>(p - 1)];
    NewPen(dataPairPen(p));
    style.SymbolStyle = p;
    // The symbol is centred on half the text height, 7.45 + 0.07 = 7.52 in, which puts it level
    // with the middle of the name.
    PlotSymbol(x, kKeyBaseline + 0.5f * kKeyTextHeight, kKeySymbolHalfSize, kKeySymbolHalfSize, false, style);
    PlotTextLeft(x + kKeyTextGap, kKeyBaseline, kKeyTextHeight, name, 0.0f, static_cast<int>(name.size()));
  }
}

// Draws the six curves in the two frames (as laid out by ChooseMtRotation), each pair in its own
// pen, and their key.
void drawMtPreview(std::array<PlotFrame, 2>& frames, SoundingRecord& preview, SmoothTwin& twin) {
  int status = 0;
  PlotSoundingData(frames, preview, twin, status, false, false, true);
  drawMtPreviewKey();
  PlotPen(0.0f, 0.0f, 3);
}

// Lays out both frames for the preview: resistivities (frame 1, logarithmic) above phases (frame 2,
// linear), frequency from right to left over 8 inches.
void layOutMtPreviewFrames(std::array<PlotFrame, 2>& frames, SoundingRecord& preview, SmoothTwin& twin) {
  PlotFrame& top = frames[0];
  ModelValueRange(top, preview, twin);
  top.AnnotateBottom = top.AnnotateRight = top.AnnotateTop = kFalse;
  top.AnnotateLeft = kTrue;
  top.XOrigin = 1.25f;
  top.YOrigin = 1.25f;
  // The division counts are tested before each division, so a frame without divisions keeps the
  // scale it had.
  if (top.YDivisions > 0) top.YInchesPerUnit = 6.0f / static_cast<float>(top.YDivisions);
  top.ClipLowX = -0.01f;
  top.ClipHighX = 8.01f;
  top.ClipLowY = -0.01f;
  top.ClipHighY = 3.01f;
  if (preview.NumParams < 1) preview.NumParams = 1;
  int status = 0;
  // Columns 1, 3 and 5, the resistivities of the three pairs, set the scale of the upper frame;
  // the phases in columns 2, 4 and 6 set that of the lower one further down.
  SCALE_Y(top, preview, twin, 1, 5, 2, status);
  top.XOrigin = 9.25f;
  top.YOrigin = 3.25f;
  // The negative scale makes the axis run leftwards from the origin at 9.25 in to 1.25 in.
  if (top.XDivisions > 0) top.XInchesPerUnit = -8.0f / static_cast<float>(top.XDivisions);
  if (top.YDivisions > 0) top.YInchesPerUnit = 4.0f / static_cast<float>(top.YDivisions);
  // The copy is taken once the upper frame's horizontal axis is final, so both frames share it and
  // points of one frequency stand above each other. A horizontal setting changed after this line
  // would reach one frame alone.
  frames[1] = top;
  PlotFrame& bottom = frames[1];
  SCALE_Y(bottom, preview, twin, 2, 6, 2, status);
  bottom.YOrigin = 1.25f;
  // Two inches up from 1.25 in ends at 3.25 in, where the upper frame begins; that one is 4 in
  // high and ends at 7.25 in.
  if (bottom.YDivisions > 0) bottom.YInchesPerUnit = 2.0f / static_cast<float>(bottom.YDivisions);
  bottom.YLogarithmic = kFalse;
  bottom.AnnotateBottom = bottom.AnnotateLeft = kTrue;
  bottom.AnnotateRight = bottom.AnnotateTop = kFalse;
}

std::string_view mtCurveName(int column) {
  static constexpr std::array<std::string_view, kMtPreviewCurves> kNames = {
      "XY APPARENT RESISTIVITY", "XY PHASE", "YX APPARENT RESISTIVITY", "YX PHASE", "INVARIANT APPARENT RESISTIVITY",
      "INVARIANT PHASE"};
  // Columns count from 1 here, as in the sounding record; a column outside 1 to 6 would index past
  // the names.
  return kNames[static_cast<std::size_t>(column - 1)];
}

// The name with the choice's suffix after its last non-blank character, when all of it fits.
Name24 nameWithSuffix(const Name24& name, int choice) {
  static constexpr std::array<std::string_view, 3> kSuffixes = {"XY", "YX", "Inv"};
  const std::string_view suffix = kSuffixes[static_cast<std::size_t>(std::clamp(choice, 1, 3) - 1)];
  const std::string_view stem = name.trimmed();
  // A stem of 22 characters still takes "XY" (24 in all), but with "Inv" it would need 25 and the
  // name is returned without a suffix.
  if (stem.size() + suffix.size() > 24) return name;
  return Name24(std::string(stem) + std::string(suffix));
}

// The sounding's name from the file's: its first 24 characters, without folder, from the first
// "." on left out.
std::string soundingNameOf(const FileNameField& fileName) {
  // BaseFileName edits the text in place, so it works on a copy and the caller's file name keeps
  // its folder.
  std::array<char, 256> bare{};
  assignText(bare, fileName.trimmed());
  BaseFileName(bare);
  return std::string(trimmedText(std::string_view(bare.data(), bare.size())).substr(0, 24));
}

// The note on the points left out of the sounding: their count, the sounding's name and the first
// kNamedGaps of them by name, the rest counted.
std::string leftOutNote(const MtPairGaps& gaps, const Name24& name) {
  // With 12 gaps the note names ten and ends in "AND 2 MORE"; with ten or fewer it names them all.
  constexpr std::size_t kNamedGaps = 10;
  const std::size_t count = gaps.names.size();
  std::string note = std::to_string(count) + (count == 1 ? " POINT" : " POINTS") + " LEFT OUT OF " +
                     std::string(name.trimmed()) + ":";
  for (std::size_t k = 0; k < std::min(count, kNamedGaps); ++k) note += (k == 0 ? " " : ", ") + gaps.names[k];
  if (count > kNamedGaps) note += " AND " + std::to_string(count - kNamedGaps) + " MORE";
  return note;
}

}  // namespace

// Each column gets its full length at once, because readers copy into it from its beginning
// without resizing. Values a reader does not fill stay missing and are masked by buildMtPreview,
// while errors and masks start at zero.
MtCurves::MtCurves() : frequency(kMtImportCapacity, kMissingValue) {
  for (auto& column : value) column.assign(kMtImportCapacity, kMissingValue);
  for (auto& column : error) column.assign(kMtImportCapacity, 0.0f);
  for (auto& pair : masked) pair.assign(kMtImportCapacity, 0);
}

// The xy and yx phases are folded first, since the invariant is computed from them.
void completeMtCurves(MtCurves& c) {
  foldNegativePhases(valuesOf(c.value[1], c.points), c.points);
  foldNegativePhases(valuesOf(c.value[3], c.points), c.points);
  addMtInvariant(c);
}

// Reads columns 0 to 3 and writes the invariant's resistivity and phase with their errors to
// columns 4 and 5, replacing what was there. Masks are left alone: a reader whose points carry
// flags has to combine those of xy and yx itself, as the LSG reader does.
void addMtInvariant(MtCurves& c) {
  const int n = c.points;
  MtInvariant(valuesOf(c.value[0], n), valuesOf(c.value[2], n), valuesOf(c.error[0], n), valuesOf(c.error[2], n),
              valuesOf(c.value[1], n), valuesOf(c.value[3], n), valuesOf(c.error[1], n), valuesOf(c.error[3], n),
              valuesOf(c.value[4], n), valuesOf(c.error[4], n), valuesOf(c.value[5], n), valuesOf(c.error[5], n), n);
}

// Fills the preview record from the curves. The storage of an earlier preview is released first,
// and on a failed allocation the preview is released again, so after false the caller has nothing
// to free. curves.points must not exceed kMtImportCapacity.
bool buildMtPreview(MtPreview& preview, const MtCurves& curves, std::string_view name) {
  SoundingRecord& s = preview.sounding;
  releaseMtPreview(preview);
  NullifySounding(s, preview.twin);
  s.SoundingName = Name24(name);
  s.DataType = DataTypeName(kMTDataXyYxInvariant);
  // The counts have to be in the record before AllocSounding, which is given nothing else to size
  // the arrays by.
  s.NumPoints = curves.points;
  s.NumComponents = kMtPreviewCurves;
  s.NumGraphs = 2;
  s.NumAbscissae = 1;
  s.NumSweeps = 1;
  s.NumLayers = 1;
  s.PropsPerLayer = 1;
  s.NumParams = 1;
  s.WeightMisfit = kTrue;
  s.Easting = curves.station.easting;
  s.Northing = curves.station.northing;
  s.Elevation = curves.station.elevation;
  s.Azimuth = curves.station.azimuth;
  s.Date = curves.station.date;
  s.Rotation = Text16(curves.station.rotation);
  if (AllocSounding(s, preview.twin) != 0) {
    releaseMtPreview(preview);
    return false;
  }
  shareSoundingData(preview.twin, s);
  s.PAR(1) = 100.0f;
  static constexpr std::array<int, kMtPreviewCurves> kCurveCodes = {2, 4, 6, 2, 4, 6};
  for (int c = 1; c <= kMtPreviewCurves; ++c) {
    s.KCALC(c) = kCurveCodes[static_cast<std::size_t>(c - 1)];
    // Odd columns hold resistivities and are treated as logarithmic, even ones hold phases and are
    // linear.
    s.LOGDAT(c) = c % 2 == 1 ? kTrue : kFalse;
  }
  s.NSET(1) = curves.points;
  for (int i = 1; i <= curves.points; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    s.TIME(i, 1) = curves.frequency[k];
    for (int c = 1; c <= kMtPreviewCurves; ++c) {
      const auto column = static_cast<std::size_t>(c - 1);
      s.VOLTS(i, c) = curves.value[column][k];
      s.UVOLTS(i, c) = curves.error[column][k];
      // Integer division maps zero-based columns 0 and 1 to pair 0, 2 and 3 to pair 1, 4 and 5 to
      // pair 2. A reader's flag thus masks both resistivity and phase of the point, whereas a
      // missing value masks its own column alone.
      const bool masked = curves.masked[column / 2][k] != 0 || !hasMtValue(curves.value[column][k]);
      s.LMASK(i, c) = masked ? kTrue : kFalse;
    }
  }
  s.ResponseValid = s.ResolutionPresent = s.EquivalencePresent = kFalse;
  return true;
}

// Frees the record's storage but leaves preview.choice as it is, so the next import offers the
// pair chosen last.
void releaseMtPreview(MtPreview& preview) { FreeSounding(preview.sounding, preview.twin); }

// The frames are laid out once and drawn before the dialog opens; the dialog gets a function that
// draws them again without a new layout. choice goes in as the pair to offer and comes back as the
// one picked.
void ChooseMtRotation(std::array<PlotFrame, 2>& frames, SoundingRecord& preview, SmoothTwin& twin, int& choice,
                      bool& cancel) {
  layOutMtPreviewFrames(frames, preview, twin);
  drawMtPreview(frames, preview, twin);
  cancel = !chooseMtRotationBesidePreview(choice, [&] { drawMtPreview(frames, preview, twin); });
}

// Lists the points the chosen pair cannot supply, by the same test StoreMtRotation uses to skip
// them. A point gets one name at most, so the number of names is the number of points left out.
// For choice 2 the columns are 3 and 4, and a missing phase at point 5 gives "NO YX PHASE AT POINT
// 5 (10 HZ)" at a frequency of 10.
MtPairGaps mtPairGaps(const SoundingRecord& preview, int choice) {
  const int first = firstColumnOf(choice);
  MtPairGaps gaps;
  gaps.points = preview.NumPoints;
  for (int i = 1; i <= preview.NumPoints; ++i) {
    const int c = firstMissingColumn(preview, first, i);
    if (c == 0) continue;
    std::ostringstream name;
    name << "NO " << mtCurveName(c) << " AT POINT " << i << " (" << preview.TIME(i, 1) << " HZ)";
    gaps.names.push_back(name.str());
  }
  return gaps;
}

// Replaces the working sounding by the chosen pair, keeping its layered model where that can be
// read. After the old storage is freed there is no way back: a failed allocation leaves an empty
// sounding and returns false. Statics is not set here; keepChosenMtCurves does that after success.
bool StoreMtRotation(const SoundingRecord& preview, int choice, SoundingRecord& sounding, SmoothTwin& twin,
                     bool useErrorBars) {
  ModelRecord carried;
  // The model is copied out before FreeSounding releases the sounding that holds it, and put back
  // once the new arrays exist.
  const bool keepModel = sounding.NumLayers > 0 && GetModel(sounding, carried) == 0;
  FreeSounding(sounding, twin);
  const int first = firstColumnOf(choice);
  const auto complete = [&](int i) { return firstMissingColumn(preview, first, i) == 0; };
  int n = 0;
  // The points are counted with the same test as in the copy loop below, so the loop fills exactly
  // the n points allocated.
  for (int i = 1; i <= preview.NumPoints; ++i) n += complete(i) ? 1 : 0;
  sounding.NumComponents = 2;
  sounding.NumGraphs = 2;
  sounding.NumSweeps = 1;
  sounding.NumAbscissae = 1;
  sounding.NumPoints = n;
  sounding.VoltCurrent = kFalse;
  sounding.NumShifts = 0;
  if (AllocSounding(sounding, twin) != 0) {
    FreeSounding(sounding, twin);
    sounding.NumPoints = 0;
    return false;
  }
  if (keepModel) PutModel(sounding, carried);
  sounding.NTURNS(1) = 1;
  // i runs over the preview and k over the stored points. If point 3 of 5 is incomplete, n is 4
  // and preview point 4 is stored as point 3.
  for (int i = 1, k = 0; i <= preview.NumPoints; ++i) {
    if (!complete(i)) continue;
    ++k;
    sounding.TIME(k, 1) = preview.TIME(i, 1);
    for (int c = 1; c <= 2; ++c) {
      sounding.VOLTS(k, c) = preview.VOLTS(i, first + c - 1);
      sounding.UVOLTS(k, c) = preview.UVOLTS(i, first + c - 1);
      // A point flagged in the file but with both values present is stored and stays masked; only
      // points with a missing value are dropped.
      sounding.LMASK(k, c) = preview.LMASK(i, first + c - 1) == kTrue ? kTrue : kFalse;
    }
    sounding.SVOLT(k, 1) = 0.0f;
  }
  sounding.SoundingName = nameWithSuffix(preview.SoundingName, choice);
  sounding.LOGDAT(1) = kTrue;
  sounding.LOGDAT(2) = kFalse;
  sounding.NSET(1) = n;
  // The parameter count may come from the model put back above, so it is tested before the first
  // parameter is touched.
  if (sounding.NumParams >= 1) sounding.LFIX(1) = kFalse;
  sounding.DataType = DataTypeName(kMagnetotelluricData);
  sounding.KCALC(1) = 2;
  sounding.KCALC(2) = 4;
  // Decided after the errors are copied, because errorBarsUsable looks at the stored sounding.
  sounding.WeightMisfit = useErrorBars && errorBarsUsable(sounding) ? kTrue : kFalse;
  sounding.Easting = preview.Easting;
  sounding.Northing = preview.Northing;
  sounding.Elevation = preview.Elevation;
  sounding.Azimuth = preview.Azimuth;
  sounding.Date = preview.Date;
  sounding.Time = 0.0f;
  sounding.Rotation = preview.Rotation;
  sounding.SourceMode.clear();
  return true;
}

bool openMtFile(std::string_view filter, std::string_view title, FileNameField& fileName, std::ifstream& file) {
  // The dialog opens only for a blank name, and the second blank test covers a dialog that was
  // accepted without giving one. Both ways out are silent, as the user has simply chosen no file.
  if (fileName.isBlank() && (!chooseFileInDialog(filter, title, true, fileName) || fileName.isBlank())) return false;
  const std::string path(fileName.trimmed());
  if (!std::filesystem::exists(path)) {
    LibMessage("FILE NOT FOUND: " + path);
    return false;
  }
  if (!readableAsFile(path)) return false;
  // Binary mode passes the bytes on unchanged, so line ends reach the reader as they are in the
  // file.
  file.open(path, std::ios::binary);
  if (!file) {
    LibMessage("CANNOT OPEN FILE: " + path);
    return false;
  }
  return true;
}

// Takes the curves through preview, choice and storing, and returns true when the working sounding
// was replaced. Past the first return all paths run to the release at the end, so the preview's
// arrays do not outlive the import.
bool keepChosenMtCurves(MtPreview& preview, const MtCurves& curves, const FileNameField& fileName, bool useErrorBars,
                        SoundingRecord& sounding, SmoothTwin& twin) {
  if (!buildMtPreview(preview, curves, soundingNameOf(fileName))) return false;
  bool cancelled = false;
  ChooseMtRotation(preview.frames, preview.sounding, preview.twin, preview.choice, cancelled);
  bool stored = false;
  if (!cancelled) {
    const MtPairGaps gaps = mtPairGaps(preview.sounding, preview.choice);
    // Tested before StoreMtRotation, which would free the old sounding even with nothing to put in
    // its place. The message names the first gap, or says there are no data points when the
    // preview has none at all.
    if (!gaps.anyComplete()) {
      LibMessage(gaps.names.empty() ? "No data points" : gaps.names.front());
    } else {
      stored = StoreMtRotation(preview.sounding, preview.choice, sounding, twin, useErrorBars);
      // Set after the store and on success alone; a station without a static shift gets the factor
      // 1.
      if (stored) sounding.Statics = curves.station.statics.value_or(kNoStaticShift);
      if (stored && !gaps.names.empty()) LibMessage(leftOutNote(gaps, sounding.SoundingName));
      const std::string errorBarNote = stored && useErrorBars ? errorBarGapNote(sounding) : std::string();
      if (!errorBarNote.empty()) LibMessage(errorBarNote);
    }
  }
  releaseMtPreview(preview);
  return stored;
}

void importMtFile(const MtFileKind& kind, MtPreview& preview, SoundingRecord& sounding, SmoothTwin& twin,
                  FileNameField& fileName, bool& cancel) {
  // Set before the first early return, so a file not opened or a reading that failed reports that
  // nothing was stored.
  cancel = true;
  std::ifstream file;
  if (!openMtFile(kind.filter, kind.title, fileName, file)) return;
  const MtReading reading = kind.read(file);
  if (!reading.message.empty()) {
    LibMessage(reading.message);
    return;
  }
  cancel = !keepChosenMtCurves(preview, reading.curves, fileName, kind.useErrorBars, sounding, twin);
}

}  // namespace orva
