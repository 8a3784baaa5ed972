#pragma once
// Toy forward solvers and records for the inversion tests. A toy honours the solver contract: it
// fills SVOLT, the three misfit words (log ratios, as every solver of the system) and the
// model-present flag, and clears the in-step flag. It counts its runs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "data/sounding_record.h"
#include "forward/solver_context.h"
#include "forward/solver_frame.h"
#include "base/logical.h"

namespace orva::testing_support {

// A record with nl layers of ppl properties, the given parameters (free, no soft limits),
// npts points of ncomp log components with the given data and no error bars.
inline SoundingRecord makeToyRecord(int nl, int ppl, const std::vector<float>& par, int npts, int ncomp,
                                    float datum = 1.0f) {
  SoundingRecord r;
  r.DataType.assign("Schlumberger Array  ");
  r.SoundingName.assign("toy");
  r.NumLayers = nl;
  r.PropsPerLayer = ppl;
  r.NumParams = static_cast<int>(par.size());
  r.NumPoints = npts;
  r.NumComponents = ncomp;
  r.NumAbscissae = 1;
  r.PAR.allocate(r.NumParams);
  r.PARU.allocate(r.NumParams);
  r.PARD.allocate(r.NumParams);
  r.LFIX.allocate(r.NumParams, 1, 1, kFalse);
  r.LMTP.allocate(r.NumParams, 1, 1, kFalse);
  for (int i = 1; i <= r.NumParams; ++i) r.PAR(i) = par[static_cast<std::size_t>(i - 1)];
  r.TIME.allocate(npts, 1);
  r.VOLTS.allocate(npts, ncomp, 1, datum);
  r.UVOLTS.allocate(npts, ncomp);
  r.SVOLT.allocate(npts, ncomp);
  r.LMASK.allocate(npts, ncomp, 1, kFalse);
  r.LOGDAT.allocate(ncomp, 1, 1, kTrue);
  for (int p = 1; p <= npts; ++p) r.TIME(p, 1) = static_cast<float>(p);
  return r;
}

// Stores the misfit words of the record's present SVOLT against its data, as solvers do.
inline void storeToyMisfit(SoundingRecord& r) {
  MisfitSums sums;
  for (int c = 1; c <= r.NumComponents; ++c) {
    for (int p = 1; p <= r.NumPoints; ++p) {
      const float s = r.SVOLT(p, c);
      const float d = r.VOLTS(p, c);
      const bool masked = isTrue(r.UseMask) && isTrue(r.LMASK(p, c));
      if (!countsInLogRatioMisfit(s, d, masked) || std::isnan(s)) continue;
      addLogRatioResidual(sums, r, p, c, s, d);
    }
  }
  storeMisfitWords(sums, MisfitMeasure::LogRatio, r);
  r.ResponseValid = kTrue;
  r.InStep = kFalse;
}

// S(p, c) = coefficient(p) · prod_i PAR(i)^exponent(k, i), k = (c - 1)·npts + p: log-linear in the
// parameters, so its log Jacobian is the exponent table.
struct PowerLawSolver {
  explicit PowerLawSolver(std::vector<std::vector<double>> table) : exponents(std::move(table)) {}

  std::vector<std::vector<double>> exponents;  // [k][i]
  std::vector<double> coefficients;            // [k], 1 when empty
  int runs = 0;
  // Called after each run with the run number (1-based), to inject events or faults.
  std::function<void(SoundingRecord&, int)> afterRun;

  void operator()(SoundingRecord& r) {
    ++runs;
    int k = 0;
    for (int c = 1; c <= r.NumComponents; ++c) {
      for (int p = 1; p <= r.NumPoints; ++p, ++k) {
        double s = coefficients.empty() ? 1.0 : coefficients[static_cast<std::size_t>(k)];
        const auto& row = exponents[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < row.size(); ++i) s *= std::pow(static_cast<double>(r.PAR(static_cast<int>(i) + 1)), row[i]);
        r.SVOLT(p, c) = static_cast<float>(s);
      }
    }
    if (afterRun) afterRun(r, runs);
    storeToyMisfit(r);
  }
  // As the engine runs a solver: a toy reports nothing.
  void operator()(SoundingRecord& r, const SolverContext& /*context*/) { (*this)(r); }
};

// Fills the record's data with the power law's response to the given parameters.
inline void setDataFromModel(SoundingRecord& r, PowerLawSolver solver, const std::vector<float>& truth) {
  SoundingRecord copy = r;
  for (int i = 1; i <= copy.NumParams; ++i) copy.PAR(i) = truth[static_cast<std::size_t>(i - 1)];
  solver.afterRun = nullptr;
  solver(copy);
  for (int c = 1; c <= r.NumComponents; ++c) {
    for (int p = 1; p <= r.NumPoints; ++p) r.VOLTS(p, c) = copy.SVOLT(p, c);
  }
}

// A two-parameter log-linear toy: six data of P1^a·P2^b with the truth (100, 10).
inline const std::vector<std::vector<double>> kToyExponents = {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {0.5, 0.5}, {2, 1}};
inline const std::vector<float> kToyTruth = {100.0f, 10.0f};

// The log-linear toy with the given starting parameters and the data of its truth.
inline SoundingRecord toyRecord(const std::vector<float>& start) {
  SoundingRecord record = makeToyRecord(1, 2, start, static_cast<int>(kToyExponents.size()), 1);
  setDataFromModel(record, PowerLawSolver{kToyExponents}, kToyTruth);
  return record;
}

// The same bits in every element.
template <class T>
bool sameBits(const RecordArray<T>& a, const RecordArray<T>& b) {
  return a.size() == b.size() &&
         std::memcmp(a.values().data(), b.values().data(), sizeof(T) * static_cast<std::size_t>(a.size())) == 0;
}

// Checks that the misfit never rose from one shown fit to the next (the entry model's, then each
// iteration's); returns the number of iterations shown.
inline int expectMisfitNeverRose(const std::vector<float>& fitsShown) {
  for (std::size_t i = 1; i < fitsShown.size(); ++i) EXPECT_LE(fitsShown[i], fitsShown[i - 1]) << "iteration " << i;
  return fitsShown.empty() ? 0 : static_cast<int>(fitsShown.size()) - 1;
}

}  // namespace orva::testing_support
