// The program's own page set-up dialog with its preview (see page_setup.h).

#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/dialog/field_queries.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/dialog_field_images.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/rect_outline.h"
#include "toolkit/graphics/units.h"
#include "toolkit/hardcopy/hardcopy_dialog_support.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace orva {

namespace {

constexpr int kButtonFaceColour = 9;  // the system colour of dialog faces (WScreenQuery code)
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0;
constexpr int kDashedLine = 1;
constexpr int kSolidFill = 4;
constexpr float kPreviewFill = 0.9f;  // the page takes this much of the preview's room
constexpr std::string_view kMarginFormat = "(F10.1)";

// An entry of the paper or source list: its name, code and place in the printer's own list.
struct ListEntry {
  std::string name;
  int code = 0;
  int position = 0;
};

// What lives while the dialog runs.
struct PageSetupState {
  std::vector<ListEntry> papers;
  std::vector<ListEntry> sources;
  int bitmap = 0;
  double factor = 1000.0;  // set-up units per shown unit
  int shorter = 0;         // the chosen paper's sides in the set-up units
  int longer = 0;
  int landscape = 0;
  int paperEntry = 0;
  int sourceEntry = 0;
  bool millimetres = false;
};

std::vector<ListEntry> sortedList(int kind) {
  const std::vector<std::string> names = YYPaperNames(kind);
  const std::vector<int> codes = YYPaperCodes(kind);
  std::vector<ListEntry> list;
  for (std::size_t k = 0; k < names.size() && k < codes.size(); ++k) {
    std::string name = names[k].substr(0, std::min(names[k].find('\0'), names[k].size()));
    if (name.find_first_not_of(' ') == std::string::npos) continue;
    list.push_back({std::move(name), codes[k], static_cast<int>(k)});
  }
  std::stable_sort(list.begin(), list.end(), [](const ListEntry& a, const ListEntry& b) { return a.name < b.name; });
  return list;
}

// The entry (from 1) holding code, 1 when none does.
int entryOfCode(const std::vector<ListEntry>& list, int code) {
  const auto found = std::find_if(list.begin(), list.end(), [code](const ListEntry& e) { return e.code == code; });
  return found == list.end() ? 1 : static_cast<int>(found - list.begin()) + 1;
}

void putList(int field, const std::vector<ListEntry>& list, int entry) {
  std::vector<std::string_view> names;
  for (const ListEntry& e : list) names.push_back(e.name);
  WDialogPutMenu(field, names, static_cast<int>(names.size()), entry);
}

// The chosen paper's sides in the set-up units.
void lookUpPaper(PageSetupState& state) {
  state.paperEntry = std::max(chosenMenuEntry(kPaperField), 1);
  int width = 0;
  int height = 0;
  if (!state.papers.empty()) {
    YYPaperDimension(state.papers[static_cast<std::size_t>(state.paperEntry - 1)].position, width, height);
  }
  const auto inUnits = [&](int tenths) {
    return static_cast<int>(std::lround(state.millimetres ? tenths * 10.0 : tenths / 0.254));
  };
  state.shorter = inUnits(std::min(width, height));
  state.longer = inUnits(std::max(width, height));
}

// The chosen paper and source into the printer's settings (source -1 without sources).
void storePaperAndSource(const PageSetupState& state) {
  const int paper = chosenMenuEntry(kPaperField);
  const int source = state.sources.empty() ? 0 : chosenMenuEntry(kSourceField);
  const int paperCode = paper >= 1 && paper <= static_cast<int>(state.papers.size())
                            ? state.papers[static_cast<std::size_t>(paper - 1)].code
                            : 0;
  const int sourceCode = state.sources.empty() || source < 1 ? -1 : state.sources[static_cast<std::size_t>(source - 1)].code;
  YYPaperSet(paperCode, sourceCode);
}

constexpr std::array<int, 4> kMarginFields{kLeftMarginField, kRightMarginField, kTopMarginField, kBottomMarginField};

// The margins left, right, top, bottom as shown, by the rule of number fields, each 0 or more:
// false when one is not, told when tell is set.
bool readMargins(std::array<double, 4>& margins, bool tell) {
  FieldNumbers numbers;
  for (std::size_t k = 0; k < kMarginFields.size(); ++k) numbers.number(kMarginFields[k], margins[k], NumberNeed::NotNegative);
  return tell ? numbers.store() : numbers.storeWhenTaken();
}

// The margins as the preview draws them: a margin being typed that is none yet counts 0.
std::array<double, 4> previewMargins() {
  std::array<double, 4> margins{};
  for (std::size_t k = 0; k < kMarginFields.size(); ++k) {
    if (!readNumberField(kMarginFields[k], margins[k])) margins[k] = 0.0;
  }
  return margins;
}

void putMargins(const std::array<double, 4>& margins) {
  for (std::size_t k = 0; k < kMarginFields.size(); ++k) {
    WDialogPutReal(kMarginFields[k], static_cast<float>(std::max(margins[k], 0.0)), kMarginFormat);
  }
}

// The margins turn with the page: to landscape the left takes the bottom, the right the top, the
// top the left and the bottom the right; back to portrait the other way round. Margins of which one
// holds no number stay as typed (OK tells it).
void turnMargins(int landscape) {
  std::array<double, 4> margins{};
  if (!readMargins(margins, false)) return;
  const auto [left, right, top, bottom] = margins;
  if (landscape != 0) {
    putMargins({bottom, top, left, right});
  } else {
    putMargins({top, bottom, right, left});
  }
}

void YYPageSetupLists(PageSetupState& state) {
  int paper = 0;
  int source = 0;
  YYPaperGet(paper, source);
  state.papers = sortedList(1);
  putList(kPaperField, state.papers, entryOfCode(state.papers, paper));
  state.sources = sortedList(2);
  if (state.sources.empty()) {
    WDialogClearField(kSourceField);
    WDialogFieldState(kSourceField, 0);
  } else {
    WDialogFieldState(kSourceField, 1);
    putList(kSourceField, state.sources, entryOfCode(state.sources, source));
  }
  state.sourceEntry = state.sources.empty() ? 0 : chosenMenuEntry(kSourceField);
}

// Draws the page with its margins into the preview bitmap and shows it, the hardcopy shut off
// meanwhile so an open hardcopy receives nothing.
void YYPageSetupPreview(const PageSetupState& state) {
  if (state.bitmap == 0) return;
  const auto [left, right, top, bottom] = previewMargins();
  const bool turned = chosenOrientation(kPortraitButton) != 0;
  const float width = static_cast<float>(turned ? state.longer : state.shorter);
  const float height = static_cast<float>(turned ? state.shorter : state.longer);
  if (width <= 0.0f || height <= 0.0f) return;
  const auto paperUnits = [&](double margin) { return static_cast<float>(margin * state.factor); };

  const GraphicsState saved = graphicsState();
  const int dialog = WDialogInfo(3);
  graphicsState().hardcopyOpen = 0;
  IGrSelect(kDestBitmap, state.bitmap);
  const GraphicsState& s = graphicsState();
  IGrTrueColour(24);
  IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
  IGrUnits(0.0f, 0.0f, 1.0f, 1.0f);
  IGrHatchStyle(kSolidFill);
  IGrColourN(YYSystemColour(kButtonFaceColour));
  IGrRectangle(0.0f, 0.0f, 1.0f, 1.0f);
  const float across = static_cast<float>(s.surfaceWidth);
  const float up = static_cast<float>(s.surfaceHeight);
  const float scale = std::min(kPreviewFill * across / width, kPreviewFill * up / height);
  const float fx = width * scale / across / 2.0f;
  const float fy = height * scale / up / 2.0f;
  IGrArea(0.5f - fx, 0.5f - fy, 0.5f + fx, 0.5f + fy);
  IGrUnits(0.0f, 0.0f, width, height);
  IGrColourN(kWhite);
  IGrRectangle(0.0f, 0.0f, width, height);
  IGrColourN(kBlack);
  YYAreaOutline();
  const float x0 = paperUnits(left);
  const float x1 = width - paperUnits(right);
  const float y0 = paperUnits(bottom);
  const float y1 = height - paperUnits(top);
  if (x0 < x1 && y0 < y1) {
    YYLineTypeSet(kDashedLine);
    IGrLineDraw(x0, y0, x1, y0);
    IGrLineDraw(x1, y0, x1, y1);
    IGrLineDraw(x1, y1, x0, y1);
    IGrLineDraw(x0, y1, x0, y0);
    YYLineTypeSet(0);
  }
  WDialogSelect(kPageSetupDialog);
  WDialogPutImage(kPreviewField, state.bitmap, 3);
  if (saved.destKind >= kDestWindow && saved.destKind <= kDestPicture) IGrSelect(saved.destKind, saved.destNumber);
  graphicsState() = saved;
  reselectDialog(dialog);
}

void createPreviewBitmap(PageSetupState& state) {
  toolkitState().bitmapLimit = kPreviewBitmapLimit;
  const int width = YYDialogFieldInfo(kPreviewField, 3);
  const int height = YYDialogFieldInfo(kPreviewField, 4);
  if (width > 0 && height > 0) WBitmapCreate(state.bitmap, width, height, kWhite);
}

// The printer chosen in the system's dialog: its lists, copies and orientation.
void choosePrinter(PageSetupState& state, PageGeometry& page) {
  int landscape = state.landscape;
  int copies = page.copies;
  int result = 0;
  YYPrintDialog(landscape, copies, result);
  WDialogSelect(kPageSetupDialog);
  if (result != 1) return;
  YYPageSetupLists(state);
  page.copies = copies;
  if (landscape != state.landscape) {
    state.landscape = landscape;
    WDialogPutRadioButton(landscape != 0 ? kLandscapeButton : kPortraitButton);
    turnMargins(landscape);
  }
  lookUpPaper(state);
  YYPageSetupPreview(state);
}

// False, nothing taken, after a margin that is no number of 0 or more was told.
bool acceptPage(PageSetupState& state, PageGeometry& page) {
  std::array<double, 4> margins{};
  if (!readMargins(margins, true)) return false;
  storePaperAndSource(state);
  lookUpPaper(state);
  const auto [left, right, top, bottom] = margins;
  page.landscape = chosenOrientation(kPortraitButton);
  page.paperWidth = page.landscape != 0 ? state.longer : state.shorter;
  page.paperHeight = page.landscape != 0 ? state.shorter : state.longer;
  const auto inUnits = [&](double margin) { return static_cast<int>(std::lround(margin * state.factor)); };
  page.left = inUnits(left);
  page.top = inUnits(top);
  page.pageWidth = page.paperWidth - inUnits(left + right);
  page.pageHeight = page.paperHeight - inUnits(top + bottom);
  return true;
}

}  // namespace

