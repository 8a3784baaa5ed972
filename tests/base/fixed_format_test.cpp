/*
 * Checks that numbers, text and logicals are written to fixed-width fields, and read back from
 * them, by the rules of Fortran-style edit descriptors. Most tests walk a table whose rows hold an
 * input and the exact field or value expected, and the row's name is traced so that a failure
 * tells which case broke. The later tests compare random values with std::from_chars and the C
 * library, or read written fields back. Two rules run through the tables: a value that does not
 * fit fills its field with asterisks, and a failed read leaves the caller's variable as it was.
 */
#include "base/fixed_format.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>

namespace orva {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------------------------
// Writing

struct FixedRow {
  const char* name;
  double value;
  // The whole field in columns, counting blanks, sign, point and decimals.
  int width;
  int decimals;
  const char* expected;
};

// Rounding works on the exact binary value, with exact halves going away from zero: 0.25 is exact
// and gives 0.3, while 0.35 is stored slightly low and also gives 0.3. The zero before the point
// is the first thing given up when room is short, so -0.5 with 3 decimals needs 6 columns with it,
// 5 without it, and overflows in 4.
const FixedRow kFixedRows[] = {
    {"a zero before the point only when there is room", 0.5, 4, 3, ".500"},
    {"the zero before the point when there is room", 0.5, 5, 3, "0.500"},
    {"settings value of F10.4", 0.15, 10, 4, "    0.1500"},
    {"listing value 0.5 in F12.5", 0.5, 12, 5, "     0.50000"},
    {"listing value 123.456 in F12.5", 123.456, 12, 5, "   123.45600"},
    {"a value too wide gives asterisks", -1234567.0, 12, 5, "************"},
    {"an all-zero result has no minus sign", -0.001, 6, 2, "  0.00"},
    {"negative zero has no minus sign", -0.0, 8, 3, "   0.000"},
    {"an exact binary tie rounds away from zero", 0.25, 5, 1, "  0.3"},
    {"a negative exact tie rounds away from zero", -0.25, 5, 1, " -0.3"},
    {"0.125 is a tie where half-even would give 0.12", 0.125, 5, 2, " 0.13"},
    {"2.5 rounds to 3, not to the even 2", 2.5, 3, 0, " 3."},
    {"-2.5 rounds to -3", -2.5, 4, 0, " -3."},
    {"a tie at the tenth decimal", 0.0009765625, 11, 9, "0.000976563"},
    {"0.35 is 0.34999... in binary and rounds down", 0.35, 5, 1, "  0.3"},
    {"0.005 is 0.00500...01 in binary and rounds up", -0.005, 6, 2, " -0.01"},
    {"F w.0 writes the point", 123.0, 6, 0, "  123."},
    {"F w.0 of a small value writes 0.", 0.4, 3, 0, " 0."},
    {"F w.0 rounding up from below one", 0.5, 2, 0, "1."},
    {"the point never stands alone", 0.0, 1, 0, "*"},
    {"a minus sign with no room for the zero", -0.5, 5, 3, "-.500"},
    {"a minus sign and the zero", -0.5, 6, 3, "-0.500"},
    {"no room for the minus sign", -0.5, 4, 3, "****"},
    {"a carry into a new digit that still fits", 9.999, 5, 2, "10.00"},
    {"a carry into a new digit that no longer fits", 9.999, 4, 2, "****"},
    {"an integer part of 21 digits", 1e20, 24, 1, " 100000000000000000000.0"},
    {"the exact binary expansion of 0.1", 0.1, 30, 25, "   0.1000000000000000055511151"},
    {"more decimals than the exact expansion", 0.5, 22, 20, "0.50000000000000000000"},
    {"a value far below the last decimal", 1e-300, 8, 4, "  0.0000"},
    {"a huge value", 1e300, 20, 2, "********************"},
    {"a single-precision 0.15 widened", static_cast<double>(0.15f), 10, 4, "    0.1500"},
    {"a single-precision 0.1 shows its binary value", static_cast<double>(0.1f), 12, 10, "0.1000000015"},
    {"the settings default 0.27", static_cast<double>(0.27f), 10, 4, "    0.2700"},
    {"a toolkit field of F8.2", 2.5, 8, 2, "    2.50"},
};

TEST(FixedFormat, WritesFixedPointFieldsWithRoundingAndAsterisks) {
  for (const FixedRow& row : kFixedRows) {
    SCOPED_TRACE(row.name);
    // The writer returns a std::string, so this compares characters, leading blanks included, and
    // not pointers.
    EXPECT_EQ(formatFixed(row.value, row.width, row.decimals), row.expected);
  }
}

struct ExponentRow {
  const char* name;
  double value;
  int width;
  int decimals;
  // The scale factor k moves the point and lowers the exponent to match, so the value stays the
  // same: 1234.5 is 0.1235E+04 with k = 0 and 12.345E+02 with k = 2.
  int scale;
  const char* expected;
};

// A positive scale k leaves d - k + 1 decimals: d = 4 and k = 2 give the three of 12.345. A
// negative one puts zeros after the point that use up digits, so k = -1 gives 0.0123E+05. k must
// lie above -d and below d + 2. An exponent of three digits takes the place of the E, as in
// 1.000+120, so the field needs no more room.
const ExponentRow kExponentRows[] = {
    {"E form with the zero before the point", 0.1, 10, 4, 0, "0.1000E+00"},
    {"E form without room for the zero", 0.1, 9, 4, 0, ".1000E+00"},
    {"E form of 1234.5 rounds the tie away", 1234.5, 12, 4, 0, "  0.1235E+04"},
    {"settings 1PE11.3 of 0.1", 0.1, 11, 3, 1, "  1.000E-01"},
    {"settings 1PE13.4 of 1000", 1000.0, 13, 4, 1, "   1.0000E+03"},
    {"listing 1PE12.3 of 1e7", 1e7, 12, 3, 1, "   1.000E+07"},
    {"listing 1PE12.3 of 0.0002", 0.0002, 12, 3, 1, "   2.000E-04"},
    {"suite file 1PE13.5 of a small negative value", -0.000123456, 13, 5, 1, " -1.23456E-04"},
    {"a carry into a new digit raises the exponent", 9.9996, 10, 3, 1, " 1.000E+01"},
    {"an exact tie rounds away", 0.125, 9, 1, 1, "  1.3E-01"},
    {"a negative tie rounds away", -1234.5, 10, 3, 1, "-1.235E+03"},
    {"zero with scale 1", 0.0, 10, 3, 1, " 0.000E+00"},
    {"zero with scale 0", 0.0, 10, 3, 0, " 0.000E+00"},
    {"negative zero has no minus sign", -0.0, 10, 3, 1, " 0.000E+00"},
    {"the largest two-digit exponent", 1e99, 10, 3, 1, " 1.000E+99"},
    {"a three-digit exponent drops the E", 1e120, 10, 3, 1, " 1.000+120"},
    {"a negative three-digit exponent", 1e-120, 10, 3, 1, " 1.000-120"},
    {"the largest double", 1.7976931348623157e308, 12, 3, 1, "   1.798+308"},
    {"the smallest subnormal", 4.9406564584124654e-324, 12, 3, 1, "   4.941-324"},
    {"scale 2 puts two digits before the point", 1234.5, 12, 4, 2, "  12.345E+02"},
    {"scale -1 puts a zero after the point", 1234.5, 12, 4, -1, "  0.0123E+05"},
    {"scale d+1 is the largest allowed", 1234.5, 12, 3, 4, "   1235.E+00"},
    {"scale d+2 gives asterisks", 1234.5, 12, 3, 5, "************"},
    {"scale -d gives asterisks", 1234.5, 12, 3, -3, "************"},
    {"too narrow for the digits", 1.0, 8, 3, 1, "********"},
    {"a single-precision 0.1 widened", static_cast<double>(0.1f), 11, 3, 1, "  1.000E-01"},
    {"nine digits of a single-precision 0.1", static_cast<double>(0.1f), 15, 8, 1, " 1.00000001E-01"},
};

TEST(FixedFormat, WritesExponentFieldsForEveryScaleFactor) {
  for (const ExponentRow& row : kExponentRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(formatExponent(row.value, row.width, row.decimals, row.scale), row.expected);
  }
}

// Without the fourth argument the scale is 1. A descriptor without a P prefix, such as E12.4, has
// scale 0 instead.
TEST(FixedFormat, TheExponentFormDefaultsToOneDigitBeforeThePoint) {
  EXPECT_EQ(formatExponent(0.1, 11, 3), "  1.000E-01");
}

struct GeneralRow {
  const char* name;
  double value;
  int width;
  // Counts significant digits here, not digits after the point as in FixedRow.
  int decimals;
  const char* expected;
};

const GeneralRow kGeneralRows[] = {
    {"0.1 is the lowest value of the F form", 0.1, 12, 5, " 0.10000    "},
    {"a value in the middle of the F range", 123.456, 12, 5, "  123.46    "},
    {"a negative value in the F form", -5.0, 12, 5, " -5.0000    "},
    {"just below 0.1 but rounding to it", 0.099999999, 12, 5, " 0.10000    "},
    {"below 0.1 takes the E form", 0.09, 12, 5, " 0.90000E-01"},
    {"rounding to 10^d takes the E form", 99999.5, 12, 5, " 0.10000E+06"},
    {"a carry by rounding moves N up", 9.9996, 10, 3, "  10.0    "},
    {"a tie in the F form rounds away", 0.125, 10, 2, "  0.13    "},
    {"zero uses d-1 decimals", 0.0, 12, 5, "  0.0000    "},
    {"negative zero has no minus sign", -0.0, 12, 5, "  0.0000    "},
    {"a tiny value takes the E form", 1e-30, 12, 5, " 0.10000E-29"},
    {"the F part fits with its blanks", 100.0, 8, 3, "100.    "},
    {"the F part too narrow fills the field with asterisks", 100.0, 6, 3, "******"},
    {"a three-digit exponent in the E form", 1e200, 12, 5, " 0.10000+201"},
    {"d = 0 has no form", 5.0, 10, 0, "**********"},
};

TEST(FixedFormat, GeneralFieldsChooseTheFOrEFormByMagnitude) {
  for (const GeneralRow& row : kGeneralRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(formatGeneral(row.value, row.width, row.decimals), row.expected);
  }
}

struct NonFiniteRow {
  const char* name;
  // Each row holds its own call, because the table mixes the fixed, exponent and general writers.
  std::function<std::string()> format;
  const char* expected;
};

// The long name is used where it fits, then the short one, then asterisks. Infinity needs 8
// columns and Inf 3; the minus sign adds one to each, so -Infinity in 8 columns becomes -Inf. The
// decimals have no effect on these fields.
const NonFiniteRow kNonFiniteRows[] = {
    {"Infinity right-justified", [] { return formatFixed(kInfinity, 10, 2); }, "  Infinity"},
    {"Infinity filling the field", [] { return formatFixed(kInfinity, 8, 2); }, "Infinity"},
    {"Inf when Infinity does not fit", [] { return formatFixed(kInfinity, 7, 2); }, "    Inf"},
    {"-Infinity", [] { return formatExponent(-kInfinity, 9, 2); }, "-Infinity"},
    {"-Inf when -Infinity does not fit", [] { return formatExponent(-kInfinity, 8, 1); }, "    -Inf"},
    {"no room even for -Inf", [] { return formatFixed(-kInfinity, 3, 1); }, "***"},
    {"NaN in the E form", [] { return formatExponent(kNaN, 11, 3); }, "        NaN"},
    {"NaN in the G form", [] { return formatGeneral(kNaN, 12, 5); }, "         NaN"},
    {"NaN just fitting", [] { return formatFixed(kNaN, 3, 0); }, "NaN"},
    {"no room for NaN", [] { return formatFixed(kNaN, 2, 0); }, "**"},
};

TEST(FixedFormat, NaNAndInfinitiesAreWrittenByName) {
  for (const NonFiniteRow& row : kNonFiniteRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.format(), row.expected);
  }
}

