/*
 * Turns the column line of a data block into a layout of positions, then uses it to put the words
 * of each data line into the sounding's arrays. A block needs both the layout from
 * classifyUsfColumns and the arrays from allocateUsfBlockArrays before its first data line,
 * because storeUsfDataWords writes straight into row j. Both line fetchers go through
 * readUsfBlockRecord, which normalises the line first. A column that cannot be placed is reported
 * and ignored, whereas a data word that fails to parse ends the block.
 */
#include "formats/usf/usf_data_block.h"

#include "base/fixed_format.h"
#include "formats/usf/usf_header_lines.h"
#include "util/text_words.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

constexpr int kUsfCodeCycle = 5;          // KCALC holds 2, 4, 6, 8, 10, 2, 4, ...

using UsfColumnText = FixedText<20>;

// The group whose value or whose partner column (at partner) stands just before position i.
int pairedUsfGroup(const UsfColumnLayout& layout, std::span<const int> pairingOrder,
                   const std::array<int, kUsfMostGroups + 1>& partner, int i) {
  // From i = 2 on, i - 1 is at least 1, so an absent column, held as 0, cannot match. Groups count
  // from 1, which leaves 0 free to mean that none fits.
  for (const int g : pairingOrder) {
    const auto at = static_cast<std::size_t>(g);
    if (i - 1 == layout.value[at] || i - 1 == partner[at]) return g;
  }
  return 0;
}

void placeUsfColumn(UsfColumnLayout& layout, int i, UsfColumnRole role, int target) {
  layout.role[static_cast<std::size_t>(i)] = role;
  layout.target[static_cast<std::size_t>(i)] = target;
}

// Positions of earlier occurrences lose their role: only the last occurrence of a word counts.
void moveUsfColumn(UsfColumnLayout& layout, int& position, int i, UsfColumnRole role, int target) {
  // position still holds the old place here, so its role must be cleared before the new place is
  // stored. With a value word at 1 and again at 3, position 1 becomes kNone and its data words are
  // read past.
  if (position > 0) placeUsfColumn(layout, position, UsfColumnRole::kNone, 0);
  position = i;
  placeUsfColumn(layout, i, role, target);
}

}  // namespace

UsfColumnLayout classifyUsfColumns(const UsfLine& line, std::span<const UsfColumnWord> words,
                                   std::span<const int> pairingOrder, int maxWords, int lineCounter) {
  UsfColumnLayout layout;
  int index = 0;
  int cursor = 1;
  // The cap keeps i inside the layout's arrays, indexed up to kUsfMostColumns, even if a reader
  // passes a larger maxWords.
  for (int i = 1; i <= std::min(maxWords, kUsfMostColumns); ++i) {
    UsfColumnText word;
    UsfNextWord(line.view(), cursor, word);
    if (word.isBlank()) break;
    const std::string_view text = word.trimmed();
    const auto known = std::find_if(words.begin(), words.end(), [&](const UsfColumnWord& w) { return w.word == text; });
    if (known != words.end()) {
      const auto at = static_cast<std::size_t>(known->target);
      switch (known->role) {
        case UsfColumnRole::kIndex:
          moveUsfColumn(layout, index, i, UsfColumnRole::kIndex, 0);
          break;
        case UsfColumnRole::kAbscissa:
          moveUsfColumn(layout, layout.abscissa[at], i, UsfColumnRole::kAbscissa, known->target);
          break;
        case UsfColumnRole::kValue:
          moveUsfColumn(layout, layout.value[at], i, UsfColumnRole::kValue, known->target);
          break;
        default:
          break;
      }
      continue;
    }
    if (text == "ERROR_BAR") {
      // With a value, MASK and ERROR_BAR at 1, 2 and 3, the mask at 2 stands just before i = 3, so
      // the error bar joins that group. The MASK branch passes the error bars as partner, which
      // allows the opposite order.
      if (const int g = pairedUsfGroup(layout, pairingOrder, layout.mask, i); g > 0) {
        moveUsfColumn(layout, layout.errorBar[static_cast<std::size_t>(g)], i, UsfColumnRole::kErrorBar, g);
      } else {
        UsfLineError(lineCounter, "Error bar does not follow data value or mask");
      }
    } else if (text == "MASK") {
      if (const int g = pairedUsfGroup(layout, pairingOrder, layout.errorBar, i); g > 0) {
        moveUsfColumn(layout, layout.mask[static_cast<std::size_t>(g)], i, UsfColumnRole::kMask, g);
      } else {
        UsfLineError(lineCounter, "Mask does not follow data value or error bar");
      }
    } else {
      UsfLineError(lineCounter, "Unrecognized data header keyword: " + std::string(text));
    }
  }
  // Done after the loop, since a repeated word can clear an earlier role. If the last two of 5
  // words are unknown, lastColumn is 3 and data lines are cut only that far.
  for (int i = kUsfMostColumns; i >= 1; --i) {
    if (layout.role[static_cast<std::size_t>(i)] != UsfColumnRole::kNone) {
      layout.lastColumn = i;
      break;
    }
  }
  return layout;
}

// Entries above lastColumn keep what they held before, so a user of words must stop at lastColumn,
// as storeUsfDataWords does.
void takeUsfDataWords(const UsfLine& line, int lastColumn, UsfDataWords& words) {
  int cursor = 1;
  for (int i = 1; i <= lastColumn; ++i) {
    words[static_cast<std::size_t>(i)] = nextWholeWord(line.view(), kUsfLineWidth, cursor);
  }
}

bool readUsfDataReal(std::string_view word, float& value, int lineCounter) {
  if (readUsfReal(word, value)) return true;
  UsfLineError(lineCounter, "Error reading data value: " + std::string(word));
  return false;
}

