#include "formats/mt/lsg_lsi_import.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "formats/mt/mt_invariant.h"
#include "util/library_messages.h"
#include "util/text_edit.h"
#include "util/text_line_reader.h"
#include "util/text_words.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {
namespace {

constexpr std::string_view kEmiFileFilter = "EMI format MT data file|*.LSG;*.LSI|";
constexpr std::string_view kEmiFileTitle = "EMI format MT data file";
constexpr std::size_t kLsgMessageWordWidth = 20;  // a word in a message is blank-padded to this width
constexpr int kLsgRotationWidth = 16;
constexpr int kLsgCurves = 3;  // xy, yx, invariant
constexpr float kLsgFrequencyTolerance = 1.0e-5f;

constexpr std::array<std::string_view, kLsgCurves> kLsgHeaders = {"ZXY MODE", "ZYX MODE", "ZINV. MODE"};
constexpr std::array<std::string_view, kLsgCurves> kLsgCurveNames = {"XY", "YX", "INVARIANT"};
constexpr std::array<std::string_view, 3> kLsgEndSections = {"COHERENCIES", "INDUCTION", "TIPPER"};

// One curve as its blocks give it, a flag per point.
struct LsgCurve {
  bool read = false;
  std::vector<float> frequency, rho, rhoError, phase, phaseError;
  std::vector<int> flag;
  void clear() {
    for (auto* column : {&frequency, &rho, &rhoError, &phase, &phaseError}) column->clear();
    flag.clear();
  }
};

class LsgLsiReader {
 public:
  explicit LsgLsiReader(std::istream& file) : lines_(file) {}

  MtReading read() {
    MtReading reading;
    reading.message = scan(reading.curves.station);
    if (reading.message.empty()) reading.message = fill(reading.curves);
    return reading;
  }

 private:
  int lineWidth() const { return static_cast<int>(line_.size()); }
  bool contains(std::string_view part) const { return line_.find(part) != std::string::npos; }
  // The next word of the line from position on, whole (a view into the line).
  std::string_view nextWord(int& position) const { return nextWholeWord(line_, lineWidth(), position); }

  // The next line that is not blank, whole (a line of numbers written with all their digits runs
  // past 80 characters), cleaned and in upper case; false at the end of the file, or at a line too
  // long to hold (overLong_ set).
  bool nextLine() {
    for (;;) {
      ++lineNumber_;
      const TextLineResult result = lines_.readWhole(line_);
      overLong_ = result == TextLineResult::kLongLine;
      if (result != TextLineResult::kLine) return false;
      stray_ = blankStrayBytes(line_);
      if (trimmedText(line_).empty()) continue;
      UpperCase(line_, lineWidth());
      return true;
    }
  }

  std::optional<int> headerOf() const {
    for (int c = 0; c < kLsgCurves; ++c) {
      if (contains(kLsgHeaders[static_cast<std::size_t>(c)])) return c;
    }
    return std::nullopt;
  }

  bool endsReading() const {
    for (const std::string_view section : kLsgEndSections) {
      if (contains(section)) return true;
    }
    return false;
  }

  // Reads every line; curve_ is the curve whose block is open (none while looking for a header).
  std::string scan(MtStation& station) {
    while (nextLine()) {
      if (curve_) {
        if (contains("MODE")) {
          const std::optional<int> header = headerOf();
          if (header != curve_) curve_.reset();
          if (!header) {
            if (endsReading()) return {};
            continue;
          }
        } else if (endsReading()) {
          return {};
        } else {
          std::string message = readDataLine();
          if (!message.empty()) return message;
          continue;
        }
      }
      readStationLine(station);
      if (const std::optional<int> header = headerOf()) {
        openBlock(*header);
      } else if (endsReading()) {
        return {};
      }
    }
    if (overLong_) return "LINE " + std::to_string(lineNumber_) + ": " + overLongLineReason();
    return {};
  }

  // "ROTATION: text" and "STATIC: value", looked for outside the blocks.
  void readStationLine(MtStation& station) {
    int position = 1;
    const std::string_view first = nextWord(position);
    const bool rotation = first.starts_with("ROTATION");
    const bool statics = first.starts_with("STATIC");
    if (!rotation && !statics) return;
    const std::size_t colon = line_.find(':');
    if (colon == std::string::npos) return;
    int after = static_cast<int>(colon) + 2;
    const std::string_view value = nextWord(after);
    if (rotation) {
      station.rotation = std::string(value.substr(0, kLsgRotationWidth));
      return;
    }
    float shift = 0.0f;
    if (!value.empty() && readReal(value, shift)) station.statics = shift;
  }

  // A header: a curve read before after another curve is read again from its first point; the
  // curve of the block before goes on (one curve printed in parts).
  void openBlock(int c) {
    LsgCurve& curve = curves_[static_cast<std::size_t>(c)];
    if (c != last_) {
      if (curve.read) LibMessage("DUPLICATE " + std::string(kLsgCurveNames[static_cast<std::size_t>(c)]) + " DATA FOUND");
      curve.clear();
    }
    curve.read = true;
    last_ = c;
    curve_ = c;
  }

  std::string illegal(std::string_view word) const {
    return "ILLEGAL DATA VALUE " + paddedText(word, kLsgMessageWordWidth) + ";AT LINE " + formatInteger(lineNumber_, 4);
  }

