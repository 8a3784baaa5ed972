#pragma once
// The suite's model grid page: a layered model of the suite (the base model, the second model or
// the difference model) typed in a grid, one layer a row. Column 1 the layer number, then one
// column per property shown (1, 2 or 4: dialogs 207, 262, 222), then the thickness and the depth
// to the bottom of each layer (rows 1..nl-1), kept consistent while the user types. A model of
// three properties per layer is shown with two and read back so.

#include "data/sounding_record.h"

#include <string>
#include <string_view>

namespace orva {

inline constexpr int kSuiteGridRows = 1000;

// Which model the page edits.
inline constexpr int kSuiteBaseModel = 1;
inline constexpr int kSuiteSecondModel = 2;
inline constexpr int kSuiteDifferenceModel = 3;

// The page's dialog and grid, and the properties per layer its grid shows.
struct SuiteGridPage {
  int dialog = 0;
  int grid = 0;
  int properties = 1;
  int thicknessColumn() const { return properties + 2; }
  int depthColumn() const { return properties + 3; }
};
SuiteGridPage suiteGridPage(int propertiesPerLayer);

// Shows the model on its page at the wizard position and runs the page. cancel is set on Cancel,
// cleared otherwise (on Back it carries ReadSuiteGrid's answer); exitButton receives every push
// button pressed, so it holds 1355, 1357 or 2 when Next, Back or Cancel ended the page (the close
// box, which reads the grid as Next does, leaves it as it was). which: kSuiteBaseModel,
// kSuiteSecondModel or any other value for the difference model. Varying a layer quantity, the
// base model's page asks for the layer (ILayer) and its depth flag follows the quantity
// (thicknesses varied: thicknesses; depths: depths); Cancel gives the flag back.
void EditSuiteGrid(SoundingRecord& model, bool& cancel, int& exitButton, int which);

// Reads the current page's grid into the model: cancel false when the grid was complete and the
// model replaced, true otherwise (the first problem told and its cell made current).
void ReadSuiteGrid(const SuiteGridPage& page, SoundingRecord& model, bool& cancel);

// After a change of the thickness column rewrites the depth column from it, after a change of the
// depth column the thickness column; any other column is left alone. A missing value leaves the
// cells that follow from it empty.
void SuiteThickDepth(const SuiteGridPage& page, int column);

// The generation fields of the current abscissa page: disabled with "Use Abscissa from existing
// Data" (choice 1); otherwise enabled, the end value only with log spacing.
void SuiteFieldStates(int abscissaChoice, bool logSpaced);

// The layer checks of the base model's Next: empty when ILayer suits the layer count for the
// varied quantity, else the message.
std::string suiteLayerProblem(int suiteType, int layer, int layers);

}  // namespace orva
