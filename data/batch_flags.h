#pragma once
// The batch fields of a sounding: which steps a batch run may do on it and its group number. They
// are stored with the sounding in the record's carried words (the file layout has no fields of
// their own): the forward, inverse, equivalence, smooth and "M" flags in AuxFlag1, AuxFlag2,
// AuxFlag3, AuxFlag5 and AuxFlag6, the group number in AuxInt1.

#include "data/sounding_record.h"

#include <array>

namespace orva {

enum class BatchFlag { Forward, Inverse, Equivalence, Smooth, M };

inline constexpr std::array<BatchFlag, 5> kBatchFlags = {BatchFlag::Forward, BatchFlag::Inverse,
                                                         BatchFlag::Equivalence, BatchFlag::Smooth, BatchFlag::M};

inline constexpr int kBatchGroupLimit = 10;  // group numbers 0..10; group 0 is never printed

inline Logical SoundingDataHead::*batchFlagField(BatchFlag flag) {
  switch (flag) {
    case BatchFlag::Forward: return &SoundingDataHead::AuxFlag1;
    case BatchFlag::Inverse: return &SoundingDataHead::AuxFlag2;
    case BatchFlag::Equivalence: return &SoundingDataHead::AuxFlag3;
    case BatchFlag::Smooth: return &SoundingDataHead::AuxFlag5;
    case BatchFlag::M: return &SoundingDataHead::AuxFlag6;
  }
  return &SoundingDataHead::AuxFlag6;
}

inline bool batchFlag(const SoundingDataHead& sounding, BatchFlag flag) {
  return isTrue(sounding.*batchFlagField(flag));
}
inline void setBatchFlag(SoundingDataHead& sounding, BatchFlag flag, bool on) {
  sounding.*batchFlagField(flag) = toLogical(on);
}

inline int batchGroup(const SoundingDataHead& sounding) { return sounding.AuxInt1; }
inline void setBatchGroup(SoundingDataHead& sounding, int group) { sounding.AuxInt1 = group; }

}  // namespace orva
