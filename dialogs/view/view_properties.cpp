// The sounding window's View Properties dialog (see view_properties.h).

#include "dialogs/view/view_properties.h"

#include "base/logical.h"
#include "data/axis_titles.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/model/sounding_title.h"
#include "dialogs/view/view_dialog.h"
#include "plots/axis_title_entries.h"
#include "plots/plot_data_types.h"
#include "plots/sounding_window.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "util/penplot/frame_copy.h"
#include "util/penplot/frame_transforms.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace orva {
namespace {

// The main dialogs between which viewPropertiesDialogOf chooses. variantOf compares against these
// numbers to decide which pages a dialog gets, so the two must be changed together.
constexpr int kFemDialog = 137;
constexpr int kIpDialog = 160;
constexpr int kMtDialog = 144;
constexpr int kMarineDialog = 233;
constexpr int kOtherDialog = 125;

// The pages used as linear carry ten numbers and the logarithmic ones eight. Several pages repeat
// the same field numbers, as 122 and 138 do, so a number means something only while its page is
// selected.
constexpr AxisPageFields kDataYLogPage{121, 1078, 1091, 1092, 1093, 1099, 1081, 1082};
constexpr AxisPageFields kDataXPage{122, 1086, 1100, 1101, 1102, 1103, 1112, 1113};
constexpr AxisPageFields kFrequencyPage{138, 1086, 1100, 1101, 1102, 1103, 1112, 1113};
constexpr AxisPageFields kLogDepthPage{123, 1087, 1104, 1105, 1106, 1107, 1110, 1111};
constexpr AxisPageFields kLinearDepthPage{236, 1087, 1104, 1105, 1106, 1107, 1110, 1111, 1260, 1261};
constexpr AxisPageFields kModelXPage{124, 1088, 1083, 1084, 1079, 1080, 1108, 1109};
constexpr AxisPageFields kFemModelXPage{140, 1088, 1083, 1084, 1079, 1080, 1108, 1109};
constexpr AxisPageFields kFemDataYPage{133, 1142, 1091, 1092, 1093, 1099, 1081, 1082, 1140, 1141};
constexpr AxisPageFields kSecondDataPage{145, 1158, 1159, 1160, 1161, 1162, 1164, 1163, 1165, 1166};
constexpr AxisPageFields kIpModelPage{162, 1158, 1188, 1189, 1190, 1191, 1192, 1163, 1193, 1194};

// Frequency-domain EM abscissa by the sounding kind.
constexpr int kFemSpacingMode = 2;
constexpr int kFemHeightMode = 3;

// The TEM types whose data axis is titled as voltage when the sounding holds voltages.
bool isTemFamily(std::string_view type) {
  // These types also take a time axis in dataXTitle, whether or not the sounding holds voltages.
  return isAnyOf(type, {kCoincidentLoopTEM, kFixedLoopRadialH, kFixedLoopHorizontalH, kCircularLoopRadialH,
                        kCentralLoopTEM, kFixedLoopTEM, kGroundedWireTEM, kSegmentedWireTEM, kSegmentedWireLOTEM,
                        kSurfaceBoreholeEz, kSurfaceBoreholeHz});
}

bool hasIpModel(const SoundingRecord& s) { return s.ModelInt2 >= 1; }

// The data plot's vertical title entry and tab text.
int dataYTitle(const SoundingRecord& s, std::string_view& tab) {
  // tab is written only for the types that have a text of their own; for the rest the caller's
  // text stands. A TEM sounding with voltages thus changes the title entry but keeps the tab
  // "Rho-A" given by variantOf.
  const std::string_view type = s.DataType.view();
  if (isCoilType(type)) {
    tab = "Field";
    return axis_title::InPhaseQuadrature;
  }
  if (sameDataType(type, kEmConductivityData)) {
    tab = "Apparent Conductivity";
    return axis_title::ApparentConductivity;
  }
  if (sameDataType(type, kCircularLoopHz)) {
    tab = "Hz Amplitude";
    return axis_title::MagneticField;
  }
  if (isTemFamily(type) && isTrue(s.VoltCurrent)) return axis_title::ReceivedVoltage;
  return axis_title::ApparentResistivity;
}

// The data plot's horizontal title entry and tab text.
int dataXTitle(const SoundingRecord& s, std::string_view& tab) {
  const std::string_view type = s.DataType.view();
  if (isCoilType(type)) {
    // For coil types the sounding mode picks the abscissa: 3 is height, 2 is spacing, and every
    // other value falls through to frequency.
    if (s.SoundingMode == kFemHeightMode) {
      tab = "Height";
      return axis_title::Height;
    }
    if (s.SoundingMode == kFemSpacingMode) {
      tab = "Spacing";
      return axis_title::Spacing;
    }
    tab = "Frequency";
    return axis_title::Frequency;
  }
  if (isMtOrCsmt(type) || sameDataType(type, kCircularLoopHz)) {
    tab = "Frequency";
    return axis_title::Frequency;
  }
  if (isTemFamily(type) || isMarineTem(type)) {
    tab = "Time";
    return axis_title::TimeMilliseconds;
  }
  if (sameDataType(type, kEmConductivityData)) {
    tab = "Effective Depth";
    return axis_title::EffectivePenetration;
  }
  // Marine FEM: the page shows and edits the title its data plot draws, the spacing's.
  tab = "Spacing";
  // The two dipole arrays differ from the remaining types in the title entry only; the tab reads
  // "Spacing" for both.
  if (isAnyOf(type, {kDipoleDipoleArray, kPoleDipoleArray})) return axis_title::NSpacing;
  return axis_title::Spacing;
}

// The pages of the sounding's variant, with the tab texts they set.
struct Variant {
  int dialog = kOtherDialog;
  std::vector<AxisPageUse> pages;
  std::vector<std::pair<int, std::string_view>> tabs;
  // The depth page that does not fit the model plot's axis. ViewProperties switches its tab off,
  // since only one of the two depth pages is filled and read.
  int unusedDepthPage = 0;
  // Place of the depth page in pages: 2 normally, 3 when a second data page comes before it.
  std::size_t depthIndex = 0;
};

// Builds the page list in a fixed order: data Y, data X, second data, depth, model X, IP model.
// The entries point into the caller's frames and the common settings, so an edit reaches them
// directly and the frames must outlive the result.
Variant variantOf(const SoundingRecord& s, std::span<PlotFrame> data, std::span<PlotFrame> model) {
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  Variant v;
  v.dialog = viewPropertiesDialogOf(s);
  const bool fem = v.dialog == kFemDialog;
  std::string_view yTab = "Rho-A";
  std::string_view xTab = "Spacing";
  const int yTitle = dataYTitle(s, yTab);
  const int xTitle = dataXTitle(s, xTab);
  if (fem) {
    // Only the frequency-domain EM dialog has a linear data axis; the other variants use the
    // logarithmic page. Both edit the same frame axis and the same stored sizes.
    v.pages.push_back({kFemDataYPage, true, false, &data[0], &titleEntry(yTitle), &settings.HIDATV, &state.OFFDATV});
  } else {
    v.pages.push_back({kDataYLogPage, false, false, &data[0], &titleEntry(yTitle), &settings.HIDATV, &state.OFFDATV});
  }
  const AxisPageFields& xPage = fem || v.dialog == kMtDialog ? kFrequencyPage : kDataXPage;
  v.pages.push_back({xPage, false, true, &data[0], &titleEntry(xTitle), &settings.HIDATH, &state.OFFDATH});
  v.tabs = {{v.pages[0].fields.page, yTab}, {xPage.page, xTab}};
  // Phase and IP effect share page 145, the second data frame and the stored title height and
  // offset; they differ in the title entry. Only the IP variant renames the tab.
  if (v.dialog == kMtDialog) {
    v.pages.push_back({kSecondDataPage, true, false, &data[1], &titleEntry(axis_title::Phase), &state.IpDataTitleHeight,
                       &state.OFFDATP});
  } else if (v.dialog == kIpDialog) {
    v.pages.push_back({kSecondDataPage, true, false, &data[1], &titleEntry(axis_title::IpEffect), &state.IpDataTitleHeight,
                       &state.OFFDATP});
    v.tabs.emplace_back(kSecondDataPage.page, "IP");
  }
  // The depth page follows the axis of the layered-model plot: a logarithmic one takes page 123
  // and leaves 236 unused, a linear one the reverse.
  const bool logDepth = isTrue(model[0].YLogarithmic);
  v.depthIndex = v.pages.size();
  v.pages.push_back({logDepth ? kLogDepthPage : kLinearDepthPage, !logDepth, false, &model[0],
                     &titleEntry(axis_title::Depth), &settings.HIMODV, &state.OFFMODV});
  v.unusedDepthPage = logDepth ? kLinearDepthPage.page : kLogDepthPage.page;
  const bool conductivity = sameDataType(s.DataType, kEmConductivityData);
  v.pages.push_back({fem ? kFemModelXPage : kModelXPage, false, true, &model[0],
                     &titleEntry(conductivity ? axis_title::Conductivity : axis_title::Resistivity), &settings.HIMODH,
                     &state.OFFMODH});
  if (conductivity) v.tabs.emplace_back(kModelXPage.page, "Conductivity");
  // The IP model has a plot of its own, so this page edits model[1], whereas depth and resistivity
  // belong to model[0].
  if (v.dialog == kIpDialog) {
    v.pages.push_back({kIpModelPage, true, false, &model[1], &titleEntry(axis_title::ModelIpEffect),
                       &state.IpModelTitleHeight, &state.IpModelTitleOffset});
  }
  return v;
}

// The axes the dialog may rescale, with their lengths at opening.
struct NotedLengths {
  // The order of these members must match the braces in noteLengths, which fills them by position.
  NotedAxisLength dataX;
  NotedAxisLength dataY;
  NotedAxisLength secondDataY;
  NotedAxisLength modelX;
  NotedAxisLength modelY;
};

// The horizontal axis of data[1] is not noted, because rescale copies it from data[0].
NotedLengths noteLengths(std::span<const PlotFrame> data, std::span<const PlotFrame> model) {
  return {noteAxisLength(data[0].XDivisions, data[0].XInchesPerUnit),
          noteAxisLength(data[0].YDivisions, data[0].YInchesPerUnit),
          noteAxisLength(data[1].YDivisions, data[1].YInchesPerUnit),
          noteAxisLength(model[0].XDivisions, model[0].XInchesPerUnit),
          noteAxisLength(model[0].YDivisions, model[0].YInchesPerUnit)};
}

// Fits the scales to the divisions just read so that each noted axis keeps its length. The copy to
// data[1] must come after data[0] has its new horizontal scale, and SetPlotScales runs last
// because it needs the final values of every frame.
void rescale(const NotedLengths& noted, std::span<PlotFrame> data, std::span<PlotFrame> model) {
  keepAxisLength(data[0].XInchesPerUnit, noted.dataX, data[0].XDivisions);
  keepAxisLength(data[0].YInchesPerUnit, noted.dataY, data[0].YDivisions);
  keepAxisLength(data[1].YInchesPerUnit, noted.secondDataY, data[1].YDivisions);
  keepAxisLength(model[0].XInchesPerUnit, noted.modelX, model[0].XDivisions);
  keepAxisLength(model[0].YInchesPerUnit, noted.modelY, model[0].YDivisions);
  // Both data plots share one horizontal axis.
  CopyFrameX(data[1], data[0]);
  for (PlotFrame& f : data) SetPlotScales(f);
  for (PlotFrame& f : model) SetPlotScales(f);
}

}  // namespace

