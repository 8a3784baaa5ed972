// The profile window's View Properties dialog (see section_view_props.h).

#include "dialogs/view/section_view_props.h"

#include "base/logical.h"
#include "data/axis_titles.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/view/view_dialog.h"
#include "plots/axis_title_entries.h"
#include "plots/plot_data_types.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/profile_window.h"
#include "toolkit/core/error_state.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/graphics/destination.h"
#include "util/penplot/frame_copy.h"
#include "util/penplot/frame_transforms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

namespace orva {
namespace {

// Edits the axes, stretch factors and colour fill of the open profile through the shared View
// Properties loop. The data pane's mode and the data type choose the main dialog, the data axis
// page and its title. Vertical axes are edited on ascending copies, while the distance axis is
// edited directly in the first data frame. On OK or Apply the typed numbers are checked first,
// then the copies go back into the profile, the Saved flag is decided, lengths are restored and
// the shared axes are spread to the other frames before the redraw.
constexpr int kCurvesDialog = 193;
constexpr int kOtherProfilesDialog = 195;
constexpr int kWaterLayerDialog = 314;
constexpr AxisPageFields kDistancePage{203, 1309, 1100, 1101, 1102, 1103, 1112, 1113, 1260, 1261};
// The last two ids, start and step, are left out: this page is used with linear set to false, and
// the shared loop then does not touch those fields.
constexpr AxisPageFields kLogDataPage{121, 1078, 1091, 1092, 1093, 1099, 1081, 1082};
constexpr AxisPageFields kLinearDataPage{133, 1142, 1091, 1092, 1093, 1099, 1081, 1082, 1140, 1141};
constexpr AxisPageFields kPhasePage{145, 1158, 1159, 1160, 1161, 1162, 1164, 1163, 1165, 1166};
constexpr AxisPageFields kIpPage{162, 1158, 1188, 1189, 1190, 1191, 1192, 1163, 1193, 1194};
constexpr AxisPageFields kSectionDepthPage{166, 1087, 1200, 1201, 1202, 1203, 1204, 1217, 1205, 1206};
// Each page that a variant of this dialog may show. SectionViewProps disables the tabs of those
// the open profile does not use, so a new page must be added here too.
constexpr std::array kSectionPages = {203, 121, 133, 145, 162, 166, 218};
// The Zaborovsky page.
constexpr int kStretchPage = 218;
constexpr int kDataStretch = 1392;
constexpr int kModelStretch = 1391;
constexpr int kLabelHeightFactor = 1393;
constexpr int kLabelDataCurves = 1394;
constexpr std::string_view kStretchFormat = "(F7.3)";
// The colour fill of sections on the main dialog.
constexpr int kFillRangeCaption = 1552;
constexpr int kFillLow = 1432;
constexpr int kFillHigh = 1433;
constexpr int kReverseColours = 1376;
constexpr int kLogarithmicColours = 1474;
constexpr int kSaturatedButton = 1475;
constexpr int kWhiteButton = 1476;
constexpr int kShowWater = 1584;
constexpr std::string_view kFillFormat = "(F7.1)";

bool isSectionTem(std::string_view type) {
  return isAnyOf(type, {kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kSegmentedWireTEM, kSegmentedWireLOTEM,
                        kGroundedWireTEM, kVerticalHFieldTEM});
}

// Decides two things that must agree: the "Frequency" title of a section and the choice of the
// phase page, not the IP page, for a second data panel.
bool isPhaseType(std::string_view type) { return isMtOrCsmt(type) || sameDataType(type, kCircularLoopHz); }

// The data page's title entry and tab text, by the data pane and the profile's data type.
int dataTitle(const ProfileRecord& p, std::string_view& tab) {
  const std::string_view type = p.ProfileDataType.view();
  const bool conductivity = sameDataType(type, kEmConductivityData);
  if (paneModeIs(p.DataPaneMode, "SECS")) {
    if (isCoilType(type) || isPhaseType(type)) {
      tab = "Frequency";
      return axis_title::Frequency;
    }
    if (conductivity) {
      tab = "Eff Depth";
      return axis_title::EffectivePenetration;
    }
    if (isSectionTem(type)) {
      tab = "Time";
      return axis_title::TimeMilliseconds;
    }
    if (isAnyOf(type, {kDipoleDipoleArray, kPoleDipoleArray, kSeaBedDipoleDipole})) {
      tab = "n-Spacing";
      return axis_title::NSpacing;
    }
    tab = "Spacing";
    return axis_title::Spacing;
  }
  if (isCoilType(type)) {
    tab = "Field";
    return axis_title::InPhaseQuadrature;
  }
  if (conductivity) {
    tab = "Sig-A";
    return axis_title::ApparentConductivity;
  }
  if (sameDataType(type, kCircularLoopHz)) {
    tab = "Hz Ampl";
    return axis_title::MagneticField;
  }
  tab = "Rho-A";
  return axis_title::ApparentResistivity;
}

// A reversed vertical axis is edited as an ascending one: a logarithmic axis by the magnitude of
// its inches per decade (the rescale keeps the sign), a linear one from its other end.
struct EditedAxis {
  PlotFrame frame;
  bool reversed = false;
};

// Works on a copy, so the profile's own frame keeps its direction until putBackY. A linear axis
// with start 100, step -20 and 5 divisions becomes start 100 + 5 * -20 = 0 and step 20. A
// logarithmic axis at -2 inches per decade becomes 2. An axis that already ascends is passed on
// unchanged.
EditedAxis ascendingY(const PlotFrame& f) {
  EditedAxis edited{f, false};
  if (isTrue(f.YLogarithmic)) {
    edited.reversed = f.YInchesPerUnit < 0.0f;
    edited.frame.YInchesPerUnit = std::fabs(f.YInchesPerUnit);
  } else if (f.YStep < 0.0f) {
    edited.reversed = true;
    edited.frame.YStart = f.YStart + static_cast<float>(f.YDivisions) * f.YStep;
    edited.frame.YStep = -f.YStep;
  }
  return edited;
}

// Inches per unit are not copied back, so a reversed logarithmic axis keeps its negative sign in
// the profile's frame for the later rescale.
void putBackY(PlotFrame& f, const EditedAxis& edited) {
  const PlotFrame& e = edited.frame;
  f.YDivisions = e.YDivisions;
  f.YDecadeOrMinor = e.YDecadeOrMinor;
  // A logarithmic axis takes only its two counts from the page; start and step stay as they were.
  if (isTrue(f.YLogarithmic)) return;
  // The typed start is the low end of a reversed axis. With start 0, step 20 and the divisions
  // raised from 5 to 6, the frame gets start 0 + 6 * 20 = 120 and step -20, so the axis still runs
  // down to 0.
  if (edited.reversed) {
    f.YStart = e.YStart + static_cast<float>(e.YDivisions) * e.YStep;
    f.YStep = -e.YStep;
  } else {
    f.YStart = e.YStart;
    f.YStep = e.YStep;
  }
}

// The axis words that decide whether the profile changed.
bool sameAxes(const PlotFrame& a, const PlotFrame& b) {
  return a.XDivisions == b.XDivisions && a.YDivisions == b.YDivisions && a.XDecadeOrMinor == b.XDecadeOrMinor &&
         a.YDecadeOrMinor == b.YDecadeOrMinor && a.XStart == b.XStart && a.YStart == b.YStart &&
         a.XStep == b.XStep && a.YStep == b.YStep;
}

void putStretch(const ProfileRecord& p) {
  WDialogSelect(kStretchPage);
  WDialogPutReal(kDataStretch, p.ZaboDataScale, kStretchFormat);
  WDialogPutReal(kModelStretch, p.ZaboModelScale, kStretchFormat);
  WDialogPutReal(kLabelHeightFactor, p.ZaboLabelHeight, kStretchFormat);
  WDialogPutCheckBox(kLabelDataCurves, isTrue(p.LabelDataCurves) ? 1 : 0);
}

// The numbers of the stretch page and the colour fill range as typed.
struct SectionNumbers {
  float dataStretch = 0.0f;
  float modelStretch = 0.0f;
  float labelHeight = 0.0f;
  float fillLow = 0.0f;
  float fillHigh = 0.0f;
};

// The stretch factors (above 0) and the fill range (0 or above) through the rule of number fields:
// false after one refused, nothing read.
bool readSectionNumbers(int dialog, SectionNumbers& typed) {
  WDialogSelect(kStretchPage);
  FieldNumbers stretch;
  stretch.real(kDataStretch, typed.dataStretch, NumberNeed::Positive);
  stretch.real(kModelStretch, typed.modelStretch, NumberNeed::Positive);
  if (!stretch.real(kLabelHeightFactor, typed.labelHeight, NumberNeed::Positive).store()) return false;
  // The fill range sits on the main dialog, not on the stretch page, so it needs its own selection
  // and its own batch of fields. The profile and settings are still untouched here, because the
  // numbers go into the caller's local struct.
  WDialogSelect(dialog);
  FieldNumbers fill;
  return fill.real(kFillLow, typed.fillLow, NumberNeed::NotNegative).real(kFillHigh, typed.fillHigh, NumberNeed::NotNegative).store();
}

// Takes the numbers readSectionNumbers has already accepted; only the check box is read from the
// page here.
void readStretch(ProfileRecord& p, const SectionNumbers& typed) {
  WDialogSelect(kStretchPage);
  p.ZaboDataScale = typed.dataStretch;
  p.ZaboModelScale = typed.modelStretch;
  p.ZaboLabelHeight = typed.labelHeight;
  int checked = 0;
  WDialogGetCheckBox(kLabelDataCurves, checked);
  p.LabelDataCurves = toLogical(checked != 0);
}

void putColourFill(int dialog, bool conductivity) {
  const SettingsCommon& settings = settingsCommon();
  WDialogSelect(dialog);
  if (conductivity) WDialogPutString(kFillRangeCaption, "Conductivity Color Fill Range:");
  WDialogPutReal(kFillLow, settings.ZVMIN, kFillFormat);
  WDialogPutReal(kFillHigh, settings.ZVMAX, kFillFormat);
  WDialogPutCheckBox(kReverseColours, stateCommon().LREDTOBLUE ? 1 : 0);
  WDialogPutCheckBox(kLogarithmicColours, settings.LOGCOLOR ? 1 : 0);
  WDialogPutRadioButton(settings.LPINNED ? kSaturatedButton : kWhiteButton);
  // The water check box is handled for dialog 314 alone, here and in readColourFill; both tests
  // must stay alike.
  if (dialog == kWaterLayerDialog) WDialogPutCheckBox(kShowWater, settings.LShowWater ? 1 : 0);
}

void readColourFill(int dialog, const SectionNumbers& typed) {
  SettingsCommon& settings = settingsCommon();
  WDialogSelect(dialog);
  settings.ZVMIN = typed.fillLow;
  settings.ZVMAX = typed.fillHigh;
  int checked = 0;
  WDialogGetCheckBox(kReverseColours, checked);
  stateCommon().LREDTOBLUE = checked != 0;
  WDialogGetCheckBox(kLogarithmicColours, checked);
  settings.LOGCOLOR = checked != 0;
  int place = 0;
  WDialogGetRadioButton(kSaturatedButton, place);
  // Place 1 is the saturated button; any other place counts as white.
  settings.LPINNED = place == 1;
  if (dialog == kWaterLayerDialog) {
    WDialogGetCheckBox(kShowWater, checked);
    settings.LShowWater = checked != 0;
  }
}

// In "ZABO" mode every position's small data graphs take the data frames' vertical axes.
void copyToPositions(ProfileRecord& p, std::span<const PlotFrame> data) {
  if (!paneModeIs(p.DataPaneMode, "ZABO")) return;
  for (int i = 1; i <= copyCount(p); ++i) {
    for (int k = 1; k <= static_cast<int>(data.size()); ++k) {
      CopyFrameY(p.DataFrameCopies(k, i), data[static_cast<std::size_t>(k - 1)]);
    }
  }
}

// The well log's dialog, hidden between its showings, holds the depth page this dialog shows too.
void unloadWellLogDialog() {
  constexpr int kWellLogDialog = 164;
  constexpr int kCurrentDialog = 3;
  const SilentToolkitCall quiet;
  WDialogSelect(kWellLogDialog);
  // If the well log's dialog could not be selected, another one is still current, and an unload
  // without this test would hit that one.
  if (WDialogInfo(kCurrentDialog) == kWellLogDialog) WDialogUnload();
}

}  // namespace

int sectionViewDialogOf(const ProfileRecord& p) {
  const std::string_view type = p.ProfileDataType.view();
  // In "SECS" mode only the floating Schlumberger type gets the dialog with the water check box.
  // Coil and conductivity data get the curves dialog in "PROF" and "ZABO" modes but the general
  // one as sections.
  if (paneModeIs(p.DataPaneMode, "SECS")) {
    return sameDataType(type, kFloatingSchlumberger) ? kWaterLayerDialog : kOtherProfilesDialog;
  }
  if (!paneModeIs(p.DataPaneMode, "PROF") && !paneModeIs(p.DataPaneMode, "ZABO")) return 0;
  return isCoilType(type) || sameDataType(type, kEmConductivityData) ? kCurvesDialog : kOtherProfilesDialog;
}

void SectionViewProps(ProfileRecord& p, int position, bool& cancel) {
  const int dialog = sectionViewDialogOf(p);
  // Returns with cancel left as the caller set it.
  if (dialog == 0) return;
  StateCommon& state = stateCommon();
  SettingsCommon& settings = settingsCommon();
  const bool sections = paneModeIs(p.DataPaneMode, "SECS");
  const std::string_view type = p.ProfileDataType.view();
  // The spans refer to the profile's own arrays, so writing through them changes the profile. A
  // section has one data frame; a profile has one or two, and a panel count of 3 still gives two.
  const std::span<PlotFrame> data = sections ? std::span<PlotFrame>(p.PseudosectionFrame).first(1)
                                             : std::span<PlotFrame>(p.ProfileDataFrame)
                                                   .first(p.DataPanelCount >= 2 ? 2 : 1);
  const std::span<PlotFrame> model(paneModeIs(p.ModelPaneMode, "ELEV") ? p.ElevationFrame : p.ProfileModelFrame);
  // The state Cancel returns to, and what decides the Saved flag.
  const std::array<PlotFrame, 2> openedData = sections ? p.PseudosectionFrame : p.ProfileDataFrame;
  const std::array<PlotFrame, 2> openedModel{model[0], model[1]};
  const float openedDataStretch = p.ZaboDataScale;
  const float openedModelStretch = p.ZaboModelScale;
  // Lengths are noted once, at opening, so several Applies in a row all measure against the same
  // length and do not drift.
  const NotedAxisLength distanceLength = noteAxisLength(data[0].XDivisions, data[0].XInchesPerUnit);
  const NotedAxisLength dataLength = noteAxisLength(data[0].YDivisions, data[0].YInchesPerUnit);
  const NotedAxisLength secondLength =
      data.size() > 1 ? noteAxisLength(data[1].YDivisions, data[1].YInchesPerUnit) : NotedAxisLength{};
  const NotedAxisLength depthLength = noteAxisLength(model[0].YDivisions, model[0].YInchesPerUnit);
  const NotedAxisLength modelXLength = noteAxisLength(model[1].XDivisions, model[1].XInchesPerUnit);

  // The pages keep pointers to these frames, so the array must stay in place until the dialog
  // ends. With one data frame the second element is only filler: no page shows it and it is not
  // put back.
  std::array<EditedAxis, 3> edited{ascendingY(data[0]), ascendingY(data.size() > 1 ? data[1] : data[0]),
                                   ascendingY(model[0])};
  std::string_view dataTab;
  const int dataEntry = dataTitle(p, dataTab);
  // The first data frame alone decides between the logarithmic and the linear page.
  const bool logData = isTrue(data[0].YLogarithmic);
  const AxisPageFields& dataPage = logData ? kLogDataPage : kLinearDataPage;
  std::vector<AxisPageUse> pages = {
      {kDistancePage, true, true, &data[0], &titleEntry(axis_title::ProfileDistance), &state.ProfileDistanceTitleHeight,
       &state.ProfileDistanceTitleOffset},
      {dataPage, !logData, false, &edited[0].frame, &titleEntry(dataEntry), &state.ProfileTitleHeight1,
       &state.ProfileTitleOffset1},
  };
  std::vector<int> used = {kDistancePage.page, dataPage.page};
  if (data.size() > 1) {
    const bool phase = isPhaseType(type);
    const AxisPageFields& second = phase ? kPhasePage : kIpPage;
    pages.push_back({second, true, false, &edited[1].frame, &titleEntry(phase ? axis_title::Phase : axis_title::IpEffect),
                     &state.ProfileTitleHeight2, &state.ProfileTitleOffset2});
    used.push_back(second.page);
  }
  const bool elevation = paneModeIs(p.ModelPaneMode, "ELEV");
  pages.push_back({kSectionDepthPage, true, false, &edited[2].frame,
                   &titleEntry(elevation ? axis_title::Elevation : axis_title::Depth), &state.ProfileDepthTitleHeight,
                   &state.ProfileDepthTitleOffset});
  used.push_back(kSectionDepthPage.page);
  used.push_back(kStretchPage);

  unloadWellLogDialog();
  WDialogLoad(dialog);
  for (const int page : kSectionPages) {
    // With one logarithmic data panel the pages in use are 203, 121, 166 and 218, so tabs 133, 145
    // and 162 are disabled.
    if (std::find(used.begin(), used.end(), page) != used.end()) continue;
    WDialogSelect(dialog);
    WDialogTabState(kViewTabField, page, 0);
  }
  WDialogSelect(dataPage.page);
  WDialogTitle(dataTab);
  WDialogSelect(kSectionDepthPage.page);
  WDialogTitle(elevation ? "Elevation" : "Depth");
  const bool marine = isMarineType(type);
  WDialogPutCheckBox(kShowSeaCheckBox, state.LSEA ? 1 : 0);
  // The box is offered for marine data only, and accept reads it back under the same condition.
  WDialogFieldState(kShowSeaCheckBox, marine ? 1 : 3);
  for (const AxisPageUse& use : pages) putAxisPage(use);
  putStretch(p);
  putColourFill(dialog, sameDataType(type, kEmConductivityData));

  const int window = state.ProfileWindow;
  const auto redraw = [&] {
    // Without a profile window the values are still accepted; just the drawing is left out.
    if (window <= 0) return;
    WindowChoose(window);
    DrawProfileWindow(p, position);
  };
  // The argument is ignored: OK and Apply do the same work here, and the loop alone decides
  // whether the dialog stays open.
  const auto accept = [&](bool) {
    SectionNumbers typed;
    // The order matters: readAxisPages writes into the frames, so it may run only after the
    // stretch and fill numbers have passed. A refusal by either keeps the dialog open.
    if (!readSectionNumbers(dialog, typed) || !readAxisPages(pages)) return false;
    readColourFill(dialog, typed);
    if (marine) {
      int sea = 0;
      WDialogSelect(kSectionDepthPage.page);
      WDialogGetCheckBox(kShowSeaCheckBox, sea);
      state.LSEA = sea != 0;
    }
    readStretch(p, typed);
    // The axes must be back in their own direction before sameAxes runs, or a reversed axis would
    // differ from its opening state without any edit.
    putBackY(data[0], edited[0]);
    if (data.size() > 1) putBackY(data[1], edited[1]);
    putBackY(model[0], edited[2]);
    const bool unchanged = sameAxes(data[0], openedData[0]) && (data.size() < 2 || sameAxes(data[1], openedData[1])) &&
                           sameAxes(model[0], openedModel[0]) && p.ZaboDataScale == openedDataStretch &&
                           p.ZaboModelScale == openedModelStretch;
    // The flag is only ever cleared here. Typing the opening values again after an Apply that
    // changed something does not set it back.
    if (!unchanged) p.Saved = false;
    keepAxisLength(data[0].XInchesPerUnit, distanceLength, data[0].XDivisions);
    keepAxisLength(data[0].YInchesPerUnit, dataLength, data[0].YDivisions);
    if (data.size() > 1) keepAxisLength(data[1].YInchesPerUnit, secondLength, data[1].YDivisions);
    keepAxisLength(model[0].YInchesPerUnit, depthLength, model[0].YDivisions);
    keepAxisLength(model[1].XInchesPerUnit, modelXLength, model[1].XDivisions);
    // Every frame shares the distance axis.
    if (data.size() > 1) CopyFrameX(data[1], data[0]);
    // A new distance axis exists only in the first data frame until these copies are made.
    for (PlotFrame& f : model) CopyFrameX(f, data[0]);
    // Scales are set after the rescale and the copies, so they work on the final axes.
    for (PlotFrame& f : data) SetPlotScales(f);
    for (PlotFrame& f : model) SetPlotScales(f);
    copyToPositions(p, data);
    if (paneModeIs(p.ModelPaneMode, "ZABO")) CopyFrameY(p.ZaboModelFrame, model[0]);
    redraw();
    return true;
  };
  const auto cancelled = [&] {
    // The saved array holds two frames, but only as many as the span has are given back.
    std::copy(openedData.begin(), openedData.begin() + static_cast<std::ptrdiff_t>(data.size()), data.begin());
    model[0] = openedModel[0];
    model[1] = openedModel[1];
    // The small graphs may hold axes from an earlier Apply, so they take the restored ones.
    copyToPositions(p, data);
  };
  const ViewDialog view{dialog, window, pages, &settings.HICNAME, &settings.LineWidth, &state.SectionViewTab};
  runViewDialog(view, {redraw, accept, cancelled}, cancel);
  WDialogSelect(dialog);
  WDialogUnload();
}

}  // namespace orva
