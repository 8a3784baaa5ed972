#include "inversion/no_number_response.h"

#include "base/fixed_text.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "forward/left_out_points.h"
#include "forward/solver_frame.h"
#include "inversion/fit_data.h"

#include <cctype>
#include <cmath>

namespace orva {
namespace {

bool coversCounts(const RecordArray<float>& values, const SoundingRecord& record) {
  return values.extent(1) >= record.NumPoints && values.extent(2) >= record.NumComponents;
}

bool isUsableNumber(float synthetic) { return std::isfinite(synthetic) && !isResponseMark(synthetic); }

// Whether component c takes part in the record's misfit. Every solver's misfit compares component 1
// (the forward routine table's test holds every row to it), so only the others are looked up, at
// their first counted value: most responses are settled by their first value, at no lookup.
bool isCompared(const SoundingRecord& record, int c) {
  return c == 1 || fitMeasureOf(record, c) != ResidualMeasure::Unmeasured;
}

// What stands at the counted values of a response that has no usable value there.
enum class NoNumber {
  None,           // a usable value, no value that counts, or a response that does not cover the counts
  NotANumber,     // some value NaN or infinite
  NoValueMarks,   // no-value marks alone
};

NoNumber noNumberOf(const SoundingRecord& record) {
  if (record.NumPoints < 1 || !coversCounts(record.SVOLT, record) || !coversCounts(record.VOLTS, record)) {
    return NoNumber::None;
  }
  bool counted = false;
  bool notANumber = false;
  for (int c = 1; c <= record.NumComponents; ++c) {
    bool compared = false;
    for (int p = 1; p <= record.NumPoints; ++p) {
      if (!isUsableDatum(record, p, c)) continue;
      if (!compared && !isCompared(record, c)) break;
      compared = true;
      counted = true;
      const float synthetic = record.SVOLT(p, c);
      if (isUsableNumber(synthetic)) return NoNumber::None;
      notANumber = notANumber || !std::isfinite(synthetic);
    }
  }
  if (notANumber) return NoNumber::NotANumber;
  return counted ? NoNumber::NoValueMarks : NoNumber::None;
}

// The misfit words hold `mark` or more: the minimised word and the log RMS word both.
bool holdsMisfitMark(const SoundingRecord& record, float mark) {
  return record.Misfit >= mark && fitMisfit(record) >= mark;
}

}  // namespace

bool givesNoNumber(const SoundingRecord& record) {
  switch (noNumberOf(record)) {
    case NoNumber::NotANumber: return true;
    case NoNumber::NoValueMarks: return isTrue(record.ResponseValid);
    case NoNumber::None: return false;
  }
  return false;
}

void markNoNumber(SoundingRecord& record) {
  const bool marksAlone = noNumberOf(record) == NoNumber::NoValueMarks;
  record.ResponseValid = kFalse;
  if (marksAlone) {
    markInvalidFit(record, kMissingValue);
  } else if (!holdsMisfitMark(record, kInvalidMisfit)) {
    markInvalidFit(record);
  }
}

bool forwardGaveNoNumber(const SoundingRecord& record) {
  if (isTrue(record.ResponseValid)) return false;
  switch (noNumberOf(record)) {
    case NoNumber::NotANumber: return true;
    case NoNumber::NoValueMarks: return holdsMisfitMark(record, kMissingValue);
    case NoNumber::None: return false;
  }
  return false;
}

std::string noNumberSentence(const SoundingRecord& record) {
  const std::string reason = noPointComputedReason(record);
  return "the forward calculation gave no number at any point of " + std::string(trimmedText(record.SoundingName)) +
         (reason.empty() ? std::string() : ", as " + reason) +
         ": no response is drawn or stored, and no inversion starts from it";
}

void tellNoNumber(const SoundingRecord& record, DiagnosticsSink& diagnostics) {
  if (!forwardGaveNoNumber(record)) return;
  std::string message = noNumberSentence(record);
  message.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(message.front())));
  diagnostics.message(message);
}

}  // namespace orva
