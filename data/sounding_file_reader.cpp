#include "data/sounding_file_reader.h"

#include "data/data_type.h"
#include "data/record_image.h"
#include "data/segment_shift_codes.h"
#include "data/sounding_file_tags.h"
#include "data/sounding_images.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "base/fixed_format.h"
#include "base/no_value.h"
#include "util/record_file.h"
#include "util/tagged_record_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orva {
namespace {

using Count = std::int64_t;  // element counts, computed wide so no product of counts overflows

constexpr int kPositionWidth = 8;  // I8 of the byte position in messages

// Values the data header sets before its body is read (the body of an older, shorter header
// leaves them so).
constexpr int kDefaultNumGraphs = 1;
constexpr std::string_view kDefaultWaveform = "IMPULSE";

// Improvement ratios of older files at or below this value are replaced.
constexpr float kOldImprovementRatioLimit = 0.9f;
constexpr float kImprovementRatio = 0.98f;

// Units that older files wrote without parentheses.
struct UnitRepair {
  std::string_view old;
  std::string_view current;
};
constexpr std::array<UnitRepair, 5> kUnitRepairs{{
    {"uV/Amp", "(uV/Amp)"},
    {"nV/A-m^2", "(nV/A-m^2)"},
    {"nV/m**2", "(nV/m^2)"},
    {"nV/m^2", "(nV/m^2)"},
    {"nT/sec", "(nT/sec)"},
}};

// The DC arrays whose multi-component models get one panel per property.
constexpr std::array<std::string_view, 7> kDcArrays{kSchlumbergerArray, kPolarDipoleArray, kWennerArray,
                                                    kPolePoleArray, kPerpendicularArray, kDipoleDipoleArray,
                                                    kPoleDipoleArray};

// The frequency-EM coil soundings whose first abscissae are the last FEM geometry.
constexpr std::array<std::string_view, 3> kCoilSoundings{kHorizontalCoplanar, kVerticalCoplanar, kVerticalCoaxial};

template <std::size_t N>
bool isOneOf(const DataTypeName& type, const std::array<std::string_view, N>& names) {
  return std::any_of(names.begin(), names.end(), [&](std::string_view name) { return sameDataType(type, name); });
}

enum class Outcome {
  Read,     // the record was read: its tag becomes the last successful one
  Skipped,  // a newer version or an unknown record, skipped with its message
  Failed,   // the failure has been shown; the reading ends
};

// What one call reads into.
struct ImageTarget {
  TaggedRecordReader& reader;
  std::int32_t file;
  SoundingRecord& s;
  SmoothTwin& t;
  FramesOut dataFrames;
  FramesOut modelFrames;
  InversionControls& controls;
  Logical& modelOnData;
  LastFemGeometry& femGeometry;
};

Outcome allocationFailed(const ImageTarget& c) {
  std::int64_t position = 0;
  SkipBinary(c.file, 0, position);
  c.reader.fail("UNABLE TO ALLOCATE ARRAYS AT BYTE " + formatInteger(position, kPositionWidth) + "\r\n" +
                "WHILE READING " + std::string(c.reader.tag().view()));
  return Outcome::Failed;
}

Outcome readOutcome(const TaggedRecordReader& reader) { return reader.failed() ? Outcome::Failed : Outcome::Read; }

// A version-checked record of a version other than 1 has been skipped.
bool skippedAsNewer(TaggedRecordReader& reader, Outcome& outcome) {
  if (!reader.skipNewerVersion()) return false;
  outcome = reader.failed() ? Outcome::Failed : Outcome::Skipped;
  return true;
}

// Reads the body into a fixed destination through its image: at most the image's size, the rest
// skipped; a shorter body leaves the fields beyond it as they were.
template <std::size_t Bytes, class Record, class Fields>
bool readImage(TaggedRecordReader& reader, Record& record, Fields fields) {
  if constexpr (kImageIsMemory<Record>) {
    static_assert(sizeof(Record) == Bytes);
    const Record before = record;
    if (reader.readBody(std::as_writable_bytes(std::span(&record, 1)))) return true;
    record = before;  // a failed read leaves the record as it was
    return false;
  } else {
    // Only a shorter body needs the fields it does not reach in the image.
    std::array<std::byte, Bytes> image{};
    if (static_cast<std::size_t>(reader.unreadBodyBytes()) < Bytes) image = encodeImage<Bytes>(record, fields);
    if (!reader.readBody(image)) return false;
    decodeImage(image, record, fields);
    return true;
  }
}

// Reads the body into the array from its first element on, at most what the array holds.
template <class T>
Outcome readInto(TaggedRecordReader& reader, std::span<T> values) {
  reader.readBodyInto(values);
  return readOutcome(reader);
}
template <class T>
Outcome readInto(TaggedRecordReader& reader, RecordArray<T>& array) {
  return readInto(reader, array.values());
}

// The elements of an array sized by a header record are read from the file: no array may ask for
// more elements than the file has bytes left.
bool fitsFile(const TaggedRecordReader& reader, std::initializer_list<Count> elementCounts) {
  const Count room = reader.bytesToEndOfFile();
  return std::all_of(elementCounts.begin(), elementCounts.end(), [&](Count n) { return n <= room; });
}

// The arrays that one header sizes, made in one block, all zero. An array that exists already
// fails the batch (the reader never releases what it allocated).
class FreshArrays {
 public:
  template <class T>
  FreshArrays& add(RecordArray<T>& array, Count n1, Count n2 = 1) {
    ok_ = ok_ && !array.isAllocated() && batch_.add(array, static_cast<int>(n1), static_cast<int>(n2));
    return *this;
  }
  bool allocate() { return ok_ && batch_.allocate(); }

