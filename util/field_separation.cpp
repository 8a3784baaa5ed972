/*
 * Works out whether the fields of a text line are separated by commas or by blanks and tabs, and
 * holds the rows of a file to one answer. lineSeparation gathers the evidence of one line; from it
 * readBy picks how to read the row, fits compares the row with what the file has settled on, and
 * take settles it at the first row that decides. The remaining routines look for numbers whose own
 * commas or blanks could pass for separators, and word the refusals. Pieces of text are handed on
 * as views into the caller's line, which must outlive them.
 */
#include "util/field_separation.h"

#include "base/fixed_format.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orva {
namespace {

// The line without the commas, blanks and tabs at its end: commas there separate nothing.
std::string_view withoutTrailingCommas(std::string_view line) {
  // Commas and blanks may alternate at the end: "1,2, ," becomes "1,2".
  std::size_t end = line.size();
  while (end > 0 && (line[end - 1] == ',' || separatesFields(line[end - 1]))) --end;
  return line.substr(0, end);
}

// Whether a part of a field between its commas (in quotes or not, blanks around it aside) is a
// number.
bool isNumberPart(std::string_view part) {
  const std::size_t first = part.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  // Blanks are trimmed first so that quotes, if there are any, stand at the very ends when
  // unquoted looks for them.
  part = unquoted(part.substr(first, part.find_last_not_of(" \t") + 1 - first));
  float value = 0.0f;
  // A part that reads as an infinity or NaN does not count as a number.
  return !part.empty() && readReal(part, value) && std::isfinite(value);
}

// Whether a word of the text between blanks and tabs is a number (Survey 2023).
bool holdsANumberWord(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && separatesFields(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !separatesFields(text[end])) ++end;
    if (end > at && isNumberPart(text.substr(at, end - at))) return true;
    at = end;
  }
  return false;
}

// One field between blanks and tabs, a quoted part whole: where it ends and what its commas outside
// quotes show.
struct FieldCommas {
  std::size_t end = 0;
  std::string_view firstPart, lastPart;  // before its first comma and after its last (the field without one)
  bool comma = false;
  bool leadingComma = false, trailingComma = false;
  bool numberPart = false;  // a part between its commas is a number (only looked for with a comma)
};

// start must be the index of a character that is not a blank or tab. For "a,7," firstPart is "a",
// lastPart is empty, and trailingComma and numberPart are true.
FieldCommas fieldCommas(std::string_view line, std::size_t start) {
  FieldCommas f;
  std::size_t at = start;
  std::size_t partStart = start;
  for (; at < line.size() && !separatesFields(line[at]); ++at) {
    if (line[at] == '"') {
      // Commas and blanks up to the closing quote belong to the text, so the scan jumps there. A
      // quote that is never closed counts as an ordinary character.
      const std::size_t close = closingQuote(line, at);
      if (close != std::string_view::npos) at = close;
      continue;
    }
    if (line[at] != ',') continue;
    const std::string_view part = line.substr(partStart, at - partStart);
    if (!f.comma) f.firstPart = part;
    f.comma = true;
    f.numberPart = f.numberPart || isNumberPart(part);
    partStart = at + 1;
  }
  f.end = at;
  f.lastPart = line.substr(partStart, at - partStart);
  // Without a comma both parts are the whole field, so lineSeparation can compare neighbouring
  // fields without a special case; numberPart stays false, as no comma needs explaining.
  if (!f.comma) {
    f.firstPart = f.lastPart;
    return f;
  }
  f.numberPart = f.numberPart || isNumberPart(f.lastPart);
  f.leadingComma = line[start] == ',';
  f.trailingComma = line[at - 1] == ',';
  return f;
}

