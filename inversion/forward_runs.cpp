/*
 * Spares a solver run when the record repeats the parameters and weighting switch of the run
 * before. A call either copies the kept response and misfit words back or solves and keeps the new
 * result. One run is held, so models A, B, A are solved three times. Data and geometry are not
 * compared, so they must stay unchanged while one object is in use.
 */
#include "inversion/forward_runs.h"

#include "base/allocation.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace orva {
namespace {

// Bit for bit: a -0 is not a 0, and a NaN parameter matches only the same NaN.
bool sameBits(std::span<const float> a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

bool repeats(const SoundingRecord& record, const LastForwardRun& last) {
  // giveBack copies the whole kept response without a size check, so SVOLT must still have the
  // same length.
  return last.valid && record.WeightMisfit == last.weighting && sameBits(record.PAR.values(), last.parameters) &&
         static_cast<std::size_t>(record.SVOLT.size()) == last.response.size();
}

// Keeps what the run left in the record; without the memory for it, nothing is kept.
void remember(const SoundingRecord& record, LastForwardRun& last) {
  const auto parameters = record.PAR.values();
  const auto response = record.SVOLT.values();
  // If either resize fails the store is invalid, and the next call simply solves again.
  last.valid = tryResize(last.parameters, parameters.size()) && tryResize(last.response, response.size());
  if (!last.valid) return;
  std::copy(parameters.begin(), parameters.end(), last.parameters.begin());
  std::copy(response.begin(), response.end(), last.response.begin());
  last.weighting = record.WeightMisfit;
  last.misfit = record.Misfit;
  last.misfitPercent = record.MisfitPercent;
  last.weightedMisfit = record.WeightedMisfit;
  last.responseValid = record.ResponseValid;
  last.inStep = record.InStep;
}

void giveBack(const LastForwardRun& last, SoundingRecord& record) {
  std::copy(last.response.begin(), last.response.end(), record.SVOLT.values().begin());
  record.Misfit = last.misfit;
  record.MisfitPercent = last.misfitPercent;
  record.WeightedMisfit = last.weightedMisfit;
  record.ResponseValid = last.responseValid;
  record.InStep = last.inStep;
}

}  // namespace

ForwardRuns::ForwardRuns(ForwardSolver solver, LastForwardRun& last) : solver_(solver), last_(last) {
  // The caller's store may still hold a run of another sounding or solver, so the first call must
  // compute.
  last_.valid = false;
}

void ForwardRuns::operator()(SoundingRecord& record, const SolverContext& context) {
  if (repeats(record, last_)) {
    giveBack(last_, record);
    ++reused_;
    return;
  }
  solver_(record, context);
  ++computed_;
  remember(record, last_);
}

}  // namespace orva
