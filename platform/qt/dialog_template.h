#pragma once
// A dialog as its template describes it: the dialog's caption, size and style, and its controls in
// order (the order is the tab order and the stacking order). Sizes are dialog units: 4 horizontal
// units are the dialog font's average character width, 8 vertical units its height. Header
// without Qt.

#include <string>
#include <vector>

namespace orva::platform {

// The control classes a template may name (the class names of the resource text in comments).
enum class ControlClass : int {
  Button,       // BUTTON: push buttons, check boxes, radio buttons, group boxes (by style)
  Static,       // STATIC: texts, images, frames, lines; SS_OWNERDRAW: a graphics field
  Edit,         // EDIT
  ComboBox,     // COMBOBOX
  ListBox,      // LISTBOX
  Tab,          // SysTabControl32
  Progress,     // msctls_progress32
  Trackbar,     // msctls_trackbar32
  TreeView,     // SysTreeView32
  UpDown,       // msctls_updown32
  ScrollBar,    // SCROLLBAR
  IntegerEdit,  // INTEGEREDIT and the other numeric fields
  IntegerSpin,
  RealEdit,
  RealSpin,
  DoubleEdit,
  DoubleSpin,
  Grid,         // JQZGRID
};

// The numeric field classes (INTEGEREDIT to DOUBLESPIN), edit fields of numbers.
constexpr bool isNumericClass(ControlClass c) { return c >= ControlClass::IntegerEdit && c <= ControlClass::DoubleSpin; }
// The numeric classes with up and down arrows.
constexpr bool isSpinClass(ControlClass c) {
  return c == ControlClass::IntegerSpin || c == ControlClass::RealSpin || c == ControlClass::DoubleSpin;
}

struct ControlTemplate {
  ControlClass controlClass = ControlClass::Static;
  int id = 0;
  std::string text;  // Windows-1252
  int x = 0;         // dialog units in the dialog's client area
  int y = 0;
  int width = 0;
  int height = 0;
  unsigned int style = 0;    // window_styles.h
  unsigned int exStyle = 0;
};

struct DialogTemplate {
  int id = 0;
  std::string caption;  // Windows-1252
  int x = 0;            // dialog units
  int y = 0;
  int width = 0;        // of the client area
  int height = 0;
  unsigned int style = 0;
  unsigned int exStyle = 0;
  std::vector<ControlTemplate> controls;
};

}  // namespace orva::platform