bool readUsfDataMask(std::string_view word, bool& masked, int lineCounter) {
  int value = 0;
  if (!readInteger(word, value)) {
    UsfLineError(lineCounter, "Error reading data value: " + std::string(word));
    return false;
  }
  masked = value == 0;
  return true;
}

void normaliseUsfBlockLine(UsfLine& line) {
  usfBlankUnprintable(line);
  UsfReplaceChar(line, ',', kBlank);
}

// The next line of the file, normalised; false at the end of the file (after the message) and
// after a failed read.
bool readUsfBlockRecord(UsfReadChannel& channel, UsfLine& line, int& lineCounter, std::string_view endOfFileMessage) {
  switch (channel.readLine(line, lineCounter)) {
    case UsfLineRead::kLine:
      normaliseUsfBlockLine(line);
      return true;
    case UsfLineRead::kEnd:
      UsfLineError(lineCounter, endOfFileMessage);
      return false;
    case UsfLineRead::kFailed:
      break;
  }
  return false;
}

UsfBlockLine nextUsfBlockLine(UsfReadChannel& channel, UsfLine& line, int& lineCounter,
                              std::string_view endOfFileMessage) {
  for (;;) {
    if (!readUsfBlockRecord(channel, line, lineCounter, endOfFileMessage)) return UsfBlockLine::kStop;
    // The end line is recognised before anything is passed over, and the split-value test comes
    // last, so it can refuse only a line that would be read as data.
    if (endsUsfHeader(line)) return UsfBlockLine::kEnd;
    if (isSkippedUsfLine(line)) continue;
    return channel.refusesSplitValue(lineCounter) ? UsfBlockLine::kStop : UsfBlockLine::kLine;
  }
}

bool readUsfColumnLine(UsfReadChannel& channel, UsfLine& line, int& lineCounter, std::string_view endOfFileMessage) {
  for (;;) {
    if (!readUsfBlockRecord(channel, line, lineCounter, endOfFileMessage)) return false;
    if (!isSkippedUsfLine(line)) return true;
  }
}

void fillUsfCalculationCodes(RecordArray<std::int32_t>& codes) {
  // Entry 5 gets 2 * (4 % 5 + 1) = 10 and entry 6 gets 2 * (0 + 1) = 2, where the cycle restarts.
  for (int i = 1; i <= codes.size(); ++i) codes(i) = 2 * ((i - 1) % kUsfCodeCycle + 1);
}

bool allocateUsfBlockArrays(SoundingData& s, const UsfReadChannel& channel, int abscissae, int columns,
                            int lineCounter) {
  const int n = std::max(s.NumPoints, 0);
  // The comparison with the bytes left comes first and && stops there, so an absurd point count
  // never reaches an allocation. NumComponents and NumSweeps must already be set, since they size
  // LOGDAT and KCALC.
  const bool made = n <= channel.bytesLeft() && s.TIME.allocate(n, abscissae) && s.VOLTS.allocate(n, columns) && s.UVOLTS.allocate(n, columns) &&
                    s.LMASK.allocate(n, columns, 1, kFalse) && s.LOGDAT.allocate(s.NumComponents, 1, 1, kFalse) &&
                    s.KCALC.allocate(std::max(s.NumComponents, s.NumSweeps));
  if (!made) {
    UsfLineError(lineCounter, kUsfAllocationMessage);
    return false;
  }
  fillUsfCalculationCodes(s.KCALC);
  return true;
}

void setUsfReadingKind(SoundingData& s, const UsfColumnLayout& layout) {
  if (layout.hasValue(1) && layout.hasValue(2)) {
    s.SoundingMode = 1;
  } else if (layout.hasValue(1)) {
    s.SoundingMode = 2;
  } else if (layout.hasValue(2)) {
    s.SoundingMode = 3;
  }
}

bool startUsfTwoCurveBlock(SoundingData& s, const UsfReadChannel& channel, int lineCounter) {
  s.NumComponents = 2;
  s.NumAbscissae = 1;
  s.NumGraphs = 2;
  s.VoltCurrent = kFalse;
  if (!allocateUsfBlockArrays(s, channel, 1, 2, lineCounter)) return false;
  // Has to follow the allocation, which fills LOGDAT with false.
  s.LOGDAT(1) = kTrue;
  return true;
}

bool storeUsfDataWords(SoundingData& s, const UsfColumnLayout& layout, std::span<const int> columnOfGroup,
                       const UsfDataWords& words, int j, int lineCounter) {
  for (int i = 1; i <= layout.lastColumn; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const int target = layout.target[at];
    const UsfColumnRole role = layout.role[at];
    // Skipped before any parsing, so text in an index or unknown column cannot stop the sounding.
    if (role == UsfColumnRole::kNone || role == UsfColumnRole::kIndex) continue;
    if (role == UsfColumnRole::kAbscissa) {
      if (!readUsfDataReal(words[at], s.TIME(j, target), lineCounter)) return false;
      continue;
    }
    const int column = columnOfGroup[static_cast<std::size_t>(target)];
    float value = 0.0f;
    bool masked = false;
    if (role == UsfColumnRole::kMask ? !readUsfDataMask(words[at], masked, lineCounter)
                                     : !readUsfDataReal(words[at], value, lineCounter)) {
      return false;
    }
    // Tested only after the word was parsed: a group that is not stored must still hold readable
    // numbers, or the sounding stops.
    if (column == 0) continue;
    if (role == UsfColumnRole::kValue) s.VOLTS(j, column) = value;
    if (role == UsfColumnRole::kErrorBar) s.UVOLTS(j, column) = value;
    if (role == UsfColumnRole::kMask) s.LMASK(j, column) = masked ? kTrue : kFalse;
  }
  return true;
}

}  // namespace orva
