/*
 * Turns the layered models of a list of soundings into the lines of a text file, in one of two
 * layouts. WriteXYZModels takes the options from the settings, has xyzModelText build all lines in
 * memory, and only then settles the file name and writes. XyzModelWriter does the formatting: its
 * constructor fixes the column count over the whole list, and both layouts get their layers
 * through the same function, so a water layer appears in either. Depths are kept as a running list
 * from 0 at the surface, from which thicknesses, centres and elevations are derived.
 */
#include "formats/xyz/xyz_model_export.h"

#include "base/fixed_format.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "formats/xyz/xyz_records.h"
#include "formats/xyz/xyz_text_file.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

constexpr float kXyzFeetPerMetre = 3.2808f;
constexpr std::size_t kOwnFieldWidth = 13;    // "  " + F11.x
constexpr std::size_t kValueFieldWidth = 15;  // "  " + 1PE13.4

// The values 1 to 5 are those of XyzModelOptions::interfaces, which is compared with them
// directly, so their order is fixed by the stored setting.
enum XyzInterfaceChoice { kThickness = 1, kDepthOfBottom, kElevationOfBottom, kDepthOfCentre, kElevationOfCentre };

// One sounding's layer list: values 1..L and the depth of each layer's bottom, D(0) = 0.
struct XyzLayers {
  std::vector<float> values;
  std::vector<float> depth;  // depth[j] = D(j), j = 0..L-1
  int count() const { return static_cast<int>(values.size()); }
  // Valid for j = 1..L-1 only, as is centre: the last layer has a top, depth[L-1], but no bottom
  // in the list.
  float thickness(int j) const { return depth[j] - depth[j - 1]; }
  float centre(int j) const { return (depth[j - 1] + depth[j]) / 2.0f; }
};

int xyzParameterCount(const SoundingRecord& s) { return std::min(s.NumParams, s.PAR.size()); }

// The model's layers as far as its parameter vector holds them.
XyzLayers xyzModelLayers(const SoundingRecord& s) {
  XyzLayers layers;
  const int n = xyzParameterCount(s);
  const int props = std::max(s.PropsPerLayer, 1);
  // A model of count layers needs count * props values and count - 1 boundaries, so count falls
  // until they fit the parameters present. With one property per layer and 6 parameters, 4 layers
  // would need 4 + 3 = 7, so 3 layers remain, needing 5.
  int count = std::max(s.NumLayers, 0);
  while (count > 0 && count * props + count - 1 > n) --count;
  layers.depth.push_back(0.0f);
  for (int j = 1; j <= count; ++j) layers.values.push_back(s.PAR(j));
  for (int j = 1; j < count; ++j) {
    const float boundary = s.PAR(count * props + j);
    // Boundaries are either depths already or thicknesses to be summed: thicknesses 5 and 10 give
    // the depths 0, 5, 15.
    layers.depth.push_back(s.UseDepths ? boundary : layers.depth.back() + boundary);
  }
  return layers;
}

// A floating Schlumberger model with its water layer on top.
XyzLayers xyzWithWaterLayer(const SoundingRecord& s) {
  XyzLayers model = xyzModelLayers(s);
  XyzLayers layers;
  layers.values.push_back(s.SeaResistivity);
  layers.values.insert(layers.values.end(), model.values.begin(), model.values.end());
  // The water bottom becomes the first interface and the model's own interfaces move down by the
  // water depth: with 4 of water, model depths 0 and 5 become 0, 4 and 9. The model's surface 0 is
  // skipped in the loop because SeaDepth already stands for it.
  layers.depth = {0.0f, s.SeaDepth};
  for (std::size_t j = 1; j < model.depth.size(); ++j) layers.depth.push_back(model.depth[j] + s.SeaDepth);
  return layers;
}

bool xyzHasModel(const SoundingRecord& s) { return s.ResponseValid != kFalse && s.NumLayers > 0; }

// The fields of one line of the own layout: every field after the first of a CSV line begins with
// a comma in place of its first character.
class XyzLine {
 public:
  explicit XyzLine(bool csv) : csv_(csv) {}
  void add(std::string field) {
    // Overwriting the first character keeps the column widths unchanged. It relies on fields
    // beginning with a blank, as the position, length and value fields and the padding do; a field
    // starting with a digit would lose it.
    if (csv_ && !text_.empty() && !field.empty()) field[0] = ',';
    text_ += field;
  }
  std::string text() const { return xyzWithoutTrailingBlanks(text_); }

