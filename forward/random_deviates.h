#pragma once
// Random deviates for synthetic noise: the three-generator shuffled uniform generator RAN1 and the
// polar Box-Muller normal generator GASDEV of Press, Flannery, Teukolsky and Vetterling (Numerical
// Recipes, first edition, 1986, sections 7.1 and 7.2), with their constants:
//   generator 1: modulus 259200, multiplier 7141, increment 54773
//   generator 2: modulus 134456, multiplier 8121, increment 28411
//   generator 3: modulus 243000, multiplier 4561, increment 51349 (only chooses the table slot)
// A uniform value is (S1 + S2 / 134456) / 259200 in single precision (it can be 0, and rounds to 1
// when S1 is its largest value).
//
// The generator's state belongs to the caller (nothing here is process-wide): one RandomState per
// sequence. A negative seed (or the first call on a fresh state) starts the sequence afresh and
// the seed becomes 1, so passing a negative seed once gives the same sequence every time.

#include <array>

namespace orva {

struct RandomState {
  std::array<float, 97> R{};  // the shuffle table
  int S1 = 0;                 // states of the three congruential generators
  int S2 = 0;
  int S3 = 0;
  bool initialised = false;
  float spare = 0.0f;         // GaussDev's second deviate of a pair
  bool sparePending = false;
};

// A uniform deviate; seed < 0 or a fresh state re-initialises (and sets seed to 1).
float UniformDev(int& seed, RandomState& state);

// A standard normal deviate. A pending second deviate of the last pair is returned first, except
// after a negative seed, which discards it so the sequence starts afresh.
float GaussDev(int& seed, RandomState& state);

}  // namespace orva
