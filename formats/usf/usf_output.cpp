/*
 * Writes a USF text file line by line through a work file. UsfOpen creates it, writeLine sends the
 * header and whatever lines a writer adds, and UsfClose finishes the replacement. The first failed
 * write leaves shortfall_ nonzero, which silences later lines until UsfClose turns it into a
 * message and a false result.
 */
#include "formats/usf/usf_output.h"

#include "base/fixed_format.h"
#include "data/file_command_steps.h"
#include "data/record_sink.h"
#include "formats/usf/usf_keywords.h"
#include "util/record_file.h"

#include <string>

namespace orva {
namespace {

constexpr std::string_view kUsfLineEnd = "\r\n";
constexpr int kUsfIntegerWidth = 12;  // integers are written I12

}  // namespace

UsfOutput::~UsfOutput() {
  if (!isOpen()) return;
  CloseBinaryFile(handle_);
  abandonFileReplacement(replacement_);
}

void UsfOutput::writeLine(std::string_view text) {
  if (!isOpen() || shortfall_ != 0) return;
  const std::string line = std::string(text) + std::string(kUsfLineEnd);
  // Text and CR LF go out in one write, so a line end that fails counts as a shortfall too.
  shortfall_ = WriteBinaryChars(handle_, line, static_cast<std::int32_t>(line.size()));
}

bool UsfOpen(UsfOutput& channel, std::string_view fileName) {
  // An earlier file is finished first, as the lines below overwrite the name and handle UsfClose
  // needs.
  if (channel.isOpen()) UsfClose(channel);
  channel.fileName_ = FileNameField(fileName);
  channel.shortfall_ = 0;
  channel.handle_ = createCommandFile(channel.fileName_, channel.replacement_);
  return channel.isOpen();
}

void UsfWriteHeader(int count, UsfOutput& channel) {
  channel.writeLine(kUsfSignature);
  channel.writeLine("//" + std::string(usfKeyword(UsfKeyword::SOUNDINGS)) + ": " + formatInteger(count, kUsfIntegerWidth));
  channel.writeLine("//" + std::string(usfKeyword(UsfKeyword::END)));
  channel.writeLine(" ");
}

bool UsfClose(UsfOutput& channel) {
  if (!channel.isOpen()) return false;
  const bool written = channel.shortfall_ == 0;
  if (!written) reportFileWriteError(channel.handle_, channel.fileName_.view());
  const std::int32_t handle = channel.handle_;
  // Cleared before finishing, so isOpen() is false whatever the outcome and the destructor leaves
  // the handle alone.
  channel.handle_ = -1;
  return finishCommandFile(handle, channel.fileName_, channel.replacement_, written);
}

void UsfSetState(UsfOutput& channel, const std::array<std::int32_t, 3>& state) { channel.state_ = state; }

void UsfGetState(const UsfOutput& channel, std::array<std::int32_t, 3>& state) { state = channel.state_; }

}  // namespace orva
