#pragma once
// The names a dialog template uses for control classes and style bits.

#include "platform/qt/dialog_template.h"

#include <optional>
#include <string_view>

namespace orva {

// The class of a class name, in any case ("BUTTON", "msctls_trackbar32", "INTEGERSPIN"); nullopt
// for a name that is no control class of the toolkit.
std::optional<platform::ControlClass> controlClassNamed(std::string_view name);

// Where a style name is looked up: a dialog's own styles, or those of a control of a class.
struct StyleScope {
  bool dialog = false;
  platform::ControlClass controlClass = platform::ControlClass::Static;
};

// A style name's bits: the window styles (WS_...) of either scope, the dialog styles (DS_...) of
// dialogs, the class's own styles (BS_ for buttons, SS_ statics, ES_ edits and numeric fields,
// CBS_ combo boxes, LBS_ lists, TCS_ tabs, PBS_ progress bars, TBS_ trackbars, TVS_ tree views,
// UDS_ up-down buttons, SBS_ scroll bars). extended is set for the WS_EX_ names. nullopt for a
// name the scope does not know.
std::optional<unsigned int> styleNamed(std::string_view name, const StyleScope& scope, bool& extended);

}  // namespace orva