 private:
  RecordArrayBatch batch_;
  bool ok_ = true;
};

Count atLeastZero(Count n) { return std::max<Count>(n, 0); }

// Sizes the data arrays from the counts of the data header.
bool allocateDataArrays(const ImageTarget& c) {
  SoundingRecord& s = c.s;
  const Count n = atLeastZero(s.NumPoints);
  const Count nx = atLeastZero(s.NumAbscissae);
  const Count nc = atLeastZero(s.NumComponents);
  const Count columns = nc + (isTrue(s.VoltCurrent) ? 2 : 0);
  const Count ns = atLeastZero(s.NumSweeps);
  const Count codes = std::max(nc, ns);
  const Count nsy = atLeastZero(s.NumSystem);
  const Count nsyh = atLeastZero(s.NumSystemH);
  // The shift and corner counts size nothing here (their records bring their own arrays), but a
  // copy of the sounding and the written file are sized by them.
  const Count nsh = atLeastZero(s.NumShifts);
  const Count nk = atLeastZero(s.NumCorners);
  if (!fitsFile(c.reader, {n * nx, n * columns, ns, codes, nsy, nsyh, nsh, nk})) return false;
  FreshArrays arrays;
  arrays.add(s.TIME, n, nx).add(s.VOLTS, n, columns).add(s.UVOLTS, n, columns);
  for (auto* sweep : {&s.AMPS, &s.RAMP, &s.FREQ, &s.AREA, &s.TSHIFT}) arrays.add(*sweep, ns);
  arrays.add(s.NSET, ns).add(s.SweepWork1, ns).add(s.NTURNS, ns).add(s.SweepWork2, ns).add(s.KCALC, codes);
  arrays.add(s.LMASK, n, columns).add(s.LOGDAT, nc).add(s.SVOLT, n, nc).add(c.t.SVOLT, n, nc);
  if (nsy > 0) arrays.add(s.TSYSTEM, nsy).add(s.SYSTEM, nsy);
  if (nsyh > 0) arrays.add(s.TSYSTEMH, nsyh).add(s.SYSTEMH, nsyh);
  return arrays.allocate();
}

void repairDataUnit(SoundingDataHead& head) {
  for (const UnitRepair& repair : kUnitRepairs) {
    if (head.DataUnit == Text10(repair.old)) {
      head.DataUnit = Text10(repair.current);
      return;
    }
  }
}

Outcome readDataHead(const ImageTarget& c) {
  SoundingRecord& s = c.s;
  s.ShiftMode = kShiftToMatchLong;
  s.ShiftSwitch = kShiftSynthetics;
  s.AuxFlag9 = kTrue;
  s.NumSystem = 0;
  s.NumSystemH = 0;
  s.TxDepth = kMissingValue;
  s.NumCorners = 0;
  Outcome outcome{};
  if (skippedAsNewer(c.reader, outcome)) return outcome;
  s.NumGraphs = kDefaultNumGraphs;
  s.Waveform = Text16(kDefaultWaveform);
  if (!readImage<kDataHeadBytes>(c.reader, static_cast<SoundingDataHead&>(s), kDataHeadFields)) {
    return Outcome::Failed;
  }
  if (isDummy(s.TxDepth)) s.TxDepth = s.SeaDepth;
  s.UseMask = kTrue;
  if (!allocateDataArrays(c)) return allocationFailed(c);
  s.NTURNS.fill(1);
  shareSoundingData(c.t, s);
  repairDataUnit(s);  // the twin keeps the text it was given
  return Outcome::Read;
}

Outcome readModelHead(const ImageTarget& c) {
  SoundingRecord& s = c.s;
  s.ModelInt1 = 0;
  s.ModelInt2 = 0;
  s.ModelWord = 0;
  Outcome outcome{};
  if (skippedAsNewer(c.reader, outcome)) return outcome;
  if (!readImage<kModelHeadBytes>(c.reader, static_cast<ModelHead&>(s), kModelHeadFields)) return Outcome::Failed;
  deriveModelWord(s);  // older files lack the last words, or hold 0 there
  if (s.NumComponents > 1 && isOneOf(s.DataType, kDcArrays)) {
    s.ModelInt2 = s.NumLayers;
    s.ModelInt1 = 0;
  }
  // A negative property count would divide the layer cap by zero or turn it round.
  if (s.PropsPerLayer < 0) return allocationFailed(c);
  const Count layerCap = (Count{s.NumParams} + 1) / (Count{s.PropsPerLayer} + 1);
  s.NumLayers = static_cast<int>(std::min<Count>(s.NumLayers, layerCap));
  const Count np = atLeastZero(s.NumParams);
  if (!fitsFile(c.reader, {np})) return allocationFailed(c);
  s.PAR.release();
  s.PARU.release();
  s.PARD.release();
  s.LMTP.release();
  s.LFIX.release();
  // Fresh arrays start at 0: no soft limits and no limit flags until their records say otherwise.
  static_assert(kFalse == 0);
  const bool ok = FreshArrays().add(s.PAR, np).add(s.PARU, np).add(s.PARD, np).add(s.LMTP, np).add(s.LFIX, np).allocate();
  return ok ? Outcome::Read : allocationFailed(c);
}

Outcome readSmoothModelHead(const ImageTarget& c) {
  SmoothTwin& t = c.t;
  Outcome outcome{};
  if (skippedAsNewer(c.reader, outcome)) return outcome;
  if (!readImage<kModelHeadBytes>(c.reader, static_cast<ModelHead&>(t), kModelHeadFields)) return Outcome::Failed;
  // The layer count sizes the smooth model's depth bounds when it is written.
  if (!fitsFile(c.reader, {atLeastZero(t.NumLayers), atLeastZero(t.NumParams)})) return allocationFailed(c);
  if (t.NumParams <= 0) return Outcome::Read;
  const Count np = t.NumParams;
  const bool ok = FreshArrays().add(t.PAR, np).add(t.PARU, np).add(t.PARD, np).add(t.LMTP, np).add(t.LFIX, np).allocate();
  return ok ? Outcome::Read : allocationFailed(c);
}

Outcome readStatusHead(const ImageTarget& c, SoundingStatus& status) {
  Outcome outcome{};
  if (skippedAsNewer(c.reader, outcome)) return outcome;
  return readImage<kStatusHeadBytes>(c.reader, status, kStatusHeadFields) ? Outcome::Read : Outcome::Failed;
}

Outcome readInversionControls(const ImageTarget& c) {
  if (!readImage<kInversionControlsBytes>(c.reader, c.controls, kInversionControlsFields)) return Outcome::Failed;
  if (c.controls.ImprovementRatio <= kOldImprovementRatioLimit) c.controls.ImprovementRatio = kImprovementRatio;
  return Outcome::Read;
}

// Older frames have 36 words: the last word is cleared before the body is read.
Outcome readFrame(const ImageTarget& c, PlotFrame& frame) {
  frame.AnnotateTop = kFalse;
  return readImage<kPlotFrameBytes>(c.reader, frame, kPlotFrameFields) ? Outcome::Read : Outcome::Failed;
}

// The first abscissae of a frequency-EM coil sounding are the last FEM geometry: frequency, coil
// spacing and, with more than two abscissae, the height.
void takeFemGeometry(const SoundingRecord& s, LastFemGeometry& geometry) {
  if (!isOneOf(s.DataType, kCoilSoundings) || s.TIME.extent(1) < 1) return;
  const int columns = s.TIME.extent(2);
  if (columns >= 1) geometry.frequency = s.TIME(1, 1);
  if (columns >= 2) geometry.spacing = s.TIME(1, 2);
  if (s.NumAbscissae > 2 && columns >= 3) geometry.height = s.TIME(1, 3);
}

// VOLTAGE and CURRENT: the body fills VOLTS from the first element of the given column on.
Outcome readFromColumn(const ImageTarget& c, int column) {
  const auto values = c.s.VOLTS.values();
  const auto offset = static_cast<std::size_t>(c.s.VOLTS.extent(1)) * static_cast<std::size_t>(column - 1);
  return readInto(c.reader, offset < values.size() ? values.subspan(offset) : std::span<float>());
}

// A body that runs past the end of the file is a read error, found before anything is sized by
// its length.
bool bodyFitsFile(TaggedRecordReader& reader) {
  if (fitsFile(reader, {reader.length()})) return true;
  reader.skipBody();  // shows the read error
  return false;
}

Outcome readShifts(const ImageTarget& c) {
  SoundingRecord& s = c.s;
  const Count nsh = c.reader.length() / 8;  // a point index and a factor per shift
  if (!bodyFitsFile(c.reader)) return Outcome::Failed;
  s.NumShifts = static_cast<int>(nsh);
  s.SHIFTS.release();
  s.SHIFTS2.release();
  if (!s.SHIFTS.allocate(s.NumShifts) || !s.SHIFTS2.allocate(s.NumShifts)) return allocationFailed(c);
  if (nsh <= 0) return Outcome::Read;
  std::vector<std::byte> body(static_cast<std::size_t>(8 * nsh));
  if (!c.reader.readBody(body)) return Outcome::Failed;  // a remainder of less than 8 bytes is skipped
  ImageReader image(body);
  for (std::int32_t& index : s.SHIFTS.values()) image.word(index);
  for (float& factor : s.SHIFTS2.values()) image.word(factor);
  shareSoundingData(c.t, s);
  return Outcome::Read;
}

// Records that size their own array from their length: one element per 4 bytes.
template <class T>
Outcome readOwnSized(const ImageTarget& c, RecordArray<T>& array) {
  const Count n = c.reader.length() / 4;
  if (!bodyFitsFile(c.reader)) return Outcome::Failed;
  array.release();
  if (!array.allocate(static_cast<int>(n))) return allocationFailed(c);
  return readInto(c.reader, array);
}

// EQUIVA of a model part: 2 np x np, np the record's own parameter count.
Outcome readEquivalence(const ImageTarget& c, SoundingRecord& r) {
  const Count np = atLeastZero(r.NumParams);
  if (!fitsFile(c.reader, {2 * np * np})) return allocationFailed(c);
  r.EQUIVA.release();
  if (!r.EQUIVA.allocate(static_cast<int>(2 * np), static_cast<int>(np))) return allocationFailed(c);
  return readInto(c.reader, r.EQUIVA);
}

Outcome readEquivalenceCurves(const ImageTarget& c) {
  SoundingRecord& s = c.s;
  const Count n = atLeastZero(s.NumPoints);
  const Count nc = atLeastZero(s.NumComponents);
  const Count np2 = 2 * atLeastZero(s.NumParams);
  if (!fitsFile(c.reader, {n * nc * np2})) return allocationFailed(c);
  s.ECURVE.release();
  if (!s.ECURVE.allocate(static_cast<int>(n), static_cast<int>(nc), static_cast<int>(np2))) return allocationFailed(c);
  return readInto(c.reader, s.ECURVE);
}

// A tag as the reader's tagWord() holds it, for the switch over the image's records.
constexpr std::uint64_t tagWord(std::string_view tag) { return TaggedRecordReader::wordOf(tag); }

// The arrays: each record is read into its array as far as the array reaches.
Outcome readSoundingArray(const ImageTarget& c) {
  TaggedRecordReader& r = c.reader;
  SoundingRecord& s = c.s;
  SmoothTwin& t = c.t;
  switch (r.tagWord()) {
    case tagWord(ovr::LOGDAT): return readInto(r, s.LOGDAT);
    case tagWord(ovr::NSET): return readInto(r, s.NSET);
    case tagWord(ovr::KCALC): return readInto(r, s.KCALC);
    case tagWord(ovr::AMPS): return readInto(r, s.AMPS);
    case tagWord(ovr::NTURNS): return readInto(r, s.NTURNS);
    case tagWord(ovr::RAMP): return readInto(r, s.RAMP);
    case tagWord(ovr::FREQ): return readInto(r, s.FREQ);
    case tagWord(ovr::AREA): return readInto(r, s.AREA);
    case tagWord(ovr::TSHIFT): return readInto(r, s.TSHIFT);
    case tagWord(ovr::VOLTS): return readInto(r, s.VOLTS);
    case tagWord(ovr::LMASK): return readInto(r, s.LMASK);
    case tagWord(ovr::UVOLTS): return readInto(r, s.UVOLTS);
    case tagWord(ovr::S_SVOLT): return readInto(r, s.SVOLT);
    case tagWord(ovr::S_M_PAR): return readInto(r, s.PAR);
    case tagWord(ovr::S_M_PARU): return readInto(r, s.PARU);
    case tagWord(ovr::S_M_PARD): return readInto(r, s.PARD);
    case tagWord(ovr::S_M_LMTP): return readInto(r, s.LMTP);
    case tagWord(ovr::S_M_LFIX): return readInto(r, s.LFIX);
    case tagWord(ovr::SM_SVOLT): return readInto(r, t.SVOLT);
    case tagWord(ovr::SM_M_PAR): return readInto(r, t.PAR);
    case tagWord(ovr::SM_M_PRU): return readInto(r, t.PARU);
    case tagWord(ovr::SM_M_PRD): return readInto(r, t.PARD);
    case tagWord(ovr::SM_M_LMT): return readInto(r, t.LMTP);
    case tagWord(ovr::SM_M_LFX): return readInto(r, t.LFIX);
    case tagWord(ovr::TIME): {
      const Outcome outcome = readInto(r, s.TIME);
      if (outcome == Outcome::Read) takeFemGeometry(s, c.femGeometry);
      return outcome;
    }
    // The voltage and current records exist only in soundings of voltages and currents.
    case tagWord(ovr::VOLTAGE):
      if (isTrue(s.VoltCurrent)) return readFromColumn(c, 2);
      break;
    case tagWord(ovr::CURRENT):
      if (isTrue(s.VoltCurrent)) return readFromColumn(c, 3);
      break;
    // The system responses are read up to their counts; the rest of a longer body is skipped.
    case tagWord(ovr::TSYSTEM): return readInto(r, s.TSYSTEM);
    case tagWord(ovr::SYSTEM): return readInto(r, s.SYSTEM);
    case tagWord(ovr::TSYSTEMH): return readInto(r, s.TSYSTEMH);
    case tagWord(ovr::SYSTEMH): return readInto(r, s.SYSTEMH);
    case tagWord(ovr::SHIFTS): return readShifts(c);
    case tagWord(ovr::S_RESOLV): return readOwnSized(c, s.RESOLV);
    case tagWord(ovr::S_PARMIN): return readOwnSized(c, s.PARMIN);
    case tagWord(ovr::S_PARMAX): return readOwnSized(c, s.PARMAX);
    case tagWord(ovr::S_ERER): return readOwnSized(c, s.ERER);
    case tagWord(ovr::S_ZNMIN): return readOwnSized(c, s.ZNMIN);
    case tagWord(ovr::S_ZNMAX): return readOwnSized(c, s.ZNMAX);
    case tagWord(ovr::ECORNER): return readOwnSized(c, s.ECORNER);
    case tagWord(ovr::NCORNER): return readOwnSized(c, s.NCORNER);
    case tagWord(ovr::SM_RESLV): return readOwnSized(c, t.RESOLV);
    case tagWord(ovr::SM_PARMN): return readOwnSized(c, t.PARMIN);
    case tagWord(ovr::SM_PARMX): return readOwnSized(c, t.PARMAX);
    case tagWord(ovr::SM_ERER): return readOwnSized(c, t.ERER);
    case tagWord(ovr::SM_ZNMIN): return readOwnSized(c, t.ZNMIN);
    case tagWord(ovr::SM_ZNMAX): return readOwnSized(c, t.ZNMAX);
    case tagWord(ovr::S_EQUIVA): return readEquivalence(c, s);
    case tagWord(ovr::SM_EQUVA): return readEquivalence(c, t);
    case tagWord(ovr::S_ECURVE): return readEquivalenceCurves(c);
    default: break;
  }
  return r.skipUnknownRecord() ? Outcome::Skipped : Outcome::Failed;
}

// One record of the image, by its tag (an image holds some forty: one switch, not a chain of tag
// comparisons).
Outcome readRecord(const ImageTarget& c) {
  TaggedRecordReader& r = c.reader;
  switch (r.tagWord()) {
    case tagWord(ovr::DATAHEAD): return readDataHead(c);
    case tagWord(ovr::MODLHEAD): return readModelHead(c);
    case tagWord(ovr::SMOOMODL): return readSmoothModelHead(c);
    case tagWord(ovr::LAYRHEAD): return readStatusHead(c, c.s);
    case tagWord(ovr::SMOOHEAD): return readStatusHead(c, c.t);
    case tagWord(ovr::MODONDAT):
      return readImage<kLogicalBytes>(r, c.modelOnData, kLogicalField) ? Outcome::Read : Outcome::Failed;
    case tagWord(ovr::INVRTPAR): return readInversionControls(c);
    case tagWord(ovr::DATAAXES):
    case tagWord(ovr::DATAAXS1): return readFrame(c, c.dataFrames[0]);
    case tagWord(ovr::DATAAXS2): return readFrame(c, c.dataFrames[1]);
    case tagWord(ovr::MODLAXES):
    case tagWord(ovr::MODLAXS1): return readFrame(c, c.modelFrames[0]);
    case tagWord(ovr::MODLAXS2): return readFrame(c, c.modelFrames[1]);
    default: return readSoundingArray(c);
  }
}

// A shift or corner count beyond its two arrays, which come with their own records, becomes what
// the arrays hold: a copy or a save of the sounding is sized by these counts.
void holdCountsToTheirArrays(SoundingRecord& s) {
  s.NumShifts = std::min({s.NumShifts, s.SHIFTS.size(), s.SHIFTS2.size()});
  s.NumCorners = std::min({s.NumCorners, s.ECORNER.size(), s.NCORNER.size()});
}

// A result flag whose arrays (each from a record of its own) fall short of the model's counts is
// dropped, as a copy drops a resolution flag without its matrix; so are equivalence curves that
// do not cover the data and the model. The writer sizes these records by the counts.
void holdResultsToTheirArrays(SoundingRecord& r) {
  const Count np = atLeastZero(r.NumParams);
  const Count nl = atLeastZero(r.NumLayers);
  if (isTrue(r.ResolutionPresent) && r.RESOLV.size() < np * (np + 1) / 2) r.ResolutionPresent = kFalse;
  const bool equivalenceHeld = r.EQUIVA.size() >= 2 * np * np && r.PARMIN.size() >= np && r.PARMAX.size() >= np &&
                               r.ERER.size() >= 2 * np && r.ZNMIN.size() >= nl && r.ZNMAX.size() >= nl;
  if (isTrue(r.EquivalencePresent) && !equivalenceHeld) r.EquivalencePresent = kFalse;
  if (r.ECURVE.size() < atLeastZero(r.NumPoints) * atLeastZero(r.NumComponents) * 2 * np) r.ECURVE.release();
}

// The end record: the name out, and the repairs that need the whole image.
void finishImage(SoundingRecord& s, SmoothTwin& t, Name24& nameOut) {
  nameOut = s.SoundingName;
  if (t.NumLayers < 2) t.ResponseValid = kFalse;
  // Soft limits that exclude their parameter, or that are not positive, are dropped.
  const int n = std::min({s.NumParams, s.PAR.size(), s.PARU.size(), s.PARD.size(), s.LMTP.size()});
  for (int i = 1; i <= n; ++i) {
    const bool excludesValue = isTrue(s.LMTP(i)) && (s.PARD(i) > s.PAR(i) || s.PAR(i) > s.PARU(i));
    if (excludesValue || s.PARD(i) <= 0.0f || s.PARU(i) <= 0.0f) {
      s.PARD(i) = 0.0f;
      s.PARU(i) = 0.0f;
      s.LMTP(i) = kFalse;
    }
  }
  holdCountsToTheirArrays(s);
  holdResultsToTheirArrays(s);
  holdResultsToTheirArrays(t);
}

// The image starts with "ORVA    " or "OVRes   ", or with a "MAINHEAD" record (then the records
// start at the image's first byte). False, after the message, for anything else.
bool readFileStart(TaggedRecordReader& reader, std::int32_t file, std::string_view fileName) {
  std::int64_t start = 0;
  SkipBinary(file, 0, start);
  RecordTag magic;
  if (!reader.readMagic(magic)) return false;
  if (magic == RecordTag(kSoundingMagic) || magic == RecordTag(kOlderSoundingMagic)) return true;
  SeekBinary(file, start);
  if (magic == RecordTag(ovr::MAINHEAD)) return true;
  reader.fail("File is not Tavrolen Resistivity file: \r\n" + std::string(FileNameField(fileName).view()));
  return false;
}

// Passes over records by their headers' lengths up to and including the end record.
bool passOverToEndRecord(TaggedRecordReader& reader) {
  while (reader.nextHeader()) {
    if (reader.isTag(kEndTag)) return true;
  }
  return false;
}

}  // namespace