std::string_view withoutBlanksAround(std::string_view text) {
  while (!text.empty() && separatesFields(text.front())) text.remove_prefix(1);
  while (!text.empty() && separatesFields(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view withoutEdgeCommas(std::string_view text) {
  while (!text.empty() && text.front() == ',') text.remove_prefix(1);
  while (!text.empty() && text.back() == ',') text.remove_suffix(1);
  return text;
}

std::string fieldIs(const LineField& f) { return "field " + std::to_string(f.field) + " is " + std::string(f.text); }

constexpr std::string_view kByBlanks = "tabs or blanks";
constexpr std::string_view kByCommas = "commas";

// The fields of a line between commas outside quotes, commas at its end aside: where each starts
// and ends.
struct CommaFieldSpan {
  std::size_t start = 0, end = 0;
};
std::vector<CommaFieldSpan> commaFields(std::string_view line) {
  std::vector<CommaFieldSpan> fields;
  std::size_t start = 0;
  // Runs one step past the last character so that the final field is closed like the others. The
  // result therefore has at least one entry: an empty line gives one empty field.
  for (std::size_t at = 0; at <= line.size(); ++at) {
    if (at < line.size() && line[at] == '"') {
      const std::size_t close = closingQuote(line, at);
      if (close != std::string_view::npos) at = close;
      continue;
    }
    if (at < line.size() && line[at] != ',') continue;
    fields.push_back({start, at});
    start = at + 1;
  }
  return fields;
}

constexpr std::size_t kMostFieldsOfANumber = 8;  // -1,234,567,890,123,456.5 and no more

}  // namespace

// Goes from field to field between blanks and keeps the first evidence of each sort. "12.5 7.25"
// shows blanks at field 2, since numbers stand on both sides of the gap; "12, 13" shows commas at
// field 1, and the comma before the gap keeps it from counting as blanks. Words with a plain blank
// between them show nothing, while a tab between fields counts whatever they hold, unless a comma
// adjoins the gap.
LineSeparation lineSeparation(std::string_view line) {
  LineSeparation shown;
  line = withoutTrailingCommas(line);
  FieldCommas previous;
  for (std::size_t at = 0;;) {
    bool tab = false;
    for (; at < line.size() && separatesFields(line[at]); ++at) tab = tab || line[at] == '\t';
    // The only way out of the loop. An empty line, or one of commas and blanks alone, leaves here
    // with no fields.
    if (at == line.size()) return shown;
    const std::size_t start = at;
    const FieldCommas field = fieldCommas(line, start);
    const std::string_view text = line.substr(start, field.end - start);
    ++shown.fields;
    // (Blanks within a number whose thousands they group, 4 555.5, show nothing.)
    if (shown.fields > 1 && !shown.blanks.found() && !previous.trailingComma && !field.leadingComma &&
        (tab || (isNumberPart(previous.lastPart) && isNumberPart(field.firstPart) &&
                 !isBlankGroupedNumber(previous.lastPart, field.firstPart)))) {
      shown.blanks = {shown.fields, text};
      shown.afterTab = tab;
    }
    if (field.comma) {
      shown.anyComma = true;
      // Commas at the edges are separators, not part of a number, so only what lies between them
      // is tested for being a number written with commas. A quoted piece is not tested.
      const std::string_view core = withoutEdgeCommas(text);
      const CommaNumber kind = core.find('"') == std::string_view::npos ? commaNumberKind(core) : CommaNumber::kNone;
      if (kind != CommaNumber::kNone && !shown.commaNumber.found()) {
        shown.commaNumber = {shown.fields, core};
        shown.kind = kind;
      }
      const bool edgeComma = field.leadingComma || field.trailingComma;
      // A comma that could belong to a number proves nothing, so a field with a number part shows
      // commas only when a comma stands at its edge or the field cannot be one number, as in
      // "7,abc".
      if (!shown.commas.found() && field.numberPart && (edgeComma || kind == CommaNumber::kNone)) {
        shown.commas = {shown.fields, text};
      }
    }
    previous = field;
    at = field.end;
  }
}

bool hasGapWithoutComma(std::string_view line) {
  line = withoutTrailingCommas(line);
  // Starting at the first character that is not blank guarantees that line[at - 1] exists when a
  // gap is met.
  const std::size_t start = line.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return false;
  for (std::size_t at = start; at < line.size(); ++at) {
    if (line[at] == '"') {
      const std::size_t close = closingQuote(line, at);
      if (close != std::string_view::npos) at = close;
      continue;
    }
    if (!separatesFields(line[at])) continue;
    const char before = line[at - 1];
    while (at < line.size() && separatesFields(line[at])) ++at;
    // A comma on either side makes the gap mere padding: "a, b" has none to report, "a b,c" has
    // one.
    if (at < line.size() && before != ',' && line[at] != ',') return true;
    // Steps back because the loop is about to advance: the first character of the next field may
    // be a quote, which must be seen for its closing one to be found.
    --at;
  }
  return false;
}

// The row's own evidence comes before the file's, so a row that contradicts the file is still read
// its own way and fits can name the conflict. With neither, the count decides: "a,b,c" is one
// field between blanks, so when three are needed and nothing else speaks, it is read by commas.
Separation FileSeparation::readBy(const LineSeparation& shown, int fieldsNeeded) const {
  const Separation own = shownSeparation(shown);
  if (own != Separation::kUndecided) return own;
  if (separation_ != Separation::kUndecided) return separation_;
  return shown.fields < fieldsNeeded ? Separation::kCommas : Separation::kBlanks;
}

namespace {

// The separation a row decides by: the one it shows, or commas its fields need; none for the others,
// which fit either.
Separation vote(Separation by, const LineSeparation& shown) {
  // A row read by blanks without evidence of its own casts no vote, so the file stays open until a
  // later row decides.
  const Separation own = shownSeparation(shown);
  if (own == Separation::kUndecided && shown.anyComma && by == Separation::kCommas) return Separation::kCommas;
  return own;
}

}  // namespace

// Only the separation that vote gives counts against the file; a row without one passes, and so
// does any row while the file is undecided. why is written only when the result is false.
bool FileSeparation::fits(Separation by, const LineSeparation& shown, std::string& why) const {
  const Separation row = vote(by, shown);
  if (row == Separation::kUndecided || separation_ == Separation::kUndecided || row == separation_) return true;
  const bool commas = row == Separation::kCommas;
  why = fieldIs(commas ? shown.commas : shown.blanks) +
        (commas ? ", fields separated by commas" : (shown.afterTab ? ", after a tab" : ", after blanks")) +
        ", in a file whose data rows from line " + std::to_string(decidedAt_) + " on separate their fields by " +
        std::string(commas ? kByBlanks : kByCommas);
  return false;
}

// The first vote stands for the rest of the file; later calls change nothing. decidedAt_ is set
// together with it, and fits quotes that line in its message.
void FileSeparation::take(int line, Separation by, const LineSeparation& shown) {
  if (separation_ != Separation::kUndecided) return;
  separation_ = vote(by, shown);
  if (separation_ != Separation::kUndecided) decidedAt_ = line;
}

// Meant for a line in which lineSeparation found a commaNumber: the field number, the text and the
// kind all come from that find.
std::string commaNumberRefusal(const LineSeparation& shown) {
  return fieldIs(shown.commaNumber) + ", a number written with " + std::string(commaNumberWords(shown.kind)) +
         ", in a line whose fields are separated by " + std::string(kByBlanks);
}

// Returns 0 for a line that is no comma-separated heading: "Station,X,Y" gives 3, "Station,X,2023"
// gives 0 because a word in it is a number. Commas at the end are not dropped here, so "A,B,"
// gives 3, the last field being empty.
int commaHeadingFields(std::string_view line) {
  if (line.find(',') == std::string_view::npos) return 0;
  const std::vector<CommaFieldSpan> fields = commaFields(line);
  // Reached with a single field when the only commas stand inside quotes.
  if (fields.size() < 2) return 0;
  for (const CommaFieldSpan& f : fields) {
    if (holdsANumberWord(line.substr(f.start, f.end - f.start))) return 0;
  }
  return static_cast<int>(fields.size());
}

// An empty result means that the extra fields, if there are any, are not explained by commas
// inside numbers. With a heading of 2 fields, "7,1,234" splits into 3 but can be grouped as 7 and
// 1,234, so field 3, "234", is returned.
LineField fieldPastTheHeading(std::string_view line, int headingFields) {
  line = withoutTrailingCommas(line);
  const std::vector<CommaFieldSpan> fields = commaFields(line);
  const std::size_t named = static_cast<std::size_t>(std::max(headingFields, 0));
  if (fields.size() <= named || named == 0) return {};
  // Whether the fields can be grouped into as many as the heading names, each group one field or
  // fields side by side that make a number with a comma inside it: reach[i][g], the first i fields
  // in g groups.
  const std::size_t n = fields.size();
  std::vector<std::vector<char>> reach(n + 1, std::vector<char>(named + 1, 0));
  reach[0][0] = 1;
  // Groups only lead to a larger i, so reach[i] is complete by the time it is visited and one pass
  // is enough.
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t g = 0; g < named; ++g) {
      if (!reach[i][g]) continue;
      reach[i + 1][g + 1] = 1;
      // Tries to extend the group that starts at field i; the limit on its length keeps the work
      // in proportion to the number of fields for a given heading.
      for (std::size_t j = i + 1; j < n && j - i < kMostFieldsOfANumber; ++j) {
        const std::string_view joined = line.substr(fields[i].start, fields[j].end - fields[i].start);
        if (commaNumberKind(withoutBlanksAround(joined)) != CommaNumber::kNone) reach[j + 1][g + 1] = 1;
      }
    }
  }
  if (!reach[n][named]) return {};
  // The index counts from 0, so this is the first field after the named ones; it exists because
  // the line was found to have more fields than that.
  const CommaFieldSpan past = fields[named];
  return {static_cast<int>(named) + 1, withoutBlanksAround(line.substr(past.start, past.end - past.start))};
}

