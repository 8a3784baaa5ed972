#pragma once
// The record tags of the profile database file (".OVP"): one table for the writer and the reader,
// in the order the writer writes the records, then the tags that only the reader knows. Each
// constant is named after its tag; the tags are 8 characters, their blanks included. Between
// "SOUNDING" and "PRFLINES" stand the sounding images, whose tags are sounding_file_tags.h's; the
// file ends with kEndTag (sounding_file_types.h), as a sounding image does.

#include <cstdint>
#include <string_view>

namespace orva::ovp {

// The version every record of the file is written with.
inline constexpr std::int32_t kRecordVersion = 1;

// The database's own records.
inline constexpr std::string_view DATAHEAD = "DATAHEAD";
inline constexpr std::string_view MAPAXIS = "MAPAXIS ";
inline constexpr std::string_view SOUNDING = "SOUNDING";
inline constexpr std::string_view PRFLINES = "PRFLINES";

// The plot labels: their texts, then one record per array.
inline constexpr std::string_view CMODL = "CMODL   ";
inline constexpr std::string_view XCLAB = "XCLAB   ";
inline constexpr std::string_view YCLAB = "YCLAB   ";
inline constexpr std::string_view WDLAB = "WDLAB   ";
inline constexpr std::string_view HILAB = "HILAB   ";
inline constexpr std::string_view XARRO = "XARRO   ";
inline constexpr std::string_view YARRO = "YARRO   ";
inline constexpr std::string_view IWINDOW = "IWINDOW ";
inline constexpr std::string_view IPARAM = "IPARAM  ";

// A profile block: its head, the per-position arrays, the frames and its end record.
inline constexpr std::string_view PFLHEAD = "PFLHEAD ";
inline constexpr std::string_view PLSNAMES = "PLSNAMES";
inline constexpr std::string_view PLTYPE = "PLTYPE  ";
inline constexpr std::string_view PLISOUND = "PLISOUND";
inline constexpr std::string_view PLINEAST = "PLINEAST";
inline constexpr std::string_view PLINNORT = "PLINNORT";
inline constexpr std::string_view PLINSTAT = "PLINSTAT";
inline constexpr std::string_view PLINELEV = "PLINELEV";
inline constexpr std::string_view PFLSAXIS = "PFLSAXIS";
inline constexpr std::string_view PFLMAXIS = "PFLMAXIS";
inline constexpr std::string_view PSEUAXIS = "PSEUAXIS";
inline constexpr std::string_view PFLEAXIS = "PFLEAXIS";
inline constexpr std::string_view GZSAXIS = "GZSAXIS ";
inline constexpr std::string_view GZSMAXIS = "GZSMAXIS";
inline constexpr std::string_view ENDPLINE = "ENDPLINE";

// Older files: the section grids of a profile block, skipped.
inline constexpr std::string_view XSGRID = "XSGRID  ";
inline constexpr std::string_view YSGRID = "YSGRID  ";
inline constexpr std::string_view ZSGRID = "ZSGRID  ";

}  // namespace orva::ovp
