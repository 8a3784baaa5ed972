/*
 * Names the bits of dialog and control styles as compile-time constants. The kWs bits fill the
 * upper sixteen bits of a style word, and two of them mean one thing on a dialog and another on a
 * control. The lower sixteen bits are reused by each kind of control, so they can be read only
 * once the kind is known. Extended styles form a word of their own, whose values overlap the
 * others. Where a kind has a type mask, the type is a number to be masked and compared, not a
 * flag.
 */
#pragma once
// Style bits of dialogs and their controls, with the values the dialog templates and the dialog
// toolkit use (the classic desktop numbering, so templates and routines read as documented).
// Header without Qt.

namespace orva::platform {

// Window styles of dialogs and controls.
inline constexpr unsigned int kWsPopup = 0x80000000u;
inline constexpr unsigned int kWsChild = 0x40000000u;
inline constexpr unsigned int kWsMinimize = 0x20000000u;
inline constexpr unsigned int kWsVisible = 0x10000000u;
inline constexpr unsigned int kWsDisabled = 0x08000000u;
inline constexpr unsigned int kWsClipSiblings = 0x04000000u;
inline constexpr unsigned int kWsClipChildren = 0x02000000u;
inline constexpr unsigned int kWsMaximize = 0x01000000u;
// Both kWsBorder and kWsDlgFrame (0x00800000 | 0x00400000), so a nonzero AND does not prove a
// caption: a window with only a border gives 0x00800000. Compare the masked value with kWsCaption
// itself.
inline constexpr unsigned int kWsCaption = 0x00C00000u;
inline constexpr unsigned int kWsBorder = 0x00800000u;
inline constexpr unsigned int kWsDlgFrame = 0x00400000u;
inline constexpr unsigned int kWsVScroll = 0x00200000u;
inline constexpr unsigned int kWsHScroll = 0x00100000u;
inline constexpr unsigned int kWsSysMenu = 0x00080000u;
inline constexpr unsigned int kWsThickFrame = 0x00040000u;
inline constexpr unsigned int kWsGroup = 0x00020000u;     // controls: starts a group
inline constexpr unsigned int kWsTabStop = 0x00010000u;   // controls: reached by Tab
// The same bit as kWsGroup, as kWsMaximizeBox is the same as kWsTabStop. Whether the word belongs
// to a dialog or a control must be settled before either is tested.
inline constexpr unsigned int kWsMinimizeBox = 0x00020000u;  // dialogs
inline constexpr unsigned int kWsMaximizeBox = 0x00010000u;  // dialogs

// Extended window styles.
inline constexpr unsigned int kWsExDlgModalFrame = 0x1u;
// Meant for the extended word only: 0x4 in an edit field's style is kEsMultiLine, just as 0x80 is
// kWsExToolWindow here and kDsModalFrame in a dialog's style.
inline constexpr unsigned int kWsExNoParentNotify = 0x4u;
inline constexpr unsigned int kWsExTopmost = 0x8u;
inline constexpr unsigned int kWsExTransparent = 0x20u;
inline constexpr unsigned int kWsExToolWindow = 0x80u;
inline constexpr unsigned int kWsExClientEdge = 0x200u;
inline constexpr unsigned int kWsExContextHelp = 0x400u;
inline constexpr unsigned int kWsExStaticEdge = 0x20000u;
inline constexpr unsigned int kWsExAppWindow = 0x40000u;

// Dialog styles.
inline constexpr unsigned int kDsModalFrame = 0x80u;
inline constexpr unsigned int kDsSetForeground = 0x200u;
inline constexpr unsigned int kDsControl = 0x400u;
inline constexpr unsigned int kDsCenter = 0x800u;

// Buttons: the type is the low four bits.
inline constexpr unsigned int kButtonTypeMask = 0xFu;
inline constexpr unsigned int kBsPushButton = 0x0u;
// A type value, not a flag: kBsAutoCheckBox (0x3) contains the bits of this one and of
// kBsCheckBox. Style 0x2003 masked with kButtonTypeMask gives 0x3, an automatic check box, and
// leaves 0x2000, kBsMultiLine.
inline constexpr unsigned int kBsDefPushButton = 0x1u;
inline constexpr unsigned int kBsCheckBox = 0x2u;
inline constexpr unsigned int kBsAutoCheckBox = 0x3u;
inline constexpr unsigned int kBsRadioButton = 0x4u;
inline constexpr unsigned int kBs3State = 0x5u;
inline constexpr unsigned int kBsAuto3State = 0x6u;
inline constexpr unsigned int kBsGroupBox = 0x7u;
inline constexpr unsigned int kBsAutoRadioButton = 0x9u;
inline constexpr unsigned int kBsLeftText = 0x20u;
inline constexpr unsigned int kBsIcon = 0x40u;
inline constexpr unsigned int kBsBitmap = 0x80u;
inline constexpr unsigned int kBsLeft = 0x100u;
inline constexpr unsigned int kBsRight = 0x200u;
// Equals kBsLeft | kBsRight, so the two bits are read together: testing kBsLeft alone would also
// take a centred button for a left-aligned one.
inline constexpr unsigned int kBsCenter = 0x300u;
inline constexpr unsigned int kBsPushLike = 0x1000u;
inline constexpr unsigned int kBsMultiLine = 0x2000u;
inline constexpr unsigned int kBsNotify = 0x4000u;
inline constexpr unsigned int kBsFlat = 0x8000u;

// Statics: the type is the low five bits.
inline constexpr unsigned int kStaticTypeMask = 0x1Fu;
// Zero, so a static without type bits is left-aligned text; an AND cannot detect it, only a
// comparison of the masked type.
inline constexpr unsigned int kSsLeft = 0x0u;
inline constexpr unsigned int kSsCenter = 0x1u;
inline constexpr unsigned int kSsRight = 0x2u;
inline constexpr unsigned int kSsIcon = 0x3u;
inline constexpr unsigned int kSsBlackRect = 0x4u;
inline constexpr unsigned int kSsGrayRect = 0x5u;
inline constexpr unsigned int kSsWhiteRect = 0x6u;
inline constexpr unsigned int kSsBlackFrame = 0x7u;
inline constexpr unsigned int kSsGrayFrame = 0x8u;
inline constexpr unsigned int kSsWhiteFrame = 0x9u;
inline constexpr unsigned int kSsSimple = 0xBu;
inline constexpr unsigned int kSsLeftNoWordWrap = 0xCu;
inline constexpr unsigned int kSsOwnerDraw = 0xDu;  // a graphics field: drawn from its own image
inline constexpr unsigned int kSsBitmap = 0xEu;
inline constexpr unsigned int kSsEnhMetaFile = 0xFu;
// From here the type needs its fifth bit: under the buttons' four-bit mask 0x10 would become 0,
// which is kSsLeft.
inline constexpr unsigned int kSsEtchedHorz = 0x10u;
inline constexpr unsigned int kSsEtchedVert = 0x11u;
inline constexpr unsigned int kSsEtchedFrame = 0x12u;
inline constexpr unsigned int kSsNoPrefix = 0x80u;
inline constexpr unsigned int kSsNotify = 0x100u;
inline constexpr unsigned int kSsCenterImage = 0x200u;
inline constexpr unsigned int kSsSunken = 0x1000u;

// Edit fields (plain and numeric).
inline constexpr unsigned int kEsCenter = 0x1u;
// Edit fields have no type mask. With neither kEsCenter nor kEsRight set the text is left-aligned.
inline constexpr unsigned int kEsRight = 0x2u;
inline constexpr unsigned int kEsMultiLine = 0x4u;
inline constexpr unsigned int kEsUpperCase = 0x8u;
inline constexpr unsigned int kEsLowerCase = 0x10u;
inline constexpr unsigned int kEsPassword = 0x20u;
inline constexpr unsigned int kEsAutoVScroll = 0x40u;
inline constexpr unsigned int kEsAutoHScroll = 0x80u;
inline constexpr unsigned int kEsNoHideSel = 0x100u;
inline constexpr unsigned int kEsReadOnly = 0x800u;
inline constexpr unsigned int kEsWantReturn = 0x1000u;
inline constexpr unsigned int kEsNumber = 0x2000u;

// Combo boxes: the type is the low two bits.
inline constexpr unsigned int kComboTypeMask = 0x3u;
inline constexpr unsigned int kCbsSimple = 0x1u;
inline constexpr unsigned int kCbsDropDown = 0x2u;
// Equals kCbsSimple | kCbsDropDown, so only the masked type tells the three apart: 0x103 is a
// sorted drop-down list, though an AND with kCbsDropDown is nonzero too.
inline constexpr unsigned int kCbsDropDownList = 0x3u;
inline constexpr unsigned int kCbsAutoHScroll = 0x40u;
inline constexpr unsigned int kCbsSort = 0x100u;
inline constexpr unsigned int kCbsHasStrings = 0x200u;
inline constexpr unsigned int kCbsNoIntegralHeight = 0x400u;
inline constexpr unsigned int kCbsDisableNoScroll = 0x800u;
inline constexpr unsigned int kCbsUpperCase = 0x2000u;
inline constexpr unsigned int kCbsLowerCase = 0x4000u;

// List boxes.
inline constexpr unsigned int kLbsNotify = 0x1u;
// Not the combo box's sort bit: that one, 0x100, is kLbsNoIntegralHeight in a list box.
inline constexpr unsigned int kLbsSort = 0x2u;
inline constexpr unsigned int kLbsMultipleSel = 0x8u;
inline constexpr unsigned int kLbsUseTabStops = 0x80u;
inline constexpr unsigned int kLbsNoIntegralHeight = 0x100u;
inline constexpr unsigned int kLbsExtendedSel = 0x800u;
inline constexpr unsigned int kLbsDisableNoScroll = 0x1000u;
inline constexpr unsigned int kLbsNoSel = 0x4000u;

// Tab fields, progress bars, trackbars, tree views, up-down buttons and scroll bars.
inline constexpr unsigned int kTcsButtons = 0x100u;
inline constexpr unsigned int kTcsMultiLine = 0x200u;
inline constexpr unsigned int kPbsSmooth = 0x1u;
inline constexpr unsigned int kPbsVertical = 0x4u;
inline constexpr unsigned int kTbsAutoTicks = 0x1u;
// The vertical bit differs by kind: 0x2 here, 0x4 for a progress bar, 0x1 for a scroll bar.
// Up-down buttons work the other way round and are vertical unless kUdsHorz is set.
inline constexpr unsigned int kTbsVert = 0x2u;
inline constexpr unsigned int kTbsTop = 0x4u;
inline constexpr unsigned int kTbsBoth = 0x8u;
inline constexpr unsigned int kTbsNoTicks = 0x10u;
inline constexpr unsigned int kTbsEnableSelRange = 0x20u;
inline constexpr unsigned int kTbsNoThumb = 0x80u;
inline constexpr unsigned int kTvsHasButtons = 0x1u;
inline constexpr unsigned int kTvsHasLines = 0x2u;
inline constexpr unsigned int kTvsLinesAtRoot = 0x4u;
inline constexpr unsigned int kTvsDisableDragDrop = 0x10u;
inline constexpr unsigned int kTvsShowSelAlways = 0x20u;
inline constexpr unsigned int kUdsWrap = 0x1u;
inline constexpr unsigned int kUdsSetBuddyInt = 0x2u;
inline constexpr unsigned int kUdsAlignRight = 0x4u;
inline constexpr unsigned int kUdsAlignLeft = 0x8u;
inline constexpr unsigned int kUdsAutoBuddy = 0x10u;
inline constexpr unsigned int kUdsArrowKeys = 0x20u;
inline constexpr unsigned int kUdsHorz = 0x40u;
inline constexpr unsigned int kSbsVert = 0x1u;
inline constexpr unsigned int kSbsSizeBoxBottomRightAlign = 0x4u;
inline constexpr unsigned int kSbsSizeGrip = 0x10u;

}  // namespace orva::platform
