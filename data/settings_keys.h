#pragma once
// The key table of the settings file: every key line, in the order the file is written, with
// its value layout, the field it stands for and its place in the reader's general key chain. The
// writer and the reader are both driven by this one table.
//
// Two orders:
// - file order (the table's own order) is the order of writing;
// - the general key chain (matchRank 1..175) is the order in which the reader tests a line
//   against the keys, the first key contained in the line taking it. It differs from file order
//   so that a key whose text lies inside another's is tried after it ("System Time Column="
//   before "Time Column=", "IP Data Column=" before "Data Column=").
// The [Windows] keys are not in the chain: they are read only positionally, one per line right
// after the "[Windows]" line, in file order. "LastDir=" is read only on the line after
// "[Directories]".

#include <span>
#include <string_view>
#include <variant>

#include "data/settings_common.h"
#include "data/state_common.h"

namespace orva {

enum class SettingsSection { Directories, Windows, DataInput, Files, Flags, Graphs, Suite, Font };
inline constexpr int kSettingsSectionCount = 8;

// The section's line: "[Directories]", "[Windows]", "[Data Input]", ...
std::string_view sectionLine(SettingsSection section);

// How a value is written after its key.
enum class ValueLayout {
  I5,               // integer in 5 columns
  L1,               // T or F
  F10_4,            // fixed point, 10 columns, 4 decimals
  F10_6,            // fixed point, 10 columns, 6 decimals
  PE11_3,           // 1PE11.3: d.dddE+xx in 11 columns
  PE13_4,           // 1PE13.4: d.ddddE+xx in 13 columns
  A40,              // a 40-character title at full width
  A24,              // the 24-character last-file name at full width
  SixI5,            // six integers of 5 columns, no separators
  UpToTenF10_4,     // the first min(NSuite, 10) suite parameters, F10.4 each
  FreeText,         // the working directory up to its last non-blank
};

// Targets that are not a plain field of SettingsCommon or StateCommon.
struct AxisTitleEntry { int entry; };  // AxisTitleTable entry 1..38
struct CurveColourList {};             // SettingsCommon::KCALC
struct SuiteParameterList {};          // SettingsCommon::VParam, as many as NSuite says
struct SplineOption {};                // both LSPLINE copies of the forward calculation
struct LastFileName {};                // the caller's last-file name
struct WorkingDirectory {};            // the process's working directory

using SettingsField = std::variant<int SettingsCommon::*, int StateCommon::*, float SettingsCommon::*,
                                   float StateCommon::*, bool SettingsCommon::*, bool StateCommon::*,
                                   AxisTitleEntry, CurveColourList, SuiteParameterList, SplineOption,
                                   LastFileName, WorkingDirectory>;

enum class KeyUse {
  ReadAndWritten,
  WrittenOnly,  // the station-map label heights and offsets: written, never read back
  ReadOnly,     // "OFFDATP=": read when a file holds it, never written
};

struct SettingsKey {
  std::string_view text;    // the key, "=" included, as written at column 1
  SettingsSection section;
  ValueLayout layout;
  SettingsField field;
  int matchRank = 0;        // place in the general key chain, 1..175; 0 when the chain lacks it
  KeyUse use = KeyUse::ReadAndWritten;
  bool windowState = false;  // a [Windows] "State=" key: a value other than 1 or 2 reads as 1
};

inline constexpr int kGeneralChainLength = 175;
inline constexpr int kWindowKeyCount = 34;

// Every key, in file order.
std::span<const SettingsKey> settingsKeys();

// The keys of the general key chain in match order (matchRank 1, 2, ...).
std::span<const SettingsKey* const> generalKeyChain();

// The [Windows] keys in file order: the positional window chain.
std::span<const SettingsKey* const> windowKeyChain();

// The records the keys point into.
struct SettingsRecords {
  SettingsCommon& settings;
  StateCommon& state;
};

// The field a member pointer of either record names.
template <class T>
T& fieldIn(T SettingsCommon::*member, SettingsRecords records) { return records.settings.*member; }
template <class T>
T& fieldIn(T StateCommon::*member, SettingsRecords records) { return records.state.*member; }
template <class T>
const T& fieldIn(T SettingsCommon::*member, const SettingsCommon& settings, const StateCommon&) {
  return settings.*member;
}
template <class T>
const T& fieldIn(T StateCommon::*member, const SettingsCommon&, const StateCommon& state) {
  return state.*member;
}

// The plain field of type T that a key stands for, or nullptr when its target is of another kind.
template <class T>
T* plainField(const SettingsField& field, SettingsRecords records) {
  if (const auto* inSettings = std::get_if<T SettingsCommon::*>(&field)) return &fieldIn(*inSettings, records);
  if (const auto* inState = std::get_if<T StateCommon::*>(&field)) return &fieldIn(*inState, records);
  return nullptr;
}

// Visits a SettingsField with one handler per kind of target: std::visit(Overloaded{...}, field).
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;  // for compilers without deduction for aggregates

}  // namespace orva
