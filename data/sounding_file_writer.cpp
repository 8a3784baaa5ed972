#include "data/sounding_file_writer.h"

#include "data/data_type.h"
#include "data/record_image.h"
#include "data/record_sink.h"
#include "data/sounding_file_tags.h"
#include "data/sounding_images.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orva {
namespace {

using Count = std::int64_t;  // element counts of a body, computed wide so no product overflows

// The second model-plot frame record carries layout version 2.
constexpr std::int32_t kSecondModelFrameVersion = 2;

// A count of the record as a factor of a body's length: a negative count counts as 0, so that two
// negative counts never make a positive length.
Count counted(int n) { return std::max<Count>(n, 0); }

Count packedMatrix(Count np) { return np * (np + 1) / 2; }  // elements of a packed symmetric matrix

bool hasSourceCorners(const SoundingRecord& s) {
  return (s.DataType == DataTypeName(kSegmentedWireTEM) || s.DataType == DataTypeName(kSegmentedWireLOTEM)) &&
         s.NumCorners > 0;
}

// "SHIFTS  ": the nsh point indices, then the nsh factors; zeros past what the arrays hold.
void writeShifts(RecordSink& sink, const SoundingRecord& s) {
  const auto nsh = static_cast<std::size_t>(s.NumShifts);
  std::vector<std::byte> body(8 * nsh);
  ImageWriter image(body);
  const auto indices = s.SHIFTS.values();
  const auto factors = s.SHIFTS2.values();
  for (std::size_t i = 0; i < nsh; ++i) image.word(i < indices.size() ? indices[i] : std::int32_t{0});
  for (std::size_t i = 0; i < nsh; ++i) image.word(i < factors.size() ? factors[i] : 0.0f);
  sink.body(ovr::SHIFTS, body);
}

// Records 12 to 31: the data arrays of the sounding.
void writeDataArrays(RecordSink& sink, const SoundingRecord& s) {
  const Count nc = counted(s.NumComponents);
  const Count n = counted(s.NumPoints);
  const Count ns = counted(s.NumSweeps);
  const Count pointValues = n * nc;
  sink.array(ovr::LOGDAT, s.LOGDAT.values(), nc);
  sink.array(ovr::KCALC, s.KCALC.values(), std::max(nc, ns));
  sink.array(ovr::NSET, s.NSET.values(), ns);
  sink.array(ovr::AMPS, s.AMPS.values(), ns);
  sink.array(ovr::NTURNS, s.NTURNS.values(), ns);
  sink.array(ovr::RAMP, s.RAMP.values(), ns);
  sink.array(ovr::FREQ, s.FREQ.values(), ns);
  sink.array(ovr::AREA, s.AREA.values(), ns);
  sink.array(ovr::TSHIFT, s.TSHIFT.values(), ns);
  sink.array(ovr::TIME, s.TIME.values(), n * counted(s.NumAbscissae));
  sink.array(ovr::VOLTS, s.VOLTS.values(), pointValues);
  if (isTrue(s.VoltCurrent)) {
    // n*nc values from column 2 on (the voltages), and from column 3 on (the currents).
    sink.array(ovr::VOLTAGE, fromElement(s.VOLTS.values(), n), pointValues);
    sink.array(ovr::CURRENT, fromElement(s.VOLTS.values(), 2 * n), pointValues);
  }
  if (s.NumShifts > 0 && !sink.failed()) writeShifts(sink, s);
  sink.array(ovr::LMASK, s.LMASK.values(), pointValues);
  sink.array(ovr::UVOLTS, s.UVOLTS.values(), pointValues);
  if (s.NumSystem > 0) {
    sink.array(ovr::TSYSTEM, s.TSYSTEM.values(), s.NumSystem);
    sink.array(ovr::SYSTEM, s.SYSTEM.values(), s.NumSystem);
  }
  if (s.NumSystemH > 0) {
    sink.array(ovr::TSYSTEMH, s.TSYSTEMH.values(), s.NumSystemH);
    sink.array(ovr::SYSTEMH, s.SYSTEMH.values(), s.NumSystemH);
  }
}

// Records 32 to 45: the layered model's response, parameters and results. The response and the
// five parameter arrays are written whatever the flags say.
void writeLayeredModel(RecordSink& sink, const SoundingRecord& s) {
  const Count np = counted(s.NumParams);
  const Count pointValues = counted(s.NumPoints) * counted(s.NumComponents);
  sink.array(ovr::S_SVOLT, s.SVOLT.values(), pointValues);
  sink.array(ovr::S_M_PAR, s.PAR.values(), np);
  sink.array(ovr::S_M_PARU, s.PARU.values(), np);
  sink.array(ovr::S_M_PARD, s.PARD.values(), np);
  sink.array(ovr::S_M_LMTP, s.LMTP.values(), np);
  sink.array(ovr::S_M_LFIX, s.LFIX.values(), np);
  if (isTrue(s.ResolutionPresent)) sink.array(ovr::S_RESOLV, s.RESOLV.values(), packedMatrix(np));
  if (!isTrue(s.EquivalencePresent)) return;
  sink.array(ovr::S_EQUIVA, s.EQUIVA.values(), 2 * np * np);
  if (s.ECURVE.isAllocated()) {
    sink.array(ovr::S_ECURVE, s.ECURVE.values(), pointValues * 2 * np);
  }
  sink.array(ovr::S_PARMIN, s.PARMIN.values(), np);
  sink.array(ovr::S_PARMAX, s.PARMAX.values(), np);
  sink.array(ovr::S_ERER, s.ERER.values(), 2 * np);
  sink.array(ovr::S_ZNMIN, s.ZNMIN.values(), counted(s.NumLayers));
  sink.array(ovr::S_ZNMAX, s.ZNMAX.values(), counted(s.NumLayers));
}

// Records 46 to 58: the smooth model, only while its response is valid. It has no curves.
void writeSmoothModel(RecordSink& sink, const SoundingRecord& s, const SmoothTwin& t) {
  const Count np = counted(t.NumParams);
  if (!isTrue(t.ResponseValid) || np <= 0) return;
  sink.array(ovr::SM_SVOLT, t.SVOLT.values(), counted(s.NumComponents) * counted(t.NumPoints));
  sink.array(ovr::SM_M_PAR, t.PAR.values(), np);
  sink.array(ovr::SM_M_PRU, t.PARU.values(), np);
  sink.array(ovr::SM_M_PRD, t.PARD.values(), np);
  sink.array(ovr::SM_M_LMT, t.LMTP.values(), np);
  sink.array(ovr::SM_M_LFX, t.LFIX.values(), np);
  if (isTrue(t.ResolutionPresent)) sink.array(ovr::SM_RESLV, t.RESOLV.values(), packedMatrix(np));
  if (!isTrue(t.EquivalencePresent)) return;
  sink.array(ovr::SM_EQUVA, t.EQUIVA.values(), 2 * np * np);
  sink.array(ovr::SM_PARMN, t.PARMIN.values(), np);
  sink.array(ovr::SM_PARMX, t.PARMAX.values(), np);
  sink.array(ovr::SM_ERER, t.ERER.values(), 2 * np);
  sink.array(ovr::SM_ZNMIN, t.ZNMIN.values(), counted(t.NumLayers));
  sink.array(ovr::SM_ZNMAX, t.ZNMAX.values(), counted(t.NumLayers));
}

// Records 59 and 60: the source corners of a segmented wire.
void writeSourceCorners(RecordSink& sink, const SoundingRecord& s) {
  if (!hasSourceCorners(s)) return;
  sink.array(ovr::ECORNER, s.ECORNER.values(), s.NumCorners);
  sink.array(ovr::NCORNER, s.NCORNER.values(), s.NumCorners);
}

// The twin's smooth model is stored only while its response is valid.
void dropInvalidSmoothModel(SmoothTwin& twin) {
  if (!isTrue(twin.ResponseValid)) twin.NumParams = 0;
}

}  // namespace

