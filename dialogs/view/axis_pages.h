#pragma once
// The axis pages of the View Properties dialogs: one tab page per plot axis holding its title (40
// characters), its label height and offset in inches and cm, and its decades (logarithmic axis) or
// divisions (linear axis). The page routines fill a page from a frame and read it back; the size
// unit (StateCommon::ViewSizeInches) says which of the two size fields is typed in.

#include "base/fixed_text.h"
#include "util/plot_frame.h"

#include <string_view>

namespace orva {

inline constexpr float kCmPerInch = 2.54f;
// The main dialog's name height (inches, cm) and its size-unit buttons.
inline constexpr int kNameSizeInchField = 1114;
inline constexpr int kNameSizeCmField = 1115;
inline constexpr int kInchesButton = 1116;
inline constexpr int kCmButton = 1118;
// The format of every size field.
inline constexpr std::string_view kSizeFieldFormat = "(F8.4)";
// The counts of decades and divisions an axis may have.
inline constexpr int kFewestAxisCount = 1;
inline constexpr int kMostAxisCount = 500;

// The field identifiers of one page. second: the exponent of the lowest decade (logarithmic) or
// the minor divisions (linear); start and step only on linear pages.
struct AxisPageFields {
  int page = 0;
  int title = 0;
  int heightInch = 0;
  int heightCm = 0;
  int offsetInch = 0;
  int offsetCm = 0;
  int count = 0;
  int second = 0;
  int start = 0;
  int step = 0;
};

// The sizes of a page's axis, inches, as the dialog edits them.
struct AxisLabelSizes {
  float* height = nullptr;
  float* offset = nullptr;
};

// Select the page; put the title, the height and offset (inches, and times 2.54 in the cm fields),
// the decade count and lowest decade of the x or y axis (logarithmic), or the start and step with
// the format "(F11.1)", the division count and the minor divisions (linear).
void PutLogAxisPageX(const AxisPageFields& f, const PlotFrame& frame, const Text40& title, float height, float offset);
void PutLogAxisPageY(const AxisPageFields& f, const PlotFrame& frame, const Text40& title, float height, float offset);
void PutLinearAxisPageX(const AxisPageFields& f, const PlotFrame& frame, const Text40& title, float height,
                        float offset);
void PutLinearAxisPageY(const AxisPageFields& f, const PlotFrame& frame, const Text40& title, float height,
                        float offset);

// Select the page; read the start and step (linear pages), the title, the height and offset from
// the fields of the chosen unit (inches: as typed; cm: divided by 2.54), put the converted values
// into the other unit's fields, then the counts into the frame (a step of 0 is not taken). A count
// outside 1..500 is not taken: the frame keeps its own, the field shows it again and the result is
// false; a lowest decade or minor division count outside its field's range likewise. A field that
// does not hold one number (axisPageNumbersTaken) leaves the whole page unread (false).
bool GetLogAxisPageX(const AxisPageFields& f, PlotFrame& frame, Text40& title, AxisLabelSizes sizes, bool inches);
bool GetLogAxisPageY(const AxisPageFields& f, PlotFrame& frame, Text40& title, AxisLabelSizes sizes, bool inches);
bool GetLinearAxisPageX(const AxisPageFields& f, PlotFrame& frame, Text40& title, AxisLabelSizes sizes, bool inches);
bool GetLinearAxisPageY(const AxisPageFields& f, PlotFrame& frame, Text40& title, AxisLabelSizes sizes, bool inches);

// Select the page; whether every number field the Get routines read holds one number (the rule of
// toolkit/dialog/field_numbers.h), an empty field included: false after the first that does not is
// told and given the focus.
bool axisPageNumbersTaken(const AxisPageFields& f, bool linear, AxisLabelSizes sizes, bool inches);

// False when the step of a linear page is 0 (a frame of no scale); a step that is no number is
// told when the page is read. Selects the page.
bool linearPageStepUsable(const AxisPageFields& f);

// On the main dialog: the name-size field of the chosen unit enabled (1114 inches, 1115 cm), the
// other greyed, the radio button 1116 ("Inches") or 1118 ("cm") set.
void SetNameSizeUnits(int dialog, bool inches);
// On one page: the height and offset fields of the chosen unit enabled, the other unit's greyed.
void EnablePageUnitFields(const AxisPageFields& f, bool inches);

// An axis keeps its length in inches when its count changes: the length noted at opening (count x
// inches per decade or division) divided by the new count.
struct NotedAxisLength {
  float inches = 0.0f;
};
inline NotedAxisLength noteAxisLength(int count, float inchesPerUnit) {
  return {static_cast<float>(count) * inchesPerUnit};
}
// Only a count of 1..500 rescales; any other leaves the axis as it is.
void keepAxisLength(float& inchesPerUnit, NotedAxisLength noted, int count);

}  // namespace orva