struct IntegerRow {
  const char* name;
  std::int64_t value;
  int width;
  const char* expected;
};

// The minus sign takes a column, so a width of 5 holds -9999 to 99999. The most negative 64-bit
// integer has a magnitude that does not fit its own type, so a writer that simply negated it would
// overflow; its 19 digits and sign need 20 columns.
const IntegerRow kIntegerRows[] = {
    {"right-justified", 123, 11, "        123"},
    {"the widest positive I5", 99999, 5, "99999"},
    {"too wide for I5", 100000, 5, "*****"},
    {"the widest negative I5", -9999, 5, "-9999"},
    {"a negative too wide for I5", -10000, 5, "*****"},
    {"zero", 0, 1, "0"},
    {"too wide for I3", 1234, 3, "***"},
    {"the most negative 64-bit integer", std::numeric_limits<std::int64_t>::min(), 20, "-9223372036854775808"},
    {"the most negative 64-bit integer one column short", std::numeric_limits<std::int64_t>::min(), 19,
     "*******************"},
};

TEST(FixedFormat, WritesIntegersRightJustifiedWithAsterisksOnOverflow) {
  for (const IntegerRow& row : kIntegerRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(formatInteger(row.value, row.width), row.expected);
  }
}

// Unlike a number, text that is too long is cut to its first characters and does not become
// asterisks.
TEST(FixedFormat, WritesTextRightJustifiedOrCut) {
  EXPECT_EQ(formatText("ab", 5), "   ab");
  EXPECT_EQ(formatText("abcdef", 3), "abc");
  EXPECT_EQ(formatText("", 4), "    ");
  EXPECT_EQ(formatText("Line 1  ", 8), "Line 1  ");  // trailing blanks are text and stay
}

