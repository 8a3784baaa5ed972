#pragma once
// The instruction writer of the HP-GL drivers (YYHpglOut): each instruction is assembled in a
// line of at most 50 characters and written compacted (its two-letter mnemonic kept, blanks
// directly after it dropped, every other run of blanks made one, trailing blanks dropped) as a
// record of the output file; in leading-blank mode 1 (option 17) a blank goes first. The drawing
// is in user units 0..32760 on both axes (the ScaleReset); PictureRecords are SC instructions with
// a negative first number carrying the toolkit's drawing information, written only while option
// 18 is set. Numbers that do not fit their field are limited to it.

#include <string>
#include <string_view>

namespace orva {

inline constexpr int kHpglUserUnits = 32760;
inline constexpr std::string_view kHpglScaleReset = "SC0 32760 0 32760";
// Option 18: PictureRecords (and line widths) are written.
inline constexpr int kHpglPictureRecordOption = 18;

// 1: a blank before every instruction and label; 2: none.
int& hpglLeadingBlankMode();

// The line compacted as written.
std::string hpglCompacted(std::string_view line);
// A right-aligned integer field of width digits, the value limited to what the field holds.
std::string hpglField(long long value, int width);
// A real with decimals in a field of width characters, limited likewise.
std::string hpglRealField(double value, int width, int decimals);

// A device point in user units (X x ScaleX, Y x ScaleY, truncated), limited to what a 6-digit
// field holds: the point that YYHpglMove writes.
struct HpglUserPoint {
  long long x = 0, y = 0;
};
HpglUserPoint hpglUserPointOf(float x, float y);

// Writes the line (at most 50 characters) compacted.
void YYHpglCommand(std::string_view text);
// The text as one record as it is (no compaction, no cut), after a blank in leading-blank mode 1.
void YYHpglRaw(std::string_view text);
// The mnemonic and the device point in user units (X × ScaleX, Y × ScaleY, truncated).
void YYHpglMove(std::string_view mnemonic, float x, float y);
// The PictureRecord "SC-n a b c+32760", with reset followed by " ;" and the ScaleReset.
void YYHpglRecord(int n, bool reset, long long a, long long b, long long c);
// The PictureRecord of a device point: "SC-9 x y 0".
void YYHpglPoint(float x, float y);
// The PictureRecord of two reals (the pie's angles): "SC-9 r1 r2 0", four decimals each.
void YYHpglAngles(float r1, float r2);
// "LB" and the label's characters (with its terminator) as they are.
void YYHpglLabel(std::string_view text);

}  // namespace orva
