/*
 * Turns a sounding record into debug-log text, one line per field or allocated array. DumpSounding
 * makes one FieldWriter and passes it through the status, the data head, the data arrays and the
 * model part, in that order. The writer builds every line in a single stream that it empties
 * before the next, so a line must be flushed before another is started. The record is only read.
 * The scalar fields are listed by hand, so a new one appears in the log only once it is listed
 * here.
 */
#include "data/sounding_dump.h"

#include "data/sounding_arrays.h"
#include "util/debug_log.h"

#include <cstddef>
#include <sstream>
#include <string_view>

namespace orva {
namespace {

// Writes one debug-log line per field or array.
class FieldWriter {
 public:
  // Flags have no overload of their own, so they come out as numbers.
  void operator()(std::string_view name, int value) { line(name) << value; flush(); }
  // Default stream formatting keeps six significant digits: a northing of 6543217 is logged as
  // 6.54322e+06, so small differences between large coordinates do not show.
  void operator()(std::string_view name, float value) { line(name) << value; flush(); }
  template <std::size_t N>
  void operator()(std::string_view name, const FixedText<N>& text) {
    // The quotes mark where a text starts and ends, so an empty one can still be seen.
    line(name) << '\'' << text.view() << '\'';
    flush();
  }
  template <class T>
  void array(std::string_view name, const RecordArray<T>& values) {
    // An array that is not allocated gets no line, while an allocated one without elements still
    // shows its extents.
    if (!values.isAllocated()) return;
    // The extents come first because the values follow as one flat run: equivalence curves for 10
    // points, 1 component and 3 parameters give (10,1,6) and then 60 values.
    line(name) << '(' << values.extent(1) << ',' << values.extent(2) << ',' << values.extent(3) << ')';
    for (const T& value : values.values()) text_ << ' ' << value;
    flush();
  }

 private:
  std::ostringstream& line(std::string_view name) {
    // Drops the text of the previous line; without this each log line would repeat all the earlier
    // ones.
    text_.str({});
    text_ << name << ' ';
    return text_;
  }
  void flush() { writeDebugLogLine(text_.str()); }

