// The model checked against the soft limits saved when its dialog opened (see soft_limits_check.h).

#include "dialogs/model/soft_limits_check.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "toolkit/dialog/dialogs.h"
#include "util/library_messages.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

// Takes a copy of a model's soft limits and later holds the model to that copy. saveSoftLimits
// fills the copy; CheckSoftLimits takes it by reference, switches off in it the limits the model
// has broken and writes it back over the model's own limits, so losses add up from call to call. A
// changed parameter count drops the whole copy, because its entries go by parameter position.
constexpr std::string_view kLineBreak = "\r\n";

std::string limitValue(float value) { return formatExponent(value, 13, 5); }

}  // namespace

SavedSoftLimits saveSoftLimits(const SoundingRecord& s) {
  SavedSoftLimits saved;
  // The smallest of the count and the array sizes keeps each first(np) below inside its array.
  const int np = std::min({s.NumParams, s.LMTP.size(), s.PARD.size(), s.PARU.size()});
  if (np < 1) return saved;
  const std::span<const Logical> limited = s.LMTP.values().first(static_cast<std::size_t>(np));
  if (std::none_of(limited.begin(), limited.end(), isTrue)) return saved;
  saved.present = true;
  // The full NumParams is kept, not the clipped np, because CheckSoftLimits compares it with the
  // model's NumParams.
  saved.parameterCount = s.NumParams;
  saved.LMTP.assign(limited.begin(), limited.end());
  const std::span<const float> lower = s.PARD.values().first(static_cast<std::size_t>(np));
  const std::span<const float> upper = s.PARU.values().first(static_cast<std::size_t>(np));
  saved.PARD.assign(lower.begin(), lower.end());
  saved.PARU.assign(upper.begin(), upper.end());
  return saved;
}

void CheckSoftLimits(SoundingRecord& s, SavedSoftLimits& saved, int dialog) {
  if (saved.present && s.NumParams != saved.parameterCount) {
    saved.present = false;
    LibMessage(std::string("Soft parameter limits lost due to change in number of parameters") + std::string(kLineBreak) +
               "from " + formatInteger(saved.parameterCount, 5) + " to " + formatInteger(s.NumParams, 5));
  } else if (saved.present) {
    const int np = std::min({s.NumParams, s.PAR.size(), static_cast<int>(saved.LMTP.size())});
    for (int i = 1; i <= np; ++i) {
      const auto at = static_cast<std::size_t>(i - 1);
      if (!isTrue(saved.LMTP[at])) continue;
      const float value = s.PAR(i);
      // The bounds themselves are allowed: with limits 1 and 100, a value of 100 passes and 100.5
      // is told.
      if (!(value < saved.PARD[at] || value > saved.PARU[at])) continue;
      const std::string first = "Parameter " + formatInteger(i, 5) + " is " + limitValue(value) + ". Should be between " +
                                limitValue(saved.PARD[at]) + " and " + limitValue(saved.PARU[at]);
      LibMessage(std::string(trimmedText(first)) + std::string(kLineBreak) +
                 "Soft parameter limit lost due to parameter out of range");
      // Turned off in the copy, so the loop below carries it into the model and later calls skip
      // this parameter.
      saved.LMTP[at] = kFalse;
    }
    const int stored = std::min({np, s.LMTP.size(), s.PARD.size(), s.PARU.size()});
    for (int i = 1; i <= stored; ++i) {
      const auto at = static_cast<std::size_t>(i - 1);
      s.LMTP(i) = saved.LMTP[at];
      s.PARD(i) = saved.PARD[at];
      s.PARU(i) = saved.PARU[at];
    }
  }
  // Reached on every path, with or without saved limits.
  WDialogSelect(dialog);
}

}  // namespace orva
