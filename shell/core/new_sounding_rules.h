#pragma once
// The rules of the new-sounding family (File > New > Sounding and the New Sounding button's
// popups): what each member does besides the sequence they share, the model carried over from the
// sounding open before, and the codes of a new TEM sounding's sweeps. Pure routines: they read and
// change only the records they are given.

#include "data/model_record.h"
#include "data/sounding_record.h"

#include <span>
#include <string_view>
#include <vector>

namespace orva {

// How a member empties the working sounding before the data are typed: Detach lets go of every
// array of the pair (the database holds its own copies); ZeroPoints only sets the point count to 0
// (after the parameters dialog, or before it for the TEM members, which keep their sweep arrays).
enum class PointReset { Detach, ZeroPoints, ZeroPointsBeforeDialog };
// What a member does to a logical of the sounding: sets it false or true, or leaves it.
enum class SwitchRule { False, True, Unchanged };

// The parameters dialog and the data entry of a member.
enum class NewSoundingKind { Dc, DcIp, Fem, Ems, Mt, Tem, HField, CircularLoop, MarineTem, MarineFem, Borehole };

struct NewSoundingMember {
  int id = 0;
  NewSoundingKind kind = NewSoundingKind::Dc;
  std::string_view defaultName;  // 24 characters once padded; always holds "*"
  PointReset reset = PointReset::Detach;
  bool oneComponent = false;        // the component count becomes 1 (40067: 2 with IP data)
  bool putsModel = true;            // the carried-over model is put into the sounding
  SwitchRule logdat = SwitchRule::Unchanged;  // every component's LOGDAT
  SwitchRule errorBars = SwitchRule::False;  // the pair's UseErrorBars (the twin takes the sounding's)
  bool clearsModelOnData = false;   // View > Model on Data off
  bool clearsVoltage = false;       // View > Voltage off
  SwitchRule linearTimeScale = SwitchRule::Unchanged;  // View > Linear Time Scale
  bool clearsTwinFlags = false;     // the twin's response, resolution, equivalence and in-step flags
  bool modelFramesAfterData = false;  // the model frames laid out again after the data frames
  bool shiftsSegments = false;      // Schlumberger segment shifts counted and offered
  bool asksSweeps = false;          // the sweep count is asked and the sweep arrays follow it
};

// The member of a command identifier, nullptr for any other identifier.
const NewSoundingMember* newSoundingMember(int id);
// Every member, in the order of the land, marine and surface-to-borehole menus.
std::span<const NewSoundingMember> newSoundingMembers();

// Whether the carried-over model changes units: exactly one of the two data types is "EM
// Conductivity Data" (whole-name comparison), whose layers are conductivities in mS/m.
bool carriedModelChangesUnits(std::string_view previousType, std::string_view newType);

// Each of the model's first NumLayers parameters p (resistivity in ohm-m or conductivity in mS/m)
// becomes 1000 / p; values not above 0 stay as they are.
void convertLayerValues(ModelRecord& model);

// The calculation codes of a new TEM sounding's sweeps: 2 i mod 14 for i = 1..sweeps (2, 4, ..., 12,
// 0, 2, ...).
std::vector<int> newSweepCodes(int sweeps);

// The record's model results (response, resolution, equivalence) no longer belong to it, and it
// differs from the database's copy (in-step false).
void clearModelResults(SoundingStatus& record);

// A model of several properties per layer reduced to the layer resistivities and the NumLayers - 1
// boundaries, in all five parameter arrays (values, both soft limits, fixed and limit flags), with
// NumParams = 2 NumLayers - 1. A model of one property, without layers or whose arrays are shorter
// than its counts say is left as it is (false).
bool keepResistivitiesOnly(ModelRecord& model);

}  // namespace orva
