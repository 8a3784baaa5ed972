#pragma once
// The multi-sounding TEM import: a column file of one gate per line (northing, easting, elevation,
// repetition frequency, time and voltage in the columns the user gives) becomes one sounding pair
// per station, appended to the database. Consecutive lines with the same frequency and place are
// one station; any change starts the next.
//
// The import appends all its stations or none: lines of data dropped (a used word that is no
// number, a line cut short) are named in one OK/Cancel question, and Cancel (or nobody
// there to answer) imports nothing; a station of more than kTemXyzGates gates, or a database that
// cannot grow, stops it with a message naming the line, nothing appended. Times are converted to ms
// by the time unit of the New Sounding dialog; a column of 0 is not read and its quantity is 0.

#include "data/sounding_database.h"
#include "formats/flat/flat_import.h"

namespace orva {

inline constexpr int kTemXyzGates = 1000;  // gates a station holds at most
inline constexpr int kTemXyzColumnsDialog = 305;
inline constexpr std::string_view kTemXyzFileTitle = "ASCII multi-sounding TEM Data File";

struct TemXyzColumns {
  int northing = 1, easting = 2, elevation = 0, frequency = 3, time = 4, voltage = 5;
};

struct TemXyzTransmitter {
  float ramp = 0.0f, coilArea = 0.0f, current = 0.0f;  // us, m^2, A; 0 before the first import
  int turns = 0;
};

// What the import keeps for the next one while the program runs.
struct TemXyzImportState {
  SoundingRecord station;  // the template: the New Sounding choices, the loop, then each station
  TemXyzColumns columns;
  TemXyzTransmitter transmitter;
  bool makeProfile = false;  // shown and kept; the import makes no profile
};
TemXyzImportState& temXyzImportState();

// Dialog 305 on the file's head: the columns, the row range (kept, not applied), the transmitter,
// the loop size and coil position of the template and the "Make into profile" flag. lineFeeds
// receives the file's line feeds for the progress bar. Cancel set after Cancel.
void GTCOLSTEMS(TemXyzImportState& state, int& firstRow, int& lastRow, const FlatFile& file, int& lineFeeds,
                bool& cancel);

// Makes the new pair at position k (the import grows the database by all its stations at once)
// from the template with its place and gates filled in: named <database>-<position as five
// digits>, prepared by NewModel from a 50 ohm-m half-space. False when its arrays cannot be had.
bool AddImportedTem(SoundingDatabase& database, int k, SoundingRecord& station);

// The reading of the chosen file with the import's choices in state: the progress dialog 226, the
// stations collected, then appended. Cancel set when nothing was imported.
void readTemXyzStations(SoundingDatabase& database, TemXyzImportState& state, const FlatFile& file, int lineFeeds,
                        bool& cancel);

// The whole import: New Sounding TEM, the file, GTCOLSTEMS, the reading with the progress dialog
// 226 and the stations appended (the caller fills the selectors once). Cancel set when nothing was
// imported.
void ImportTemXyz(SoundingDatabase& database, bool& cancel);

}  // namespace orva
