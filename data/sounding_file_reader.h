#pragma once
// The reader of a sounding image: a single-sounding file (".OVR") or one sounding embedded in a
// profile database file. It accepts the current layout and the older ones: the magic word
// "OVRes   ", a file that begins with a "MAINHEAD" record, single-frame axes records "DATAAXES"
// and "MODLAXES", frames of 36 words, shorter header bodies, model heads without their last
// words, data units without parentheses and improvement ratios of 0.9 or less.

#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "base/logical.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

// The last FEM geometry: the first abscissae of the last frequency-EM coil sounding read (the
// height only from a sounding of more than two abscissae).
struct LastFemGeometry {
  float frequency = 0.0f;  // Hz
  float spacing = 0.0f;    // coil spacing, length unit of the sounding
  float height = 0.0f;     // coil height, length unit of the sounding
};

// The last FEM geometry of StateCommon (LastFemFrequency, LastFemSpacing, LastFemHeight).
LastFemGeometry lastFemGeometry();
void setLastFemGeometry(const LastFemGeometry& geometry);

// Fills the pair, the frames, the inversion controls and the model-on-data switch from the image
// at the file's current position, up to its end record. The pair comes with every owned array
// unallocated (NullifySounding); the reader allocates what the header records call for and never
// releases what it has allocated. At the end record nameOut becomes the SoundingName.
//
// Every failure is shown once with LibMessage (or, when failureText is given, put there instead:
// a database file names the sounding in a message of its own) and sets failed; the reading then
// stops, leaving what was read so far in the pair: not a sounding image ("File is not Tavrolen Resistivity
// file: " + CR LF + fileName as 256 characters), a failed read or skip ("READ ERROR OR END OF
// FILE AT BYTE " ...), arrays that cannot be had or that ask for more than the file holds
// ("UNABLE TO ALLOCATE ARRAYS AT BYTE " + position (I8) + CR LF + "WHILE READING " + tag).
// Newer versions of the five header records and unknown records are skipped with a message and
// never end the reading. Bodies are never read past their destinations: a longer body is read
// up to the destination's size and the rest skipped, and a record whose array does not exist is
// skipped.
//
// Every count that sizes anything, here or later in a copy or a save of the pair, is compared
// with the bytes left in the file first (the data head's counts, shift and corner counts
// included, and both model heads' parameter and layer counts). At the end record the counts are
// held to the arrays that records of their own brought: a shift or corner count beyond its arrays
// becomes their size, a resolution or equivalence flag whose arrays fall short of the model's
// counts is dropped, and equivalence curves that do not cover the data and the model go.
//
// femGeometry takes the geometry of a frequency-EM coil sounding; the reader writes nothing outside
// its arguments.
void ReadSoundingRecord(std::int32_t file, SoundingRecord& sounding, SmoothTwin& twin, FramesOut dataFrames,
                        FramesOut modelFrames, InversionControls& controls, Logical& modelOnData,
                        LastFemGeometry& femGeometry, std::string_view fileName, Name24& nameOut, bool& failed,
                        std::string* failureText = nullptr);

// The same, with the last FEM geometry of StateCommon, which it sets when the reading ends.
void ReadSoundingRecord(std::int32_t file, SoundingRecord& sounding, SmoothTwin& twin, FramesOut dataFrames,
                        FramesOut modelFrames, InversionControls& controls, Logical& modelOnData,
                        std::string_view fileName, Name24& nameOut, bool& failed);

// Passes over sounding images without reading them, every record by its header's length: the rest
// of the image whose reading failed (which began at failedImageStart: from the file's position, or,
// when it failed at its magic word, from the word's end), then `following` whole images. False,
// nothing shown, when a header cannot be read whole, a length is negative or runs past the end of
// the file, or an image does not begin as one: the images cannot be found past that point.
bool passOverSoundingImages(std::int32_t file, std::int64_t failedImageStart, int following);

}  // namespace orva