TEST(FixedFormat, WritesLogicalsInTheLastColumn) {
  EXPECT_EQ(formatLogical(true, 1), "T");
  EXPECT_EQ(formatLogical(false, 3), "  F");
}

struct DescriptorWriteRow {
  const char* name;
  const char* descriptor;
  // A double for each descriptor kind, since formatReal takes the value as a real even for I, L
  // and A.
  double value;
  const char* expected;
};

const DescriptorWriteRow kDescriptorWriteRows[] = {
    {"F by descriptor", "(F8.3)", 2.5, "   2.500"},
    {"plain E by descriptor", "E12.4", 1234.5, "  0.1235E+04"},
    {"0P is the plain E form", "0PE12.4", 1234.5, "  0.1235E+04"},
    {"1P by descriptor", "1PE11.3", 0.1, "  1.000E-01"},
    {"dialog format of a single-precision 0.1", "(1PE8.1)", static_cast<double>(0.1f), " 1.0E-01"},
    {"1PG in the F form ignores the scale", "(1PG11.3)", 5.0, "   5.00    "},
    {"1PG in the E form uses the scale", "(1PG11.3)", 1e5, "  1.000E+05"},
    {"G with E2 in the F form", "(G15.5E2)", 1.5, "     1.5000    "},
    {"G with E3 keeps five blanks", "G15.5E3", 1.5, "    1.5000     "},
    {"G with E2 and a three-digit exponent", "(G15.5E2)", 1e120, "***************"},
    {"E with three exponent digits", "E12.4E3", 0.1, " 0.1000E+000"},
    {"E1 too narrow for the exponent", "E12.4E1", 1e15, "************"},
    {"I rounds to the nearest integer", "I5", 2.5, "    3"},
    {"I rounds a negative half away from zero", "I5", -2.5, "   -3"},
    {"I of -0.4 has no minus sign", "I5", -0.4, "    0"},
    {"I of a value beyond 64 bits", "I5", 1e30, "*****"},
    {"I of NaN", "I5", kNaN, "*****"},
    {"I with minimum digits", "(I2.2)", 7.0, "07"},
    {"I with minimum digits and a sign", "I4.3", -5.0, "-005"},
    {"I with minimum digits 0 writes zero as blanks", "I5.0", 0.0, "     "},
    {"I with too many minimum digits for the sign", "I3.3", -5.0, "***"},
    {"L of zero", "L3", 0.0, "  F"},
    {"L of a nonzero value", "L1", 2.5, "T"},
    {"A cannot hold a number", "A8", 1.0, "********"},
};

TEST(FixedFormat, WritesRealsByAnyDescriptor) {
  for (const DescriptorWriteRow& row : kDescriptorWriteRows) {
    SCOPED_TRACE(row.name);
    EditDescriptor descriptor;
    // A descriptor that fails to parse ends the whole test here, since formatting with it would
    // say nothing about the writer.
    ASSERT_TRUE(parseEditDescriptor(row.descriptor, descriptor));
    EXPECT_EQ(formatReal(descriptor, row.value), row.expected);
  }
}

// The writers work in place on a span of characters.
struct SpanWriteRow {
  const char* name;
  // Gets the whole 12-character field, whatever width the call inside asks for, and returns the
  // number of characters written.
  std::function<int(std::span<char>)> write;
  int written;
  const char* expected;  // the 12-character field afterwards; '#' marks characters left alone
};

// An overflow still counts as written: 123456 in 5 columns returns 5 and leaves the rest of the
// field alone. A width of 0, a negative width or one larger than the span returns 0 and touches
// nothing, as with 13 columns in a field of 12.
const SpanWriteRow kSpanWriteRows[] = {
    {"writeInteger", [](std::span<char> f) { return writeInteger(f, -42, 5); }, 5, "  -42#######"},
    {"writeFixed", [](std::span<char> f) { return writeFixed(f, 2.5, 8, 2); }, 8, "    2.50####"},
    {"writeExponent", [](std::span<char> f) { return writeExponent(f, 0.1, 11, 3); }, 11, "  1.000E-01#"},
    {"writeGeneral", [](std::span<char> f) { return writeGeneral(f, 0.5, 12, 5); }, 12, " 0.50000    "},
    {"writeText", [](std::span<char> f) { return writeText(f, "ab", 3); }, 3, " ab#########"},
    {"writeLogical", [](std::span<char> f) { return writeLogical(f, true, 2); }, 2, " T##########"},
    {"writeReal", [](std::span<char> f) { return writeReal(f, {EditKind::Fixed, 6, 1}, 0.25); }, 6,
     "   0.3######"},
    {"an overflow fills only the width", [](std::span<char> f) { return writeInteger(f, 123456, 5); }, 5,
     "*****#######"},
    {"a width of 0 writes nothing", [](std::span<char> f) { return writeInteger(f, 5, 0); }, 0, "############"},
    {"a negative width writes nothing", [](std::span<char> f) { return writeFixed(f, 5.0, -3, 1); }, 0,
     "############"},
    {"a width beyond the field writes nothing", [](std::span<char> f) { return writeFixed(f, 5.0, 13, 1); }, 0,
     "############"},
};

