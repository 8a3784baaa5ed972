/*
 * Keeps output files in a small static table of slots, each pairing a system handle with the
 * record of the file it will replace. One failure flag serves all slots: a failed open, write or
 * commit sets it, writes are skipped while it is set, and the close reads it to choose between
 * committing and abandoning the work file. Calls run open, write, close; on a slot that is not
 * open, writing and closing do nothing.
 */
#include "toolkit/hardcopy/plot_file.h"

#include "base/fixed_text.h"
#include "platform/file_io.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/file_replacement.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/hardcopy/hardcopy_state.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <string>
#include <vector>

namespace orva {

namespace {

constexpr int kPlotFileSlots = 3;

struct PlotFileSlot {
  int handle = -1;
  FileReplacement output;
};

std::array<PlotFileSlot, kPlotFileSlots>& plotFileSlots() {
  static std::array<PlotFileSlot, kPlotFileSlots> slots;
  return slots;
}

// Gives null for a slot outside 0 to 2; the callers take that as nothing to do.
PlotFileSlot* slotAt(int slot) {
  if (slot < 0 || slot >= kPlotFileSlots) return nullptr;
  return &plotFileSlots()[static_cast<std::size_t>(slot)];
}

// Error 1 under the routine that started the output, with the system's reason when it gave one.
void reportOpenFailure(int systemError) {
  // The error source and value are set before the report is made, and a source of 0 says that the
  // system gave no reason.
  toolkitErrors().errorSource = systemError != 0 ? kErrorSourceSystem : 0;
  toolkitErrors().fileErrorValue = systemError;
  WErrorReport(kErrorOpeningFile, routineName().str());
  outputFailed() = -1;
}

void writeBytes(int slot, std::span<const std::byte> bytes) {
  PlotFileSlot* file = slotAt(slot);
  if (file == nullptr || file->handle < 0 || outputFailed() != 0) return;
  std::int32_t written = 0;
  int error = platform::writeFile(file->handle, bytes, written);
  // A write that ends short without an error, say 100 of 512 bytes, is taken as a full disk.
  if (error == 0 && static_cast<std::size_t>(written) < bytes.size()) error = ENOSPC;
  if (error == 0) return;
  toolkitErrors().errorSource = kErrorSourceSystem;
  toolkitErrors().fileErrorValue = error;
  WErrorReport(kErrorReadingWritingFile, "YYPROU");
  outputFailed() = -1;
}

}  // namespace

int& outputFailed() {
  static int failed = 0;
  return failed;
}

void YYPlotFileOpen(int slot) {
  PlotFileSlot* file = slotAt(slot);
  if (file == nullptr) return;
  // An output still open in the slot is finished first, while the flag still tells how it went;
  // clearing the flag earlier would commit a failed file.
  YYPlotFileClose(slot);
  const std::string& output = hardcopyState().OutputFileName;
  const std::string name = output.substr(0, static_cast<std::size_t>(textLength(output)));
  if (name.empty()) {
    reportOpenFailure(0);
    return;
  }
  // PATH_MAX counts the closing null, so the longest name accepted has PATH_MAX - 1 characters.
  if (name.size() >= PATH_MAX) {
    reportOpenFailure(ENAMETOOLONG);
    return;
  }
  outputFailed() = 0;
  file->output = FileReplacement{};
  file->output.routine = routineName().str();
  if (!beginFileReplacement(name, file->output)) {
    // The handle is still -1 here, so later writes and the close pass the slot by.
    outputFailed() = -1;
    return;
  }
  if (const int error = platform::openFile(file->output.workName, platform::FileOpenMode::Write, file->handle); error != 0) {
    abandonFileReplacement(file->output);
    file->handle = -1;
    reportOpenFailure(error);
  }
}

void YYPROU(int slot, std::string_view text, int length) {
  // The length is held to the text: 10 for a text of 4 characters writes 4, and a negative one
  // writes only the line end.
  std::string record(text.substr(0, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(text.size())))));
  record += "\r\n";
  writeBytes(slot, std::as_bytes(std::span(record)));
}

void YYPlotBytes(int slot, std::span<const std::byte> buffer, int count) {
  writeBytes(slot, buffer.first(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(buffer.size())))));
}

void YYPlotFileClose(int slot) {
  PlotFileSlot* file = slotAt(slot);
  if (file == nullptr || file->handle < 0) return;
  platform::closeFile(file->handle);
  // Marks the slot closed, so a second close cannot commit or abandon the same output again.
  file->handle = -1;
  if (outputFailed() == 0) {
    // Recorded in the flag because the caller learns of the failure only by reading it after the
    // close.
    if (!commitFileReplacement(file->output)) outputFailed() = -1;
  } else {
    abandonFileReplacement(file->output);
  }
}

void YYPlotFileHandle(int slot, int& handle) {
  const PlotFileSlot* file = slotAt(slot);
  handle = file != nullptr ? file->handle : -1;
}

}  // namespace orva
