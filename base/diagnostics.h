#pragma once
// What a calculation has to tell the user, reported to a sink its caller owns. The solvers and
// the inversion show nothing themselves: the program's sink shows each text as a library message
// box, a batch collects them per sounding, a test reads them back. Texts are the system's own
// words, reported in the order they arise; a sink may be called from whichever thread runs the
// calculation, so each run (or thread) has a sink of its own.

#include <string>
#include <string_view>
#include <vector>

namespace orva {

// How a text is meant to be shown: as information (the usual), or as a warning the user should not
// overlook.
enum class DiagnosticKind { Message, Notice };

class DiagnosticsSink {
 public:
  virtual ~DiagnosticsSink() = default;

  // One text for the user.
  virtual void report(DiagnosticKind kind, std::string_view text) = 0;

  void message(std::string_view text) { report(DiagnosticKind::Message, text); }
  void notice(std::string_view text) { report(DiagnosticKind::Notice, text); }
};

struct Diagnostic {
  DiagnosticKind kind = DiagnosticKind::Message;
  std::string text;

  bool operator==(const Diagnostic&) const = default;
};

// A sink that keeps every report in order.
class CollectedDiagnostics final : public DiagnosticsSink {
 public:
  void report(DiagnosticKind kind, std::string_view text) override;

  const std::vector<Diagnostic>& reports() const { return reports_; }
  // The texts alone, in order.
  std::vector<std::string> texts() const;
  void clear() { reports_.clear(); }

 private:
  std::vector<Diagnostic> reports_;
};

}  // namespace orva
