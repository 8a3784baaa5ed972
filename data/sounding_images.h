#pragma once
// The fixed bodies of a sounding image in the binary files, field by field (record_image.h):
// DATAHEAD (the fixed part of SoundingData, 440 bytes), LAYRHEAD and SMOOHEAD (the status header
// up to WeightMisfit, 36 bytes), MODLHEAD and SMOOMODL (the model head, 44 bytes), the four frame
// records (a PlotFrame, 148 bytes), INVRTPAR (12 bytes) and MODONDAT (4 bytes).

#include "data/record_image.h"
#include "data/sounding_file_types.h"
#include "data/sounding_record.h"

#include <array>
#include <bit>
#include <cstddef>

namespace orva {

inline constexpr std::size_t kDataHeadBytes = 440;
inline constexpr std::size_t kStatusHeadBytes = 36;
inline constexpr std::size_t kModelHeadBytes = 44;
inline constexpr std::size_t kPlotFrameBytes = 148;
inline constexpr std::size_t kInversionControlsBytes = 12;
inline constexpr std::size_t kLogicalBytes = 4;

template <class Image, class Head>
void dataHeadFields(Image& image, Head& h) {
  image.text(h.SoundingName);
  image.text(h.DataType);
  image.text(h.SystemName);
  for (auto* w : {&h.NumComponents, &h.NumPoints, &h.NumAbscissae, &h.NumSweeps, &h.AuxInt1, &h.AuxInt2, &h.AuxInt3,
                  &h.AuxInt4, &h.AuxInt5}) {
    image.word(*w);
  }
  for (auto* w : {&h.Easting, &h.Northing, &h.Elevation, &h.Azimuth, &h.LoopSizeX, &h.LoopSizeY, &h.RxX, &h.RxY,
                  &h.AuxReal1, &h.AuxReal2, &h.AuxReal3, &h.SeaDepth, &h.SeaResistivity, &h.DipoleLength}) {
    image.word(*w);
  }
  for (auto* w : {&h.CopiedFlag, &h.AuxFlag1, &h.AuxFlag2, &h.AuxFlag3, &h.VoltCurrent, &h.UseMask, &h.NumShifts}) {
    image.word(*w);
  }
  image.text(h.RhoUnit);
  image.text(h.LengthUnit);
  image.word(h.SoundingMode);
  image.word(h.NumGraphs);
  image.text(h.Reference);
  image.text(h.Rotation);
  image.word(h.Statics);
  image.text(h.IpUnit);
  image.text(h.DataUnit);
  image.word(h.Date);
  image.word(h.Time);
  image.text(h.SourceMode);
  for (auto* w : {&h.AuxFlag4, &h.AuxFlag5, &h.AuxFlag6, &h.AuxFlag7, &h.TimeFromResponseEnd, &h.DataSpare1, &h.ShiftMode,
                  &h.ShiftSwitch, &h.AuxFlag9}) {
    image.word(*w);
  }
  image.word(h.KbElevation);
  image.word(h.NumSystem);
  image.word(h.WaveformKind);
  image.word(h.NumPeriods);
  image.word(h.OnTime);
  image.word(h.OffTime);
  image.word(h.WaveformPresent);
  for (auto* w : {&h.TxNorthing1, &h.TxEasting1, &h.TxNorthing2, &h.TxEasting2, &h.TxDepth, &h.RxDepth}) {
    image.word(*w);
  }
  image.word(h.NumSystemH);
  image.word(h.EOffset);
  image.word(h.HOffset);
  image.text(h.Waveform);
  for (auto* w : {&h.NumCorners, &h.ClosedSource, &h.AuxWord, &h.DataSpare2}) image.word(*w);
}

template <class Image, class Status>
void statusHeadFields(Image& image, Status& s) {
  for (auto* w : {&s.Misfit, &s.MisfitPercent, &s.WeightedMisfit, &s.EquivalenceDepth}) image.word(*w);
  for (auto* w : {&s.ResponseValid, &s.ResolutionPresent, &s.EquivalencePresent, &s.InStep, &s.WeightMisfit}) {
    image.word(*w);
  }
}

template <class Image, class Head>
void modelHeadFields(Image& image, Head& m) {
  for (auto* w : {&m.NumLayers, &m.PropsPerLayer, &m.NumParams}) image.word(*w);
  for (auto* w : {&m.ModelReal1, &m.ModelReal2, &m.ModelReal3}) image.word(*w);
  for (auto* w : {&m.OccamSwitch, &m.UseDepths, &m.ModelInt1, &m.ModelInt2, &m.ModelWord}) image.word(*w);
}

template <class Image, class Frame>
void plotFrameFields(Image& image, Frame& f) {
  for (auto* w : {&f.XOrigin, &f.YOrigin, &f.XInchesPerUnit, &f.YInchesPerUnit, &f.XStart, &f.YStart, &f.XStep,
                  &f.YStep, &f.XOffset, &f.YOffset, &f.XScale, &f.YScale, &f.TickLengthLimit, &f.LeftLabelExtent,
                  &f.RightLabelExtent, &f.BottomLabelExtent, &f.ClipLowX, &f.ClipHighX, &f.ClipLowY, &f.ClipHighY}) {
    image.word(*w);
  }
  for (auto* w : {&f.XDivisions, &f.YDivisions, &f.XDecadeOrMinor, &f.YDecadeOrMinor, &f.SymbolStyle, &f.Reserved1,
                  &f.Reserved2, &f.XLogarithmic, &f.YLogarithmic, &f.LimitTicks, &f.AlternateSymbols,
                  &f.UnbrokenCurves, &f.SingleOutline, &f.AnnotateBottom, &f.AnnotateLeft, &f.AnnotateRight,
                  &f.AnnotateTop}) {
    image.word(*w);
  }
}

template <class Image, class Controls>
void inversionControlsFields(Image& image, Controls& c) {
  image.word(c.ImprovementRatio);
  image.word(c.TargetMisfit);
  image.word(c.MaxIterations);
}

// The records whose image is their own memory: every field of the list in declaration order, no
// padding, the image as long as the record. A reader may take such a body straight into the record.
template <class Record>
inline constexpr bool kImageIsMemory = false;
template <>
inline constexpr bool kImageIsMemory<SoundingDataHead> = sizeof(SoundingDataHead) == kDataHeadBytes;
template <>
inline constexpr bool kImageIsMemory<ModelHead> = sizeof(ModelHead) == kModelHeadBytes;
template <>
inline constexpr bool kImageIsMemory<PlotFrame> = sizeof(PlotFrame) == kPlotFrameBytes;

// The image a writer stores of a record: its bytes where the image is its memory, otherwise
// encoded field by field.
template <std::size_t Bytes, class Record, class Fields>
std::array<std::byte, Bytes> storedImage(const Record& record, Fields fields) {
  if constexpr (kImageIsMemory<Record>) {
    return std::bit_cast<std::array<std::byte, Bytes>>(record);
  } else {
    return encodeImage<Bytes>(record, fields);
  }
}

// The field lists as callable objects, for encodeImage and decodeImage.
inline constexpr auto kDataHeadFields = [](auto& image, auto& record) { dataHeadFields(image, record); };
inline constexpr auto kStatusHeadFields = [](auto& image, auto& record) { statusHeadFields(image, record); };
inline constexpr auto kModelHeadFields = [](auto& image, auto& record) { modelHeadFields(image, record); };
inline constexpr auto kPlotFrameFields = [](auto& image, auto& record) { plotFrameFields(image, record); };
inline constexpr auto kInversionControlsFields = [](auto& image, auto& record) {
  inversionControlsFields(image, record);
};
inline constexpr auto kLogicalField = [](auto& image, auto& value) { image.word(value); };

}  // namespace orva