TEST(FixedFormat, WritersFillExactlyTheirWidthAndNothingElse) {
  for (const SpanWriteRow& row : kSpanWriteRows) {
    SCOPED_TRACE(row.name);
    std::array<char, 12> field;
    // Filled afresh for each row, so characters from the row before cannot pass for output or hide
    // a stray write.
    field.fill('#');
    EXPECT_EQ(row.write(field), row.written);
    // The length is given because the field has no terminating zero.
    EXPECT_EQ(std::string_view(field.data(), field.size()), row.expected);
  }
}

// A width of 0 or below gives an empty string, not asterisks. A default EditDescriptor formats to
// nothing as well.
TEST(FixedFormat, FormattersReturnTheirWidthAndNothingForNoWidth) {
  EXPECT_EQ(formatFixed(1.0, 0, 0), "");
  EXPECT_EQ(formatInteger(7, -1), "");
  EXPECT_EQ(formatReal(EditDescriptor{}, 1.0), "");
  EXPECT_EQ(formatExponent(1.0, 40, 3).size(), 40U);
}

// ---------------------------------------------------------------------------------------------
// Edit descriptors

struct ParseRow {
  const char* name;
  const char* text;
  EditKind kind;
  int width;
  int decimals;
  int scale;
  int minimumDigits;
  // 0 means that the text named no exponent width.
  int exponentDigits;
};

// Case and blanks do not matter, the parentheses may be left out as a pair, and a comma may follow
// the P prefix. The number before P is the scale and may be negative, so -1PE12.4 gives scale -1,
// width 12 and 4 decimals. Parts that the text does not give are expected at their defaults: scale
// 0, one minimum digit and no exponent width.
const ParseRow kAcceptedDescriptors[] = {
    {"F in parentheses", "(F8.3)", EditKind::Fixed, 8, 3, 0, 1, 0},
    {"F bare", "F8.3", EditKind::Fixed, 8, 3, 0, 1, 0},
    {"lower case", "f8.3", EditKind::Fixed, 8, 3, 0, 1, 0},
    {"blanks anywhere", " ( F 8 . 3 )  ", EditKind::Fixed, 8, 3, 0, 1, 0},
    {"F w.0", "(F9.0)", EditKind::Fixed, 9, 0, 0, 1, 0},
    {"1P prefix", "1PE12.3", EditKind::Exponent, 12, 3, 1, 1, 0},
    {"1P prefix in parentheses", "(1PE8.1)", EditKind::Exponent, 8, 1, 1, 1, 0},
    {"1P prefix with a comma", "1P,E12.3", EditKind::Exponent, 12, 3, 1, 1, 0},
    {"lower-case 1p", "1pe13.4", EditKind::Exponent, 13, 4, 1, 1, 0},
    {"negative scale", "-1PE12.4", EditKind::Exponent, 12, 4, -1, 1, 0},
    {"plain E", "E12.4", EditKind::Exponent, 12, 4, 0, 1, 0},
    {"E with exponent digits", "E12.4E3", EditKind::Exponent, 12, 4, 0, 1, 3},
    {"G", "G12.5", EditKind::General, 12, 5, 0, 1, 0},
    {"G with 1P", "(1PG11.3)", EditKind::General, 11, 3, 1, 1, 0},
    {"G with exponent digits", "(G15.5E2)", EditKind::General, 15, 5, 0, 1, 2},
    {"I", "I5", EditKind::Integer, 5, 0, 0, 1, 0},
    {"I in parentheses", "(I10)", EditKind::Integer, 10, 0, 0, 1, 0},
    {"I with minimum digits", "(I10.10)", EditKind::Integer, 10, 0, 0, 10, 0},
    {"I with minimum digits 0", "i5.0", EditKind::Integer, 5, 0, 0, 0, 0},
    {"A", "A24", EditKind::Text, 24, 0, 0, 1, 0},
    {"L", "L1", EditKind::TrueFalse, 1, 0, 0, 1, 0},
    {"the widest field", "A1024", EditKind::Text, 1024, 0, 0, 1, 0},
};

TEST(FixedFormat, ParsesEditDescriptors) {
  for (const ParseRow& row : kAcceptedDescriptors) {
    SCOPED_TRACE(row.name);
    // A new descriptor for each row, so a field that the parser failed to set cannot keep the
    // right value from the row before.
    EditDescriptor descriptor;
    ASSERT_TRUE(parseEditDescriptor(row.text, descriptor));
    EXPECT_EQ(descriptor.kind, row.kind);
    EXPECT_EQ(descriptor.width, row.width);
    EXPECT_EQ(descriptor.decimals, row.decimals);
    EXPECT_EQ(descriptor.scale, row.scale);
    EXPECT_EQ(descriptor.minimumDigits, row.minimumDigits);
    EXPECT_EQ(descriptor.exponentDigits, row.exponentDigits);
  }
}

struct RejectRow {
  const char* name;
  const char* text;
};