  std::ostringstream text_;
};

void dumpStatus(const SoundingStatus& s, FieldWriter& put) {
  put("Misfit", s.Misfit);
  put("MisfitPercent", s.MisfitPercent);
  put("WeightedMisfit", s.WeightedMisfit);
  put("EquivalenceDepth", s.EquivalenceDepth);
  put("ResponseValid", s.ResponseValid);
  put("ResolutionPresent", s.ResolutionPresent);
  put("EquivalencePresent", s.EquivalencePresent);
  put("InStep", s.InStep);
  put("WeightMisfit", s.WeightMisfit);
  put("StatusSpare1", s.StatusSpare1);
  put("StatusSpare2", s.StatusSpare2);
}

void dumpDataHead(const SoundingDataHead& d, FieldWriter& put) {
  put("SoundingName", d.SoundingName);
  put("DataType", d.DataType);
  put("SystemName", d.SystemName);
  put("NumComponents", d.NumComponents);
  put("NumPoints", d.NumPoints);
  put("NumAbscissae", d.NumAbscissae);
  put("NumSweeps", d.NumSweeps);
  put("AuxInt1", d.AuxInt1);
  put("AuxInt2", d.AuxInt2);
  put("AuxInt3", d.AuxInt3);
  put("AuxInt4", d.AuxInt4);
  put("AuxInt5", d.AuxInt5);
  put("Easting", d.Easting);
  put("Northing", d.Northing);
  put("Elevation", d.Elevation);
  put("Azimuth", d.Azimuth);
  put("LoopSizeX", d.LoopSizeX);
  put("LoopSizeY", d.LoopSizeY);
  put("RxX", d.RxX);
  put("RxY", d.RxY);
  put("AuxReal1", d.AuxReal1);
  put("AuxReal2", d.AuxReal2);
  put("AuxReal3", d.AuxReal3);
  put("SeaDepth", d.SeaDepth);
  put("SeaResistivity", d.SeaResistivity);
  put("DipoleLength", d.DipoleLength);
  put("CopiedFlag", d.CopiedFlag);
  put("AuxFlag1", d.AuxFlag1);
  put("AuxFlag2", d.AuxFlag2);
  put("AuxFlag3", d.AuxFlag3);
  put("VoltCurrent", d.VoltCurrent);
  put("UseMask", d.UseMask);
  put("NumShifts", d.NumShifts);
  put("RhoUnit", d.RhoUnit);
  put("LengthUnit", d.LengthUnit);
  put("SoundingMode", d.SoundingMode);
  put("NumGraphs", d.NumGraphs);
  put("Reference", d.Reference);
  put("Rotation", d.Rotation);
  put("Statics", d.Statics);
  put("IpUnit", d.IpUnit);
  put("DataUnit", d.DataUnit);
  put("Date", d.Date);
  put("Time", d.Time);
  put("SourceMode", d.SourceMode);
  put("AuxFlag4", d.AuxFlag4);
  put("AuxFlag5", d.AuxFlag5);
  put("AuxFlag6", d.AuxFlag6);
  put("AuxFlag7", d.AuxFlag7);
  put("TimeFromResponseEnd", d.TimeFromResponseEnd);
  put("ShiftMode", d.ShiftMode);
  put("ShiftSwitch", d.ShiftSwitch);
  put("AuxFlag9", d.AuxFlag9);
  put("KbElevation", d.KbElevation);
  put("NumSystem", d.NumSystem);
  put("WaveformKind", d.WaveformKind);
  put("NumPeriods", d.NumPeriods);
  put("OnTime", d.OnTime);
  put("OffTime", d.OffTime);
  put("WaveformPresent", d.WaveformPresent);
  put("TxNorthing1", d.TxNorthing1);
  put("TxEasting1", d.TxEasting1);
  put("TxNorthing2", d.TxNorthing2);
  put("TxEasting2", d.TxEasting2);
  put("TxDepth", d.TxDepth);
  put("RxDepth", d.RxDepth);
  put("NumSystemH", d.NumSystemH);
  put("EOffset", d.EOffset);
  put("HOffset", d.HOffset);
  put("Waveform", d.Waveform);
  put("NumCorners", d.NumCorners);
  put("ClosedSource", d.ClosedSource);
  put("AuxWord", d.AuxWord);
}

// Scalars come before the arrays, so the layer and parameter counts that explain the array sizes
// are read first.
void dumpModel(const SoundingModelPart& m, FieldWriter& put) {
  put("NumLayers", m.NumLayers);
  put("PropsPerLayer", m.PropsPerLayer);
  put("NumParams", m.NumParams);
  put("ModelReal1", m.ModelReal1);
  put("ModelReal2", m.ModelReal2);
  put("ModelReal3", m.ModelReal3);
  put("OccamSwitch", m.OccamSwitch);
  put("UseDepths", m.UseDepths);
  put("ModelInt1", m.ModelInt1);
  put("ModelInt2", m.ModelInt2);
  put("ModelWord", m.ModelWord);
  put.array("PAR", m.PAR);
  put.array("PARU", m.PARU);
  put.array("PARD", m.PARD);
  put.array("LFIX", m.LFIX);
  put.array("LMTP", m.LMTP);
  put.array("SVOLT", m.SVOLT);
  put.array("RESOLV", m.RESOLV);
  // Sized 2 np by np, so a model with 5 parameters gives extents 10 and 5 and 50 values.
  put.array("EQUIVA", m.EQUIVA);
  put.array("PARMIN", m.PARMIN);
  put.array("PARMAX", m.PARMAX);
  put.array("ZNMIN", m.ZNMIN);
  put.array("ZNMAX", m.ZNMAX);
  put.array("ERER", m.ERER);
  put.array("ECURVE", m.ECURVE);
}

}  // namespace

void DumpSounding(const SoundingRecord& sounding) {
  // Leaves before any text is formatted, so a call costs next to nothing while the log is closed.
  if (!isDebugLogOpen()) return;
  FieldWriter put;
  dumpStatus(sounding, put);
  dumpDataHead(sounding, put);
  std::size_t index = 0;
  // The names are matched to the arrays by position alone: index moves on once per array,
  // allocated or not, so the name table must keep the order and length of the array table. The
  // lambda is generic because the arrays differ in element type.
  forEachArray(kSoundingDataArrays, [&](auto member) {
    put.array(kSoundingDataArrayNames[index++], sounding.*member);
  });
  dumpModel(sounding, put);
}

}  // namespace orva
