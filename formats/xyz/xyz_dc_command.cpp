// File > Import > XYZ Data File > DC Resistivity Data (see xyz_dc_import.h): the questions before
// the reader, apart from it so that the reader stands without the program's dialogs.

#include "formats/xyz/xyz_dc_import.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "dialogs/commands/new_sounding.h"
#include "formats/xyz/xyz_import_buffer.h"
#include "formats/xyz/xyz_reader_frame.h"

namespace orva {
namespace {

constexpr int kXyzDcColumnKind = 3;
constexpr int kXyzFloatingColumnKind = 5;

}  // namespace

void ReadXYZDC(SoundingDatabase& database, bool& cancel) {
  cancel = true;
  SoundingData& import = XyzImportTemplate();
  if (!isNewSoundingDcArray(import.DataType.view())) import.DataType.assign(kSchlumbergerArray);
  import.VoltCurrent = kFalse;  // the files hold apparent resistivities
  NewSoundingDC(import, true, cancel);
  if (cancel) return;
  const int kind = sameDataType(import.DataType.view(), kFloatingSchlumberger) ? kXyzFloatingColumnKind
                                                                                : kXyzDcColumnKind;
  XyzSurveyFile file;
  if (!openXyzSurveyFile(database, kind, file, cancel)) return;
  readXyzDcText(database, file.stream, file.name, file.lineFeeds, cancel);
}

}  // namespace orva
