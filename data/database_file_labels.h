#pragma once
// The plot-label records of the profile database file: the label texts ("CMODL   ") and one record
// per label array, written and read from one list of tags and arrays.

#include "util/plot_labels.h"
#include "util/tagged_record_reader.h"

#include <cstdint>

namespace orva {

// Writes the records of the first LabelCount labels (clamped to 0..50; none without labels): 0, or
// the shortfall of the failed transfer that ended them (the caller reports it).
int writeLabelRecords(std::int32_t file, const PlotLabels& labels);

// When the reader's record is a label record, reads it into the labels whatever its version and
// answers true; ok then tells whether it was read without a read error. No more than the arrays
// hold is read. "CMODL   " sets the label count from its length, at most 50 (beyond: "Too many
// labels").
bool readLabelRecord(TaggedRecordReader& reader, PlotLabels& labels, bool& ok);

// The labels a "CMODL   " record holds, by the length in its header (the reader at that record).
int labelTextCount(const TaggedRecordReader& reader);

}  // namespace orva
