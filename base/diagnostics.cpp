#include "base/diagnostics.h"

#include <new>

namespace orva {

void CollectedDiagnostics::report(DiagnosticKind kind, std::string_view text) {
  try {
    reports_.push_back({kind, std::string(text)});
  } catch (const std::bad_alloc&) {
    // Without memory for the text the report is lost; the calculation goes on.
  }
}

std::vector<std::string> CollectedDiagnostics::texts() const {
  std::vector<std::string> texts;
  texts.reserve(reports_.size());
  for (const Diagnostic& d : reports_) texts.push_back(d.text);
  return texts;
}

}  // namespace orva
