// The flat ASCII surface data file reader (see surface_file.h).

#include "formats/xyz/surface_file.h"

#include "base/fixed_format.h"
#include "formats/flat/flat_progress.h"
#include "formats/flat/flat_rows.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/dialog_fields.h"
#include "util/library_messages.h"
#include "util/real_compare.h"
#include "util/text_line_reader.h"

#include <algorithm>
#include <vector>
#include <cmath>
#include <fstream>
#include <limits>
#include <new>

namespace orva {
namespace {

// Reads scattered rows of x, y and z into a mesh of nX by nY nodes. SurfFileIn leads the way:
// file, columns, mesh parameters if the rows carry no indices, then prepareSurface,
// readSurfaceRows and extendMeshCoordinates, in that order. prepareSurface marks every position as
// not given, the reading relies on that mark to tell a first coordinate from a repeated one, and
// the extension fills what is still marked. Doubtful rows are put to the user through the ask
// callback, where true means go on. The column and mesh choices live in statics and are offered
// again for the next file.
constexpr int kSurfaceProgressDialog = 226;
constexpr int kSurfaceProgressLine = 1401;
constexpr int kSurfaceProgressRange = 32767;
constexpr int kSurfaceNameLength = 24;
constexpr int kIndexWidth = 5;
constexpr int kLineWidth = 20;
constexpr float kGivenLimit = 1e15f;       // a stored coordinate above it is not given
constexpr float kExtendLimit = 1e10f;      // a coordinate at or above it is extended

// A NaN fails the comparison and so counts as not given.
bool positionGiven(float value) { return value <= kGivenLimit; }

// A word read as a whole number for an index; false for 2.5, 1e30 and the like.
bool wholeNumber(float value, std::int64_t& whole) {
  // A NaN differs from its own floor and an infinity exceeds the limit, so both are refused. As a
  // float the limit is 2147483648, one above the largest int, which is why the result is 64 bits
  // wide.
  if (value != std::floor(value) || std::fabs(value) > static_cast<float>(std::numeric_limits<int>::max())) {
    return false;
  }
  whole = static_cast<std::int64_t>(value);
  return true;
}

// round((c - origin) / step) + 1, halves away from zero; out of the int range stays so.
std::int64_t indexFromCoordinate(double c, double origin, double step) {
  // With origin 100 and step 10, a coordinate of 100 gives index 1, and 125 gives 2.5, rounded to
  // 3, so index 4.
  const double index = std::round((c - origin) / step) + 1.0;
  // Converting a NaN or a double beyond the integer range is undefined, so such an index becomes
  // the largest value, which the range check in readSurfaceRows then reports.
  if (!std::isfinite(index) || std::fabs(index) > 1e15) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(index);
}

constexpr std::size_t kShownLineCharacters = 256;  // of a line shown in a message

// The line for a message (its first kShownLineCharacters): control characters as blanks, trailing
// blanks off.
std::string shownLine(std::string_view record) {
  std::string text(record.substr(0, kShownLineCharacters));
  // The cast keeps characters above 127 from comparing as negative and being blanked.
  std::replace_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }, ' ');
  // For a text of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so everything is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void widen(float value, float& low, float& high) {
  low = std::min(low, value);
  high = std::max(high, value);
}

// Stores a mesh coordinate of the node, or asks when it differs from the one stored; false when
// the question was cancelled.
bool storeCoordinate(float& stored, float value, float& low, float& high, std::string_view axis, int line,
                     SurfaceQuestion ask) {
  // The first row to reach this mesh column or row sets its coordinate; later rows are only
  // compared with it.
  if (!positionGiven(stored)) {
    stored = value;
    widen(value, low, high);
    return true;
  }
  if (RealsEqual(stored, value)) return true;
  // When the user goes on, the coordinate stored first stays and the differing one is dropped.
  return ask("DIFFERENT " + std::string(axis) + " AT LINE " + formatInteger(line, kLineWidth));
}

// The smallest power of ten that brings the line count within the bar's range: 50000 lines give
// 10, since 50000 / 10 = 5000.
int progressStep(int lines) {
  int step = 1;
  while (lines / step > kSurfaceProgressRange) step *= 10;
  return step;
}

// The bar of dialog 226 and the line number beside it, every ten steps of the bar.
class SurfaceProgress {
 public:
  explicit SurfaceProgress(int lines)
      : step_(progressStep(lines)), bar_(kSurfaceProgressDialog, lines, kSurfaceProgressRange, 10 * step_) {}
  void reached(int line) {
    // next_ starts at 0, so the first line reported is shown at once. With a step of 10 the next
    // update then comes 100 lines later.
    if (line < next_) return;
    next_ = line + 10 * step_;
    bar_.reached(line);
    WDialogSelect(kSurfaceProgressDialog);
    WDialogPutString(kSurfaceProgressLine, formatInteger(line, kLineWidth));
  }

 private:
  // Has to stay declared before bar_: members are initialised in declaration order, and bar_ is
  // built from step_.
  int step_;
  FlatProgress bar_;
  int next_ = 0;
};

}  // namespace

