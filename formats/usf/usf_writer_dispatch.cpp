/*
 * Finds the block writer for a data type by going down a table of type and writer pairs and taking
 * the first row that matches. A type without a row goes to the DC writer with no message, so a new
 * type that needs another block must be given a row here.
 */
#include "formats/usf/usf_writer_dispatch.h"

#include "data/data_type.h"

namespace orva {
namespace {

struct UsfWriterEntry {
  std::string_view dataType;
  UsfBlockWriter writer;
};

constexpr UsfWriterEntry kUsfWriters[] = {
    {kHorizontalCoplanar, UsfWriteFEM},      {kVerticalCoplanar, UsfWriteFEM},
    {kVerticalCoaxial, UsfWriteFEM},         {kEmConductivityData, UsfWriteEMS},
    {kMagnetotelluricData, UsfWriteMT},      {kControlledSourceMT, UsfWriteMT},
    {kCircularLoopHz, UsfWriteClHz},         {kMarineTEMInlineE, UsfWriteMarineTEM},
    {kMarineTEMBroadsideE, UsfWriteMarineTEM}, {kMarineTEMCrosslineH, UsfWriteMarineTEM},
    {kMarineTEMEHData, UsfWriteMarineTEM},   {kCentralLoopTEM, UsfWriteLandTEM},
    {kCoincidentLoopTEM, UsfWriteLandTEM},   {kFixedLoopTEM, UsfWriteLandTEM},
    {kSegmentedWireTEM, UsfWriteLandTEM},    {kSegmentedWireLOTEM, UsfWriteLandTEM},
    {kGroundedWireTEM, UsfWriteLandTEM},
};

}  // namespace

UsfBlockWriter usfBlockWriterFor(std::string_view dataType) {
  for (const UsfWriterEntry& entry : kUsfWriters) {
    if (sameDataType(dataType, entry.dataType)) return entry.writer;
  }
  return UsfWriteDC;
}

}  // namespace orva
