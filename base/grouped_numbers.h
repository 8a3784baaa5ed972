#pragma once
// Numbers as spreadsheets, scripts and people of other locales write them: with a decimal comma (a
// German or French locale's "1,5"), with commas between their thousands (an English spreadsheet's
// "1,042.394") or with points between them (a German "9.589.700"). The readers of files and the
// number fields of dialogs tell such a number apart from one that is no number at all.

#include <string_view>

namespace orva {

// A number written with a decimal comma: one comma with a digit on either side, read as a number
// when the comma is read as a point; points before the comma group its thousands, each followed by
// three digits (1,5, -0,25E-3, 143,876 and 1.234,5; not 1.5,2, 1,2,3, 1, or ,5).
bool isDecimalCommaNumber(std::string_view word);

// What a word whose commas stand inside a number is: a number written with a decimal comma (1,5,
// 1.234,5), with commas between its thousands (a comma followed by three digits and a point, or
// two commas: 1,042.394, 5,734,100.25), either (one comma followed by three digits, no point:
// 10,000), or no such number (none: 1.5,2.0, 1,2,3, ,5, a word without a comma).
enum class CommaNumber { kNone, kDecimalComma, kThousandsSeparator, kEither };
CommaNumber commaNumberKind(std::string_view word);

// A number written with points between its thousands, as a German or Spanish locale writes it
// without a fraction: [sign] one to three digits, then two or more groups of a point and three
// digits (9.589.700, -1.000.000; not 1.234, which is a number, nor 1.2.3).
bool isPointGroupedNumber(std::string_view word);

// The words of a line written with commas in them: "a thousands separator", "a decimal comma", "a
// thousands separator or a decimal comma".
std::string_view commaNumberWords(CommaNumber kind);

}  // namespace orva
