#include "toolkit/grid/grid_editor_texts.h"

#include "base/fixed_text.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/grid/grid_editor_window.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

// A window record or the state a modal window left: both hold the three texts by these names.
template <class Texts>
std::string textByCode(const Texts& texts, int code) {
  switch (code) {
    case 1: return texts.findText;
    case 2: return texts.secondText;
    case 3: return texts.fileName;
    default: return {};
  }
}

}  // namespace

std::string GridEditorText(int window, int code) {
  if (window == -1) return textByCode(closedGridEditorState(), code);
  const GridEditorRecord* record = gridEditorRecord(window);
  return record == nullptr ? std::string() : textByCode(*record, code);
}

int GridEditorFindTextSet(std::string_view text) {
  GridEditorRecord* record = gridEditorRecord(windowTable().current);
  if (record == nullptr) return kErrorInvalidField;
  record->findText = std::string(trimmedText(text.substr(0, kGridEdFindTextLength)));
  return 0;
}

}  // namespace orva