 private:
  bool csv_;
  std::string text_;
};

// Text in a field of the width, cut or blank-padded on the right (an A edit of a longer name).
std::string xyzLeftJustified(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, std::min(text.size(), width)));
  field.resize(width, ' ');
  return field;
}

std::string xyzPositionField(double value, bool latLong) {
  return "  " + (latLong ? formatFixed(value, 11, 6) : formatFixed(value, 11, 1));
}
std::string xyzLengthField(double value) { return "  " + formatFixed(value, 11, 1); }
std::string xyzValueField(double value) { return "  " + formatExponent(value, 13, 4, 1); }

class XyzModelWriter {
 public:
  XyzModelWriter(std::span<const SoundingRecord* const> soundings, std::span<const float> distances,
                 const XyzModelOptions& options)
      : soundings_(soundings), distances_(distances), options_(options) {
    // An unknown choice falls back to thickness here, so the layouts can compare
    // options_.interfaces without a range check.
    if (options_.interfaces < kThickness || options_.interfaces > kElevationOfCentre) options_.interfaces = kThickness;
    // The first sounding decides for the whole list whether a water layer is put on top.
    floating_ = !soundings.empty() && sameDataType(soundings.front()->DataType.view(), kFloatingSchlumberger);
    // Soundings without a valid response do not widen the table. If none has a model, columns_
    // stays 0, which xyzModelText takes as nothing to write.
    for (const SoundingRecord* s : soundings)
      if (xyzHasModel(*s)) columns_ = std::max(columns_, s->NumLayers);
    if (floating_ && columns_ > 0) columns_ += 2;
  }

  int columns() const { return columns_; }

  XyzLayers layers(const SoundingRecord& s) const { return floating_ ? xyzWithWaterLayer(s) : xyzModelLayers(s); }

  // The sounding's distance: the one passed for it, else its place in the list.
  float distance(std::size_t k) const {
    return distances_.size() == soundings_.size() ? distances_[k] : static_cast<float>(k + 1);
  }

  // The test is on the layer's centre, whichever quantity is written: with a limit of 50, a layer
  // from 40 to 70 has its centre at 55 and is left out, while one from 40 to 58 has it at 49 and
  // is kept.
  bool interfaceWritten(float centreDepth) const {
    const float m = options_.maximumDepth;
    return m == 0.0f || (m > 0.0f && std::fabs(centreDepth) <= m);
  }

  void ownLayout(std::string_view name, bool fromProfile, std::vector<std::string>& lines) const {
    lines.push_back(ownTitles(fromProfile));
    // The count takes in every sounding of the list, with or without a model, because each gets a
    // row below.
    lines.push_back(xyzWithoutTrailingBlanks("LINE " + xyzLeftJustified(name, 20) + "  " +
                                 formatInteger(static_cast<long long>(soundings_.size()), 5) + " Models"));
    for (std::size_t k = 0; k < soundings_.size(); ++k) lines.push_back(ownRow(k, fromProfile));
  }

  bool geosoftLayout(std::vector<std::string>& lines) const {
    bool exceeded = false;
    lines.emplace_back("/XYZ");
    // geosoftRows has to stand left of the ||: the other way round, the first sounding cut short
    // would keep the rows of all later ones from being written.
    for (std::size_t k = 0; k < soundings_.size(); ++k) exceeded = geosoftRows(k, lines) || exceeded;
    return exceeded;
  }

 private:
  // The titles have to follow the field order of ownRow: profile distance, easting, northing,
  // elevation, layer values, interfaces. A column added or moved in one has to be changed in the
  // other.
  std::string ownTitles(bool fromProfile) const {
    const bool csv = options_.csv;
    std::string text;
    const auto position = [&](std::string_view plain, std::string_view quoted) {
      text += csv ? std::string(quoted) : std::string(plain);
    };
    if (fromProfile) position("      Profile", "     \"Profile\",");
    position("      Easting", "     \"Easting\",");
    position("     Northing", "    \"Northing\",");
    if (options_.surface) position("    Elevation", "   \"Elevation\",");
    // The first sounding's data type names the value columns of the whole file, conductivity or
    // resistivity.
    const std::string layerTitle =
        soundings_.empty() || !sameDataType(soundings_.front()->DataType.view(), kEmConductivityData) ? "      Resis "
                                                                                                  : "      Cond. ";
    for (int t = 1; t <= columns_; ++t) text += layerTitle + formatInteger(t, 3) + (csv ? "," : "");
    const int choice = options_.interfaces;
    const std::string interfaceTitle = choice == kElevationOfBottom || choice == kElevationOfCentre ? "     Elev "
                                       : choice == kDepthOfBottom || choice == kDepthOfCentre       ? "    Depth "
                                                                                                    : "    Thick ";
    for (int t = 1; t < columns_; ++t) text += interfaceTitle + formatInteger(t, 3) + (csv ? "," : "");
    return xyzWithoutTrailingBlanks(text);
  }

