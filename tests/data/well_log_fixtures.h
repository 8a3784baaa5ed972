#pragma once
// Well logs for the well-log file tests and the fuzz seeds, made by our own code.

#include "data/well_log_file.h"
#include "util/record_file.h"

#include <filesystem>

namespace orva::testing_support {

// A log of n samples with 100 boundary slots, with or without vertical resistivity.
inline void makeWellLog(WellLogRecord& log, WellLogFrames& frames, int n, bool vertical) {
  log = WellLogRecord{};
  log.Name = "BH-7";
  log.SampleCount = n;
  log.BoundaryCount = 2;
  log.BoundaryCapacity = 100;
  log.LengthUnit = "(meters)";
  for (auto* samples : {&log.RHO, &log.DEPTH, &log.SCUM}) samples->allocate(n);
  if (vertical) {
    log.RHOV.allocate(n);
    log.RCUM.allocate(n);
  }
  log.IBOUND.allocate(log.BoundaryCapacity);
  for (int i = 1; i <= n; ++i) {
    log.DEPTH(i) = 0.5f * static_cast<float>(i);
    log.RHO(i) = 10.0f + static_cast<float>(i % 7);
    log.SCUM(i) = 0.05f * static_cast<float>(i);
    if (vertical) {
      log.RHOV(i) = 2.0f * log.RHO(i);
      log.RCUM(i) = 3.0f * static_cast<float>(i);
    }
  }
  log.IBOUND(1) = 1;
  log.IBOUND(2) = n;
  frames = WellLogFrames{};
  for (int k = 0; k < kWellLogFrames; ++k) {
    frames[static_cast<std::size_t>(k)].XOrigin = 1.0f + static_cast<float>(k);
    frames[static_cast<std::size_t>(k)].YDivisions = 5 + k;
  }
}

// Writes the log to the file (made afresh); whether it was written.
inline bool writeWellLogFile(const std::filesystem::path& file, WellLogRecord& log, const WellLogFrames& frames) {
  const std::int32_t handle = OpenBinaryCreate(file.string());
  if (handle < 0) return false;
  const bool written = WriteWLX(handle, log, frames, file.string());
  CloseBinaryFile(handle);
  return written;
}

// Reads the file into the log; cancel as the reader leaves it. Whether the end record was read.
inline bool readWellLogFile(const std::filesystem::path& file, WellLogRecord& log, WellLogFrames& frames,
                            bool& cancel) {
  cancel = true;
  const std::int32_t handle = OpenBinaryRead(file.string());
  if (handle < 0) return false;
  const bool complete = ReadWLX(handle, log, frames, file.string(), cancel);
  CloseBinaryFile(handle);
  return complete;
}

}  // namespace orva::testing_support
