#pragma once
// Sounding images for the file tests and the fuzz seeds, all made by our own code: a table of
// pairs that covers every record of the single-sounding file (DC with segment shifts, TEM with
// system responses and a waveform, voltages and currents, equivalence with and without curves,
// smooth model valid and invalid, segmented wire with corners, the all-zero sounding), the
// helpers that write an image to bytes and read bytes back, and the values of a record array.

#include "data/sounding_file_reader.h"
#include "data/sounding_file_writer.h"
#include "data/sounding_pair.h"
#include "tests/support/record_values.h"
#include "tests/support/temporary_folder.h"
#include "util/record_file.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orva::testing_support {

// Everything one sounding image holds.
struct SoundingImage {
  SoundingRecord sounding;
  SmoothTwin twin;
  FramePair dataFrames{};
  FramePair modelFrames{};
  InversionControls controls{0.95f, 1.5f, 12};
  Logical modelOnData = kFalse;
};

// Values that tell arrays and positions apart: base + position / 8.
template <class T>
void fillDistinct(RecordArray<T>& array, float base) {
  int k = 0;
  for (T& v : array.values()) v = static_cast<T>(base + static_cast<float>(k++) / 8.0f);
}

inline void fillFrames(SoundingImage& image) {
  float v = 1.0f;
  for (FramePair* pair : {&image.dataFrames, &image.modelFrames}) {
    for (PlotFrame& f : *pair) {
      f.XOrigin = v;
      f.YOrigin = v + 0.5f;
      f.XInchesPerUnit = 1.25f;
      f.XDivisions = 4;
      f.YLogarithmic = kTrue;
      f.AnnotateTop = kTrue;
      v += 1.0f;
    }
  }
}

// A layered model of nl layers, props properties: parameters 10, 11, ...; soft limits around each
// value in force on the first parameter.
inline void setModel(ModelRecord& m, int nl, int props) {
  m.NumLayers = nl;
  m.PropsPerLayer = props;
  m.NumParams = nl * props + nl - 1;
  m.ModelInt2 = nl;  // one model panel per property
  m.ModelWord = props;
}

inline void fillModelArrays(SoundingModelPart& m) {
  fillDistinct(m.PAR, 10.0f);
  for (int i = 1; i <= m.NumParams; ++i) {
    m.PARD(i) = m.PAR(i) / 2;
    m.PARU(i) = m.PAR(i) * 2;
  }
  if (m.NumParams > 0) m.LMTP(1) = kTrue;
  if (m.NumParams > 1) m.LFIX(2) = kTrue;
}

// The common base: a named sounding of the given type and counts, its arrays allocated and
// filled, its twin sharing the data.
inline void makeBase(SoundingImage& image, std::string_view type, int points, int components, int layers) {
  SoundingRecord& s = image.sounding;
  NullifySounding(s, image.twin);
  s.SoundingName = "Site 12";
  s.DataType = type;
  s.SystemName = "Terrameter";
  s.NumPoints = points;
  s.NumComponents = components;
  s.NumAbscissae = 2;
  s.NumSweeps = 1;
  s.NumGraphs = components;
  s.Easting = 512345.5f;
  s.Northing = 6712345.25f;
  s.Elevation = 123.5f;
  s.UseMask = kTrue;
  s.TxDepth = 3.5f;
  s.ShiftMode = 1;
  s.ShiftSwitch = 2;
  s.AuxFlag9 = kTrue;
  s.RhoUnit = "(ohm-m)";
  s.LengthUnit = "(meters)";
  s.DataUnit = "(ohm-m)";
  s.Waveform = "IMPULSE";
  s.Date = 20240517;
  s.ModelReal1 = 0.25f;
  if (layers > 0) setModel(s, layers, 1);
  AllocSounding(s, image.twin);
  fillDistinct(s.TIME, 1.0f);
  fillDistinct(s.VOLTS, 100.0f);
  fillDistinct(s.UVOLTS, 0.05f);
  fillDistinct(s.SVOLT, 99.0f);
  for (Logical& mask : s.LMASK.values()) mask = kTrue;
  s.AMPS(1) = 2.5f;
  s.FREQ(1) = 25.0f;
  fillModelArrays(s);
  s.Misfit = 3.25f;
  s.MisfitPercent = 3.5f;
  s.ResponseValid = kTrue;
  fillFrames(image);
  shareSoundingData(image.twin, s);
}

