#include "toolkit/core/abnormal_exit.h"

#include "toolkit/core/message_box.h"
#include "toolkit/core/os_layer.h"
#include "base/fixed_format.h"
#include "base/fixed_text.h"

namespace orva {

namespace {

constexpr std::string_view kFatalCaption = "Strandoveil";
// Columns of the code in the header "Abnormal exit (code nnnn) :".
constexpr int kCodeWidth = 4;
// Exit statuses keep only the low byte of the code.
constexpr int kStatusMask = 0xFF;
// The status of an abnormal exit whose code would read as success.
constexpr int kFailureStatus = 1;

}  // namespace

int abnormalExitStatus(int code) {
  const int status = code & kStatusMask;
  return status == 0 ? kFailureStatus : status;
}

std::string abnormalExitText(std::string_view message, int code) {
  std::string codeText(trimmedText(formatInteger(code, kCodeWidth)));
  codeText.erase(0, codeText.find_first_not_of(kBlank));
  return "Abnormal exit (code " + codeText + ") : " + std::string(trimmedText(message));
}

void WAbnormalExit(std::string_view message, int code) {
  if (textLength(message) > 0) YYFatalBox(kFatalCaption, abnormalExitText(message, code));
  YYExitProcess(abnormalExitStatus(code));
}

}  // namespace orva
