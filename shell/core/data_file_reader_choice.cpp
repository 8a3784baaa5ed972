// The reader of a data file read again (see data_file_reader_choice.h).

#include "shell/core/data_file_reader_choice.h"

#include "data/data_type.h"

#include <algorithm>
#include <array>
#include <span>

namespace orva {
namespace {

struct ReaderOfType {
  std::string_view type;
  FlatReaderChoice reader;
};

// The first row that matches decides the reader. The DC arrays have no row because their reader
// also depends on the model; a new type that is neither listed here nor among the DC names ends up
// with None.
constexpr std::array kReaders = {
    ReaderOfType{kHorizontalCoplanar, FlatReaderChoice::Fem},
    ReaderOfType{kVerticalCoplanar, FlatReaderChoice::Fem},
    ReaderOfType{kVerticalCoaxial, FlatReaderChoice::Fem},
    ReaderOfType{kEmConductivityData, FlatReaderChoice::Ems},
    ReaderOfType{kMagnetotelluricData, FlatReaderChoice::Mt},
    ReaderOfType{kControlledSourceMT, FlatReaderChoice::Mt},
    ReaderOfType{kCircularLoopHz, FlatReaderChoice::Mt},
    ReaderOfType{kCentralLoopTEM, FlatReaderChoice::Tem},
    ReaderOfType{kCoincidentLoopTEM, FlatReaderChoice::Tem},
    ReaderOfType{kFixedLoopTEM, FlatReaderChoice::Tem},
    ReaderOfType{kSegmentedWireTEM, FlatReaderChoice::Tem},
    ReaderOfType{kSegmentedWireLOTEM, FlatReaderChoice::Tem},
    ReaderOfType{kGroundedWireTEM, FlatReaderChoice::Tem},
    ReaderOfType{kVerticalHFieldTEM, FlatReaderChoice::HTem},
    ReaderOfType{kMarineTEMInlineE, FlatReaderChoice::HTem},
    ReaderOfType{kMarineTEMBroadsideE, FlatReaderChoice::HTem},
    ReaderOfType{kMarineTEMCrosslineH, FlatReaderChoice::HTem},
    ReaderOfType{kMarineTEMEHData, FlatReaderChoice::HTem},
    ReaderOfType{kSurfaceBoreholeEz, FlatReaderChoice::HTem},
    ReaderOfType{kSurfaceBoreholeHz, FlatReaderChoice::HTem},
    ReaderOfType{kMarineFEMInlineE, FlatReaderChoice::Mt},
    ReaderOfType{kMarineFEMBroadsideE, FlatReaderChoice::Mt},
};

// The DC arrays lead the data-type vocabulary (up to the grounding impedance, which no file holds).
constexpr std::size_t kDcArrayTypes = 10;

}  // namespace

// Tries kReaders first and the DC names after it. propsPerLayer counts only for the DC names:
// kMagnetotelluricData gives Mt whether the model has 1 or 2 properties per layer.
FlatReaderChoice rereadReaderFor(std::string_view dataType, int propsPerLayer) {
  const auto named = std::find_if(kReaders.begin(), kReaders.end(),
                                  [dataType](const ReaderOfType& entry) { return sameDataType(dataType, entry.type); });
  if (named != kReaders.end()) return named->reader;
  // Selects by position: entries 0 to 9 of kDataTypeNames are taken as the DC arrays. Inserting or
  // reordering names there shifts which types get a DC reader, so kDcArrayTypes has to follow.
  const auto dc = std::span(kDataTypeNames).first(kDcArrayTypes);
  if (std::any_of(dc.begin(), dc.end(), [dataType](std::string_view name) { return sameDataType(dataType, name); })) {
    // With 2 properties per layer the result is ResIP; with 1, or a count of 0, it is Res.
    return propsPerLayer > 1 ? FlatReaderChoice::ResIP : FlatReaderChoice::Res;
  }
  return FlatReaderChoice::None;
}

}  // namespace orva
