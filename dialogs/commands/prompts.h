#pragma once
// The program's general questions: seven small modal prompts for a number, a text, a grid size, a
// confirmation, a new profile's name and a new sounding's name. Each loads its dialog afresh,
// shows it modal at the toolkit's default place (the "Proceed?" dialog where it was last left),
// and answers through the caller's cancel flag: OK reads the fields back into the caller's
// variables and clears the flag; Cancel sets it and leaves the variables as they were; a prompt
// that ends any other way (it could not be shown) leaves both. The dialog is unloaded again.
//
// A field of a number refuses what is no number (a beep, and the focus stays there); an empty
// number field read on OK gives the toolkit's undefined value (-999.0, -999).

#include "data/sounding_database.h"

#include <span>
#include <string>
#include <string_view>

namespace orva {

// Dialog 220 "Get Foating Point Number": the prompt, and the value in its own format (1PG9.3).
void AskReal(std::string_view prompt, float& value, bool& cancel);
// Dialog 136 "Get Integer": the prompt and the value in a spin field.
void AskInteger(std::string_view prompt, int& value, bool& cancel);
// Dialog 266 "Get Character String": the prompt and the text, read back cut or blank-padded to the
// caller's length.
void AskString(std::string_view prompt, std::span<char> value, bool& cancel);
// Dialog 118 "Grid Size for display or export": the numbers of horizontal and vertical nodes. A
// count below 2 is refused ("Number of nodes must be at least 2") and the dialog shown again.
void AskGridSize(int& horizontal, int& vertical, bool& cancel);
// Dialog 192 "Proceed?": the question; the answer is the cancel flag (false: go on). It opens where
// it was last left (StateCommon::ProceedX, ProceedY).
void AskProceed(std::string_view question, bool& cancel);

// Dialog 189 "Profile Line Finish": a name that is not blank and no profile of the database bears
// (names compared as whole fields without trailing blanks), and the station coordinate of the new
// profile (StateCommon::StationCoordinateChoice: 1 easting, 2 northing, 3 the distance along the
// profile from ProfileStartValue). The direction hint: above 100 fixes the distance and greys the
// choice; 0 (or a distance chosen before) keeps the last choice; 1..100 offers easting, a negative
// hint northing. Control characters of the name become blanks. A name refused is told with a
// library message, and the dialog shows again with what was typed.
void FinishProfileLine(Text20& name, const SoundingDatabase& database, bool& cancel, int directionHint);
// Why a profile name is refused (empty when it is not): blank, or borne by another profile than
// the one renamed (1-based, 0 for a new profile).
std::string profileNameRefusal(const Text20& typed, const SoundingDatabase& database, int renamed);
// Dialog 199 "Sounding Name": a name that is not blank, holds no "*" and no sounding of the
// database bears, checked in that order; refusals as FinishProfileLine's.
void AskSoundingName(Name24& name, const SoundingDatabase& database, bool& cancel);
// Why a sounding name is refused (empty when it is not): blank, holding "*", or borne by another
// sounding of the database than the one renamed (database index, 0 for a new sounding).
std::string soundingNameRefusal(const Name24& typed, const SoundingDatabase& database, int renamed);

}  // namespace orva
