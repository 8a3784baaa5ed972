// The model suite's flat ASCII table (see suite_ascii_export.h).

#include "suite/suite_ascii_export.h"

#include "base/fixed_format.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/file_command_steps.h"
#include "data/settings_common.h"
#include "data/sounding_file_types.h"
#include "data/state_common.h"
#include "dialogs/file_choice.h"
#include "forward/tem_rhoa.h"
#include "plots/abscissa_ranges.h"
#include "plots/plot_data_types.h"
#include "toolkit/core/file_kind.h"
#include "util/library_messages.h"
#include "util/record_file.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orva {
namespace {

// Turns the suite's responses into lines of fixed-width columns and writes them to a file the user
// chooses. SuiteTable settles its counts and any conversion to apparent resistivity in its
// constructor; heading() and row() then go through members and components in the same order, which
// is what keeps each column under its heading. SuiteAsciiOut builds the whole table before it
// creates the file, and stops earlier for a suite without values or without a file name.
constexpr std::string_view kSuiteFileTitle = "Flat ASCII Data File";
constexpr std::string_view kSuiteFileFilter = "Flat ASCII Data File|*.TXT|";
constexpr std::string_view kTimeHeading = "     TIME    ";
constexpr std::string_view kOffsetHeading = "   OFFSET    ";
constexpr int kValueDecimals = 5;
constexpr int kMostNumberedMembers = 99;

// The types whose stored voltages are written as apparent resistivities on request.
bool convertsToApparentResistivity(std::string_view type) {
  return isAnyOf(type, {kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kSegmentedWireTEM, kSegmentedWireLOTEM,
                        kGroundedWireTEM});
}

// I2 with a leading blank made "0"; asterisks when the number does not fit.
std::string memberNumber(int m) {
  // Two characters in either case keep the headings at the column width: six blanks, IMP, the
  // number and two blanks make 6 + 3 + 2 + 2 = 13.
  if (m > kMostNumberedMembers) return "**";
  std::string text = formatInteger(m, 2);
  if (text[0] == ' ') text[0] = '0';
  return text;
}

void appendValue(std::string& line, float value) {
  std::array<char, kSuiteColumnWidth> field{};
  writeExponent(field, value, kSuiteColumnWidth, kValueDecimals, 1);
  line.append(field.data(), field.size());
}

// Holds references to the suite and its base sounding, so it must not outlive them;
// suiteAsciiLines uses it within a single expression.
class SuiteTable {
 public:
  SuiteTable(const SuiteState& suite, int members, bool apparentResistivity)
      : suite_(suite), base_(suite.SuiteBase) {
    points_ = std::max(suite.NSuitePoints, 0);
    comps_ = std::max(suite.NSuiteComps, 0);
    // Only the members the responses hold are read.
    const std::size_t perMember = static_cast<std::size_t>(points_) * static_cast<std::size_t>(comps_);
    // With 30 points and 2 components a member takes 60 values, so 250 values hold 4 members,
    // however many were asked for. No points or no components gives 0 members and avoids dividing
    // by zero.
    const std::size_t held = perMember > 0 ? suite.SuiteResponse.size() / perMember : 0;
    members_ = static_cast<int>(std::min(static_cast<std::size_t>(std::max(members, 0)), held));
    const std::string_view type = base_.DataType.view();
    marineFem_ = isAnyOf(type, {kMarineFEMInlineE, kMarineFEMBroadsideE});
    marineTem_ = isMarineTem(type);
    // Comes last because convertMembers() works from the counts and members set above.
    if (apparentResistivity && convertsToApparentResistivity(type)) convertMembers();
  }

  std::vector<std::string> lines() {
    std::vector<std::string> table;
    table.reserve(static_cast<std::size_t>(points_) + 1);
    table.push_back(heading());
    for (int k = 1; k <= points_; ++k) table.push_back(row(k));
    return table;
  }

 private:
  std::string heading() const {
    const std::string_view abscissa = abscissaColumn(base_) == 2 ? kOffsetHeading : kTimeHeading;
    std::string line(abscissa);
    for (int m = 1; m <= members_; ++m) {
      const std::string mm = memberNumber(m);
      for (int c = 1; c <= comps_; ++c) {
        line += marineFem_ && c == 2 ? "    PHASE" + mm + "  " : "      IMP" + mm + "  ";
      }
    }
    // row() makes the same test; the two must agree, or the extra blocks would lose their
    // headings.
    if (!marineTem_ || comps_ < 1) return line;
    line += abscissa;
    // Starts at member 2, since member 1 less itself tells nothing: three members give two columns
    // here but three in the block of changes.
    for (int m = 2; m <= members_; ++m) line += "   IMP" + memberNumber(m) + "-IMP1";
    line += abscissa;
    for (int m = 1; m <= members_; ++m) line += "   DIMP" + memberNumber(m) + "/DT ";
    return line;
  }

