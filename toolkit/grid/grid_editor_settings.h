#pragma once
// The grid editor commands' settings, kept for the whole run and shared by every grid editor
// window: the sort order and check box, and the Save As HTML choices.

#include <string>

namespace orva {

struct GridEditorSettings {
  int sortOrder = 1;  // 1 ascending, 2 descending
  int sortCheck = 0;  // 1: letters' case counts
  int htmlTableOnly = 0;
  int htmlLetters = 0;
  int htmlCentred = 0;
  int htmlColours = 1;
  std::string htmlTitle;
  int htmlBorder = 1;
};

GridEditorSettings& gridEditorSettings();

}  // namespace orva
