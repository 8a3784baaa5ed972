// The plot-label records of the profile database file (see database_file_labels.h).

#include "data/database_file_labels.h"
#include "data/database_file_tags.h"
#include "util/library_messages.h"
#include "util/record_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace orva {
namespace {

constexpr int kLabelTextBytes = static_cast<int>(Text50::width);

// The label arrays after the texts under their tags, in the order the writer writes them.
template <class Labels, class Visit>
void forEachLabelArray(Labels& labels, Visit&& visit) {
  // The writer emits the records in this order, while the reader goes by tag and accepts them in
  // another order. An array added here is both written and read.
  visit(ovp::XCLAB, labels.XCLAB);
  visit(ovp::YCLAB, labels.YCLAB);
  visit(ovp::WDLAB, labels.WDLAB);
  visit(ovp::HILAB, labels.HILAB);
  visit(ovp::XARRO, labels.XARRO);
  visit(ovp::YARRO, labels.YARRO);
  visit(ovp::IWINDOW, labels.IWINDOW);
  visit(ovp::IPARAM, labels.IPARAM);
}

template <class T>
int writeLabelArray(std::int32_t file, std::string_view tag, const std::array<T, kPlotLabelSlots>& values, int k) {
  // Only the first k elements go into the file, so k must not exceed the slots of the array.
  return writeTaggedRecord(file, tag, ovp::kRecordVersion, 0, std::as_bytes(std::span(values).first(static_cast<std::size_t>(k))));
}

}  // namespace

int writeLabelRecords(std::int32_t file, const PlotLabels& labels) {
  const int k = std::clamp(labels.LabelCount, 0, kMaxPlotLabels);
  if (k == 0) return 0;
  // The texts go first, since their record length is what gives the reader its label count.
  int shortfall = writeLabelArray(file, ovp::CMODL, labels.Texts, k);
  forEachLabelArray(labels, [&](std::string_view tag, const auto& values) {
    // The visit cannot be broken off, so after a failed write the remaining calls do nothing and
    // the first shortfall is the one returned.
    if (shortfall == 0) shortfall = writeLabelArray(file, tag, values, k);
  });
  return shortfall;
}

bool readLabelRecord(TaggedRecordReader& reader, PlotLabels& labels, bool& ok) {
  if (reader.isTag(ovp::CMODL)) {
    // Whole texts only: with 50-byte texts, a length of 120 gives 2 labels.
    const int count = reader.length() / kLabelTextBytes;
    if (count > kMaxPlotLabels) LibMessage("Too many labels");
    // Set before the body is read, so the count stands even when ok comes back false.
    labels.LabelCount = std::min(count, kMaxPlotLabels);
    ok = reader.readBody(std::as_writable_bytes(std::span(labels.Texts)));
    return true;
  }
  bool found = false;
  forEachLabelArray(labels, [&](std::string_view tag, auto& values) {
    // Skips the remaining arrays once one has matched. If none matches, ok is left as the caller
    // set it.
    if (found || !reader.isTag(tag)) return;
    found = true;
    ok = reader.readBody(std::as_writable_bytes(std::span(values)));
  });
  return found;
}

}  // namespace orva
