#pragma once
// The record writers of the PostScript driver: one text record each, at most 255 characters,
// written to the hardcopy's output file (plot_file.h) with CR LF. Numbers go into 9-character
// fields with two decimals (the second dropped when both are zero: 90 is 90.0, 0.5 stays 0.50);
// the record is then blank-compressed (leading and trailing blanks dropped, runs of blanks made
// one). A number too wide for its field is written whole rather than as asterisks, which
// PostScript would read as an undefined name.

#include <string>
#include <string_view>

namespace orva {

inline constexpr int kPsRecordLength = 255;

// LeadingBlankMode: 1 when every record is preceded by one raw blank byte (option 17 at begin),
// else 2.
int& psLeadingBlankMode();

// The real in a field of width with the decimals given, blank-padded on the left; with two
// decimals both zero the last becomes a blank.
std::string psNumberField(double value, int width = 9, int decimals = 2);
// Leading and trailing blanks dropped, every run of blanks inside made one blank.
std::string psCompressed(std::string_view text);

// At most 255 characters of text, compressed, as one record.
void YYPsWrite(std::string_view text);
// At most 255 characters of text as they are.
void YYPsWriteRaw(std::string_view text);
// v as a number field, a blank and the operator.
void YYPsWriteValue(float v, std::string_view op);
// x × ScaleX and y × ScaleY as number fields, a blank and the operator.
void YYPsWritePoint(float x, float y, std::string_view op);
// a × ScaleY and b × ScaleX as number fields, a blank and the operator (a turned picture's place).
void YYPsWritePointTurned(float a, float b, std::string_view op);
// Three reals without scaling.
void YYPsWriteTriple(float a, float b, float c, std::string_view op);

}  // namespace orva