SurfaceColumns& keptSurfaceColumns() {
  // The caller edits this object in place through the reference, so accepted columns are still
  // there for the next surface.
  static SurfaceColumns columns;
  return columns;
}

SurfaceMesh& keptSurfaceMesh() {
  static SurfaceMesh mesh;
  return mesh;
}

bool prepareSurface(SurfaceRecord& surface, int nX, int nY) {
  // The product is taken in 64 bits so that large counts cannot wrap round and pass the limit.
  if (nX < 1 || nY < 1 || std::int64_t{nX} * nY > kMaxSurfaceNodes) return false;
  try {
    surface.X.assign(static_cast<std::size_t>(nX), kSurfaceNotGiven);
    surface.Y.assign(static_cast<std::size_t>(nY), kSurfaceNotGiven);
    surface.Z.assign(static_cast<std::size_t>(nX) * static_cast<std::size_t>(nY), kSurfaceNotGiven);
  } catch (const std::bad_alloc&) {
    // All three are emptied, because the failure may come after X or Y was already sized. nX and
    // nY are not touched on this path.
    surface.X = {};
    surface.Y = {};
    surface.Z = {};
    return false;
  }
  surface.nX = nX;
  surface.nY = nY;
  // The limits start inverted, low at the mark and high at its negative, so the first value
  // widened sets both.
  surface.xmin = surface.ymin = surface.zmin = kSurfaceNotGiven;
  surface.xmax = surface.ymax = surface.zmax = -kSurfaceNotGiven;
  return true;
}

bool readSurfaceRows(std::istream& in, const SurfaceColumns& columns, const SurfaceMesh& mesh, SurfaceRecord& surface,
                     SurfaceQuestion ask, SurfaceLineProgress line) {
  const bool indices = columns.indicesGiven();
  FlatLayout layout;
  // This order fixes the positions in row.values: 0 to 2 are x, y and z, 3 and 4 the indices. The
  // index columns are passed as 0 when the indices are to be computed.
  layout.columns = {columns.x, columns.y, columns.z, indices ? columns.i : 0, indices ? columns.j : 0};
  layout.firstRow = columns.firstRow;
  layout.lastRow = columns.lastRow;
  bool cancelled = false;
  std::vector<FlatDroppedLine> noIndex;  // lines whose index word is no whole number
  FlatCount count = scanFlatRows(in, layout, [&](const FlatScanRow& row) {
    line(row.line);
    const float x = row.values[0];
    const float y = row.values[1];
    const float z = row.values[2];
    std::int64_t i = 0;
    std::int64_t j = 0;
    if (indices) {
      if (!wholeNumber(row.values[3], i) || !wholeNumber(row.values[4], j)) {
        const int word = wholeNumber(row.values[3], i) ? columns.j : columns.i;
        noIndex.push_back({row.line, word, FlatDropReason::NotANumber});
        // The row is noted and skipped; it is put to the user after the scan, with the other
        // dropped lines.
        return true;
      }
    } else {
      i = indexFromCoordinate(x, mesh.x0, mesh.dx);
      j = indexFromCoordinate(y, mesh.y0, mesh.dy);
    }
    const auto illegal = [&](std::string_view axis, std::int64_t index) {
      // A yes skips this row and lets the scan go on; a no is remembered in cancelled, so the end
      // of the scan can be told from a normal one.
      cancelled = !ask("Illegal " + std::string(axis) + " index " + formatInteger(index, kIndexWidth) + " at line " +
                       formatInteger(row.line, kLineWidth) + "\r\n" + shownLine(row.record));
      return !cancelled;
    };
    // Both checks have to come before the arrays are indexed below. A coordinate outside the mesh
    // ends here too, for example as index 0 or nX + 1.
    if (i < 1 || i > surface.nX) return illegal("X", i);
    if (j < 1 || j > surface.nY) return illegal("Y", j);
    float& storedX = surface.X[static_cast<std::size_t>(i - 1)];
    float& storedY = surface.Y[static_cast<std::size_t>(j - 1)];
    if (!storeCoordinate(storedX, x, surface.xmin, surface.xmax, "X", row.line, ask) ||
        !storeCoordinate(storedY, y, surface.ymin, surface.ymax, "Y", row.line, ask)) {
      cancelled = true;
      return false;
    }
    // X runs fastest: with nX = 10, node i = 3, j = 2 is stored at 2 + 10 * 1 = 12. A later row
    // for the same node replaces the earlier value.
    surface.Z[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(surface.nX) * static_cast<std::size_t>(j - 1)] =
        z;
    widen(z, surface.zmin, surface.zmax);
    return true;
  });
  if (cancelled) return false;
  // A line too long to hold, or one whose decimal commas would cut its numbers, ends the rows.
  const bool endedEarly = count.end == FlatPassEnd::LineTooLong || count.end == FlatPassEnd::SeparationRefused;
  const std::string why = count.end == FlatPassEnd::LineTooLong ? overLongLineReason() : count.refusal;
  if (endedEarly && !ask("Line " + std::to_string(count.lines) + " of " + surface.name + ": " + why +
                         "; the rows after it are not read.\r\nUse the rows before it?")) {
    return false;
  }
  // Lines of data dropped (titles and headings are passed over silently) are put to the user in one
  // question.
  count.droppedCount += static_cast<int>(noIndex.size());
  count.dropped.insert(count.dropped.end(), noIndex.begin(), noIndex.end());
  // Sorted by line before the cut, so the index failures fall among the scan's own drops and the
  // lines kept are the earliest.
  std::sort(count.dropped.begin(), count.dropped.end(),
            [](const FlatDroppedLine& a, const FlatDroppedLine& b) { return a.line < b.line; });
  if (count.dropped.size() > kFlatDroppedLinesKept) count.dropped.resize(kFlatDroppedLinesKept);
  if (count.droppedCount == 0) return true;
  return ask("Lines not read from " + surface.name + ":\r\n" + describeDroppedLines(count) + "Use the other rows?");
}

