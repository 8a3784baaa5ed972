#include "data/sounding_file_writer.h"

#include "data/data_type.h"
#include "data/record_image.h"
#include "data/record_sink.h"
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
  sink.body("SHIFTS  ", body);
}

// Records 12 to 31: the data arrays of the sounding.
void writeDataArrays(RecordSink& sink, const SoundingRecord& s) {
  const Count nc = counted(s.NumComponents);
  const Count n = counted(s.NumPoints);
  const Count ns = counted(s.NumSweeps);
  const Count pointValues = n * nc;
  sink.array("LOGDAT  ", s.LOGDAT.values(), nc);
  sink.array("KCALC   ", s.KCALC.values(), std::max(nc, ns));
  sink.array("NSET    ", s.NSET.values(), ns);
  sink.array("AMPS    ", s.AMPS.values(), ns);
  sink.array("NTURNS  ", s.NTURNS.values(), ns);
  sink.array("RAMP    ", s.RAMP.values(), ns);
  sink.array("FREQ    ", s.FREQ.values(), ns);
  sink.array("AREA    ", s.AREA.values(), ns);
  sink.array("TSHIFT  ", s.TSHIFT.values(), ns);
  sink.array("TIME    ", s.TIME.values(), n * counted(s.NumAbscissae));
  sink.array("VOLTS   ", s.VOLTS.values(), pointValues);
  if (isTrue(s.VoltCurrent)) {
    // n*nc values from column 2 on (the voltages), and from column 3 on (the currents).
    sink.array("VOLTAGE ", fromElement(s.VOLTS.values(), n), pointValues);
    sink.array("CURRENT ", fromElement(s.VOLTS.values(), 2 * n), pointValues);
  }
  if (s.NumShifts > 0 && !sink.failed()) writeShifts(sink, s);
  sink.array("LMASK   ", s.LMASK.values(), pointValues);
  sink.array("UVOLTS  ", s.UVOLTS.values(), pointValues);
  if (s.NumSystem > 0) {
    sink.array("TSYSTEM ", s.TSYSTEM.values(), s.NumSystem);
    sink.array("SYSTEM  ", s.SYSTEM.values(), s.NumSystem);
  }
  if (s.NumSystemH > 0) {
    sink.array("TSYSTEMH", s.TSYSTEMH.values(), s.NumSystemH);
    sink.array("SYSTEMH ", s.SYSTEMH.values(), s.NumSystemH);
  }
}

// Records 32 to 45: the layered model's response, parameters and results. The response and the
// five parameter arrays are written whatever the flags say.
void writeLayeredModel(RecordSink& sink, const SoundingRecord& s) {
  const Count np = counted(s.NumParams);
  const Count pointValues = counted(s.NumPoints) * counted(s.NumComponents);
  sink.array("S%SVOLT ", s.SVOLT.values(), pointValues);
  sink.array("S%M%PAR ", s.PAR.values(), np);
  sink.array("S%M%PARU", s.PARU.values(), np);
  sink.array("S%M%PARD", s.PARD.values(), np);
  sink.array("S%M%LMTP", s.LMTP.values(), np);
  sink.array("S%M%LFIX", s.LFIX.values(), np);
  if (isTrue(s.ResolutionPresent)) sink.array("S%RESOLV", s.RESOLV.values(), packedMatrix(np));
  if (!isTrue(s.EquivalencePresent)) return;
  sink.array("S%EQUIVA", s.EQUIVA.values(), 2 * np * np);
  if (s.ECURVE.isAllocated()) {
    sink.array("S%ECURVE", s.ECURVE.values(), pointValues * 2 * np);
  }
  sink.array("S%PARMIN", s.PARMIN.values(), np);
  sink.array("S%PARMAX", s.PARMAX.values(), np);
  sink.array("S%ERER  ", s.ERER.values(), 2 * np);
  sink.array("S%ZNMIN ", s.ZNMIN.values(), counted(s.NumLayers));
  sink.array("S%ZNMAX ", s.ZNMAX.values(), counted(s.NumLayers));
}

