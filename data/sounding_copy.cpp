// Copying sounding pairs and their fixed parts.

#include "data/sounding_arrays.h"
#include "data/sounding_pair.h"

#include <new>

namespace orva {
namespace {

// Every fixed field of SoundingData except the two spare words, which stay the destination's.
void copyDataHead(SoundingDataHead& destination, const SoundingDataHead& source) {
  const std::int32_t spare1 = destination.DataSpare1;
  const std::int32_t spare2 = destination.DataSpare2;
  destination = source;
  destination.DataSpare1 = spare1;
  destination.DataSpare2 = spare2;
  destination.CopiedFlag = kTrue;
}

// The status fields stored in the file image (all before the first spare word).
void copyStoredStatus(SoundingStatus& destination, const SoundingStatus& source) {
  destination.Misfit = source.Misfit;
  destination.MisfitPercent = source.MisfitPercent;
  destination.WeightedMisfit = source.WeightedMisfit;
  destination.EquivalenceDepth = source.EquivalenceDepth;
  destination.ResponseValid = source.ResponseValid;
  destination.ResolutionPresent = source.ResolutionPresent;
  destination.EquivalencePresent = source.EquivalencePresent;
  destination.InStep = source.InStep;
  destination.WeightMisfit = source.WeightMisfit;
}

// The model head from `NumLayers` through `UseDepths`.
void copyModelShape(ModelHead& destination, const ModelHead& source) {
  destination.NumLayers = source.NumLayers;
  destination.PropsPerLayer = source.PropsPerLayer;
  destination.NumParams = source.NumParams;
  destination.ModelReal1 = source.ModelReal1;
  destination.ModelReal2 = source.ModelReal2;
  destination.ModelReal3 = source.ModelReal3;
  destination.OccamSwitch = source.OccamSwitch;
  destination.UseDepths = source.UseDepths;
}

// Copies source into destination when the source is allocated; an unallocated source leaves the
// destination as the counts allocated it. False when the memory cannot be had.
template <class T>
bool copyIfAllocated(RecordArray<T>& destination, const RecordArray<T>& source) {
  return !source.isAllocated() || destination.copyFrom(source);
}

bool copyParameterArrays(ModelRecord& destination, const ModelRecord& source) {
  return forEachArrayWhile(kModelParameterArrays, [&](auto member) {
    return copyIfAllocated(destination.*member, source.*member);
  });
}

// Step 5 of the pair copy: the results that the source's flags declare valid. A group whose
// allocation fails is left out, and the destination's flag then says so.
void copyResults(SoundingRecord& destination, const SoundingRecord& source) {
  if (isTrue(source.ResponseValid) && !destination.SVOLT.copyFrom(source.SVOLT)) {
    destination.ResponseValid = kFalse;
  }
  if (isTrue(source.ResolutionPresent) && !destination.RESOLV.copyFrom(source.RESOLV)) {
    destination.ResolutionPresent = kFalse;
  }
  if (isTrue(source.EquivalencePresent)) {
    const bool copied = forEachArrayWhile(kEquivalenceArrays, [&](auto member) {
      return (destination.*member).copyFrom(source.*member);
    });
    if (!copied) {
      forEachArray(kEquivalenceArrays, [&](auto member) { (destination.*member).release(); });
      destination.EquivalencePresent = kFalse;
    }
  }
}

// Step 6: the smooth model of the twin, kept only while its response is valid.
int copyTwinModel(SmoothTwin& destination, const SmoothTwin& source) {
  copyStoredStatus(destination, source);
  destination.InStep = kTrue;
  if (!isTrue(source.ResponseValid)) {
    destination.NumLayers = 0;
    destination.NumParams = 0;
    destination.ResponseValid = kFalse;
    return 0;
  }
  copyModelShape(destination, source);
  // A resolution flag without its matrix says nothing: it is dropped, as the fixed-part copy does.
  if (!source.RESOLV.isAllocated()) destination.ResolutionPresent = kFalse;
  const bool copied = forEachArrayWhile(kModelParameterArrays, [&](auto member) {
                        return (destination.*member).copyFrom(source.*member);
                      }) &&
                      destination.SVOLT.copyFrom(source.SVOLT) &&
                      (!isTrue(destination.ResolutionPresent) || destination.RESOLV.copyFrom(source.RESOLV));
  if (copied) return 0;
  destination.ResponseValid = kFalse;
  destination.ResolutionPresent = kFalse;
  return kAllocationFailed;
}

int copyPair(SoundingRecord& destinationSounding, SmoothTwin& destinationTwin,
             SoundingRecord& sourceSounding, const SmoothTwin& sourceTwin) {
  CopySoundingFixed(destinationSounding, sourceSounding);
  FreeSounding(destinationSounding, destinationTwin);
  if (AllocSoundingArrayByArray(destinationSounding, destinationTwin) != 0) return kAllocationFailed;

  const bool copied =
      forEachArrayWhile(kSoundingDataArrays, [&](auto member) {
        return copyIfAllocated(destinationSounding.*member, sourceSounding.*member);
      }) &&
      copyParameterArrays(destinationSounding, sourceSounding);
  if (!copied) return kAllocationFailed;

  copyStoredStatus(destinationSounding, sourceSounding);
  destinationSounding.InStep = kTrue;
  shareSoundingData(destinationTwin, destinationSounding);
  copyResults(destinationSounding, sourceSounding);
  return copyTwinModel(destinationTwin, sourceTwin);
}

}  // namespace

void shareSoundingData(SmoothTwin& twin, SoundingRecord& sounding) {
  static_cast<SoundingDataHead&>(twin) = sounding;
  forEachArray(kSoundingDataArrays, [&](auto member) { (twin.*member).shareFrom(sounding.*member); });
}

void shareErrorBarSwitch(SmoothTwin& twin, const SoundingRecord& sounding) { twin.WeightMisfit = sounding.WeightMisfit; }

void setErrorBarSwitch(SoundingRecord& sounding, SmoothTwin& twin, bool on) {
  sounding.WeightMisfit = toLogical(on);
  shareErrorBarSwitch(twin, sounding);
}

void CopySoundingFixed(SoundingRecord& destination, SoundingRecord& source) {
  if (!source.RESOLV.isAllocated()) source.ResolutionPresent = kFalse;
  copyDataHead(destination, source);
  destination.StatusSpare1 = source.StatusSpare1;
  destination.StatusSpare2 = source.StatusSpare2;
  copyModelShape(destination, source);
  destination.ModelInt1 = source.ModelInt1;
}

void CopyDataHeader(SoundingData& destination, const SoundingData& source) {
  copyDataHead(destination, source);
}

int CopySounding(SoundingRecord& destinationSounding, SmoothTwin& destinationTwin,
                 SoundingRecord& sourceSounding, SmoothTwin& sourceTwin) {
  const bool overlapping = &destinationSounding == &sourceSounding ||
                           &destinationSounding == &sourceTwin ||
                           &destinationTwin == &sourceSounding || &destinationTwin == &sourceTwin;
  if (!overlapping) {
    return copyPair(destinationSounding, destinationTwin, sourceSounding, sourceTwin);
  }
  // Releasing the destination would release the source as well: copy from a private copy.
  try {
    SoundingRecord sounding = sourceSounding;
    const SmoothTwin twin = sourceTwin;
    return copyPair(destinationSounding, destinationTwin, sounding, twin);
  } catch (const std::bad_alloc&) {
    return kAllocationFailed;
  }
}

}  // namespace orva
