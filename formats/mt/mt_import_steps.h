#pragma once
// The steps every MT file import shares: both modes read into a preview of six curves (xy, yx and
// invariant apparent resistivity and phase), drawn in the current window while the user picks the
// pair to keep ("Choose MT Rotation"), which becomes the working sounding.

#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

inline constexpr int kMtImportCapacity = 1000;  // frequencies one import takes
inline constexpr int kMtPreviewCurves = 6;      // xy rho, xy phase, yx rho, yx phase, invariant rho and phase

// Where and when a file says the station was (0 where it does not say), and the rotation text and
// static shift some files carry (blank and none where they do not).
struct MtStation {
  float easting = 0.0f;
  float northing = 0.0f;
  float elevation = 0.0f;
  float azimuth = 0.0f;
  int date = 0;
  std::string rotation;
  std::optional<float> statics;
};

// What a reader found: the frequencies (Hz) and the six curves with their errors (resistivity
// errors in percent, phase errors in degrees), kMtImportCapacity entries each; values the file
// did not give are 1e20, errors it did not give 0. masked: the points the file marks as not to be
// fitted, per pair (xy, yx, invariant), none to begin with.
struct MtCurves {
  MtCurves();
  int points = 0;
  MtStation station;
  std::vector<float> frequency;
  std::array<std::vector<float>, kMtPreviewCurves> value;
  std::array<std::vector<float>, kMtPreviewCurves> error;
  std::array<std::vector<unsigned char>, kMtPreviewCurves / 2> masked;
};

// What a reader gives: the curves, or the one failure to tell (empty when the curves were read),
// and what the reader took as missing that the user should know of (empty when nothing).
struct MtReading {
  MtCurves curves;
  std::string message;
  std::string note;
};

// The invariant pair of the two modes' curves (MtInvariant over the points).
void addMtInvariant(MtCurves& curves);

// An importer's preview, kept from one import to the next: the preview sounding (arrays only while
// an import runs), its two plot frames and the remembered choice (1 xy, 2 yx, 3 invariant; 0 before
// the first, when the dialog offers xy).
struct MtPreview {
  SoundingRecord sounding;
  SmoothTwin twin;
  std::array<PlotFrame, 2> frames{};
  int choice = 0;
};

// Folds the two modes' phase curves (xy, then yx) whose mean is negative and forms the invariant.
void completeMtCurves(MtCurves& curves);

// Makes the preview sounding of the curves under the name (24 characters, from the file's name).
// False when its arrays cannot be had (nothing shown then).
bool buildMtPreview(MtPreview& preview, const MtCurves& curves, std::string_view name);

// Releases the preview's arrays (at the end of every import).
void releaseMtPreview(MtPreview& preview);

// Draws the six curves in the current graphics window (resistivities above, phases below, the
// frequency axis running right to left) and asks which pair to keep: dialog 132, semi-modeless,
// on the remembered choice. cancel is clear after OK; a choice made before Cancel is remembered.
void ChooseMtRotation(std::array<PlotFrame, 2>& frames, SoundingRecord& preview, SmoothTwin& twin, int& choice,
                      bool& cancel);

// The points of the pair of curves the choice names (1 xy, 2 yx, 3 invariant) that lack a value
// in either curve (the file left it empty, wrote NaN or Inf, or gave no impedance to derive it
// from), each named by its first missing curve: "NO XY APPARENT RESISTIVITY AT POINT 10 (2200 HZ)".
struct MtPairGaps {
  int points = 0;                  // the pair's points
  std::vector<std::string> names;  // one per point without both values, in point order
  bool anyComplete() const { return static_cast<int>(names.size()) < points; }
};
MtPairGaps mtPairGaps(const SoundingRecord& preview, int choice);

// Rebuilds the working sounding from the chosen pair: "Magnetotelluric Data", two components
// (apparent resistivity on a logarithmic axis, phase on a linear one), the frequencies, values and
// errors, the name with "XY", "YX" or "Inv" appended where it fits in 24 characters; location,
// azimuth, date and rotation text the preview's (the file's station, not the previous sounding's).
// Points without a value in either curve of the pair are left out (mtPairGaps); those the preview
// masks are masked. useErrorBars: the misfit is weighted by the errors (when every one is above 0).
// False when the arrays cannot be had (the sounding is then empty, its data type unchanged).
bool StoreMtRotation(const SoundingRecord& preview, int choice, SoundingRecord& sounding, SmoothTwin& twin,
                     bool useErrorBars);

// The file of an import: a blank name asks for it (the open dialog with the filter and title); a
// missing file ("FILE NOT FOUND: ") or one that cannot be read ("CANNOT OPEN FILE: ") is told.
// False when there is no file to read.
bool openMtFile(std::string_view filter, std::string_view title, FileNameField& fileName, std::ifstream& file);

// The steps after the reading: the preview made and named after the file, the rotation asked, the
// chosen pair stored with the file's static shift (1 where it has none). Points the pair has no
// value at are left out and named in one note ("2 POINTS LEFT OUT OF SITEXY: NO XY APPARENT
// RESISTIVITY AT POINT 10 (2200 HZ), ...", the first ten, the rest counted); a pair without a
// value at any point is refused by its first. True when it was stored.
bool keepChosenMtCurves(MtPreview& preview, const MtCurves& curves, const FileNameField& fileName, bool useErrorBars,
                        SoundingRecord& sounding, SmoothTwin& twin);

// The whole import of a file that needs nothing asked but the file and the pair: opened
// (openMtFile), read by the reader, its failure told, the chosen pair kept (keepChosenMtCurves).
// cancel is clear only when a pair was stored.
struct MtFileKind {
  std::string_view filter;
  std::string_view title;
  MtReading (*read)(std::istream& file);
  bool useErrorBars;
};
void importMtFile(const MtFileKind& kind, MtPreview& preview, SoundingRecord& sounding, SmoothTwin& twin,
                  FileNameField& fileName, bool& cancel);

}  // namespace orva