  // One point: words 1, 2, 4, 5, 7 and the flag (word 8 of the invariant, 9 of the modes). A line
  // whose first word is no number is passed over.
  std::string readDataLine() {
    // A minus sign printed apart from its number is joined to it.
    while (ReplaceSubstring(line_, lineWidth(), " - ", 3, "  -", 3) > 0) {
    }
    std::array<std::string_view, 9> words{};
    int position = 1;
    for (std::string_view& word : words) word = nextWord(position);
    float frequency = 0.0f;
    if (!readReal(words[0], frequency)) return {};
    // A point's line with a word split in two would read its values a column off.
    if (stray_.found()) return "LINE " + std::to_string(lineNumber_) + ": " + strayWordBreakText(stray_);
    LsgCurve& curve = curves_[static_cast<std::size_t>(*curve_)];
    if (static_cast<int>(curve.frequency.size()) == kMtImportCapacity) {
      return "MORE THAN " + std::to_string(kMtImportCapacity) + " FREQUENCIES IN A CURVE AT LINE " +
             formatInteger(lineNumber_, 4);
    }
    std::array<float, 5> values{};  // frequency, rho, rho error, phase, phase error
    constexpr std::array<std::size_t, 5> kWords = {0, 1, 3, 4, 6};
    for (std::size_t k = 0; k < kWords.size(); ++k) {
      const std::string_view word = words[kWords[k]];
      const bool positive = k < 2;
      if (!readReal(word, values[k]) || (positive && !(values[k] > 0.0f))) return illegal(word);
    }
    const std::string_view flagWord = words[*curve_ == 2 ? 7 : 8];
    int flag = 0;
    if (!readInteger(flagWord, flag)) return illegal(flagWord);
    curve.frequency.push_back(values[0]);
    curve.rho.push_back(values[1]);
    curve.rhoError.push_back(100.0f * values[2]);
    curve.phase.push_back(values[3]);
    curve.phaseError.push_back(values[4]);
    curve.flag.push_back(flag);
    return {};
  }

  // The curves read into the preview's columns, each folded by its own mean.
  std::string fill(MtCurves& c) const {
    const LsgCurve* first = nullptr;
    for (const LsgCurve& curve : curves_) {
      if (!curve.read || curve.frequency.empty()) continue;
      if (!first) first = &curve;
      if (!sameFrequencies(*first, curve)) {
        return "ALL DATA SETS, XY, YX, INV., MUST HAVE SAME;NUMBER OF POINTS AND SAME FREQUENCIES";
      }
    }
    if (!first) return "NO ZXY, ZYX OR ZINV. MODE DATA IN THE FILE";
    c.points = static_cast<int>(first->frequency.size());
    std::copy(first->frequency.begin(), first->frequency.end(), c.frequency.begin());
    for (std::size_t k = 0; k < curves_.size(); ++k) {
      const LsgCurve& curve = curves_[k];
      if (curve.frequency.empty()) continue;
      const std::size_t rho = 2 * k;
      std::copy(curve.rho.begin(), curve.rho.end(), c.value[rho].begin());
      std::copy(curve.rhoError.begin(), curve.rhoError.end(), c.error[rho].begin());
      std::copy(curve.phase.begin(), curve.phase.end(), c.value[rho + 1].begin());
      std::copy(curve.phaseError.begin(), curve.phaseError.end(), c.error[rho + 1].begin());
      for (std::size_t i = 0; i < curve.flag.size(); ++i) c.masked[k][i] = curve.flag[i] == 1 || curve.flag[i] == 3;
      foldPhasesByQuadrant(std::span<float>(c.value[rho + 1].data(), curve.phase.size()), c.points);
    }
    const bool modes = !curves_[0].frequency.empty() && !curves_[1].frequency.empty();
    if (modes && curves_[2].frequency.empty()) {
      addMtInvariant(c);
      for (std::size_t i = 0; i < curves_[0].flag.size(); ++i) c.masked[2][i] = c.masked[0][i] || c.masked[1][i];
    }
    return {};
  }

  static bool sameFrequencies(const LsgCurve& a, const LsgCurve& b) {
    if (a.frequency.size() != b.frequency.size()) return false;
    for (std::size_t i = 0; i < a.frequency.size(); ++i) {
      if (std::fabs(a.frequency[i] - b.frequency[i]) > kLsgFrequencyTolerance * a.frequency[i]) return false;
    }
    return true;
  }

  TextLineReader lines_;
  std::string line_;  // the line read last, whole
  StrayByte stray_;   // the first stray byte that split a word of it
  int lineNumber_ = 0;
  bool overLong_ = false;  // the reading ended at a line too long to hold
  std::optional<int> curve_;  // the curve whose block is open
  int last_ = -1;             // the curve of the last header
  std::array<LsgCurve, kLsgCurves> curves_;
};

}  // namespace

MtPreview& lsgLsiImportPreview() {
  static MtPreview preview;
  return preview;
}

MtReading readLsgLsiCurves(std::istream& file) { return LsgLsiReader(file).read(); }

void ReadEMIMT(SoundingRecord& sounding, SmoothTwin& twin, FileNameField& fileName, bool& cancel) {
  importMtFile({kEmiFileFilter, kEmiFileTitle, readLsgLsiCurves, true}, lsgLsiImportPreview(), sounding, twin, fileName, cancel);
}

}  // namespace orva