// Widths run from 1 to 1024 and d must be smaller than w. The scale limits of the exponent writer
// are applied while parsing: 4PE12.2 fails because 4 is d + 2, and -2PE12.2 because -2 is -d. The
// same rule refuses E10.0, where the scale 0 equals -d. A scale is accepted before E and G but not
// before F or I. Repeat counts and lists are refused, because the parser takes a single
// descriptor.
const RejectRow kRejectedDescriptors[] = {
    {"empty", ""},
    {"blank", "    "},
    {"empty parentheses", "()"},
    {"no closing parenthesis", "(F8.3"},
    {"no opening parenthesis", "F8.3)"},
    {"an unknown letter", "X5"},
    {"garbage", "hello"},
    {"F without d", "F8"},
    {"F with a point but no d", "F8."},
    {"E without d", "E12"},
    {"G without d", "G12"},
    {"a zero width", "F0.0"},
    {"a zero integer width", "I0"},
    {"d as large as w", "F3.3"},
    {"d larger than w", "E5.7"},
    {"a width beyond the longest line", "A1025"},
    {"a huge width", "F99999999999.3"},
    {"A without a width", "A"},
    {"L without a width", "L"},
    {"decimals on A", "A5.2"},
    {"decimals on L", "L1.0"},
    {"a second point", "F8.3.2"},
    {"trailing characters", "F8.3x"},
    {"exponent digits on I", "I5E2"},
    {"exponent digits on F", "F8.3E2"},
    {"zero exponent digits", "E12.4E0"},
    {"an empty exponent width", "E12.4E"},
    {"G with d = 0", "G12.0"},
    {"plain E with d = 0", "E10.0"},
    {"a scale of d + 2", "4PE12.2"},
    {"a scale of -d", "-2PE12.2"},
    {"a scale before F", "1PF8.3"},
    {"a scale before I", "1PI5"},
    {"P without a number", "PE12.3"},
    {"a number without P", "1E12.3"},
    {"a scale and nothing else", "1P"},
    {"minimum digits beyond the width", "I5.6"},
    {"a repeat count", "6I5"},
    {"a list", "(F8.3,I5)"},
    {"more than 32 non-blank characters", "(F00000000000000000000000000008.3)"},
};

TEST(FixedFormat, RejectsTextThatIsNoDescriptorAndLeavesTheResultAlone) {
  // Starts from values unlike a default descriptor and compares each field afterwards, so a parser
  // that stores the width before it finds the error further on is caught.
  const EditDescriptor sentinel{EditKind::TrueFalse, 77, 7, 7, 7, 7};
  for (const RejectRow& row : kRejectedDescriptors) {
    SCOPED_TRACE(row.name);
    EditDescriptor descriptor = sentinel;
    EXPECT_FALSE(parseEditDescriptor(row.text, descriptor));
    EXPECT_EQ(descriptor.kind, sentinel.kind);
    EXPECT_EQ(descriptor.width, sentinel.width);
    EXPECT_EQ(descriptor.decimals, sentinel.decimals);
    EXPECT_EQ(descriptor.scale, sentinel.scale);
    EXPECT_EQ(descriptor.minimumDigits, sentinel.minimumDigits);
    EXPECT_EQ(descriptor.exponentDigits, sentinel.exponentDigits);
  }
}

// ---------------------------------------------------------------------------------------------
// Reading

constexpr double kUnchanged = -777.0;  // the value readers are handed; a failed read keeps it

struct ReadRealRow {
  const char* name;
  std::string_view text;
  // Tells whether the text counts as a number; blank and underflowing fields do.
  bool ok;
  double expected;  // kUnchanged when the read fails
};

// Blanks are dropped wherever they stand, and a blank field is 0. The exponent may start with E, D
// or just a sign, so 1.5+3 is 1500 and the three-digit exponents that formatExponent writes
// without an E can be read back. Too small a value succeeds as 0, but too large a one fails. A
// zero mantissa gives 0 whatever its exponent. The names NaN and Infinity, which the writers
// produce, are refused.
const ReadRealRow kReadRealRows[] = {
    {"blanks inside a number are ignored", "1 2", true, 12.0},
    {"blanks around a number", " 12.5 ", true, 12.5},
    {"a D exponent", "1.5D3", true, 1500.0},
    {"a lower-case d exponent", "1.5d3", true, 1500.0},
    {"an E exponent with a sign", "1.5E+03", true, 1500.0},
    {"a bare plus exponent", "1.5+3", true, 1500.0},
    {"a bare minus exponent", "1.5-3", true, 0.0015},
    {"a three-digit exponent as written", "   1.000+120", true, 1e120},
    {"a sign, no integer part, a negative exponent", "-.5e-1", true, -0.05},
    {"blanks everywhere", " - 1 . 5 E - 2 ", true, -0.015},
    {"a plus sign", "+7", true, 7.0},
    {"a point at the end", "5.", true, 5.0},
    {"a point at the start", ".5", true, 0.5},
    {"the settings value of F10.4", "    0.1500", true, 0.15},
    {"the empty field", "", true, 0.0},
    {"an all-blank field", "      ", true, 0.0},
    {"a value too small for a double reads as 0", "1e-999", true, 0.0},
    {"a subnormal", "1e-320", true, 1e-320},
    {"zero with a huge exponent", "0e99999", true, 0.0},
    {"many digits", "0.000000000000000000000000000000000000000001234567890123456789", true,
     1.234567890123456789e-42},
    {"letters", "abc", false, kUnchanged},
    {"two points", "1.2.3", false, kUnchanged},
    {"an empty exponent", "1e", false, kUnchanged},
    {"an exponent sign without digits", "1e+", false, kUnchanged},
    {"a bare sign without digits", "1.5+", false, kUnchanged},
    {"two signs", "--1", false, kUnchanged},
    {"a lone sign", "-", false, kUnchanged},
    {"a lone point", ".", false, kUnchanged},
    {"an exponent without a mantissa", "e5", false, kUnchanged},
    {"a point in the exponent", "1.5E3.0", false, kUnchanged},
    {"trailing letters", "1.5x", false, kUnchanged},
    {"a comma as decimal", "1,5", false, kUnchanged},
    {"a tab is no blank", "1\t2", false, kUnchanged},
    {"asterisks of an overflowed field", " *****", false, kUnchanged},
    {"a value beyond a double", "1e999", false, kUnchanged},
    {"NaN is not read", "NaN", false, kUnchanged},
    {"Infinity is not read", "Infinity", false, kUnchanged},
    {"hexadecimal is not read", "0x10", false, kUnchanged},
};

TEST(FixedFormat, ReadsRealsInAnyNotation) {
  for (const ReadRealRow& row : kReadRealRows) {
    SCOPED_TRACE(row.name);
    // Set again for each row, so a failed read can be told from one that stored something.
    double value = kUnchanged;
    EXPECT_EQ(readReal(row.text, value), row.ok);
    // Exact comparison is right here: the compiler rounds the literal to the nearest double, and
    // the reader must reach the same one.
    EXPECT_EQ(value, row.expected);
  }
}

TEST(FixedFormat, ReadingAValueTooSmallKeepsItsSign) {
  double value = kUnchanged;
  ASSERT_TRUE(readReal("-1e-999", value));
  EXPECT_EQ(value, 0.0);
  // -0.0 compares equal to 0.0, so the line above would pass without the sign.
  EXPECT_TRUE(std::signbit(value));
}

