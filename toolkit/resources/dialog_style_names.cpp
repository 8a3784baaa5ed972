// The class and style names of dialog templates (see dialog_style_names.h).

#include "toolkit/resources/dialog_style_names.h"

#include "base/ascii_chars.h"
#include "platform/qt/window_styles.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace orva {

namespace {

using platform::ControlClass;
using Name = std::pair<std::string_view, unsigned int>;

using namespace platform;  // the style constants

// Names must be in upper case, because controlClassNamed raises just the letters of the name it is
// given. The array size must equal the number of entries: a spare one would have an empty name and
// match an empty word.
constexpr std::array<std::pair<std::string_view, ControlClass>, 18> kClassNames = {{
    {"BUTTON", ControlClass::Button},
    {"STATIC", ControlClass::Static},
    {"EDIT", ControlClass::Edit},
    {"COMBOBOX", ControlClass::ComboBox},
    {"LISTBOX", ControlClass::ListBox},
    {"SYSTABCONTROL32", ControlClass::Tab},
    {"MSCTLS_PROGRESS32", ControlClass::Progress},
    {"MSCTLS_TRACKBAR32", ControlClass::Trackbar},
    {"SYSTREEVIEW32", ControlClass::TreeView},
    {"MSCTLS_UPDOWN32", ControlClass::UpDown},
    {"SCROLLBAR", ControlClass::ScrollBar},
    {"INTEGEREDIT", ControlClass::IntegerEdit},
    {"INTEGERSPIN", ControlClass::IntegerSpin},
    {"REALEDIT", ControlClass::RealEdit},
    {"REALSPIN", ControlClass::RealSpin},
    {"DOUBLEEDIT", ControlClass::DoubleEdit},
    {"DOUBLESPIN", ControlClass::DoubleSpin},
    {"JQZGRID", ControlClass::Grid},
}};

// These names are valid for dialogs and controls alike; styleNamed tries them before it looks at
// the scope.
constexpr Name kWindowStyles[] = {
    {"WS_VISIBLE", kWsVisible}, {"WS_DISABLED", kWsDisabled}, {"WS_CLIPSIBLINGS", kWsClipSiblings},
    {"WS_CLIPCHILDREN", kWsClipChildren}, {"WS_BORDER", kWsBorder}, {"WS_VSCROLL", kWsVScroll},
    {"WS_HSCROLL", kWsHScroll}, {"WS_CHILD", kWsChild},
};
// Kept apart from the dialog styles because Windows gives these two bits a second meaning:
// WS_GROUP has the value of WS_MINIMIZEBOX and WS_TABSTOP that of WS_MAXIMIZEBOX. Which one a bit
// stands for depends on the kind of window.
constexpr Name kControlWindowStyles[] = {{"WS_GROUP", kWsGroup}, {"WS_TABSTOP", kWsTabStop}};
// In Windows WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so clearing it with ~ also clears
// those two.
constexpr Name kDialogStyles[] = {
    {"WS_POPUP", kWsPopup},         {"WS_CAPTION", kWsCaption},         {"WS_DLGFRAME", kWsDlgFrame},
    {"WS_SYSMENU", kWsSysMenu},     {"WS_THICKFRAME", kWsThickFrame},   {"WS_MINIMIZEBOX", kWsMinimizeBox},
    {"WS_MAXIMIZEBOX", kWsMaximizeBox}, {"WS_MINIMIZE", kWsMinimize},   {"WS_MAXIMIZE", kWsMaximize},
    {"DS_MODALFRAME", kDsModalFrame}, {"DS_SETFOREGROUND", kDsSetForeground}, {"DS_CONTROL", kDsControl},
    {"DS_CENTER", kDsCenter},
};
// These bits go into a separate extended style word, where the same values mean other things than
// in the normal one. A name listed here makes styleNamed set extended.
constexpr Name kExtendedStyles[] = {
    {"WS_EX_DLGMODALFRAME", kWsExDlgModalFrame}, {"WS_EX_NOPARENTNOTIFY", kWsExNoParentNotify},
    {"WS_EX_TOPMOST", kWsExTopmost},             {"WS_EX_TRANSPARENT", kWsExTransparent},
    {"WS_EX_TOOLWINDOW", kWsExToolWindow},       {"WS_EX_CLIENTEDGE", kWsExClientEdge},
    {"WS_EX_CONTEXTHELP", kWsExContextHelp},     {"WS_EX_STATICEDGE", kWsExStaticEdge},
    {"WS_EX_APPWINDOW", kWsExAppWindow},
};
// The Windows button types from BS_PUSHBUTTON to BS_AUTORADIOBUTTON are numbers in the low bits,
// not separate flags. readStyles joins words with OR, so two types on one line make a third:
// BS_DEFPUSHBUTTON (1) and BS_CHECKBOX (2) give BS_AUTOCHECKBOX (3).
constexpr Name kButtonStyles[] = {
    {"BS_PUSHBUTTON", kBsPushButton}, {"BS_DEFPUSHBUTTON", kBsDefPushButton}, {"BS_CHECKBOX", kBsCheckBox},
    {"BS_AUTOCHECKBOX", kBsAutoCheckBox}, {"BS_RADIOBUTTON", kBsRadioButton}, {"BS_3STATE", kBs3State},
    {"BS_AUTO3STATE", kBsAuto3State}, {"BS_GROUPBOX", kBsGroupBox}, {"BS_AUTORADIOBUTTON", kBsAutoRadioButton},
    {"BS_LEFTTEXT", kBsLeftText}, {"BS_ICON", kBsIcon}, {"BS_BITMAP", kBsBitmap}, {"BS_LEFT", kBsLeft},
    {"BS_RIGHT", kBsRight}, {"BS_CENTER", kBsCenter}, {"BS_PUSHLIKE", kBsPushLike}, {"BS_MULTILINE", kBsMultiLine},
    {"BS_NOTIFY", kBsNotify}, {"BS_FLAT", kBsFlat},
};
// The static types are numbers too: in Windows SS_CENTER (1) joined with SS_RIGHT (2) is SS_ICON
// (3). A line should name one type and add flags such as SS_NOTIFY to it.
constexpr Name kStaticStyles[] = {
    {"SS_LEFT", kSsLeft}, {"SS_CENTER", kSsCenter}, {"SS_RIGHT", kSsRight}, {"SS_ICON", kSsIcon},
    {"SS_BLACKRECT", kSsBlackRect}, {"SS_GRAYRECT", kSsGrayRect}, {"SS_WHITERECT", kSsWhiteRect},
    {"SS_BLACKFRAME", kSsBlackFrame}, {"SS_GRAYFRAME", kSsGrayFrame}, {"SS_WHITEFRAME", kSsWhiteFrame},
    {"SS_SIMPLE", kSsSimple}, {"SS_LEFTNOWORDWRAP", kSsLeftNoWordWrap}, {"SS_OWNERDRAW", kSsOwnerDraw},
    {"SS_BITMAP", kSsBitmap}, {"SS_ENHMETAFILE", kSsEnhMetaFile}, {"SS_ETCHEDHORZ", kSsEtchedHorz},
    {"SS_ETCHEDVERT", kSsEtchedVert}, {"SS_ETCHEDFRAME", kSsEtchedFrame}, {"SS_NOPREFIX", kSsNoPrefix},
    {"SS_NOTIFY", kSsNotify}, {"SS_CENTERIMAGE", kSsCenterImage}, {"SS_SUNKEN", kSsSunken},
};
// ES_LEFT is the default and has no bit. It is listed so that the name is accepted, but it does
// not undo an ES_CENTER before it; ~ES_CENTER does. Numeric fields use this table as well.
constexpr Name kEditStyles[] = {
    {"ES_LEFT", 0}, {"ES_CENTER", kEsCenter}, {"ES_RIGHT", kEsRight}, {"ES_MULTILINE", kEsMultiLine},
    {"ES_UPPERCASE", kEsUpperCase}, {"ES_LOWERCASE", kEsLowerCase}, {"ES_PASSWORD", kEsPassword},
    {"ES_AUTOVSCROLL", kEsAutoVScroll}, {"ES_AUTOHSCROLL", kEsAutoHScroll}, {"ES_NOHIDESEL", kEsNoHideSel},
    {"ES_READONLY", kEsReadOnly}, {"ES_WANTRETURN", kEsWantReturn}, {"ES_NUMBER", kEsNumber},
};
// In Windows CBS_DROPDOWNLIST (3) has the bits of CBS_SIMPLE (1) and CBS_DROPDOWN (2), so clearing
// either of those turns it into the other.
constexpr Name kComboStyles[] = {
    {"CBS_SIMPLE", kCbsSimple}, {"CBS_DROPDOWN", kCbsDropDown}, {"CBS_DROPDOWNLIST", kCbsDropDownList},
    {"CBS_AUTOHSCROLL", kCbsAutoHScroll}, {"CBS_SORT", kCbsSort}, {"CBS_HASSTRINGS", kCbsHasStrings},
    {"CBS_NOINTEGRALHEIGHT", kCbsNoIntegralHeight}, {"CBS_DISABLENOSCROLL", kCbsDisableNoScroll},
    {"CBS_UPPERCASE", kCbsUpperCase}, {"CBS_LOWERCASE", kCbsLowerCase},
};
constexpr Name kListStyles[] = {
    {"LBS_NOTIFY", kLbsNotify}, {"LBS_SORT", kLbsSort}, {"LBS_MULTIPLESEL", kLbsMultipleSel},
    {"LBS_USETABSTOPS", kLbsUseTabStops}, {"LBS_NOINTEGRALHEIGHT", kLbsNoIntegralHeight},
    {"LBS_EXTENDEDSEL", kLbsExtendedSel}, {"LBS_DISABLENOSCROLL", kLbsDisableNoScroll}, {"LBS_NOSEL", kLbsNoSel},
};
constexpr Name kTabStyles[] = {{"TCS_BUTTONS", kTcsButtons}, {"TCS_MULTILINE", kTcsMultiLine}};
constexpr Name kProgressStyles[] = {{"PBS_SMOOTH", kPbsSmooth}, {"PBS_VERTICAL", kPbsVertical}};
// The names with 0 are the defaults and change nothing. TBS_LEFT and TBS_TOP share one bit, whose
// side follows from the trackbar's direction.
constexpr Name kTrackbarStyles[] = {
    {"TBS_AUTOTICKS", kTbsAutoTicks}, {"TBS_HORZ", 0}, {"TBS_VERT", kTbsVert}, {"TBS_TOP", kTbsTop},
    {"TBS_BOTTOM", 0}, {"TBS_LEFT", kTbsTop}, {"TBS_RIGHT", 0}, {"TBS_BOTH", kTbsBoth},
    {"TBS_NOTICKS", kTbsNoTicks}, {"TBS_ENABLESELRANGE", kTbsEnableSelRange}, {"TBS_NOTHUMB", kTbsNoThumb},
};
constexpr Name kTreeStyles[] = {
    {"TVS_HASBUTTONS", kTvsHasButtons}, {"TVS_HASLINES", kTvsHasLines}, {"TVS_LINESATROOT", kTvsLinesAtRoot},
    {"TVS_DISABLEDRAGDROP", kTvsDisableDragDrop}, {"TVS_SHOWSELALWAYS", kTvsShowSelAlways},
};
constexpr Name kUpDownStyles[] = {
    {"UDS_WRAP", kUdsWrap}, {"UDS_SETBUDDYINT", kUdsSetBuddyInt}, {"UDS_ALIGNRIGHT", kUdsAlignRight},
    {"UDS_ALIGNLEFT", kUdsAlignLeft}, {"UDS_AUTOBUDDY", kUdsAutoBuddy}, {"UDS_ARROWKEYS", kUdsArrowKeys},
    {"UDS_HORZ", kUdsHorz},
};
constexpr Name kScrollBarStyles[] = {
    {"SBS_HORZ", 0}, {"SBS_VERT", kSbsVert}, {"SBS_SIZEGRIP", kSbsSizeGrip},
    {"SBS_SIZEBOXBOTTOMRIGHTALIGN", kSbsSizeBoxBottomRightAlign},
};

// The spans point at the constant tables above, so they stay valid for the whole run. A class
// without a table gets an empty span and knows just the window styles.
std::span<const Name> classStyles(ControlClass controlClass) {
  // This test comes before the switch so that the numeric fields need no cases of their own there.
  if (platform::isNumericClass(controlClass)) return kEditStyles;
  switch (controlClass) {
    case ControlClass::Button: return kButtonStyles;
    case ControlClass::Static: return kStaticStyles;
    case ControlClass::Edit: return kEditStyles;
    case ControlClass::ComboBox: return kComboStyles;
    case ControlClass::ListBox: return kListStyles;
    case ControlClass::Tab: return kTabStyles;
    case ControlClass::Progress: return kProgressStyles;
    case ControlClass::Trackbar: return kTrackbarStyles;
    case ControlClass::TreeView: return kTreeStyles;
    case ControlClass::UpDown: return kUpDownStyles;
    case ControlClass::ScrollBar: return kScrollBarStyles;
    default: return {};
  }
}

// The match is exact, so style names are case-sensitive, unlike class names: ws_visible is not
// found. A found name may have the value 0, so callers must test whether there is a result, not
// its bits.
std::optional<unsigned int> find(std::span<const Name> names, std::string_view name) {
  const auto found = std::find_if(names.begin(), names.end(), [name](const Name& entry) { return entry.first == name; });
  if (found == names.end()) return std::nullopt;
  return found->second;
}

}  // namespace

