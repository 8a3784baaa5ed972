#pragma once
// A profile: an ordered selection of database soundings along a line drawn on the station map,
// with the settings of the profile window's panes.
//
// The head (`ProfileHead`, 352 bytes, reserved words included) is stored as one memory image in the
// profile database file; then come 20 plot frames, the per-position arrays (position i of every one
// of them describes the same sounding) and, only while the profile is open, its working copies:
// deep copies of its sounding pairs and their frames, which the sounding window edits and saving the
// profile copies back into the database. A profile refers to database soundings only by their
// 1-based database position (`DatabaseIndex`).

#include "data/record_array.h"
#include "data/record_list.h"
#include "data/sounding_record.h"
#include "data/write_counted_list.h"
#include "base/fixed_text.h"
#include "base/logical.h"
#include "util/plot_frame.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace orva {

using Text4 = FixedText<4>;

inline constexpr int kProfileRangeSlots = 6;  // per DataFamily 1..5, slot 6 as each array says
inline constexpr int kZaboFamilies = 5;       // one pair of small-graph data frames per DataFamily

// The stored head of a profile, in its stored order.
struct ProfileHead {
  Text20 ProfileName;      // unique among the database's profiles
  Text20 ProfileDataType;  // DataTypeName of its soundings, "Mixed" when they differ
  Text20 SystemName;       // system of its soundings, "Mixed" when they differ
  std::int32_t SoundingCount = 0;    // n: positions; the extent of every per-position array
  std::int32_t CurvePointCount = 0;  // data points per sounding of the "PROF" data pane
  std::array<std::int32_t, 3> Reserved1{};  // carried through the file unchanged
  std::int32_t DataPanelCount = 0;   // panels of the data pane: 1, or 2 for both components
  std::int32_t ModelPanelCount = 0;  // panels of the model pane: 1
  std::array<std::int32_t, 9> Reserved2{};  // carried through the file unchanged
  float LineStartEasting = 0.0f;  // end points of the profile line, map coordinates
  float LineStartNorthing = 0.0f;
  float LineEndEasting = 0.0f;
  float LineEndNorthing = 0.0f;
  std::array<float, kProfileRangeSlots> DataMin{};      // least data value per DataFamily; 6: IP
  std::array<float, kProfileRangeSlots> DataMax{};      // greatest data value, same slots
  std::array<float, kProfileRangeSlots> AbscissaMin{};  // least abscissa per DataFamily; 6 spare
  std::array<float, kProfileRangeSlots> AbscissaMax{};  // greatest abscissa, same slots
  float DepthMin = 0.0f;            // least model depth
  float ElevationMax = 0.0f;        // highest station elevation
  float BottomElevationMin = 0.0f;  // lowest elevation of a model bottom (elevation - depth)
  float DepthMax = 0.0f;            // greatest model depth
  std::array<float, 2> PropertyMin{};  // least layer property 1 and 2 over the models
  std::array<float, 2> PropertyMax{};  // greatest, same properties
  std::int32_t Reserved3 = 0;           // carried through the file unchanged
  std::int32_t ModelKindCode = 0;       // model pane kind: 2 EM conductivity, 3 FEM coils, else 1
  std::int32_t ConductivityFlagCode = 0;  // 2 for "EM Conductivity Data", else 1
  Logical MixedConductivity = kFalse;   // EM conductivity picked with other families; not read
  Text4 DataPaneMode;    // "NONE", "PROF", "ZABO" or "SECS"
  Text4 ModelPaneMode;   // "NONE", "ZABO", "SECS" or "ELEV"
  std::int32_t SectionColumns = 0;  // grid of the last section; `SectionRows` 0: no grid
  std::int32_t SectionRows = 0;
  std::array<std::int32_t, 2> Reserved4{};  // carried unchanged; set to 1 before a head is read
  std::int32_t SectionStyle = 0;    // the data pane's pseudosection display type 1..6 (outside: 4)
  std::int32_t ModelSectionStyle = 0;  // the model pane's section display type 1..6 (outside: 4)
  float SurfaceElevation = 0.0f;    // "Colored Surface" view elevation
  float SurfaceRotation = 0.0f;     // "Colored Surface" view rotation, degrees
  std::int32_t DataPanelChoice = 0;   // pseudosection components: 1 first, 2 second, 3 both
  std::int32_t ModelPanelChoice = 0;  // 1
  std::int32_t DataKindCode = 0;      // data pane kind: 1 DC, 2 land TEM, 3 FEM/MT/CSMT/loop, 4 EM cond.
  float ZaboDataScale = 0.0f;    // stretch of the small data graphs; not above 0 draws as 1
  float ZaboModelScale = 0.0f;   // stretch of the small model graphs
  float ZaboLabelHeight = 0.0f;  // label height of the small graphs, times their scale
  Logical LabelDataCurves = kFalse;  // label the data curves
};