// A valid smooth model of nl layers in the twin.
inline void addSmoothModel(SoundingImage& image, int nl) {
  SmoothTwin& t = image.twin;
  setModel(t, nl, 1);
  t.OccamSwitch = kTrue;
  for (auto* a : {&t.PAR, &t.PARU, &t.PARD}) a->allocate(t.NumParams);
  t.LMTP.allocate(t.NumParams);
  t.LFIX.allocate(t.NumParams);
  fillModelArrays(t);
  fillDistinct(t.SVOLT, 98.0f);
  t.ResponseValid = kTrue;
  t.Misfit = 2.0f;
}

inline void addEquivalence(SoundingRecord& r, bool withCurves) {
  const int np = r.NumParams;
  r.EquivalencePresent = kTrue;
  r.EQUIVA.allocate(2 * np, np);
  r.PARMIN.allocate(np);
  r.PARMAX.allocate(np);
  r.ERER.allocate(2 * np);
  r.ZNMIN.allocate(r.NumLayers);
  r.ZNMAX.allocate(r.NumLayers);
  fillDistinct(r.EQUIVA, 7.0f);
  fillDistinct(r.PARMIN, 5.0f);
  fillDistinct(r.PARMAX, 15.0f);
  fillDistinct(r.ERER, 0.5f);
  fillDistinct(r.ZNMIN, 2.0f);
  fillDistinct(r.ZNMAX, 4.0f);
  r.EquivalenceDepth = 42.0f;
  if (withCurves) {
    r.ECURVE.allocate(r.NumPoints, r.NumComponents, 2 * np);
    fillDistinct(r.ECURVE, 50.0f);
  }
}

inline void addResolution(SoundingRecord& r) {
  r.ResolutionPresent = kTrue;
  r.RESOLV.allocate(r.NumParams * (r.NumParams + 1) / 2);
  fillDistinct(r.RESOLV, 0.75f);
}

enum class Fixture {
  AllZero,
  DcWithShifts,
  TemWithSystemResponses,
  VoltageCurrent,
  EquivalenceWithCurves,
  EquivalenceWithoutCurves,
  SmoothValid,
  SmoothInvalid,
  SegmentedWireWithCorners,
};

inline constexpr Fixture kAllFixtures[] = {
    Fixture::AllZero,        Fixture::DcWithShifts,          Fixture::TemWithSystemResponses,
    Fixture::VoltageCurrent, Fixture::EquivalenceWithCurves, Fixture::EquivalenceWithoutCurves,
    Fixture::SmoothValid,    Fixture::SmoothInvalid,         Fixture::SegmentedWireWithCorners,
};

