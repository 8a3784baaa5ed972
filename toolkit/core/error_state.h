#pragma once
// The toolkit's process-wide error state, written by every routine that fails and read by the
// error reporter. Other parts of the toolkit know these words by other names: lastErrorCode is
// also called ToolkitErrorCode, errorMode ErrorReportMode, fileErrorValue ErrorDetailCode,
// errorSource ErrorDetailKind and osErrorValue OsErrorCode.

#include <string>

namespace orva {

// Error modes: where WErrorReport shows a report.
enum ErrorMode : int {
  kErrorModeSilent = 0,
  kErrorModeStandardOutput = 1,
  kErrorModeDebugFile = 2,
  kErrorModeStatusBar = 3,
  kErrorModeMessageBox = 4,
};

// errorSource value: the file error value came from the operating system.
inline constexpr int kErrorSourceSystem = 2;

struct ToolkitErrorState {
  int lastErrorCode = 0;   // code of the last reported toolkit error; 0 none
  int errorMode = kErrorModeSilent;
  int fileErrorValue = 0;  // errno of the last failed binary-file operation (0: the caller's fault)
  int osErrorValue = 0;    // errno of the last failed system service; compression results too
  int errorSource = 0;     // kErrorSourceSystem when fileErrorValue came from the system
  std::string reportDetail;  // the detail of the next report of code 13 in place of the system's text
};

ToolkitErrorState& toolkitErrors();

// The silent-call convention: while one of these lives, the last error code and the mode are 0,
// so a routine can be tried without showing its errors; failed() tells whether it reported one.
// The saved code and mode are put back when it ends.
class SilentToolkitCall {
 public:
  SilentToolkitCall();
  ~SilentToolkitCall();
  SilentToolkitCall(const SilentToolkitCall&) = delete;
  SilentToolkitCall& operator=(const SilentToolkitCall&) = delete;

  bool failed() const { return toolkitErrors().lastErrorCode != 0; }
  int errorCode() const { return toolkitErrors().lastErrorCode; }

 private:
  int savedCode_;
  int savedMode_;
};

}  // namespace orva