// The limit applies after blanks are dropped: 128 digits followed by 300 blanks are read, while
// 129 digits are refused, even when they are zeros and the value would fit.
TEST(FixedFormat, AFieldOfMoreThan128NonBlankCharactersIsNoNumber) {
  const std::string digits128(128, '1');
  const std::string digits129(129, '1');
  double value = kUnchanged;
  EXPECT_TRUE(readReal(digits128 + std::string(300, ' '), value));
  EXPECT_FALSE(readReal(digits129, value));
  std::int64_t integer = 5;
  EXPECT_FALSE(readInteger(std::string(129, '0'), integer));
  EXPECT_EQ(integer, 5);
}

// What the float readers are handed; a failed read must leave it in place.
constexpr float kUnchangedFloat = -777.0F;

struct ReadFloatRow {
  const char* name;
  std::string_view text;
  bool ok;
  float expected;
};

// The range check belongs to the rounded result. 3.40282347E+38 lies slightly above the largest
// float but rounds to it and is accepted, while 1e39 fails although a double could hold it.
const ReadFloatRow kReadFloatRows[] = {
    {"0.1 is the nearest float, not a rounded double", "0.1", true, 0.1F},
    {"a value just below the float limit", "3.4e38", true, 3.4e38F},
    {"the float limit written to nine digits", "3.40282347E+38", true, std::numeric_limits<float>::max()},
    {"a value beyond float", "1e39", false, kUnchangedFloat},
    {"a value beyond float by a bare exponent", "1.0+39", false, kUnchangedFloat},
    {"a value too small for float reads as 0", "1e-50", true, 0.0F},
    {"a blank field", "   ", true, 0.0F},
    {"garbage", "1.5.", false, kUnchangedFloat},
};

TEST(FixedFormat, ReadsSinglePrecisionRealsWithinFloatRange) {
  for (const ReadFloatRow& row : kReadFloatRows) {
    SCOPED_TRACE(row.name);
    float value = kUnchangedFloat;
    // The type of value selects the single-precision reader, which has its own range and rounding.
    EXPECT_EQ(readReal(row.text, value), row.ok);
    EXPECT_EQ(value, row.expected);
  }
}

// The value std::from_chars reads, bit for bit, in the field's precision.
template <class Real>
void expectReadAsFromChars(const std::string& field) {
  Real expected = 0;
  std::from_chars(field.data(), field.data() + field.size(), expected);
  // A start value that the fields used here do not produce, so a read that stores nothing shows up
  // in the comparison.
  Real value = -777;
  ASSERT_TRUE(readReal(field, value)) << field;
  using Bits = std::conditional_t<sizeof(Real) == 4, std::uint32_t, std::uint64_t>;
  // Compares the bits because == would let 0.0 pass for -0.0.
  EXPECT_EQ(std::bit_cast<Bits>(value), std::bit_cast<Bits>(expected)) << field;
}

// Plain decimals ([-]digits[.digits]) take a short path: it must give the correctly rounded value
// in both precisions, at the edges of the whole numbers and powers of ten each holds exactly too.
// The last two are no float midpoints, but their nearest doubles are: rounded twice, through the
// double, they would come out one float off.
TEST(FixedFormat, PlainDecimalsReadToTheBitAsFromCharsReadsThem) {
  // Several entries sit where a type stops holding each whole number. 16777217 is 2^24 + 1,
  // halfway between the floats 16777216 and 16777218, and goes to the even one, 16777216.
  // 9007199254740993 is 2^53 + 1 and does the same for double.
  for (const char* field : {"4.98", "-0.0", "0", "007", "-3.1", "0.1", "0.3", "16777216", "16777217", "-16777216",
                            "1677721.6", "99999999", "0.0000000001", "0.00000000001", "123.4567890123",
                            "9007199254740992", "9007199254740993", "900719925474099.3", "1.0000000000000000000001",
                            "0.0000000000000000000001", "3.4028235", "17976931348623157", "6575000.0",
                            "0.0000006835267924998334", "49.88687324523926"}) {
    expectReadAsFromChars<float>(field);
    expectReadAsFromChars<double>(field);
  }
  // The fixed seed gives the same fields on each run, so a failure can be repeated.
  std::mt19937_64 random(1234);
  for (int n = 0; n < 20000; ++n) {
    // The random shift of 0 to 63 bits spreads the numbers over lengths from one digit up to
    // twenty; without it nearly all of them would be long.
    const std::uint64_t digits = random() >> (random() % 64);
    std::string field = std::to_string(digits);
    const std::size_t decimals = random() % 24;
    // Pads with zeros so that a digit is left before the point. "45" with 5 decimals gets 4 zeros,
    // becomes 000045, and with the point put in reads 0.00045.
    if (field.size() <= decimals) field.insert(0, decimals + 1 - field.size(), '0');
    if (decimals > 0) field.insert(field.size() - decimals, ".");
    if (n % 2 == 1) field.insert(0, "-");
    expectReadAsFromChars<float>(field);
    expectReadAsFromChars<double>(field);
  }
}

// Without a point, the last seven digits are taken as the fraction before an exponent applies: 1E2
// is 1e-7 times 100, or 1e-5. A point in the text switches this off. 1E-40 becomes 1e-47, below
// the smallest float, and reads as 0.
const ReadFloatRow kImpliedDecimalRows[] = {
    {"digits without a point take the last seven as the fraction", "45", true, 45e-7F},
    {"the F15.7 field of 12.5 written without its point", "125000000", true, 12.5F},
    {"a point given reads as written", "45.", true, 45.0F},
    {"an exponent applies to the implied fraction", "1E2", true, 1e-5F},
    {"a point before the exponent reads as written", "1.E2", true, 100.0F},
    {"a sign and blanks", " - 1 5", true, -15e-7F},
    {"a blank field", "", true, 0.0F},
    {"an implied fraction too small for float reads as 0", "1E-40", true, 0.0F},
    {"garbage", "4S", false, kUnchangedFloat},
};

