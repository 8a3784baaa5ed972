#pragma once
// The work storage of an inversion and the words its damping search shares with the trial solves.
// The caller owns it (one per inversion running at a time) and hands it to InvertLoop or
// InvertStep. It is sized once at the start of an iteration (sizeIterationWorkspace) and nothing
// inside the iteration allocates; the storage is kept for the next iteration, which is also how
// the Jacobian of the reuse mode survives from one iteration to the next.
//
// Layouts (np parameters, ndata = components · points, data index as in fit_data.h):
// - jacobian: one column of ndata values per parameter, column i at (i - 1)·ndata;
// - normalMatrix: np × np, row by row (it is symmetric);
// - system: the linear system handed to InvertMatrix, np·np matrix values row by row followed by
//   the right-hand sides row by row: np values for a trial step, np·np for the resolution matrix.

#include "base/logical.h"
#include "forward/solver_frame.h"
#include "inversion/forward_runs.h"

#include <vector>

namespace orva {

class DampingStrategy;

struct IterationWorkspace {
  int dataCount = 0;   // ndata
  int paramCount = 0;  // np

  std::vector<float> residuals;         // (ndata) weighted residuals of the base model
  std::vector<float> syntheticBefore;   // (ndata) synthetic response of the base model
  // How the solver's misfit measures each data value and what its residual is divided by at the
  // base model (fillResiduals): the derivatives and the kept Jacobian's update take them as they are.
  std::vector<ResidualMeasure> residualMeasures;  // (ndata)
  std::vector<double> residualDivisors;           // (ndata)
  std::vector<float> jacobian;          // (ndata · np) partial derivatives by log10 parameter
  std::vector<float> gradient;          // (np) Jᵀ·r
  std::vector<float> normalMatrix;      // (np · np) Jᵀ·J
  std::vector<float> system;            // (2 · np · np) trial and resolution systems
  std::vector<float> packedResolution;  // (np (np + 1) / 2) upper triangle by columns

  // The model as the iteration found it, restored exactly after every trial and on Cancel.
  std::vector<float> parametersBefore;    // (np) PAR
  std::vector<float> upperLimitsBefore;   // (np) PARU
  std::vector<float> lowerLimitsBefore;   // (np) PARD
  std::vector<Logical> limitFlagsBefore;  // (np) LMTP
  float misfitBefore = 0.0f;              // the base run's misfit words
  float misfitPercentBefore = 0.0f;
  float weightedMisfitBefore = 0.0f;

  std::vector<float> bestParameters;  // (np) parameters of the best trial so far
  std::vector<float> nearestParameters;  // (np) parameters of the trial of least misfit, better or not
  float nearestMisfit = 0.0f;            // its misfit (infinite until a trial is measured)
  std::vector<float> halvedParameters;   // (np) a shortened step's model (step_halving.h)
  float referenceMisfit = 0.0f;       // misfit of the base model
  float bestMisfit = 0.0f;            // lowest trial misfit so far (ranked), starting at the reference
  float chosenDamping = 0.0f;         // the search's choice, used for the resolution matrix
  const DampingStrategy* damping = nullptr;  // ridge or Occam, by the record's OccamSwitch
  bool cancelled = false;             // a poll inside the iteration saw Cancel
  bool jacobianKept = false;          // the reuse mode's Jacobian is valid for these sizes

  LastForwardRun lastRun;  // the storage of ForwardRuns: the last computed response
};

// Sizes every array for ndata data values and np parameters. The Jacobian keeps its values when
// keepJacobian is true and the sizes are unchanged; otherwise jacobianKept becomes false. Returns
// false (storage too large or unobtainable) with jacobianKept false; arrays above the records'
// size limit are refused before anything is allocated.
bool sizeIterationWorkspace(IterationWorkspace& work, int ndata, int np, bool keepJacobian);

}  // namespace orva