  std::string ownRow(std::size_t k, bool fromProfile) const {
    const SoundingRecord& s = *soundings_[k];
    // The factor is applied only as a field is written, so the depth limit is compared with
    // unconverted depths.
    const float f = options_.feet ? kXyzFeetPerMetre : 1.0f;
    const float e = s.Elevation;
    XyzLine line(options_.csv);
    if (fromProfile) line.add(xyzPositionField(distance(k), options_.latLong));
    line.add(xyzPositionField(s.Easting, options_.latLong));
    line.add(xyzPositionField(s.Northing, options_.latLong));
    if (options_.surface) line.add(xyzLengthField(e * f));
    const XyzLayers model = layers(s);
    const int l = model.count();
    for (float value : model.values) line.add(xyzValueField(value));
    const std::size_t blankWidth = l == 0 ? kOwnFieldWidth : kValueFieldWidth;
    // Shorter models are padded with blank value fields, so that their interfaces do not slide
    // into the value columns: 3 layers in a table of 5 get two blank fields.
    for (int t = l; t < columns_; ++t) line.add(std::string(blankWidth, ' '));
    const int choice = options_.interfaces;
    // The elevation choices start the interface list with the station's surface elevation,
    // whatever the surface option says.
    if (choice == kElevationOfBottom || choice == kElevationOfCentre) line.add(xyzLengthField(e * f));
    for (int j = 1; j < l; ++j) {
      if (!interfaceWritten(model.centre(j))) continue;
      const float quantity = choice == kDepthOfBottom       ? model.depth[j]
                             : choice == kElevationOfBottom ? e - model.depth[j]
                             : choice == kDepthOfCentre     ? model.centre(j)
                             : choice == kElevationOfCentre ? e - model.centre(j)
                                                            : model.thickness(j);
      line.add(xyzLengthField(quantity * f));
    }
    // The centre choices continue below the last interface by the last layer's thickness, twice.
    if ((choice == kDepthOfCentre || choice == kElevationOfCentre) && l >= 2) {
      // With interfaces at 10 and 30, d is 20. The depth choice adds 50 and 70; the elevation
      // choice counts from the centre of the layer above, at 20, and adds e - 40 and e - 60. At
      // least two layers are needed, since d takes two depths.
      const float last = model.depth[l - 1];
      const float d = last - model.depth[l - 2];
      for (int step = 1; step <= 2; ++step) {
        const float depth = last + static_cast<float>(step) * d;
        if (!interfaceWritten((model.depth[l - 2] + depth) / 2.0f)) continue;
        const float quantity = choice == kDepthOfCentre ? depth : e - model.centre(l - 1) - static_cast<float>(step) * d;
        line.add(xyzLengthField(quantity * f));
      }
    }
    return line.text();
  }