  std::string row(int k) const {
    const float x = abscissa(k);
    std::string line;
    // Room for each member's components, its difference and its change, plus three abscissae. Five
    // members of one component reserve 5 * 3 + 3 = 18 fields and use 17, as member 1 has no
    // difference.
    line.reserve(static_cast<std::size_t>((members_ * (comps_ + 2) + 3) * kSuiteColumnWidth));
    appendValue(line, x);
    for (int m = 1; m <= members_; ++m) {
      for (int c = 1; c <= comps_; ++c) appendValue(line, shown(k, c, m));
    }
    if (!marineTem_ || comps_ < 1) return line;
    const SuiteState& r = suite_;
    appendValue(line, x);
    // Both extra blocks use the first component only and read the stored response, not shown().
    for (int m = 2; m <= members_; ++m) appendValue(line, r.response(k, 1, m) - r.response(k, 1, 1));
    appendValue(line, x);
    // The first point has no predecessor: its change is 0.
    for (int m = 1; m <= members_; ++m) appendValue(line, k > 1 ? r.response(k, 1, m) - r.response(k - 1, 1, m) : 0.0f);
    return line;
  }

  // The base's plotted column: the offset of a marine FEM base and of a marine TEM suite along
  // offsets, else the time.
  float abscissa(int k) const {
    const int column = abscissaColumn(base_);
    const RecordArray<float>& t = base_.TIME;
    // A point or column outside the TIME array gives the no-value mark instead of a read past its
    // end.
    return k <= t.extent(1) && column <= t.extent(2) ? t(k, column) : kMissingValue;
  }

  // Every member's components as apparent resistivities, a column at a time, so that each point
  // is converted with its own sweep's current and receiver; a point the conversion does not reach
  // has no value.
  void convertMembers() {
    const auto n = static_cast<std::size_t>(points_);
    std::vector<float> times(n, 0.0f);
    for (int k = 1; k <= points_; ++k) times[static_cast<std::size_t>(k - 1)] = abscissa(k);
    std::vector<float> values(n);
    SoundingRecord work = base_;  // the conversion may repair the record's current
    for (int m = 1; m <= members_; ++m) {
      for (int c = 1; c <= comps_; ++c) {
        for (int k = 1; k <= points_; ++k) values[static_cast<std::size_t>(k - 1)] = suite_.response(k, c, m);
        // The columns are added with the component running fastest, the order shown() relies on.
        // The reference holds only until the next emplace_back, so it is used up within this turn.
        std::vector<float>& rhoa = converted_.emplace_back(n, kMissingValue);
        TemRhoA(times, values, rhoa, work.LoopSizeX, points_, work, stateCommon().TemLateTime);
      }
    }
  }

  float shown(int k, int c, int m) const {
    // An empty list means that nothing was converted, so the stored value is shown.
    if (converted_.empty()) return suite_.response(k, c, m);
    // With 2 components, member 3's first one is column (3 - 1) * 2 + 1 - 1 = 4, counted from 0.
    return converted_[static_cast<std::size_t>((m - 1) * comps_ + c - 1)][static_cast<std::size_t>(k - 1)];
  }

  const SuiteState& suite_;
  const SoundingRecord& base_;
  int points_ = 0;
  int comps_ = 0;
  int members_ = 0;
  bool marineFem_ = false;
  bool marineTem_ = false;
  std::vector<std::vector<float>> converted_;  // per member and component, when converted
};

}  // namespace

std::vector<std::string> suiteAsciiLines(const SuiteState& suite, int members, bool apparentResistivity) {
  return SuiteTable(suite, members, apparentResistivity).lines();
}

void SuiteAsciiOut() {
  // Asked before the file dialog, so that a suite without values never replaces a file.
  if (const std::string& noValue = suiteState().noValue; !noValue.empty()) {
    LibMessage(noValue);
    return;
  }
  FileNameField name;
  if (!chooseFileInDialog(kSuiteFileFilter, kSuiteFileTitle, false, name) || name.isBlank()) return;
  const std::vector<std::string> table =
      suiteAsciiLines(suiteState(), settingsCommon().NSuite, stateCommon().LRHOAExport);
  FileReplacement replacement;
  // A negative handle means that the file could not be made; the replacement record supplies the
  // reason for the message and is needed again at the end.
  const std::int32_t handle = createReplacingFile(name.trimmed(), replacement);
  if (handle < 0) {
    LibMessage("CANNOT OPEN FILE:\r\n" + name.str() + notAFileReason(replacement.notAFile));
    return;
  }
  bool written = true;
  for (const std::string& line : table) {
    const std::string text = line + "\r\n";
    // After the first failed write the && skips all later ones, so no line follows a gap.
    written = written && WriteBinaryChars(handle, text, static_cast<std::int32_t>(text.size())) == 0;
  }
  // Reached after a failed write too, with written telling which way it went.
  finishCommandFile(handle, name, replacement, written);
}

}  // namespace orva