// Commas at the end add no fields: "1,2,," gives 2. An empty line still gives 1.
int commaFieldCount(std::string_view line) { return static_cast<int>(commaFields(withoutTrailingCommas(line)).size()); }

std::string fieldPastTheHeadingRefusal(const LineField& past, int headingFields, int headingLine) {
  return fieldIs(past) + ", past the " + std::to_string(headingFields) + " fields that the heading in line " +
         std::to_string(headingLine) + " names: a number in the line may hold a comma (a thousands separator or a "
         "decimal comma), which a comma-separated file cannot tell from a separator";
}

// Puts a comma in place of the blank and lets commaNumberKind judge: "4" and "555.5" are tested as
// "4,555.5". A point, comma or exponent in the first part, or a comma in the second, rules the
// pair out beforehand, since thousands cannot be grouped after a decimal point or exponent.
bool isBlankGroupedNumber(std::string_view first, std::string_view second) {
  if (first.find_first_of(".,eEdD") != std::string_view::npos || second.find(',') != std::string_view::npos) return false;
  std::string joined(first);
  joined += ',';
  joined += second;
  const CommaNumber kind = commaNumberKind(joined);
  return kind == CommaNumber::kThousandsSeparator || kind == CommaNumber::kEither;
}

namespace {

// Both bounds are included, and with least = 0 an empty text passes.
bool isDigits(std::string_view text, std::size_t least, std::size_t most) {
  return text.size() >= least && text.size() <= most &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Looks for a field that begins with three digits and has a gap and a word after them, then walks
// back to where the number starts. "1,234 m,5" splits into "1", "234 m" and "5"; the second
// matches, the first supplies the leading digits, and the result is field 1 with the text "1,234
// m".
LineField groupedNumberBeforeAWord(std::string_view line) {
  line = withoutTrailingCommas(line);
  const std::vector<CommaFieldSpan> fields = commaFields(line);
  for (std::size_t j = 1; j < fields.size(); ++j) {
    const std::string_view field = line.substr(fields[j].start, fields[j].end - fields[j].start);
    const std::size_t gap = field.find_first_of(" \t");
    // A field that opens with a blank cannot continue a number from the field before it, so it is
    // passed over like one without a gap.
    if (gap == std::string_view::npos || gap == 0) continue;
    const std::size_t after = field.find_first_not_of(" \t", gap);
    if (after == std::string_view::npos) continue;
    const std::string_view last = field.substr(0, gap);
    const std::size_t point = last.find('.');
    if (!isDigits(last.substr(0, point), 3, 3)) continue;
    // Decimals may follow the three digits, and a bare point with nothing after it is accepted
    // too.
    if (point != std::string_view::npos && !isDigits(last.substr(point + 1), 0, last.size())) continue;
    std::size_t i = j - 1;
    auto text = [&](std::size_t k) { return line.substr(fields[k].start, fields[k].end - fields[k].start); };
    while (i > 0 && isDigits(text(i), 3, 3)) --i;
    std::string_view lead = text(i);
    lead.remove_prefix(std::min(lead.size(), lead.find_first_not_of(" \t")));
    const std::string_view digits = lead.starts_with('+') || lead.starts_with('-') ? lead.substr(1) : lead;
    // The leading group has one to three digits, with or without a sign. If the walk stopped at
    // something else, the number can still begin one field later: in "ab,123,456 m" it starts at
    // field 2 with 123. When the walk did not move at all, there is no such group and the search
    // goes on.
    if (!isDigits(digits, 1, 3)) {
      if (i == j - 1 || !isDigits(text(i + 1), 3, 3)) continue;
      lead = text(++i);  // the number starts with the three digits after a field that is none
    }
    // The pointer difference gives an index into line because lead is still a view of it, with
    // only its leading blanks removed.
    const std::size_t start = static_cast<std::size_t>(lead.data() - line.data());
    const std::size_t wordEnd = field.find_first_of(" \t", after);
    const std::size_t end = fields[j].start + (wordEnd == std::string_view::npos ? field.size() : wordEnd);
    return {static_cast<int>(i) + 1, line.substr(start, end - start)};
  }
  return {};
}

std::string groupedNumberBeforeAWordRefusal(const LineField& number) {
  return fieldIs(number) + ", a number written with a thousands separator and a word after it, in a line whose "
         "fields are separated by " + std::string(kByCommas);
}

// Blanks inside a field are kept, since only a tab outside quotes ends it; tabs in a row make one
// gap. The text before the first field stays in the result. A line with fewer fields than asked
// for comes back whole, and so does any line when fields is 0 or less.
std::string_view tabFieldsUpTo(std::string_view line, int fields) {
  int field = 0;
  for (std::size_t at = 0; at < line.size();) {
    while (at < line.size() && separatesFields(line[at])) ++at;
    if (at == line.size()) break;
    std::size_t end = at;
    for (; end < line.size() && line[end] != '\t'; ++end) {
      if (line[end] != '"') continue;
      const std::size_t close = closingQuote(line, end);
      if (close != std::string_view::npos) end = close;
    }
    if (++field == fields) return line.substr(0, end);
    at = end;
  }
  return line;
}

}  // namespace orva
