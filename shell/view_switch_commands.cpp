// The switches of the View menus of the map, sounding and profile windows: the grids, the models
// and curves shown, the axes, Model on Data, the time-domain views, Depth in Feet, the map's source
// outlines and its pointer readout; the model-suite window's linear vertical and depth axes; and
// the well-log window's panels and grids. One body per
// window kind: the command in the event tells them apart. The switches are process-wide, so each
// change reaches every window that reads it at its next redraw; the windows named redraw now,
// their check marks set from the switches by their check routines.

#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/profile_window.h"
#include "plots/sounding_frames.h"
#include "plots/windows/menu_checks.h"
#include "shell/calculation_closing.h"
#include "shell/core/view_switch_rules.h"
#include "shell/shell.h"
#include "suite/suite_plot.h"
#include "suite/suite_view.h"
#include "toolkit/window/window_table.h"
#include "toolkit/graphics/destination.h"
#include "util/library_messages.h"

#include <string>

namespace orva {
namespace {

constexpr int kMinorGridOnMap = 40102;
constexpr int kMajorGridOnMap = 40101;
constexpr int kMinorGridOnModel = 40100;
constexpr int kMajorGridOnModel = 40099;
constexpr int kMinorGridOnData = 40096;
constexpr int kMajorGridOnData = 40056;
constexpr int kProfileLineColors = 40172;
constexpr int kDataAsLine = 40150;
constexpr int kLinearTimeScale = 40072;
constexpr int kLinearDataAxis = 40182;
constexpr int kLinearDepthAxis = 40098;
constexpr int kModelOnData = 40042;
constexpr int kEquivalence = 40012;
constexpr int kSmooth = 40019;
constexpr int kLayered = 40026;
constexpr int kRedline = 40050;
constexpr int kNiblett = 40061;
constexpr int kBostick = 30106;
constexpr int kVoltage = 40071;
constexpr int kEarlyTime = 40228;
constexpr int kLateTime = 40229;
constexpr int kSelectSoundings = 40212;
constexpr int kSelectProfiles = 40211;
constexpr int kSource = 40216;
constexpr int kDepthInFeet = 40215;

constexpr int kMajorGridOnLog = 40081;
constexpr int kMinorGridOnLog = 40082;
constexpr int kMajorGridOnConductance = 40083;
constexpr int kMinorGridOnConductance = 40084;

constexpr std::string_view kFeet = "(feet)    ";

// The well-log window's panel switches by their commands.
bool* wellLogPanelSwitch(int command) {
  SettingsCommon& settings = settingsCommon();
  switch (command) {
    case 40078: return &settings.ShowHorizontalLog;
    case 40162: return &settings.ShowVerticalLog;
    case 40085: return &settings.ShowHorizontalLayered;
    case 40163: return &settings.ShowVerticalLayered;
    case 40080: return &settings.ShowConductance;
    case 40154: return &settings.ShowResistance;
    case 40079: return &settings.ShowConductanceSegments;
    case 40161: return &settings.ShowResistanceSegments;
    default: return nullptr;
  }
}

void toggle(bool& on) { on = !on; }

// A minor grid switched on brings its major grid with it.
void toggleMinorGrid(bool& minor, bool& major) {
  toggle(minor);
  if (minor) major = true;
}

}  // namespace

void Shell::redrawSoundingView(FrameRescale rescale) {
  const int window = stateCommon().SoundingWindow;
  if (window <= 0) return;
  WindowChoose(window);
  SetSoundingMenuChecks(WorkSounding, WorkTwin);
  if (rescale == FrameRescale::Data || rescale == FrameRescale::Both) {
    SetDataFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  }
  if (rescale == FrameRescale::Model || rescale == FrameRescale::Both) {
    SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  }
  redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
}

void Shell::redrawProfileView(bool rescale) {
  ProfileRecord* profile = openProfile();
  if (stateCommon().ProfileWindow <= 0 || profile == nullptr) return;
  WindowChoose(stateCommon().ProfileWindow);
  SetProfileMenuChecks(*profile);
  if (rescale) {
    ProfileAxisRanges(*profile);
    ProfileDataRanges(*profile);
  }
  DrawProfileWindow(*profile, ProfilePosition);
}

void Shell::redrawMapView() {
  WindowChoose(kRootWindow);
  SetMapMenuChecks();
  View.redrawMap(Database, MapFrame);
}

void Shell::ViewSwitchCommand() {
  StateCommon& state = stateCommon();
  SettingsCommon& settings = settingsCommon();
  const bool fromSounding = state.SoundingWindow > 0 && CurrentWindow == state.SoundingWindow;
  const bool fromProfile = state.ProfileWindow > 0 && CurrentWindow == state.ProfileWindow;
  const bool fromSuite = state.SuiteWindow > 0 && CurrentWindow == state.SuiteWindow;
  WindowChoose(CurrentWindow);
  switch (CurrentEvent.Value1) {
    case kMinorGridOnMap:
      toggleMinorGrid(state.LGRIDNMP, state.LGRIDJMP);
      redrawMapView();
      break;
    case kMajorGridOnMap:
      toggle(state.LGRIDJMP);
      if (!state.LGRIDJMP) state.LGRIDNMP = false;
      redrawMapView();
      break;
    case kMinorGridOnModel:
      if (fromSounding) toggleMinorGrid(state.LGRIDNM, state.LGRIDJM);
      if (fromProfile) toggleMinorGrid(state.LGRIDNPM, state.LGRIDJPM);
      break;
    case kMajorGridOnModel:
      if (fromSounding) toggle(state.LGRIDJM);
      if (fromProfile) toggle(state.LGRIDJPM);
      break;
    case kMinorGridOnData:
      if (fromSounding) toggleMinorGrid(state.LGRIDND, state.LGRIDJD);
      if (fromProfile) toggleMinorGrid(state.LGRIDNPD, state.LGRIDJPD);
      break;
    case kMajorGridOnData:
      if (fromSounding) toggle(state.LGRIDJD);
      if (fromProfile) toggle(state.LGRIDJPD);
      break;
    case kEquivalence:
      if (fromSounding) toggle(state.LEQUIV);
      if (fromProfile) toggle(settings.LEQUIVP);
      break;
    case kSmooth:
      if (fromSounding) toggle(state.LSMOOTH);
      if (fromProfile) toggle(settings.LSMOOTHP);
      break;
    case kLayered:
      if (fromSounding) {
        toggle(state.LAYERED);
        if (!state.LAYERED) state.LEQUIV = false;
      }
      if (fromProfile) {
        toggle(settings.LAYEREDP);
        if (!settings.LAYEREDP) settings.LEQUIVP = false;
      }
      break;
    case kRedline:
      if (fromSounding) toggle(state.LREDLINE);
      break;
    case kNiblett:
      if (fromSounding) toggle(state.LNIBLETT);
      break;
    case kBostick:
      if (fromSounding) toggle(state.LBOSTICK);
      break;
    case kLinearTimeScale:
      if (!fromSounding) break;
      toggle(state.LinearTimeScale);
      if (state.LinearTimeScale) state.RawDataPlot = true;
      redrawSoundingView(FrameRescale::Data);
      EndHandler();
      return;
    case kLinearDataAxis:
      if (fromSuite) {
        // The suite's own axis switch, which rescales and redraws the suite.
        WindowChoose(state.SuiteWindow);
        ToggleSuiteLinearAxis(WorkSounding, WorkTwin);
        EndHandler();
        return;
      }
      if (!fromSounding && !fromProfile) break;
      toggle(state.LinearDataAxis);
      if (fromSounding) redrawSoundingView(FrameRescale::Data);
      if (ProfileRecord* profile = openProfile(); fromProfile && profile != nullptr) {
        redrawProfileView(true);
        profile->Saved = false;  // the plot ranges are stored with the profile
      }
      EndHandler();
      return;
    case kLinearDepthAxis:
      if (fromSuite) {
        toggle(state.LINEARMOD);
        WindowChoose(state.SuiteWindow);
        SetSuiteMenuChecks();
        ScaleSuiteFrames();
        PlotSuite(WorkSounding, WorkTwin);
        EndHandler();
        return;
      }
      if (!fromSounding) break;
      toggle(state.LINEARMOD);
      redrawSoundingView(FrameRescale::Model);
      EndHandler();
      return;
    case kModelOnData:
      if (fromSounding) modelOnData();
      EndHandler();
      return;
    case kVoltage:
    case kEarlyTime:
    case kLateTime:
      timeDomainView();
      EndHandler();
      return;
    case kDataAsLine:
      toggle(state.LDATALINE);
      redrawProfileView(false);
      redrawSoundingView(FrameRescale::None);
      EndHandler();
      return;
    case kProfileLineColors:
      toggle(state.LINECOLORS);  // also with no profile window open: the switch is persisted
      redrawProfileView(false);
      EndHandler();
      return;
    case kSelectSoundings:
      toggle(state.SelectSoundings);
      SetMapMenuChecks();
      EndHandler();
      return;
    case kSelectProfiles:
      toggle(state.SelectProfiles);
      SetMapMenuChecks();
      EndHandler();
      return;
    case kSource:
      // The map's extent takes in the source outlines, and the map frame is stored with the database.
      toggle(settings.LVSource);
      WindowChoose(kRootWindow);
      SetMapMenuChecks();
      View.autoScaleMap(Database, MapFrame);
      View.redrawMap(Database, MapFrame);
      Database.Saved = false;
      EndHandler();
      return;
    case kDepthInFeet:
      depthInFeet();
      EndHandler();
      return;
    default:
      EndHandler();
      return;
  }
  // The grid and model switches: the window the command came from is redrawn.
  if (fromSounding) redrawSoundingView(FrameRescale::None);
  if (fromProfile) redrawProfileView(false);
  EndHandler();
}

void Shell::WellLogViewCommand() {
  StateCommon& state = stateCommon();
  if (state.WellLogWindow <= 0) {
    EndHandler();
    return;
  }
  // These act on the well-log window wherever they come from.
  WindowChoose(state.WellLogWindow);
  const int command = CurrentEvent.Value1;
  if (bool* panel = wellLogPanelSwitch(command); panel != nullptr) {
    toggle(*panel);
  } else if (command == kMinorGridOnLog) {
    toggleMinorGrid(state.LGRIDNL, state.LGRIDJL);
  } else if (command == kMajorGridOnLog) {
    toggle(state.LGRIDJL);
    if (!state.LGRIDJL) state.LGRIDNL = false;
  } else if (command == kMinorGridOnConductance) {
    toggleMinorGrid(state.LGRIDNC, state.LGRIDJC);
  } else if (command == kMajorGridOnConductance) {
    toggle(state.LGRIDJC);
    if (!state.LGRIDJC) state.LGRIDNC = false;
  }
  SetWellLogMenuChecks();
  redrawWellLog();
  EndHandler();
}

void Shell::modelOnData() {
  StateCommon& state = stateCommon();
  if (refusesModelOnData(WorkSounding.DataType.view())) {
    LibMessage("Model cannot be displayed on data display for " + std::string(WorkSounding.DataType.view()));
    state.LMODONDAT = false;
    return;
  }
  toggle(state.LMODONDAT);
  if (state.LMODONDAT) state.LINEARMOD = false;  // the data plot's depth axis is logarithmic
  redrawSoundingView(FrameRescale::Both);
}

void Shell::timeDomainView() {
  StateCommon& state = stateCommon();
  const TimeDomainCommand command = CurrentEvent.Value1 == kVoltage     ? TimeDomainCommand::Voltage
                                    : CurrentEvent.Value1 == kEarlyTime ? TimeDomainCommand::EarlyTime
                                                                        : TimeDomainCommand::LateTime;
  const TimeDomainView view = toggleTimeDomainView(
      {state.RawDataPlot, state.LEarlyRhoa, state.LateRhoa, state.LinearTimeScale}, command);
  state.RawDataPlot = view.voltage;
  state.LEarlyRhoa = view.earlyTime;
  state.LateRhoa = view.lateTime;
  state.LinearTimeScale = view.linearTime;
  redrawSoundingView(FrameRescale::Data);
  redrawProfileView(true);
}

void Shell::depthInFeet() {
  StateCommon& state = stateCommon();
  // Data already in feet cannot be shown in feet again: the unit of the shown sounding decides,
  // else that of the open profile's first sounding.
  ProfileRecord* profile = openProfile();
  std::string_view unit;
  if (state.SoundingWindow > 0) {
    unit = WorkSounding.LengthUnit.view();
  } else if (state.ProfileWindow > 0 && profile != nullptr && positionCount(*profile) > 0) {
    unit = Database.Soundings(profile->DatabaseIndex(1)).LengthUnit.view();
  } else {
    state.LDInFeet = false;
    return;
  }
  if (unit == kFeet) state.LDInFeet = false;
  else toggle(state.LDInFeet);
  redrawSoundingView(FrameRescale::Model);
  if (profile != nullptr && state.ProfileWindow > 0) {
    WindowChoose(state.ProfileWindow);
    SetProfileMenuChecks(*profile);
    ProfileDataRanges(*profile);
    DrawProfileWindow(*profile, ProfilePosition);
  }
}

}  // namespace orva
