#pragma once
// The observers of calculations that run on worker threads (batch and profile runs): they show
// nothing and ask to stop once the run's stop flag is set.

#include "inversion/equivalence_observer.h"
#include "inversion/inversion_observer.h"

#include <atomic>

namespace orva {

class StopFlagInversionObserver final : public InversionObserver {
 public:
  explicit StopFlagInversionObserver(const std::atomic<bool>& stop) : stop_(stop) {}
  bool stopRequested() override { return stop_.load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>& stop_;
};

class StopFlagEquivalenceObserver final : public EquivalenceObserver {
 public:
  explicit StopFlagEquivalenceObserver(const std::atomic<bool>& stop) : stop_(stop) {}
  bool stopRequested() override { return stop_.load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>& stop_;
};

}  // namespace orva