TEST(FixedFormat, AnFwdFieldGivesDigitsWithoutAPointImpliedDecimals) {
  for (const ReadFloatRow& row : kImpliedDecimalRows) {
    SCOPED_TRACE(row.name);
    float value = kUnchangedFloat;
    EXPECT_EQ(readReal(row.text, 7, value), row.ok);
    // Allows a difference of a few units in the last place, unlike the exact checks of the other
    // reading tests.
    EXPECT_FLOAT_EQ(value, row.expected);
  }
  float plain = 0.0F;
  // With 0 implied decimals the digits are read as written.
  ASSERT_TRUE(readReal("45", 0, plain));
  EXPECT_EQ(plain, 45.0F);
}

struct ReadIntegerRow {
  const char* name;
  std::string_view text;
  bool ok;
  std::int64_t expected;
};

constexpr std::int64_t kUnchangedInteger = -777;

// Blanks are dropped and a blank field is 0, as for reals, but a point or an exponent is refused
// even where the value would be whole, as in 1e3. The negative limit is one larger in magnitude
// than the positive one, so the sign has to be known when the range is checked.
const ReadIntegerRow kReadIntegerRows[] = {
    {"blanks inside", "1 2", true, 12},
    {"a leading blank and a minus", " -42", true, -42},
    {"a plus", "+7", true, 7},
    {"blank", "     ", true, 0},
    {"empty", "", true, 0},
    {"the largest 64-bit integer", "9223372036854775807", true, std::numeric_limits<std::int64_t>::max()},
    {"the smallest 64-bit integer", "-9223372036854775808", true, std::numeric_limits<std::int64_t>::min()},
    {"one beyond 64 bits", "9223372036854775808", false, kUnchangedInteger},
    {"a decimal point", "1.5", false, kUnchangedInteger},
    {"an exponent", "1e3", false, kUnchangedInteger},
    {"letters after the number", "12 abc", false, kUnchangedInteger},
    {"a lone sign", "-", false, kUnchangedInteger},
    {"plus then minus", "+-5", false, kUnchangedInteger},
    {"two plus signs", "++5", false, kUnchangedInteger},
    {"asterisks", "*****", false, kUnchangedInteger},
};

TEST(FixedFormat, ReadsIntegersOfDigitsOnly) {
  for (const ReadIntegerRow& row : kReadIntegerRows) {
    SCOPED_TRACE(row.name);
    std::int64_t value = kUnchangedInteger;
    EXPECT_EQ(readInteger(row.text, value), row.ok);
    EXPECT_EQ(value, row.expected);
  }
}

TEST(FixedFormat, ThirtyTwoBitIntegerReadsFailBeyondThirtyTwoBits) {
  int value = 5;
  EXPECT_TRUE(readInteger("2147483647", value));
  EXPECT_EQ(value, 2147483647);
  EXPECT_TRUE(readInteger("-2147483648", value));
  EXPECT_EQ(value, std::numeric_limits<int>::min());
  // One beyond the largest int. The variable still holds the smallest int from the read before,
  // which shows that the failed read stored nothing.
  EXPECT_FALSE(readInteger("2147483648", value));
  EXPECT_EQ(value, std::numeric_limits<int>::min());
}

struct ReadLogicalRow {
  const char* name;
  std::string_view text;
  bool ok;
  bool expected;  // for failed reads the value handed in, true
};

// Leading blanks and one point are skipped, then a T or F of either case decides, and what follows
// is not looked at. A blank field is a valid false, but a point with no letter after it fails.
const ReadLogicalRow kReadLogicalRows[] = {
    {"T", "T", true, true},
    {"blanks then f", "  f", true, false},
    {"a point and a word", ".TRUE.", true, true},
    {"a point, blanks and a word", ". false", true, false},
    {"only the first letter counts", "t rue", true, true},
    {"all blank is false", "   ", true, false},
    {"empty is false", "", true, false},
    {"another letter", "X", false, true},
    {"a digit", "1", false, true},
    {"a lone point", " . ", false, true},
};

TEST(FixedFormat, ReadsLogicalsByTheirFirstLetter) {
  for (const ReadLogicalRow& row : kReadLogicalRows) {
    SCOPED_TRACE(row.name);
    // Starts as true so that a false result proves the reader stored it; the blank rows would
    // otherwise pass untouched.
    bool value = true;
    EXPECT_EQ(readLogical(row.text, value), row.ok);
    EXPECT_EQ(value, row.expected);
  }
}

// ---------------------------------------------------------------------------------------------
// Round trips and an independent oracle

// The unit of the last digit of a written F or E field: 10^(exponent - digits after the point).
double lastDigitUnit(std::string_view text) {
  // The text must hold a point, as the F, E and G fields do when they have not overflowed. For
  // 1.000E-01 there are 3 decimals and the exponent is -1, so the unit is 10^-4.
  const std::size_t point = text.find('.');
  std::size_t end = point + 1;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  const auto decimals = static_cast<int>(end - point - 1);
  int exponent = 0;  // none after an F field, or blanks after the F form of G
  if (end < text.size() && text[end] != ' ') {
    // A three-digit exponent is written without the E, as in 1.000+120; there the number starts at
    // the sign itself, which std::stoi accepts.
    const std::size_t sign = text[end] == 'E' ? end + 1 : end;
    exponent = std::stoi(std::string(text.substr(sign)));
  }
  return std::pow(10.0, exponent - decimals);
}

// Reading the written decimal back rounds it once more, to the nearest double.
constexpr double kDoubleReadSlack = std::numeric_limits<double>::epsilon();

TEST(FixedFormat, ReadingAWrittenFieldGivesTheValueWithinHalfItsLastDigit) {
  const double values[] = {0.15, 0.5, 123.456, -1234.5678, 1e-5, -6.02214076e23, 9.9996, 0.099999,
                           99999.5, 1.0 / 3.0, -2.0 / 3.0, 1e-200, 7.0e300, static_cast<double>(0.1f)};
  // Mixes fixed, exponent and general forms with scales of 2, 1, 0 and -1, so the point is moved
  // in both directions.
  const char* descriptors[] = {"F12.5", "F20.10", "1PE13.5", "E15.7", "1PE11.3", "G15.5", "2PE14.5", "-1PE14.6"};
  for (const char* text : descriptors) {
    EditDescriptor descriptor;
    ASSERT_TRUE(parseEditDescriptor(text, descriptor));
    for (double value : values) {
      const std::string field = formatReal(descriptor, value);
      SCOPED_TRACE(std::string(text) + " [" + field + "]");
      if (field.find('*') != std::string::npos) continue;  // did not fit: nothing to read back
      double read = 0;
      ASSERT_TRUE(readReal(field, read));
      // Rounding to the nearest can be off by half the last digit at most. One third in F12.5 is
      // 0.33333, off by about 3.3e-6 against a limit of 5e-6. The second term covers the rounding
      // of the decimal back to a double.
      EXPECT_LE(std::fabs(read - value), 0.5 * lastDigitUnit(field) + std::fabs(value) * kDoubleReadSlack);
    }
  }
}