void YYAreaOutline() {
  const GraphicsState& s = graphicsState();
  YYRectOutline(s.clipX0, s.clipY0, s.clipX1, s.clipY1);
}

void YYPageSetupHook(PageGeometry& page, int units, int& result) {
  const int previousDialog = WDialogInfo(3);
  result = -1;
  if (!loadHardcopyDialog(kPageSetupDialog)) return;
  result = 0;
  PageSetupState state;
  state.millimetres = units >= 2;
  state.factor = state.millimetres ? 100.0 : 1000.0;
  state.landscape = page.landscape != 0 ? 1 : 0;
  createPreviewBitmap(state);
  YYPageSetupLists(state);
  lookUpPaper(state);
  WDialogPutString(kMarginsGroup, state.millimetres ? "Margins (millimetres)" : "Margins (inches)");
  putMargins({page.left / state.factor, (page.paperWidth - page.left - page.pageWidth) / state.factor,
              page.top / state.factor, (page.paperHeight - page.top - page.pageHeight) / state.factor});
  WDialogPutRadioButton(state.landscape != 0 ? kLandscapeButton : kPortraitButton);
  PageGeometry chosen = page;
  YYPageSetupPreview(state);
  runHardcopyDialog(kPageSetupDialog, kPaperField, [&](int kind, const EventRecord& event) {
    if (kind == EvFieldChange || kind == EvExpose) {
      if (const int entry = chosenMenuEntry(kPaperField); entry != state.paperEntry && entry > 0) {
        lookUpPaper(state);
        storePaperAndSource(state);
      }
      if (const int entry = state.sources.empty() ? 0 : chosenMenuEntry(kSourceField); entry != state.sourceEntry) {
        state.sourceEntry = entry;
        storePaperAndSource(state);
      }
      if (const int now = chosenOrientation(kPortraitButton); now != state.landscape) {
        state.landscape = now;
        turnMargins(now);
      }
      YYPageSetupPreview(state);
      return false;
    }
    if (kind == EvButton && event.Value1 == kPrinterButton) {
      choosePrinter(state, chosen);
      return false;
    }
    if (kind == EvButton && event.Value1 == kDialogButtonOk) {
      if (!acceptPage(state, chosen)) return false;
      page = chosen;
      result = 1;
      return true;
    }
    return (kind == EvButton && event.Value1 == kDialogButtonCancel) || kind == EvClose;
  });
  WDialogHide();
  WDialogUnload();
  if (state.bitmap != 0) WBitmapDestroy(state.bitmap);
  toolkitState().bitmapLimit = kBitmapLimit;
  reselectDialog(previousDialog);
}

}  // namespace orva