inline void makeFixture(Fixture which, SoundingImage& image) {
  SoundingRecord& s = image.sounding;
  switch (which) {
    case Fixture::AllZero:
      NullifySounding(s, image.twin);
      s.ModelWord = 1;  // what the reader derives for a head without it
      break;
    case Fixture::DcWithShifts:
      makeBase(image, "Schlumberger Array  ", 12, 1, 3);
      s.NumShifts = 3;
      s.SHIFTS.allocate(3);
      s.SHIFTS2.allocate(3);
      s.SHIFTS(1) = 4;
      s.SHIFTS(2) = 8;
      s.SHIFTS(3) = 12;
      fillDistinct(s.SHIFTS2, 1.5f);
      addResolution(s);
      shareSoundingData(image.twin, s);
      break;
    case Fixture::TemWithSystemResponses:
      makeBase(image, "Central Loop TEM    ", 20, 1, 4);
      s.NumSystem = 6;
      s.NumSystemH = 4;
      s.SYSTEM.allocate(6);
      s.TSYSTEM.allocate(6);
      s.SYSTEMH.allocate(4);
      s.TSYSTEMH.allocate(4);
      fillDistinct(s.SYSTEM, 0.1f);
      fillDistinct(s.TSYSTEM, 1e-6f);
      fillDistinct(s.SYSTEMH, 0.2f);
      fillDistinct(s.TSYSTEMH, 2e-6f);
      s.WaveformKind = 2;
      s.NumPeriods = 3;
      s.OnTime = 0.01f;
      s.OffTime = 0.02f;
      s.WaveformPresent = kTrue;
      s.Waveform = "TRAPEZOID";
      s.SourceMode = "STEP OFF";
      s.DataUnit = "(uV/Amp)";
      shareSoundingData(image.twin, s);
      break;
    case Fixture::VoltageCurrent:
      // Data value, voltage and current columns; the file keeps the uncertainties and masks of
      // the first column only.
      makeBase(image, "Wenner Array        ", 10, 1, 2);
      s.VoltCurrent = kTrue;
      s.VOLTS.allocate(10, 3);
      s.UVOLTS.allocate(10, 3);
      s.LMASK.allocate(10, 3);
      fillDistinct(s.VOLTS, 300.0f);
      for (int i = 1; i <= 10; ++i) {
        s.UVOLTS(i, 1) = 0.01f * static_cast<float>(i);
        s.LMASK(i, 1) = kTrue;
      }
      shareSoundingData(image.twin, s);
      break;
    case Fixture::EquivalenceWithCurves:
      makeBase(image, "Schlumberger Array  ", 8, 2, 3);
      addEquivalence(s, true);
      break;
    case Fixture::EquivalenceWithoutCurves:
      makeBase(image, "Dipole-Dipole Array ", 8, 1, 3);
      addEquivalence(s, false);
      break;
    case Fixture::SmoothValid:
      makeBase(image, "Magnetotelluric Data", 15, 2, 3);
      addSmoothModel(image, 6);
      addResolution(image.twin);
      addEquivalence(image.twin, false);
      image.modelOnData = kTrue;
      break;
    case Fixture::SmoothInvalid:
      makeBase(image, "Magnetotelluric Data", 15, 2, 3);
      addSmoothModel(image, 6);
      image.twin.ResponseValid = kFalse;
      break;
    case Fixture::SegmentedWireWithCorners:
      makeBase(image, "Segmented Wire TEM  ", 9, 1, 3);
      s.NumCorners = 5;
      s.ClosedSource = kTrue;
      s.ECORNER.allocate(5);
      s.NCORNER.allocate(5);
      fillDistinct(s.ECORNER, 1000.0f);
      fillDistinct(s.NCORNER, 2000.0f);
      shareSoundingData(image.twin, s);
      break;
  }
}

inline std::string fixtureName(Fixture which) {
  static const char* const names[] = {"AllZero",        "DcWithShifts",          "TemWithSystemResponses",
                                      "VoltageCurrent", "EquivalenceWithCurves", "EquivalenceWithoutCurves",
                                      "SmoothValid",    "SmoothInvalid",         "SegmentedWireWithCorners"};
  return names[static_cast<int>(which)];
}

// Writes the image to the file (made afresh) with WriteSoundingRecord; whether it was written.
inline bool writeImageFile(const std::filesystem::path& file, SoundingImage& image, Name24& lastFile) {
  const std::int32_t handle = OpenBinaryCreate(file.string());
  if (handle < 0) return false;
  const bool written = WriteSoundingRecord(handle, image.sounding, image.twin, image.dataFrames, image.modelFrames,
                                           image.controls, image.modelOnData, file.string(), lastFile);
  CloseBinaryFile(handle);
  return written;
}

// The bytes of the image as WriteSoundingRecord writes them (empty when the file could not be
// made).
inline std::string imageBytes(const std::filesystem::path& scratch, SoundingImage& image) {
  Name24 lastFile;
  if (!writeImageFile(scratch, image, lastFile)) return {};
  return fileContent(scratch);
}

// Reads the file into a fresh image with ReadSoundingRecord; failed as the reader leaves it.
inline void readImageFile(const std::filesystem::path& file, SoundingImage& image, Name24& nameOut, bool& failed) {
  NullifySounding(image.sounding, image.twin);
  failed = true;
  const std::int32_t handle = OpenBinaryRead(file.string());
  if (handle < 0) return;
  ReadSoundingRecord(handle, image.sounding, image.twin, image.dataFrames, image.modelFrames, image.controls,
                     image.modelOnData, file.string(), nameOut, failed);
  CloseBinaryFile(handle);
}

}  // namespace orva::testing_support