// The order of the tests matters. A coil type stays with dialog 137 even with an IP model, and an
// MT sounding whose ModelInt2 is 1 gets 160, not 144.
int viewPropertiesDialogOf(const SoundingRecord& s) {
  const std::string_view type = s.DataType.view();
  if (isCoilType(type)) return kFemDialog;
  if (hasIpModel(s)) return kIpDialog;
  if (isMtOrCsmt(type) || sameDataType(type, kCircularLoopHz)) return kMtDialog;
  if (isMarineType(type)) return kMarineDialog;
  return kOtherDialog;
}

void ViewProperties(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                    std::span<PlotFrame> modelFrames, bool& cancel) {
  const int window = stateCommon().SoundingWindow;
  ViewProperties(sounding, dataFrames, modelFrames, cancel, window, [&] {
    // Without an open sounding window the dialog still works on the frames; only the drawing is
    // left out.
    if (window <= 0) return;
    WindowChoose(window);
    int status = 0;
    RedrawSounding(sounding, twin, dataFrames, modelFrames, status, ShowTitle);
  });
}

void ViewProperties(SoundingRecord& sounding, std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames,
                    bool& cancel, int window, FunctionRef<void()> redraw) {
  // noteLengths and variantOf index the second frame of both spans, so shorter spans end here,
  // before a dialog is loaded and with cancel unchanged.
  if (dataFrames.size() < 2 || modelFrames.size() < 2) return;
  // Noted once, before a page can change a frame. Every Apply and the final OK then return to the
  // opening length, so repeated rescaling does not accumulate.
  const NotedLengths noted = noteLengths(dataFrames, modelFrames);
  Variant v = variantOf(sounding, dataFrames, modelFrames);
  const bool marine = isMarineType(sounding.DataType.view());
  WDialogLoad(v.dialog);
  WDialogSelect(v.dialog);
  WDialogTabState(kViewTabField, v.unusedDepthPage, 0);
  for (const auto& [page, text] : v.tabs) {
    WDialogSelect(page);
    WDialogTitle(text);
  }
  for (const AxisPageUse& use : v.pages) putAxisPage(use);
  // A reference into v.pages that accept uses later, so the list must not change after this point.
  const AxisPageFields& depth = v.pages[v.depthIndex].fields;
  WDialogSelect(depth.page);
  WDialogPutCheckBox(kShowSeaCheckBox, stateCommon().LSEA ? 1 : 0);
  // The box is shown for marine soundings and hidden for the others; accept reads it under the
  // same condition, so a hidden box cannot change LSEA.
  WDialogFieldState(kShowSeaCheckBox, marine ? 1 : 3);
  std::vector<AxisPageUse> appliedPages;  // Apply leaves the second data page unread
  // Only dialogs 144 and 160 have the second data page, so elsewhere both lists are the same. An
  // edit on that page reaches its frame at OK.
  for (const AxisPageUse& use : v.pages) {
    if (use.fields.page != kSecondDataPage.page) appliedPages.push_back(use);
  }
  const auto accept = [&](bool applying) {
    // A refusal returns before anything is rescaled or redrawn, and false keeps the dialog open
    // for the correction.
    if (!readAxisPages(applying ? appliedPages : v.pages)) return false;
    if (marine) {
      int sea = 0;
      WDialogSelect(depth.page);
      WDialogGetCheckBox(kShowSeaCheckBox, sea);
      stateCommon().LSEA = sea != 0;
    }
    rescale(noted, dataFrames, modelFrames);
    redraw();
    return true;
  };
  ViewDialog view{v.dialog, window, v.pages, &settingsCommon().HICNAME, &settingsCommon().LineWidth,
                  &stateCommon().SoundingViewTab};
  // The handlers are passed as references to callables, and the empty one is a temporary. That
  // suffices because runViewDialog returns only after the dialog has ended.
  runViewDialog(view, {redraw, accept, [] {}}, cancel);
  // WDialogUnload takes no dialog number, so the main dialog is made current first.
  WDialogSelect(v.dialog);
  WDialogUnload();
}

}  // namespace orva