bool passOverSoundingImages(std::int32_t file, std::int64_t failedImageStart, int following) {
  TaggedRecordReader reader(file, ReadFailureMessage::kKeep);
  std::int64_t position = 0;
  SkipBinary(file, 0, position);
  if (position == failedImageStart) {  // it failed at its magic word
    RecordTag magic;
    if (!reader.readMagic(magic)) return false;
  }
  if (!passOverToEndRecord(reader)) return false;
  for (int k = 1; k <= following; ++k) {
    if (!readFileStart(reader, file, {}) || !passOverToEndRecord(reader)) return false;
  }
  return true;
}

LastFemGeometry lastFemGeometry() {
  const StateCommon& state = stateCommon();
  return {state.LastFemFrequency, state.LastFemSpacing, state.LastFemHeight};
}

void setLastFemGeometry(const LastFemGeometry& geometry) {
  StateCommon& state = stateCommon();
  state.LastFemFrequency = geometry.frequency;
  state.LastFemSpacing = geometry.spacing;
  state.LastFemHeight = geometry.height;
}

void ReadSoundingRecord(std::int32_t file, SoundingRecord& sounding, SmoothTwin& twin, FramesOut dataFrames,
                        FramesOut modelFrames, InversionControls& controls, Logical& modelOnData,
                        std::string_view fileName, Name24& nameOut, bool& failed) {
  LastFemGeometry geometry = lastFemGeometry();
  ReadSoundingRecord(file, sounding, twin, dataFrames, modelFrames, controls, modelOnData, geometry, fileName, nameOut,
                     failed);
  setLastFemGeometry(geometry);
}

void ReadSoundingRecord(std::int32_t file, SoundingRecord& sounding, SmoothTwin& twin, FramesOut dataFrames,
                        FramesOut modelFrames, InversionControls& controls, Logical& modelOnData,
                        LastFemGeometry& femGeometry, std::string_view fileName, Name24& nameOut, bool& failed,
                        std::string* failureText) {
  failed = true;
  sounding.NumShifts = 0;
  TaggedRecordReader reader(file, failureText != nullptr ? ReadFailureMessage::kKeep : ReadFailureMessage::kShow);
  const ImageTarget target{reader, file, sounding, twin, dataFrames, modelFrames, controls, modelOnData, femGeometry};
  if (readFileStart(reader, file, fileName)) {
    while (reader.nextHeader()) {
      if (reader.isTag(kEndTag)) {
        finishImage(sounding, twin, nameOut);
        failed = false;
        return;
      }
      const Outcome outcome = readRecord(target);
      if (outcome == Outcome::Failed) break;
      if (outcome == Outcome::Read) reader.recordHandled();
    }
  }
  if (failureText != nullptr) *failureText = reader.failureText();
}

}  // namespace orva