int extendMeshCoordinates(std::span<float> values) {
  const int n = static_cast<int>(values.size());
  const auto at = [&](int i) -> float& { return values[static_cast<std::size_t>(i - 1)]; };
  const auto missing = [&](int i) { return at(i) >= kExtendLimit; };
  // Works outward from the middle, first down and then up, so that a position just found can serve
  // the next one.
  const int middle = n / 2;
  // Needs two known neighbours above. With _, _, 30, 40, 50 the middle is 2: position 2 becomes 2
  // * 30 - 40 = 20, then position 1 becomes 2 * 20 - 30 = 10.
  for (int i = middle; i >= 1; --i) {
    if (missing(i) && i + 2 <= n && !missing(i + 1) && !missing(i + 2)) at(i) = 2.0f * at(i + 1) - at(i + 2);
  }
  // The same with two neighbours below: 10, 20, 30, 40, _, _ gets 50 and then 60. For a single
  // value the middle is 0, so the start is raised to 1.
  for (int i = std::max(middle, 1); i <= n; ++i) {
    if (missing(i) && i - 2 >= 1 && !missing(i - 1) && !missing(i - 2)) at(i) = 2.0f * at(i - 1) - at(i - 2);
  }
  // Counts what is still missing. With only one position known among several there is no pair to
  // extend from, and the rest stay missing.
  return static_cast<int>(std::count_if(values.begin(), values.end(), [](float v) { return v >= kExtendLimit; }));
}

void SurfFileIn(SurfaceRecord& surface, int number, bool& cancel) {
  // Set first, so every early return below reports a cancel; only the last line clears it.
  cancel = true;
  const std::string filter =
      "Flat ASCII Surface Data File " + formatInteger(number, kIndexWidth) + "|*.DAT;*.TXT;*.dat;*.txt|";
  FlatFile file;
  if (!chooseFlatFile(filter, "Flat ASCII Surface Data File", file)) return;
  // The name up to its first dot, at most 24 characters: "LINE1.A.DAT" gives "LINE1". Without a
  // dot find gives npos, and the minimum is 24.
  surface.name = file.bareName.substr(0, std::min(file.bareName.find('.'), std::size_t{kSurfaceNameLength}));
  SurfaceColumns& columns = keptSurfaceColumns();
  bool cancelled = false;
  GetColsSurf(columns, file, cancelled);
  if (cancelled) return;
  SurfaceMesh& mesh = keptSurfaceMesh();
  if (!columns.indicesGiven()) {
    GridParamsDialog(mesh, cancelled);
    if (cancelled) return;
  }
  std::ifstream in(std::string(file.path.trimmed()), std::ios::binary);
  if (!in.is_open()) {
    LibMessage("CANNOT OPEN FILE: " + file.bareName);
    return;
  }
  // Done only once the file is open, so a failed open leaves the old mesh arrays in place, though
  // the name has already changed.
  if (!prepareSurface(surface, columns.nX, columns.nY)) {
    LibMessage("Cannot allocate surface");
    return;
  }
  {
    // The enclosing block ends the progress object before the mesh is extended and the notice is
    // shown.
    SurfaceProgress progress(columns.lineCount);
    const bool read = readSurfaceRows(
        in, columns, mesh, surface,
        [](std::string_view question) {
          // Starts as a refusal and is inverted on return, because LibConfirm reports a no while
          // ask expects true for a yes.
          bool no = true;
          LibConfirm(question, no);
          return !no;
        },
        [&](int line) { progress.reached(line); });
    // The surface may be partly filled at this point; the caller learns of it only through cancel,
    // which is still true.
    if (!read) return;
  }
  // Has to wait for the last row, since any row can still give a position that would otherwise be
  // extended.
  const int xLeft = extendMeshCoordinates(surface.X);
  const int yLeft = extendMeshCoordinates(surface.Y);
  if (xLeft + yLeft > 0) {
    LibNotice("Mesh positions of " + surface.name + " not given and not found from two neighbours: " +
              std::to_string(xLeft) + " X, " + std::to_string(yLeft) + " Y. Nodes there stay out of the grid.");
  }
  cancel = false;
}

}  // namespace orva
