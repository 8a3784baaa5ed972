#pragma once
// The USF export commands (menu command 40112): ExportUSF writes a list of soundings (the
// database's, or a profile's copied in profile order), ExportUSFSounding the sounding of the
// sounding window. Each asks for the file in the save dialog ("Universal Sounding Format File",
// which asks before replacing a file), writes the file header with the sounding count, each
// sounding through the block writer of its data type, in list order, and closes the file. A
// cancelled dialog writes nothing; the soundings are not changed.
//
// Before writing, one warning lists what the file will not give back as it is: names containing
// END (a reader that ends a sounding header at any line holding END, as other programs' do, would
// cut their headers short), soundings with values that F15.7 cannot hold (with their count), and
// soundings whose data type reads back as another (CSMT as MT, marine TEM and the types without a
// writer of their own as DC data of an unknown type). The file is then written all the same.

#include "data/record_list.h"
#include "data/sounding_database.h"
#include "data/sounding_record.h"

#include <string_view>

namespace orva {

// The file dialog's filter and title.
inline constexpr std::string_view kUsfFileFilter = "Universal Sounding Format File|*.USF;*.usf|";
inline constexpr std::string_view kUsfFileTitle = "Universal Sounding Format File";

// Writes soundings 1..count of the list (a count beyond the list is held to it, one below 0 is 0).
void ExportUSF(const RecordList<SoundingRecord>& soundings, int count);

// Writes the profile's soundings in profile order (its database positions; positions outside the
// database are passed over).
void ExportUSFProfile(const SoundingDatabase& database, const ProfileRecord& profile);

// Writes the one sounding, with a sounding count of 1.
void ExportUSFSounding(const SoundingRecord& sounding);

}  // namespace orva
