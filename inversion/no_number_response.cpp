#include "inversion/no_number_response.h"

#include "base/fixed_text.h"
#include "base/logical.h"
#include "base/no_value.h"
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

// The misfit words already hold a mark of the solver's own (its invalid-fit or no-value mark): the
// minimised word and the log RMS word both 1e10 or more.
bool holdsMisfitMark(const SoundingRecord& record) {
  return record.Misfit >= kInvalidMisfit && fitMisfit(record) >= kInvalidMisfit;
}

}  // namespace

bool givesNoNumber(const SoundingRecord& record) {
  if (record.NumPoints < 1 || !coversCounts(record.SVOLT, record) || !coversCounts(record.VOLTS, record)) return false;
  bool notANumber = false;
  for (int c = 1; c <= record.NumComponents; ++c) {
    bool compared = false;
    for (int p = 1; p <= record.NumPoints; ++p) {
      if (!isUsableDatum(record, p, c)) continue;
      if (!compared && !isCompared(record, c)) break;
      compared = true;
      const float synthetic = record.SVOLT(p, c);
      if (isUsableNumber(synthetic)) return false;
      notANumber = notANumber || !std::isfinite(synthetic);
    }
  }
  return notANumber;
}

void markNoNumber(SoundingRecord& record) {
  record.ResponseValid = kFalse;
  if (!holdsMisfitMark(record)) markInvalidFit(record);
}

bool forwardGaveNoNumber(const SoundingRecord& record) { return !isTrue(record.ResponseValid) && givesNoNumber(record); }

std::string noNumberSentence(const SoundingRecord& record) {
  return "the forward calculation gave no number at any point of " + std::string(trimmedText(record.SoundingName)) +
         ": no response is drawn or stored, and no inversion starts from it";
}

void tellNoNumber(const SoundingRecord& record, DiagnosticsSink& diagnostics) {
  if (!forwardGaveNoNumber(record)) return;
  std::string message = noNumberSentence(record);
  message.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(message.front())));
  diagnostics.message(message);
}

}  // namespace orva