  // The rows of one sounding; true when the depth limit cut them short.
  bool geosoftRows(std::size_t k, std::vector<std::string>& lines) const {
    const SoundingRecord& s = *soundings_[k];
    long long a = std::llround(s.Easting);
    long long b = std::llround(s.Northing);
    // a goes into the Line record and the first column, b into the second. Easting 1200.4 and
    // northing 350.6 give 1200 and 351, swapped for choice 2; from choice 3 on both hold the
    // rounded distance.
    if (options_.lineChoice == 2) std::swap(a, b);
    if (options_.lineChoice >= 3) a = b = std::llround(distance(k));
    lines.push_back("Line " + formatInteger(a, 7));
    const XyzLayers model = layers(s);
    const int l = model.count();
    const float m = options_.maximumDepth;
    const std::string separator = options_.csv ? "," : " ";
    const auto row = [&](float z, float value) {
      lines.push_back(formatInteger(a, 7) + separator + formatInteger(b, 7) + separator + formatFixed(z, 9, 1) +
                      separator + formatExponent(value, 11, 5, 1));
    };
    for (int j = 1; j <= l; ++j) {
      const float top = model.depth[j - 1];
      const bool halfSpace = j == l;
      // The last layer has no lower interface. For thicknesses a positive limit serves as its
      // bottom, so its second row lies at the limit; otherwise the bottom, and with it the centre,
      // falls on the layer's top.
      const float bottom = !halfSpace                                          ? model.depth[j]
                           : options_.interfaces == kThickness && m > 0.0f ? m
                                                                               : top;
      const float value = model.values[static_cast<std::size_t>(j - 1)];
      // The 0.1 keeps this row apart from the bottom row of the layer above: an interface at 10
      // gives a row at 10.0 with the upper value and one at 10.1 with the lower.
      if (options_.interfaces == kThickness) row(top + 0.1f, value);  // just below the layer's top
      // The first layer reaching below the limit ends the sounding. With thicknesses its top row
      // is already out: at a limit of 50, a layer from 40 to 70 leaves the row at 40.1 and no
      // bottom row. A zero or negative limit cuts nothing here.
      if (m > 0.0f && std::fabs(bottom) > m) return true;
      const float centre = (top + bottom) / 2.0f;
      switch (options_.interfaces) {
        case kDepthOfBottom: row(bottom, value); break;
        case kElevationOfBottom: row(s.Elevation - bottom, value); break;
        case kDepthOfCentre: row(centre, value); break;
        case kElevationOfCentre: row(s.Elevation - centre, value); break;
        default: row(bottom, value); break;  // thickness: the second row, at the layer's bottom
      }
    }
    return false;
  }

  // Views of the caller's lists, not copies: the lists and the soundings they point to have to
  // outlive the writer.
  std::span<const SoundingRecord* const> soundings_;
  std::span<const float> distances_;
  XyzModelOptions options_;
  bool floating_ = false;
  int columns_ = 0;
};

}  // namespace

// The pointers lead into the record list itself, so they hold only while its records stay in
// place. A count of zero or less gives an empty list.
std::vector<const SoundingRecord*> xyzExportList(const RecordList<SoundingRecord>& records, int count) {
  std::vector<const SoundingRecord*> list;
  const int n = std::min(count, records.size());
  for (int k = 1; k <= n; ++k) list.push_back(&records(k));
  return list;
}

std::span<const float> xyzProfileDistances(const ProfileRecord* profile) {
  if (profile == nullptr) return {};
  // first needs Distance to hold at least as many values as the profile has positions.
  return profile->Distance.values().first(static_cast<std::size_t>(positionCount(*profile)));
}

XyzModelOptions xyzModelOptionsFromSettings() {
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  XyzModelOptions options;
  options.layout = settings.IXYZFormat;
  options.interfaces = settings.IThkDpthElev;
  options.lineChoice = state.XyzLineChoice;
  options.surface = state.XYZSurface;
  options.csv = state.CSVOutput;
  options.latLong = state.LatLongOutput;
  options.feet = state.LDInFeet;
  options.maximumDepth = state.XyzMaxDepth;
  return options;
}

XyzModelText xyzModelText(std::string_view name, std::span<const SoundingRecord* const> soundings,
                          std::span<const float> distances, bool fromProfile, const XyzModelOptions& options) {
  XyzModelText text;
  const XyzModelWriter writer(soundings, distances, options);
  // The empty text is the signal for no models; past this point there is at least one line.
  if (writer.columns() < 1) return text;
  if (options.layout >= 2) {
    text.depthsExceeded = writer.geosoftLayout(text.lines);
  } else {
    writer.ownLayout(name, fromProfile, text.lines);
  }
  return text;
}

bool WriteXYZModels(std::string_view name, std::span<const SoundingRecord* const> soundings,
                    std::span<const float> distances, bool fromProfile, std::string_view fileName) {
  const XyzModelOptions options = xyzModelOptionsFromSettings();
  const XyzModelText text = xyzModelText(name, soundings, distances, fromProfile, options);
  if (text.lines.empty()) {
    LibMessage("No models to write!");
    return false;
  }
  FileNameField file(fileName);
  // The dialog opens only for a blank name, and only after the text is known to have lines, so the
  // user is not asked for a file that would stay empty.
  if (file.isBlank() && !chooseXyzOutputFile(kXyzModelFileFilter, kXyzModelFileTitle, file)) return false;
  if (!writeXyzTextFile(file, text.lines)) return false;
  if (text.depthsExceeded) LibMessage("Some depths exceeded max depth specified.");
  return true;
}

}  // namespace orva
