// The components and display of a profile section (see model_choice_dialogs.h).

#include "data/data_type.h"
#include "data/state_common.h"
#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/dialog_loop.h"
#include "dialogs/commands/model_choice_dialogs.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "util/library_messages.h"

#include <array>
#include <cmath>
#include <string_view>

namespace orva {
namespace {

// Asks which component of a profile section to draw and then how to draw it, in two dialogs run
// one after the other. The first is skipped when there are fewer than two components, and a
// refusal or Cancel there ends everything before the second loads. The type of the profile's first
// sounding decides the component labels and rules out TEM profiles. Elevation and rotation concern
// the coloured surface alone and live in the profile, while the colour reversal lives in the
// shared state.
constexpr int kComponentDialog = 191;
constexpr std::array<int, 3> kComponentButtons = {1305, 1306, 1307};
constexpr int kBothComponents = 3;

constexpr int kSectionDialog = 188;
constexpr std::array<int, 6> kDisplayButtons = {1295, 1296, 1297, 1298, 1299, 1300};
constexpr int kColoredSurface = 6;
constexpr int kColorFillOnly = 4;
constexpr int kElevationField = 1301;
constexpr int kRotationField = 1302;
constexpr int kReverseColoursBox = 1376;

struct ComponentNames {
  std::string_view first;
  std::string_view second;
};

bool isTemProfile(std::string_view type) {
  for (const std::string_view tem : {kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kSegmentedWireTEM,
                                     kSegmentedWireLOTEM, kGroundedWireTEM, kVerticalHFieldTEM}) {
    if (sameDataType(type, tem)) return true;
  }
  return false;
}

// Falls back to the resistivity and IP names for any type that none of the tests matches.
ComponentNames componentNamesOf(std::string_view type) {
  if (sameDataType(type, kHorizontalCoplanar) || sameDataType(type, kVerticalCoplanar) ||
      sameDataType(type, kVerticalCoaxial)) {
    return {"In-Phase", "Quadrature"};
  }
  if (sameDataType(type, kEmConductivityData)) return {"HMD data", "VMD Data"};
  if (sameDataType(type, kMagnetotelluricData) || sameDataType(type, kControlledSourceMT)) {
    return {"Apparent Resistivity", "Impedance Phase"};
  }
  if (sameDataType(type, kCircularLoopHz)) return {"Hz Amplitude", "Hz Phase"};
  return {"Apparent Resistivity", "IP Response"};
}

// The count and the copies are both checked, since SoundingCopies(1) needs a first element; a
// profile with none gives an empty type.
std::string_view firstSoundingType(const ProfileRecord& profile) {
  if (profile.SoundingCount < 1 || profile.SoundingCopies.size() < 1) return {};
  return profile.SoundingCopies(1).DataType.view();
}

// The component dialog; false when it was refused or cancelled.
bool chooseComponent(const ProfileRecord& profile, int& component, bool& cancel) {
  const std::string_view type = firstSoundingType(profile);
  if (isTemProfile(type)) {
    LibMessage(kTemHasOneComponent);
    cancel = true;
    return false;
  }
  // A component of 0 or 4, for instance, opens as 3, both.
  if (component < 1 || component > kBothComponents) component = kBothComponents;
  const ComponentNames names = componentNamesOf(type);
  WDialogLoad(kComponentDialog);
  WDialogPutString(kComponentButtons[0], names.first);
  WDialogPutString(kComponentButtons[1], names.second);
  selectPlace(kComponentButtons, component);
  runDialogLoop(
      kComponentDialog, [] {},
      [&] {
        component = radioPlace(kComponentButtons[0]);
        return true;
      },
      cancel);
  WDialogUnload();
  // The loop's cancel flag is the result; on false the caller returns without loading the section
  // dialog.
  return !cancel;
}

void greyAngles(int displayType) {
  const int state = displayType == kColoredSurface ? 1 : 0;
  WDialogFieldState(kElevationField, state);
  WDialogFieldState(kRotationField, state);
}

}  // namespace

void SectionDisplayDialog(ProfileRecord& profile, int& displayType, int& component, int componentCount,
                          bool& cancel) {
  if (componentCount < 2) {
    component = 1;
  } else if (!chooseComponent(profile, component, cancel)) {
    return;
  }
  StateCommon& common = stateCommon();
  // Corrected in the caller's variable, so the default of 4 stays even after Cancel.
  if (displayType < 1 || displayType > kColoredSurface) displayType = kColorFillOnly;
  WDialogLoad(kSectionDialog);
  selectPlace(kDisplayButtons, displayType);
  if (displayType == kColoredSurface) {
    // The fields take whole numbers, so a stored 32.6 shows as 33.
    WDialogPutInteger(kElevationField, static_cast<int>(std::lround(profile.SurfaceElevation)));
    WDialogPutInteger(kRotationField, static_cast<int>(std::lround(profile.SurfaceRotation)));
  }
  putCheckBox(kReverseColoursBox, common.LREDTOBLUE);
  greyAngles(displayType);
  runDialogLoop(
      kSectionDialog,
      [&] {
        // Follows the box while the dialog runs, ahead of any OK.
        common.LREDTOBLUE = checkBoxTicked(kReverseColoursBox);
        greyAngles(radioPlace(kDisplayButtons[0]));
      },
      [&] {
        const int chosen = radioPlace(kDisplayButtons[0]);
        int elevation = 0;
        int rotation = 0;
        // Reads into locals, and only for the coloured surface: for the other displays the test
        // stops at the first condition and the stored angles stay. A refused number returns before
        // displayType or the profile changes.
        if (chosen == kColoredSurface && !FieldNumbers().integer(kElevationField, elevation).integer(kRotationField, rotation).store()) {
          return false;
        }
        displayType = chosen;
        if (displayType == kColoredSurface) {
          profile.SurfaceElevation = static_cast<float>(elevation);
          profile.SurfaceRotation = static_cast<float>(rotation);
        }
        return true;
      },
      cancel);
  common.LREDTOBLUE = checkBoxTicked(kReverseColoursBox);  // kept on Cancel too
  WDialogUnload();
}

}  // namespace orva
