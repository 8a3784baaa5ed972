#pragma once
// The one formatter and reader of the fixed text formats that files, listings, dialogs and
// messages use:
//   Iw     integer, right-justified in w columns
//   Fw.d   fixed point, d decimals              ("    0.1500" for F10.4 of 0.15)
//   Ew.d   exponent form 0.ddddE+xx            ("0.1000E+00")
//   kPEw.d exponent form with k digits before the point; 1PEw.d gives d.dddE+xx
//   Gw.d   F or E form chosen by magnitude
//   Aw     text; shorter text is right-justified, longer text is cut to its first w characters
//   Lw     logical, T or F in the last column
// Output that does not fit its width is w asterisks. Numbers are written and read in the C locale
// (decimal point ".") whatever the user's locale says. Rounding is to nearest with halves away
// from zero, applied to the exact binary value. A result whose digits are all zero carries no
// minus sign. Exponents of three digits drop the "E" ("1.000+120"); NaN and infinities are
// written as "NaN", "Infinity" or "Inf" right-justified.
//
// Reading ignores blanks anywhere in the field (so "1 2" reads as 12) and an all-blank field reads
// as 0. A real may be written in any notation: 12, -12.5, .5, 1.5E3, 1.5e-3, 1.5D3, 1.5+3; an
// exponent letter without digits (1.5E) is no number.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orva {

enum class EditKind { Integer, Fixed, Exponent, General, Text, TrueFalse };  // TrueFalse is Lw

// One edit descriptor such as "(F8.3)", "1PE12.3", "I5", "A24" or "L1".
struct EditDescriptor {
  EditKind kind = EditKind::Fixed;
  int width = 0;      // w, columns
  int decimals = 0;   // d, digits after the point (F, E, G); 0 for I, A, L
  int scale = 0;      // k of a kP prefix; digits before the point of the E form
  int minimumDigits = 1;   // m of Iw.m: digits written at least, with leading zeros (I only)
  int exponentDigits = 0;  // e of Ew.dEe and Gw.dEe; 0 for the usual two digits, three without "E"
};

// Parses an edit descriptor, with or without parentheses and with an optional kP prefix
// ("1P" or "1P,"); letters in either case, blanks anywhere are ignored. Also takes Iw.m
// ("(I2.2)" writes 7 as "07"; Iw.0 writes 0 as blanks) and the exponent width Ee of
// "(G15.5E2)". Returns false, leaving out unchanged, for text that is no descriptor:
// - a width w below 1 or above 1024 (the longest line written), or a missing w ("A" alone);
// - F, E and G without ".d", or with d >= w; G with d = 0; e below 1; m above w;
// - a kP prefix before anything but E or G, or k outside -d < k < d + 2 (the E form could not
//   place its digits);
// - repeat counts ("6I5"), lists, unbalanced parentheses and anything else left over.
bool parseEditDescriptor(std::string_view text, EditDescriptor& out);

// Writers. Each writes exactly `width` characters into the start of `field` and returns the
// number written. A width below 1, or a field shorter than the width, writes nothing and
// returns 0. Reals that are not finite are written as for F, E and G.
// writeExponent of scale k: 0 gives 0.ddddE+xx, k > 0 gives k digits before the point and
// d - k + 1 after, -d < k < 0 gives -k zeros after the point; any other k gives asterisks.
// writeGeneral is Gw.d without a scale factor; a kP prefix goes through writeReal.
int writeInteger(std::span<char> field, std::int64_t value, int width);
int writeFixed(std::span<char> field, double value, int width, int decimals);
int writeExponent(std::span<char> field, double value, int width, int decimals, int scale = 1);
int writeGeneral(std::span<char> field, double value, int width, int decimals);
int writeText(std::span<char> field, std::string_view text, int width);
int writeLogical(std::span<char> field, bool value, int width);
// Writes a real by any descriptor: F, E and G as above, I with the value rounded to the nearest
// integer (halves away from zero), L as true when nonzero. A text descriptor writes asterisks.
int writeReal(std::span<char> field, const EditDescriptor& descriptor, double value);

// The same, returning a new string of `width` characters.
std::string formatInteger(std::int64_t value, int width);
std::string formatFixed(double value, int width, int decimals);
std::string formatExponent(double value, int width, int decimals, int scale = 1);
std::string formatGeneral(double value, int width, int decimals);
std::string formatText(std::string_view text, int width);
std::string formatLogical(bool value, int width);
std::string formatReal(const EditDescriptor& descriptor, double value);

// A single-precision value for a message: the shortest text that reads back as the value, in the
// C locale ("0.03", "-0.002", "1e+20").
std::string shortestText(float value);

// Readers. Each returns true on success; on failure value is left unchanged. Only code 32 is a
// blank. A field of more than 128 non-blank characters is no number.
// Reals: [sign] digits with an optional point, then optionally E, e, D or d with an optional
// sign and digits, or a bare sign and digits. A value beyond the range of the type fails; one too
// small for it reads as 0. NaN and infinities are not read.
bool readReal(std::string_view field, double& value);
bool readReal(std::string_view field, float& value);
// The same as an Fw.d input field with d = impliedDecimals: a mantissa written without a point has
// its last d digits as the fraction ("125" reads 1.25 with d = 2, "125E1" 12.5); one with a point
// reads as written.
bool readReal(std::string_view field, int impliedDecimals, float& value);
// Whether the field has the form of a real that readReal reads but a magnitude beyond every
// double ("1e999", "-1e400"), which readReal refuses: the number C and Python read as an infinity.
bool isRealBeyondRange(std::string_view field);
// Integers: [sign] digits only.
bool readInteger(std::string_view field, std::int64_t& value);
bool readInteger(std::string_view field, int& value);  // fails when the value does not fit 32 bits
// The first non-blank character after an optional "." decides: T or t true, F or f false;
// anything else fails. An all-blank field is false.
bool readLogical(std::string_view field, bool& value);

}  // namespace orva
