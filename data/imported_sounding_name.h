#pragma once
// Imported soundings are named from longer texts (a file's name; a line's name and a station's
// number) cut to the 24-character name field, so two texts can come out as one name:
// "Mawlamyine_data_locations_3.csv" and "Mawlamyine_data_locations_4.csv" are both
// "Mawlamyine_data_location". A name that fills the field, as a cut one does, and that another
// sounding of the database already has ends in "-2", "-3", ... instead (the first that is free), cut
// shorter to keep within the field, as the files of a batch run are numbered. A shorter name is
// left as it is.

#include "base/fixed_text.h"
#include "data/sounding_database.h"

namespace orva {

// except: the database sounding the name belongs to (0 for a sounding not yet added).
void numberCutSoundingName(Name24& name, const SoundingDatabase& database, int except = 0);

}  // namespace orva