// Records 46 to 58: the smooth model, only while its response is valid. It has no curves.
void writeSmoothModel(RecordSink& sink, const SoundingRecord& s, const SmoothTwin& t) {
  const Count np = counted(t.NumParams);
  if (!isTrue(t.ResponseValid) || np <= 0) return;
  sink.array("SM%SVOLT", t.SVOLT.values(), counted(s.NumComponents) * counted(t.NumPoints));
  sink.array("SM%M%PAR", t.PAR.values(), np);
  sink.array("SM%M%PRU", t.PARU.values(), np);
  sink.array("SM%M%PRD", t.PARD.values(), np);
  sink.array("SM%M%LMT", t.LMTP.values(), np);
  sink.array("SM%M%LFX", t.LFIX.values(), np);
  if (isTrue(t.ResolutionPresent)) sink.array("SM%RESLV", t.RESOLV.values(), packedMatrix(np));
  if (!isTrue(t.EquivalencePresent)) return;
  sink.array("SM%EQUVA", t.EQUIVA.values(), 2 * np * np);
  sink.array("SM%PARMN", t.PARMIN.values(), np);
  sink.array("SM%PARMX", t.PARMAX.values(), np);
  sink.array("SM%ERER ", t.ERER.values(), 2 * np);
  sink.array("SM%ZNMIN", t.ZNMIN.values(), counted(t.NumLayers));
  sink.array("SM%ZNMAX", t.ZNMAX.values(), counted(t.NumLayers));
}

// Records 59 and 60: the source corners of a segmented wire.
void writeSourceCorners(RecordSink& sink, const SoundingRecord& s) {
  if (!hasSourceCorners(s)) return;
  sink.array("ECORNER ", s.ECORNER.values(), s.NumCorners);
  sink.array("NCORNER ", s.NCORNER.values(), s.NumCorners);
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
  const ModelHead& modelHead = sounding;
  RecordSink sink(file);
  sink.magic(kSoundingMagic);
  sink.image("DATAHEAD", encodeImage<kDataHeadBytes>(dataHead, kDataHeadFields));
  sink.image("LAYRHEAD", encodeImage<kStatusHeadBytes>(status, kStatusHeadFields));
  dropInvalidSmoothModel(twin);
  sink.image("SMOOHEAD", encodeImage<kStatusHeadBytes>(static_cast<const SoundingStatus&>(twin), kStatusHeadFields));
  sink.image("MODLHEAD", encodeImage<kModelHeadBytes>(modelHead, kModelHeadFields));
  dropInvalidSmoothModel(twin);
  sink.image("SMOOMODL", encodeImage<kModelHeadBytes>(static_cast<const ModelHead&>(twin), kModelHeadFields));
  sink.image("MODONDAT", encodeImage<kLogicalBytes>(modelOnData, kLogicalField));
  sink.image("INVRTPAR", encodeImage<kInversionControlsBytes>(controls, kInversionControlsFields));
  sink.image("DATAAXS1", encodeImage<kPlotFrameBytes>(dataFrames[0], kPlotFrameFields));
  sink.image("DATAAXS2", encodeImage<kPlotFrameBytes>(dataFrames[1], kPlotFrameFields));
  sink.image("MODLAXS1", encodeImage<kPlotFrameBytes>(modelFrames[0], kPlotFrameFields));
  sink.image("MODLAXS2", encodeImage<kPlotFrameBytes>(modelFrames[1], kPlotFrameFields), kSecondModelFrameVersion);
  writeDataArrays(sink, sounding);
  writeLayeredModel(sink, sounding);
  writeSmoothModel(sink, sounding, twin);
  writeSourceCorners(sink, sounding);
  sink.end(kEndTag);
  if (sink.failed()) {
    reportFileWriteError(file, fileName, sink.shortfall());
    return false;
  }
  sounding.InStep = kTrue;
  lastFile = sounding.SoundingName;
  return true;
}

}  // namespace orva
