/*
 * Turns a toolkit error code into a report and sends it where the error mode says. WErrorReport
 * stores the code first, silences the shared state while it builds and shows the report, then puts
 * mode and code back. Both the one-line form and the box draw on reportParts, which joins the
 * catalogue text with a detail looked up from the shared error values. Those values must therefore
 * still belong to the failure when the report is made.
 */
#include "toolkit/core/error_report.h"

#include "toolkit/core/abnormal_exit.h"
#include "toolkit/core/debug_file.h"
#include "toolkit/core/error_catalogue.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/message_box.h"
#include "base/fixed_format.h"
#include "base/fixed_text.h"

#include <cstdio>

namespace orva {

namespace {

// Columns of the code in " Error=nnnn:"; longer codes print as asterisks.
constexpr int kReportCodeWidth = 4;

constexpr std::string_view kLibraryErrorCaption = "Library Error";

bool isInternalName(std::string_view name) {
  if (name.size() < 2) return false;
  const std::string_view prefix = name.substr(0, 2);
  return prefix == "YY" || prefix == "yy" || prefix == "XX" || prefix == "xx";
}

// The detail text that follows the catalogue text of some codes, or nothing.
bool detailFor(int code, std::string& detail) {
  const ToolkitErrorState& state = toolkitErrors();
  switch (code) {
    case kErrorOpeningFile:
    case kErrorReadingWritingFile:
      // Without this test a value that is no system error, such as 0 for the caller's fault, would
      // be worded as one.
      if (state.errorSource != kErrorSourceSystem) return false;
      detail = errorText(state.fileErrorValue, kCatalogueSystem);
      return true;
    case kErrorOperatingSystem:
    case 1072:  // "API error during bit image save"
    case 1084:  // "Error encoding e-mail attachments"
      detail = errorText(state.osErrorValue, kCatalogueSystem);
      return true;
    case 1035:  // "Failed to enable OpenGL graphics"
      detail = errorText(state.osErrorValue, kCatalogueSystemGraphics);
      return true;
    case 1044:  // "Zlib compression/decompression error"
      detail = errorText(state.osErrorValue, kCatalogueCompression);
      return true;
    case 1083:  // "Error invoking e-mail program"
      detail = errorText(state.osErrorValue, kCatalogueMail);
      return true;
    case 1106:  // "SQL statement execution failed"
    case 1108:  // "Fetching a rowset failed in ODBC interface"
      detail = errorText(state.osErrorValue, kCatalogueDatabase);
      return true;
    default: return false;
  }
}

StatusLineWriter& statusLineWriter() {
  static StatusLineWriter writer = nullptr;
  return writer;
}

void showInStatusLine(std::string_view line) {
  if (statusLineWriter() != nullptr) statusLineWriter()(line);
}

struct ReportParts {
  std::string routine;  // "Routine:name" or "Internal routine:name"
  std::string code;     // the code in kReportCodeWidth columns
  std::string text;     // catalogue text and detail
};

ReportParts reportParts(int code, std::string_view name) {
  ReportParts parts;
  const std::string_view trimmedName = trimmedText(name);
  parts.routine = std::string(isInternalName(trimmedName) ? "Internal routine:" : "Routine:");
  parts.routine += trimmedName;
  parts.code = formatInteger(code, kReportCodeWidth);
  parts.text = errorText(code, kCatalogueToolkit);
  // The 7 counts " Error=" and the 1 the colon. With 297 columns taken, a 300-column line still
  // holds ": " and one character of detail; with 298 none would show, so it is left out.
  const std::size_t lengthSoFar = parts.routine.size() + 7 + parts.code.size() + 1 + parts.text.size();
  std::string detail;
  if (lengthSoFar < kDetailLimit && detailFor(code, detail)) parts.text += ": " + detail;
  return parts;
}

void showInLibraryErrorBox(const ReportParts& parts) {
  const std::string text = parts.routine + "\rError=" + parts.code + "\r" + parts.text;
  // Cleared so that a kErrorCommonDialog found below comes from this box, even when 1004 is the
  // very code being reported.
  toolkitErrors().lastErrorCode = 0;
  WMessageBox(kButtonsOkCancel, kIconExclamation, 1, text, kLibraryErrorCaption);
  const bool boxShown = toolkitErrors().lastErrorCode != kErrorCommonDialog;
  // The answer counts only if the box appeared; otherwise lastResult could be an earlier dialog's
  // Cancel and end the program.
  if (boxShown && dialogAnswers().lastResult == kAnswerCancel) WAbnormalExit("", 0);
}

}  // namespace

std::string errorReportLine(int code, std::string_view name) {
  const ReportParts parts = reportParts(code, name);
  std::string line = parts.routine + " Error=" + parts.code + ":" + parts.text;
  // The cut takes the end of the line, so the detail goes first; the box text is not cut here.
  if (line.size() > kReportLineWidth) line.resize(kReportLineWidth);
  return line;
}

void setErrorStatusLine(StatusLineWriter writer) { statusLineWriter() = writer; }

void YYErrorCodeStore(int code) { toolkitErrors().lastErrorCode = code; }

void WErrorMode(int mode) {
  if (mode >= kErrorModeSilent && mode <= kErrorModeMessageBox) toolkitErrors().errorMode = mode;
}

void WErrorReport(int code, std::string_view name) {
  YYErrorCodeStore(code);
  ToolkitErrorState& state = toolkitErrors();
  const int mode = state.errorMode;
  if (mode < kErrorModeStandardOutput) return;
  // An error raised while the report is shown re-enters this function, stores its code and returns
  // at the mode test, so reporting cannot recurse without end.
  state.errorMode = kErrorModeSilent;

  const std::string line(trimmedText(errorReportLine(code, name)));
  switch (mode) {
    case kErrorModeStandardOutput:
      std::fprintf(stdout, "%s\n", line.c_str());
      std::fflush(stdout);
      break;
    case kErrorModeDebugFile: YYDebugLine(line); break;
    case kErrorModeStatusBar: showInStatusLine(line); break;
    default: showInLibraryErrorBox(reportParts(code, name)); break;
  }
  state.errorMode = mode;
  // Needed because nested errors, or the box's own clearing, may have overwritten the code stored
  // at the start.
  state.lastErrorCode = code;
}

}  // namespace orva