// Nine significant digits are enough to tell any two floats apart. They come from one digit before
// the point and eight after, and sign, point and a two-digit exponent bring the width to exactly
// 15.
TEST(FixedFormat, NineSignificantDigitsBringEveryFloatBackExactly) {
  std::mt19937 bits(20240531U);
  for (int i = 0; i < 20000; ++i) {
    const auto pattern = static_cast<std::uint32_t>(bits());
    // Random bit patterns reach all magnitudes, subnormals included, which random decimal values
    // would hardly do. Patterns that are NaN or infinite are skipped below.
    const float value = std::bit_cast<float>(pattern);
    if (!std::isfinite(value)) continue;
    const std::string field = formatExponent(static_cast<double>(value), 15, 8, 1);
    float read = 0;
    ASSERT_TRUE(readReal(field, read)) << field;
    EXPECT_EQ(read, value) << field;
  }
}

// Whether the C library's exact expansion of a printed value ("%.*f" or "%.*E" with `digits`
// decimals) continues with 5 and zeros only after those decimals: an exact tie.
bool isExactTie(double value, int digits, bool exponentForm) {
  constexpr int kEnoughDigits = 1100;  // more than any double's exact expansion
  std::array<char, 1500> text;
  std::snprintf(text.data(), text.size(), exponentForm ? "%.*E" : "%.*f", kEnoughDigits, value);
  const std::string_view exact(text.data());
  // Finds the first digit that rounding would drop. For 0.125 with 2 digits the text is
  // 0.12500..., the point is at 1 and first is 4, the 5; nothing but zeros follows, so it is a
  // tie.
  const std::size_t first = exact.find('.') + 1 + static_cast<std::size_t>(digits);
  // In the exponent form the digits stop at the E, which must not count as a nonzero digit.
  const std::size_t end = exponentForm ? exact.find('E') : exact.size();
  return exact[first] == '5' && exact.substr(first + 1, end - first - 1).find_first_not_of('0') == std::string_view::npos;
}

// The C library writes the exact binary value rounded to nearest, halves to even: the same as
// our rounding except at exact ties, which the tables above cover and this check leaves out.
TEST(FixedFormat, AgreesWithTheCLibraryAwayFromExactTies) {
  std::mt19937_64 bits(7U);
  constexpr int kCases = 20000;
  constexpr int kFixedWidth = 40;
  int compared = 0;
  for (int i = 0; i < kCases; ++i) {
    const std::uint64_t pattern = bits();
    // A mantissa in [1, 2) scaled by 10^-40 .. 10^40, either sign.
    constexpr double kTwoToThe52 = 0x1p52;
    // The top 52 bits divided by 2^52 give a fraction from 0 up to but not including 1, exact in a
    // double.
    const double mantissa = 1.0 + static_cast<double>(pattern >> 12) / kTwoToThe52;
    const int tenPower = static_cast<int>(pattern % 81) - 40;
    const double value = ((pattern >> 7) & 1 ? -1.0 : 1.0) * mantissa * std::pow(10.0, tenPower);
    // From 1 to 12 digits after the point.
    const int digits = 1 + static_cast<int>((pattern >> 8) % 12);

    std::array<char, 128> expected;
    if (!isExactTie(value, digits, true)) {
      std::snprintf(expected.data(), expected.size(), "%*.*E", kFixedWidth, digits, value);
      // Scale 1 puts one digit before the point, as the C library's E form does. Powers of ten
      // near 10^-40 to 10^40 keep the exponent at two digits, where both write it alike.
      EXPECT_EQ(formatExponent(value, kFixedWidth, digits, 1), std::string(expected.data())) << value;
      ++compared;
    }
    // Values of at least 1 always have an integer digit, so neither writer drops the zero.
    if (std::fabs(value) >= 1.0 && std::fabs(value) < 1e15 && !isExactTie(value, digits, false)) {
      // Below 1e15 a value has at most 15 digits before the point; with 12 decimals, the point and
      // the sign that makes 29 columns, so the width of 40 does not overflow.
      std::snprintf(expected.data(), expected.size(), "%*.*f", kFixedWidth, digits, value);
      EXPECT_EQ(formatFixed(value, kFixedWidth, digits), std::string(expected.data())) << value;
      ++compared;
    }
  }
  // Each case adds at most one exponent comparison, so a total above kCases proves that fixed
  // fields were compared too.
  EXPECT_GT(compared, kCases);  // most cases are compared in both forms
}

TEST(FixedFormat, WritesAndReadsAPointWhateverTheLocale) {
  // Copied into a string, because a later setlocale call may overwrite the text that the pointer
  // refers to.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
  const std::string localeDecimal = std::localeconv()->decimal_point;
  // The results are gathered first and checked after the locale is restored, so a failing check
  // cannot leave the comma locale in force for the tests that follow.
  const std::string fixed = formatFixed(0.15, 10, 4);
  const std::string exponent = formatExponent(1000.0, 13, 4);
  const std::string general = formatGeneral(123.456, 12, 5);
  double read = 0;
  const bool readOk = readReal("12.5", read);
  // Nothing between the switch and this line may return early, since the locale belongs to the
  // whole process.
  std::setlocale(LC_ALL, saved.c_str());

  EXPECT_EQ(localeDecimal, ",");  // the locale really differs, or this test proves nothing
  EXPECT_EQ(fixed, "    0.1500");
  EXPECT_EQ(exponent, "   1.0000E+03");
  EXPECT_EQ(general, "  123.46    ");
  EXPECT_TRUE(readOk);
  EXPECT_EQ(read, 12.5);
}

}  // namespace
}  // namespace orva
