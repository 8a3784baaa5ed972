#pragma once
// The XYZ model file: the layered models of a list of soundings, for gridding and plotting
// programs. Two layouts, chosen by "IXYZFormat=": the program's own column layout (1), one line per
// sounding under a title line and a "LINE" line; and the third-party "/XYZ" layout (2), a "Line"
// record per sounding followed by one row per layer (two per layer for thicknesses). The options
// of the Model XYZ Export Parameters dialog steer both (SettingsCommon and StateCommon). Every line
// ends with CR LF.

#include "data/profile_record.h"
#include "data/record_list.h"
#include "data/sounding_record.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// What the export writes, as the settings give it.
struct XyzModelOptions {
  int layout = 1;              // 1 (or less) own layout, 2 (or more) the "/XYZ" layout
  int interfaces = 1;          // 1 thickness, 2 depth of bottom, 3 elevation of bottom, 4 depth of centre, 5 elevation of centre
  int lineChoice = 0;          // "/XYZ" layout: 1 (or less) easting, 2 northing, 3 station, 4 name
  bool surface = false;        // own layout: the station elevation column
  bool csv = false;            // comma-separated fields
  bool latLong = false;        // own layout: distance, easting and northing with 6 decimals
  bool feet = false;           // own layout: elevations, depths and thicknesses times 3.2808
  float maximumDepth = 0.0f;   // 0 all depths; positive limits the interface values; negative none
};

// The first count records of a list, as far as it holds them, in the form the export takes them.
std::vector<const SoundingRecord*> xyzExportList(const RecordList<SoundingRecord>& records, int count);

// The distances of a profile's positions; none for no profile.
std::span<const float> xyzProfileDistances(const ProfileRecord* profile);

// The options the settings hold now.
XyzModelOptions xyzModelOptionsFromSettings();

// The file's lines (without their line ends) and whether the depth limit held back rows of the
// "/XYZ" layout. Distances are used only when there is one per sounding; otherwise a sounding's
// distance is its 1-based place in the list. Empty lines when no sounding carries a model.
struct XyzModelText {
  std::vector<std::string> lines;
  bool depthsExceeded = false;
};
XyzModelText xyzModelText(std::string_view name, std::span<const SoundingRecord* const> soundings,
                          std::span<const float> distances, bool fromProfile, const XyzModelOptions& options);

// Writes the models to a file: to fileName when it is given (an unattended run names the file
// beside its database); otherwise to the file chosen in the "XYZ Model File" dialog (cancelled or
// blank: nothing). "No models to write!" when no sounding carries a model. A failed write shows
// "WRITE ERROR ON OUTPUT FILE LINE:" with the line number and keeps the old file. "Some depths
// exceeded max depth specified." after a "/XYZ" file whose rows the depth limit cut short.
// Whether the file was written.
bool WriteXYZModels(std::string_view name, std::span<const SoundingRecord* const> soundings,
                    std::span<const float> distances, bool fromProfile, std::string_view fileName = {});

}  // namespace orva