bool WriteSoundingRecord(std::int32_t file, SoundingRecord& sounding, SmoothTwin& twin, FramesIn dataFrames,
                         FramesIn modelFrames, const InversionControls& controls, Logical modelOnData,
                         std::string_view fileName, Name24& lastFile) {
  const SoundingStatus& status = sounding;
  const SoundingDataHead& dataHead = sounding;
  ModelHead modelHead = sounding;
  deriveModelWord(modelHead);  // as the reader derives it: a file read and written again stays the same
  RecordSink sink(file);
  sink.magic(kSoundingMagic);
  sink.image(ovr::DATAHEAD, storedImage<kDataHeadBytes>(dataHead, kDataHeadFields));
  sink.image(ovr::LAYRHEAD, storedImage<kStatusHeadBytes>(status, kStatusHeadFields));
  dropInvalidSmoothModel(twin);
  sink.image(ovr::SMOOHEAD, storedImage<kStatusHeadBytes>(static_cast<const SoundingStatus&>(twin), kStatusHeadFields));
  sink.image(ovr::MODLHEAD, storedImage<kModelHeadBytes>(modelHead, kModelHeadFields));
  dropInvalidSmoothModel(twin);
  sink.image(ovr::SMOOMODL, storedImage<kModelHeadBytes>(static_cast<const ModelHead&>(twin), kModelHeadFields));
  sink.image(ovr::MODONDAT, storedImage<kLogicalBytes>(modelOnData, kLogicalField));
  sink.image(ovr::INVRTPAR, storedImage<kInversionControlsBytes>(controls, kInversionControlsFields));
  sink.image(ovr::DATAAXS1, storedImage<kPlotFrameBytes>(dataFrames[0], kPlotFrameFields));
  sink.image(ovr::DATAAXS2, storedImage<kPlotFrameBytes>(dataFrames[1], kPlotFrameFields));
  sink.image(ovr::MODLAXS1, storedImage<kPlotFrameBytes>(modelFrames[0], kPlotFrameFields));
  sink.image(ovr::MODLAXS2, storedImage<kPlotFrameBytes>(modelFrames[1], kPlotFrameFields), kSecondModelFrameVersion);
  writeDataArrays(sink, sounding);
  writeLayeredModel(sink, sounding);
  writeSmoothModel(sink, sounding, twin);
  writeSourceCorners(sink, sounding);
  sink.end(kEndTag);
  if (sink.failed()) {
    reportFileWriteError(file, fileName);
    return false;
  }
  sounding.InStep = kTrue;
  lastFile = sounding.SoundingName;
  return true;
}

}  // namespace orva