inline constexpr int kProfileHeadBytes = 352;
static_assert(sizeof(ProfileHead) == kProfileHeadBytes, "the stored head is 352 bytes, no padding");
static_assert(offsetof(ProfileHead, SoundingCount) == 60 && offsetof(ProfileHead, LineStartEasting) == 124 &&
              offsetof(ProfileHead, Reserved3) == 268 && offsetof(ProfileHead, DataPaneMode) == 284 &&
              offsetof(ProfileHead, Reserved4) == 300 && offsetof(ProfileHead, DataPanelChoice) == 324 &&
              offsetof(ProfileHead, LabelDataCurves) == 348,
              "stored byte positions of the head");

// The last widening of a profile's data ranges by its working copies (plots/profile/profile_range_memo.h):
// the digest of what it read and the ranges it left. Never stored.
struct ProfileRangeMemo {
  bool filled = false;
  std::uint64_t key = 0;
  std::uint64_t copiesKey = 0;  // the working copies' share of the key, read when the copies had
  std::uint64_t soundingWrites = 0;  // these write counts
  std::uint64_t twinWrites = 0;
  std::array<float, kProfileRangeSlots> DataMin{}, DataMax{}, AbscissaMin{}, AbscissaMax{};
  bool lateTimeAfter = false;  // the land TEM time switch as the widening left it
};

struct ProfileRecord : ProfileHead {
  bool Saved = false;       // the database holds every change of the open profile
  bool AllHaveIP = false;   // every sounding is a DC sounding with an IP model (or none at all)

  std::array<PlotFrame, 2> ProfileDataFrame{};    // "PROF" data panels; panel 1 places "ZABO" graphs
  std::array<PlotFrame, 2> ProfileModelFrame{};   // model panels but "ELEV"; 1 places "ZABO" graphs
  std::array<PlotFrame, 2> PseudosectionFrame{};  // "SECS" data panels
  std::array<PlotFrame, 2> ElevationFrame{};      // "ELEV" model panels
  std::array<std::array<PlotFrame, 2>, kZaboFamilies> ZaboDataFrames{};  // per DataFamily: the
                                                  // two components' frames of the small data graphs
  PlotFrame ZaboModelFrame{};     // frame of every small model graph
  PlotFrame SectionPropsFrame{};  // frame handed to the profile window's View Properties; not stored

  // Per position 1..SoundingCount.
  RecordArray<Name24> SoundingNames;         // the sounding's name
  RecordArray<std::int32_t> SoundingFamily;  // its DataFamily 1..5
  RecordArray<std::int32_t> DatabaseIndex;   // its 1-based database position
  RecordArray<float> Easting;                // station coordinates
  RecordArray<float> Northing;
  RecordArray<float> Distance;               // distance along the profile
  RecordArray<float> Elevation;              // station elevation

  // Work arrays of the section routines, empty between operations; never stored.
  RecordArray<float> SectionGridX;
  RecordArray<float> SectionGridY;

  // Working copies, only while the profile is open: copy i is database pair DatabaseIndex(i). Their
  // write counts tell the remembered data ranges whether they must be read again.
  WriteCountedList<SoundingRecord> SoundingCopies;  // (n)
  WriteCountedList<SmoothTwin> TwinCopies;          // (n)
  RecordArray<PlotFrame> DataFrameCopies;      // (2, n)
  RecordArray<PlotFrame> ModelFrameCopies;     // (2, n)

  ProfileRangeMemo DataRangeMemo;
};

// The positions that can be used: `SoundingCount`, but never more than each of the seven
// per-position arrays holds (a profile whose arrays could not be made has none); never negative.
int positionCount(const ProfileRecord& profile);

// The working copies that can be used: `positionCount`, but never more than the copies hold.
int copyCount(const ProfileRecord& profile);

}  // namespace orva