std::optional<ControlClass> controlClassNamed(std::string_view name) {
  for (const auto& [className, controlClass] : kClassNames) {
    // std::equal below reads as many characters of className as name has, so the lengths must
    // agree first. It also keeps EDITX from matching EDIT.
    if (className.size() != name.size()) continue;
    if (std::equal(name.begin(), name.end(), className.begin(), [](char a, char b) { return toAsciiUpper(a) == b; })) {
      return controlClass;
    }
  }
  return std::nullopt;
}

std::optional<unsigned int> styleNamed(std::string_view name, const StyleScope& scope, bool& extended) {
  // Reset on every call, so a true left from an earlier word cannot send the next bits to the
  // extended style.
  extended = false;
  if (const auto bits = find(kExtendedStyles, name)) {
    extended = true;
    return bits;
  }
  if (const auto bits = find(kWindowStyles, name)) return bits;
  // The search ends here for a dialog: WS_TABSTOP or a BS_ name is unknown to it. In the same way
  // WS_CAPTION or a DS_ name is unknown to a control.
  if (scope.dialog) return find(kDialogStyles, name);
  if (const auto bits = find(kControlWindowStyles, name)) return bits;
  // The class decides last: BS_FLAT is found for a button, but gives nullopt for an edit field.
  return find(classStyles(scope.controlClass), name);
}

}  // namespace orva
