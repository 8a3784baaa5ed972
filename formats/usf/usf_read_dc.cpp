// The DC resistivity and IP data block (UsfReadDC).

#include "data/data_type.h"
#include "formats/usf/usf_block_readers.h"
#include "formats/usf/usf_data_block.h"

#include <array>

namespace orva {
namespace {

// Reads the data block of a DC resistivity or IP sounding. The column line gives the layout, and
// the layout together with the array type fixes how many abscissae and value columns the sounding
// gets; only then are the arrays allocated and the data lines stored. Failure reaches the caller
// through cancel, which is set on entry and cleared only when the data lines were read
// successfully.
constexpr std::string_view kUsfDcEndOfFile = "end of file while trying to read DC data";
constexpr float kUsfDefaultMnShare = 0.1f;  // a Schlumberger block without MN: MN = AB/2 / 10

// Value groups: 1 resistivity, 2 IP, 3 voltage, 4 current.
constexpr int kUsfDcIp = 2;
constexpr int kUsfDcVoltage = 3;
constexpr int kUsfDcCurrent = 4;
constexpr int kUsfDcMn = 2;  // the TIME column of MN

constexpr UsfColumnWord kUsfDcColumns[] = {
    {"INDEX", UsfColumnRole::kIndex, 0},          {"SPACING", UsfColumnRole::kAbscissa, 1},
    {"MN", UsfColumnRole::kAbscissa, kUsfDcMn},   {"VOLTAGE", UsfColumnRole::kValue, kUsfDcVoltage},
    {"VZ", UsfColumnRole::kValue, kUsfDcVoltage}, {"CURRENT", UsfColumnRole::kValue, kUsfDcCurrent},
    {"RESISTIVITY", UsfColumnRole::kValue, 1},    {"PFE", UsfColumnRole::kValue, kUsfDcIp},
    {"CHARGEABILITY", UsfColumnRole::kValue, kUsfDcIp}, {"PHASE", UsfColumnRole::kValue, kUsfDcIp},
};
constexpr std::array kUsfDcPairing = {1, kUsfDcIp};

}  // namespace

void UsfReadDC(SoundingData& s, UsfReadChannel& channel, int& lineCounter, bool& cancel) {
  cancel = true;
  if (s.NumPoints < 0) {
    UsfLineError(lineCounter, kUsfNoPoints);
    return;
  }
  UsfLine line;
  if (!readUsfColumnLine(channel, line, lineCounter, kUsfDcEndOfFile)) return;
  UsfColumnLayout layout = classifyUsfColumns(line, kUsfDcColumns, kUsfDcPairing, kUsfMostColumns, lineCounter);
  const bool schlumberger = sameDataType(s.DataType, kSchlumbergerArray);
  if (layout.hasAbscissa(kUsfDcMn) && !schlumberger) {
    UsfLineError(lineCounter, "MN column ignored: only a Schlumberger array has MN");
    // The role goes first because its index is read from abscissa, which the next line resets.
    layout.role[static_cast<std::size_t>(layout.abscissa[kUsfDcMn])] = UsfColumnRole::kNone;
    layout.abscissa[kUsfDcMn] = 0;
  }
  const bool voltCurrent = layout.hasValue(kUsfDcVoltage) && layout.hasValue(kUsfDcCurrent);
  s.VoltCurrent = voltCurrent ? kTrue : kFalse;
  s.NumComponents = layout.hasValue(kUsfDcIp) ? 2 : 1;
  s.NumAbscissae = schlumberger ? 2 : 1;
  s.NumGraphs = s.NumAbscissae;
  const int columns = s.NumComponents + (voltCurrent ? 2 : 0);
  if (!allocateUsfBlockArrays(s, channel, s.NumAbscissae, columns, lineCounter)) return;
  s.LOGDAT(1) = kTrue;
  if (s.NSET.size() >= 1) s.NSET(1) = s.NumPoints;
  // Indexed by value group, each entry is the value column, or 0 where the block has none. Voltage
  // and current come after the components: with IP the entries are 0, 1, 2, 3, 4, without IP 0, 1,
  // 0, 2, 3.
  const std::array<int, 5> columnOfGroup = {0, 1, s.NumComponents == 2 ? 2 : 0,
                                            voltCurrent ? s.NumComponents + 1 : 0,
                                            voltCurrent ? s.NumComponents + 2 : 0};
  const bool defaultMn = schlumberger && !layout.hasAbscissa(kUsfDcMn);
  cancel = !readUsfDataLines(s, channel, layout, columnOfGroup, lineCounter, kUsfDcEndOfFile, [&](int j) {
    // Needs the spacing of point j already in TIME(j, 1): a spacing of 50 gives an MN of 5.
    if (defaultMn) s.TIME(j, kUsfDcMn) = kUsfDefaultMnShare * s.TIME(j, 1);
  });
}

}  // namespace orva
