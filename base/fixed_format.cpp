#include "base/fixed_format.h"

#include "base/ascii_chars.h"
#include "base/fixed_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <type_traits>

namespace orva {
namespace {

constexpr char kAsterisk = '*';

// ---------------------------------------------------------------------------------------------
// Exact decimal digits of a double
//
// A finite double is m * 2^q with an odd integer m below 2^53, so its decimal expansion ends;
// it has at most 767 significant digits (the subnormals). Rounding is done on these exact digits,
// which makes "halves away from zero on the exact binary value" exact rather than nearly so.
// std::to_chars is locale independent, so no digit ever depends on the user's locale.

constexpr int kMantissaBits = std::numeric_limits<double>::digits;  // 53
constexpr int kMaxExactDigits = 768;

struct Decimal {
  std::array<char, kMaxExactDigits> digits;  // '1'..'9' first, then '0'..'9'; no trailing '0'
  int count = 0;                             // significant digits held; 0 for the value zero
  int pointPosition = 0;                     // value = 0.d1 d2 d3 ... x 10^pointPosition

  bool isZero() const { return count == 0; }
  // The digit at position i counted from the first significant digit (1-based); '0' outside
  // 1..count, so positions before the first digit and past the last read as zeros.
  char digitAt(int i) const { return i >= 1 && i <= count ? digits[static_cast<std::size_t>(i - 1)] : '0'; }
};

// Significant digits of m * 2^q (m below 2^53, at most 16 digits): 2^q adds q log10(2) digits,
// 5^-q (from 2^q = 5^-q / 10^-q) adds -q log10(5). Rounded up generously; trailing zeros cost nothing.
int exactDigitBound(int q) {
  constexpr int kMantissaDecimalDigits = 17;
  constexpr int kLog10Of2PerHundredThousand = 30103;
  constexpr int kLog10Of5PerHundredThousand = 69898;
  const int extra = q >= 0 ? q * kLog10Of2PerHundredThousand / 100000 : -q * kLog10Of5PerHundredThousand / 100000;
  return std::min(kMantissaDecimalDigits + extra + 1, kMaxExactDigits);
}

// The exact decimal digits of a finite magnitude (>= 0).
Decimal exactDecimal(double magnitude) {
  Decimal result;
  if (magnitude == 0) return result;

  int binaryExponent = 0;
  const double fraction = std::frexp(magnitude, &binaryExponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits));
  const int q = binaryExponent - kMantissaBits + std::countr_zero(mantissa);

  // "d.ddd...e-ddd": the digits, the point and at most five characters of exponent.
  constexpr std::size_t kExponentRoom = 8;
  std::array<char, kMaxExactDigits + kExponentRoom> text;
  const auto converted = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                       std::chars_format::scientific, exactDigitBound(q) - 1);
  const char* at = text.data();
  int count = 0;
  result.digits[static_cast<std::size_t>(count++)] = *at++;
  if (*at == '.') {
    for (++at; *at != 'e'; ++at) result.digits[static_cast<std::size_t>(count++)] = *at;
  }
  ++at;  // the 'e'
  if (*at == '+') ++at;
  int exponent = 0;
  std::from_chars(at, converted.ptr, exponent);

  while (result.digits[static_cast<std::size_t>(count - 1)] == '0') --count;
  result.count = count;
  result.pointPosition = exponent + 1;
  return result;
}

// Keeps the first `keep` significant digits, rounding halves away from zero. Because the digits
// are exact, the first dropped digit alone decides. `keep` may be 0 or negative: rounding at a
// place above the first digit gives zero, or one unit of that place.
void roundToSignificant(Decimal& value, int keep) {
  if (keep >= value.count) return;
  if (keep < 0) {
    value.count = 0;
    return;
  }
  const bool roundUp = value.digits[static_cast<std::size_t>(keep)] >= '5';
  int kept = keep;
  if (roundUp) {
    while (kept > 0 && value.digits[static_cast<std::size_t>(kept - 1)] == '9') --kept;
    if (kept == 0) {  // the carry runs out of the digits: 9.99 becomes 10.0
      value.digits[0] = '1';
      value.count = 1;
      ++value.pointPosition;
      return;
    }
    ++value.digits[static_cast<std::size_t>(kept - 1)];
  } else {
    while (kept > 0 && value.digits[static_cast<std::size_t>(kept - 1)] == '0') --kept;
  }
  value.count = kept;
}

// ---------------------------------------------------------------------------------------------
// Laying out fields. Each layout works on the `width` characters at `out` and returns false when
// the value does not fit; the caller then fills the field with asterisks.

struct FieldCursor {
  char* next;

  void put(char c) { *next++ = c; }
  void repeat(char c, int n) {
    for (int i = 0; i < n; ++i) put(c);
  }
  // Writes value in exactly `digits` characters, with leading zeros.
  void putPadded(std::uint64_t value, int digits) {
    next += digits;
    for (char* at = next; at != next - digits; value /= 10) *--at = static_cast<char>('0' + value % 10);
  }
};

int decimalDigitCount(std::uint64_t value) {
  int count = 1;
  for (; value >= 10; value /= 10) ++count;
  return count;
}

bool layOutNonFinite(char* out, int width, double value) {
  // The long name when the field has room for it, else the short one.
  constexpr std::string_view kNaN = "NaN";
  constexpr std::string_view kLongPositive = "Infinity", kShortPositive = "Inf";
  constexpr std::string_view kLongNegative = "-Infinity", kShortNegative = "-Inf";
  std::string_view text = kNaN;
  if (std::isinf(value)) {
    const bool negative = value < 0;
    const std::string_view longName = negative ? kLongNegative : kLongPositive;
    text = static_cast<int>(longName.size()) <= width ? longName : (negative ? kShortNegative : kShortPositive);
  }
  const int length = static_cast<int>(text.size());
  if (length > width) return false;
  FieldCursor cursor{out};
  cursor.repeat(kBlank, width - length);
  for (char c : text) cursor.put(c);
  return true;
}

// The part of a fixed or exponent form up to the exponent: the sign, a "0" before the point, the
// digits at positions 1..integerDigits, the point, and those at fractionFrom+1 onwards (positions
// past the stored digits, or before the first, read as zeros).
struct Mantissa {
  bool minus;
  bool leadingZero;
  int integerDigits;
  int fractionFrom;
  int fractionDigits;
};

// Writes `padding` blanks and the mantissa; returns the cursor just after it.
FieldCursor putMantissa(char* out, int padding, const Mantissa& mantissa, const Decimal& value) {
  FieldCursor cursor{out};
  cursor.repeat(kBlank, padding);
  if (mantissa.minus) cursor.put('-');
  if (mantissa.leadingZero) cursor.put('0');
  for (int i = 1; i <= mantissa.integerDigits; ++i) cursor.put(value.digitAt(i));
  cursor.put('.');
  for (int i = 1; i <= mantissa.fractionDigits; ++i) cursor.put(value.digitAt(mantissa.fractionFrom + i));
  return cursor;
}

// Fw.d of the magnitude in `value` (rounded in place), with a minus sign when negative and
// some digit is nonzero.
bool layOutFixed(char* out, int width, Decimal& value, bool negative, int decimals) {
  if (decimals < 0) return false;
  roundToSignificant(value, value.pointPosition + decimals);
  const bool minus = negative && !value.isZero();
  const int integerDigits = value.isZero() ? 0 : std::max(value.pointPosition, 0);
  int length = (minus ? 1 : 0) + integerDigits + 1 + decimals;
  // A "0" before the point is written when the field has room for it, and always when the point
  // would otherwise stand alone.
  const bool leadingZero = integerDigits == 0 && (decimals == 0 || length < width);
  if (leadingZero) ++length;
  if (length > width) return false;

  putMantissa(out, width - length, {minus, leadingZero, integerDigits, value.pointPosition, decimals}, value);
  return true;
}

// kPEw.dEe of the magnitude in `value` (rounded in place); exponentDigits 0 is the usual form.
bool layOutExponent(char* out, int width, Decimal& value, bool negative, int decimals, int scale,
                    int exponentDigits) {
  if (decimals < 0 || scale <= -decimals || scale >= decimals + 2) return false;
  roundToSignificant(value, scale > 0 ? decimals + 1 : decimals + scale);
  const bool minus = negative && !value.isZero();
  const int exponent = value.isZero() ? 0 : value.pointPosition - scale;
  const auto exponentMagnitude = static_cast<std::uint64_t>(std::abs(exponent));
  const int exponentLength = decimalDigitCount(exponentMagnitude);

  bool withLetter = true;
  int exponentWidth = 2;
  if (exponentDigits > 0) {
    if (exponentLength > exponentDigits) return false;
    exponentWidth = exponentDigits;
  } else if (exponentLength == 3) {  // "1.000+120": the sign takes the place of the letter
    withLetter = false;
    exponentWidth = 3;
  } else if (exponentLength > 3) {
    return false;
  }

  const int integerDigits = std::max(scale, 0);
  const int fractionDigits = scale > 0 ? decimals - scale + 1 : decimals;
  int length = (minus ? 1 : 0) + integerDigits + 1 + fractionDigits + (withLetter ? 1 : 0) + 1 + exponentWidth;
  const bool leadingZero = scale <= 0 && length < width;
  if (leadingZero) ++length;
  if (length > width) return false;

  // With k <= 0 the positions k+1..0 read as the -k zeros after the point.
  const Mantissa mantissa{minus, leadingZero, integerDigits, scale, fractionDigits};
  FieldCursor cursor = putMantissa(out, width - length, mantissa, value);
  if (withLetter) cursor.put('E');
  cursor.put(exponent < 0 ? '-' : '+');
  cursor.putPadded(exponentMagnitude, exponentWidth);
  return true;
}

bool layOutFixedReal(char* out, int width, double value, int decimals) {
  if (!std::isfinite(value)) return layOutNonFinite(out, width, value);
  Decimal digits = exactDecimal(std::fabs(value));
  return layOutFixed(out, width, digits, std::signbit(value), decimals);
}

bool layOutExponentReal(char* out, int width, double value, int decimals, int scale, int exponentDigits) {
  if (!std::isfinite(value)) return layOutNonFinite(out, width, value);
  Decimal digits = exactDecimal(std::fabs(value));
  return layOutExponent(out, width, digits, std::signbit(value), decimals, scale, exponentDigits);
}

// Gw.d: with N the decimal exponent of the value rounded to d significant digits
// (0.1 <= |x| / 10^N < 1), F(w-n).(d-N) followed by n blanks when 0 <= N <= d, else the E form;
// n is the width of the E form's exponent part. Zero is F(w-n).(d-1).
bool layOutGeneralReal(char* out, int width, double value, int decimals, int scale, int exponentDigits) {
  if (!std::isfinite(value)) return layOutNonFinite(out, width, value);
  if (decimals < 1) return false;
  const bool negative = std::signbit(value);
  Decimal digits = exactDecimal(std::fabs(value));
  int fixedDecimals = decimals - 1;
  if (!digits.isZero()) {
    Decimal rounded = digits;
    roundToSignificant(rounded, decimals);
    const int magnitude = rounded.pointPosition;
    if (magnitude < 0 || magnitude > decimals) {
      return layOutExponent(out, width, digits, negative, decimals, scale, exponentDigits);
    }
    fixedDecimals = decimals - magnitude;
  }
  constexpr int kSignAndLetter = 2;
  constexpr int kUsualExponentPart = 4;  // "E+dd"
  const int trailingBlanks = exponentDigits > 0 ? exponentDigits + kSignAndLetter : kUsualExponentPart;
  const int fixedWidth = width - trailingBlanks;
  if (fixedWidth < 1 || !layOutFixed(out, fixedWidth, digits, negative, fixedDecimals)) return false;
  std::fill_n(out + fixedWidth, trailingBlanks, kBlank);
  return true;
}

bool layOutInteger(char* out, int width, std::uint64_t magnitude, bool negative, int minimumDigits) {
  // Iw.0 writes zero with no digit at all.
  const int digitCount = magnitude == 0 && minimumDigits == 0 ? 0 : decimalDigitCount(magnitude);
  const int written = std::max(digitCount, minimumDigits);
  const int length = (negative ? 1 : 0) + written;
  if (length > width) return false;
  FieldCursor cursor{out};
  cursor.repeat(kBlank, width - length);
  if (negative) cursor.put('-');
  if (written > 0) cursor.putPadded(magnitude, written);
  return true;
}

bool layOutRoundedInteger(char* out, int width, double value, int minimumDigits) {
  constexpr double kTwoToThe64 = 0x1p64;  // the first magnitude an unsigned 64-bit integer cannot hold
  const double rounded = std::round(value);  // halves away from zero
  if (!(std::fabs(rounded) < kTwoToThe64)) return false;  // also NaN
  const auto magnitude = static_cast<std::uint64_t>(std::fabs(rounded));
  return layOutInteger(out, width, magnitude, rounded < 0, minimumDigits);
}

bool layOutLogical(char* out, int width, bool value) {
  FieldCursor cursor{out};
  cursor.repeat(kBlank, width - 1);
  cursor.put(value ? 'T' : 'F');
  return true;
}

// Runs a layout on the first `width` characters of the field, which receive asterisks when the
// value does not fit.
template <class Layout>
int writeField(std::span<char> field, int width, Layout&& layOut) {
  if (width < 1 || static_cast<std::size_t>(width) > field.size()) return 0;
  if (!layOut(field.data())) std::fill_n(field.data(), width, kAsterisk);
  return width;
}

template <class Writer>
std::string formatField(int width, Writer&& write) {
  std::string text(static_cast<std::size_t>(std::max(width, 0)), kBlank);
  write(std::span<char>(text));
  return text;
}

// ---------------------------------------------------------------------------------------------
// Edit descriptors

constexpr int kMaxFieldWidth = 1024;           // the longest line the program writes
constexpr std::size_t kMaxDescriptorChars = 32;  // "(-99PE1024.1023E9)" and then some
constexpr int kNumberCap = 100000;             // numbers in descriptors saturate here, far above any limit

struct DescriptorScanner {
  std::string_view text;
  std::size_t at = 0;

  bool atEnd() const { return at == text.size(); }
  char peek() const { return atEnd() ? '\0' : text[at]; }
  bool take(char c) {
    if (peek() != c) return false;
    ++at;
    return true;
  }
  // One or more digits; the value saturates at kNumberCap.
  bool number(int& value) {
    if (!isAsciiDigit(peek())) return false;
    value = 0;
    for (; isAsciiDigit(peek()); ++at) value = std::min(value * 10 + (text[at] - '0'), kNumberCap);
    return true;
  }
};

bool kindOfLetter(char letter, EditKind& kind) {
  switch (letter) {
    case 'I': kind = EditKind::Integer; return true;
    case 'F': kind = EditKind::Fixed; return true;
    case 'E': kind = EditKind::Exponent; return true;
    case 'G': kind = EditKind::General; return true;
    case 'A': kind = EditKind::Text; return true;
    case 'L': kind = EditKind::TrueFalse; return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Reading

constexpr std::size_t kMaxNumberChars = 128;  // a longer run of non-blank characters is no number

// The non-blank characters of a field, gathered on the stack.
struct CompactField {
  std::array<char, kMaxNumberChars> chars;
  std::size_t length = 0;

  std::string_view view() const { return {chars.data(), length}; }
};

// False when the field holds more than kMaxNumberChars non-blank characters.
bool compactField(std::string_view field, CompactField& out) {
  for (char c : field) {
    if (c == kBlank) continue;
    if (out.length == kMaxNumberChars) return false;
    out.chars[out.length++] = c;
  }
  return true;
}

// A real rewritten into the form std::from_chars reads: [-]digits[.digits][e[-]digits].
struct NormalizedReal {
  // The mantissa's characters, then "e" and an exponent of at most a sign and six digits.
  std::array<char, kMaxNumberChars + 8> chars;
  std::size_t length = 0;
  bool negative = false;
  // Power of ten of the first nonzero digit, the exponent included (saturated); tells an
  // underflow from an overflow when the value is out of range.
  int magnitude = 0;

  void put(char c) { chars[length++] = c; }
};

// Checks the syntax of a compacted real and normalises it; false for anything that is no real. A
// mantissa without a point has its last impliedDecimals digits as the fraction (Fw.d input).
bool normalizeReal(std::string_view text, int impliedDecimals, NormalizedReal& out) {
  std::size_t at = 0;
  const auto peek = [&] { return at < text.size() ? text[at] : '\0'; };
  const auto isSign = [](char c) { return c == '+' || c == '-'; };

  if (isSign(peek())) {
    out.negative = peek() == '-';
    if (out.negative) out.put('-');
    ++at;
  }
  int digits = 0;
  int integerDigits = 0;
  int firstNonzero = -1;  // index among the mantissa digits
  bool point = false;
  for (;; ++at) {
    const char c = peek();
    if (isAsciiDigit(c)) {
      if (c != '0' && firstNonzero < 0) firstNonzero = digits;
      ++digits;
      if (!point) ++integerDigits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    out.put(c);
  }
  if (digits == 0) return false;

  int exponent = 0;  // saturated at kNumberCap either way
  if (at < text.size()) {
    const char marker = toAsciiUpper(peek());
    if (marker == 'E' || marker == 'D') {
      ++at;
    } else if (!isSign(marker)) {
      return false;
    }
    bool negativeExponent = false;
    if (isSign(peek())) {
      negativeExponent = peek() == '-';
      ++at;
    }
    int exponentDigits = 0;
    for (; isAsciiDigit(peek()); ++at, ++exponentDigits) {
      exponent = std::min(exponent * 10 + (peek() - '0'), kNumberCap);
    }
    if (exponentDigits == 0 || at != text.size()) return false;
    if (negativeExponent) exponent = -exponent;
  }
  if (!point) exponent -= std::clamp(impliedDecimals, 0, kNumberCap);
  out.magnitude = (firstNonzero < 0 ? 0 : integerDigits - 1 - firstNonzero) + exponent;
  if (exponent != 0) {
    out.put('e');
    char* const first = out.chars.data() + out.length;
    const auto [last, error] = std::to_chars(first, out.chars.data() + out.chars.size(), exponent);
    if (error != std::errc()) return false;
    out.length += static_cast<std::size_t>(last - first);
  }
  return true;
}

// Whether the field is a real in the form std::from_chars reads as it stands, the form of nearly
// every number in a data file: [-]digits[.digits] or [-][digits].digits, then optionally e or E, an
// optional sign and digits; no blank, no plus sign in front, not longer than a number may be.
bool plainReal(std::string_view text) {
  if (text.empty() || text.size() > kMaxNumberChars) return false;
  std::size_t at = text.front() == '-' ? 1 : 0;
  const auto digitsFrom = [&text, &at] {
    const std::size_t start = at;
    while (at < text.size() && isAsciiDigit(text[at])) ++at;
    return at - start;
  };
  std::size_t mantissaDigits = digitsFrom();
  if (at < text.size() && text[at] == '.') {
    ++at;
    mantissaDigits += digitsFrom();
  }
  if (mantissaDigits == 0) return false;
  if (at == text.size()) return true;
  if (text[at] != 'e' && text[at] != 'E') return false;
  ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  return digitsFrom() > 0 && at == text.size();
}

// The powers of ten a double holds exactly: 10^0 to 10^22.
constexpr std::size_t kExactPowersOfTen = 23;

constexpr std::array<double, kExactPowersOfTen> exactPowersOfTen() {
  std::array<double, kExactPowersOfTen> powers{};
  double power = 1;
  for (double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}

// Whether a double lies halfway between two neighbouring floats (of the normal range): its
// fraction's 29 bits below a float's 23 are 1 and then zeros.
bool onFloatMidpoint(double value) {
  constexpr std::uint64_t kBelowFloat = (std::uint64_t{1} << 29) - 1;
  return (std::bit_cast<std::uint64_t>(value) & kBelowFloat) == std::uint64_t{1} << 28;
}

// A field written as plain decimals, [-]digits[.digits], whose digits make a whole number a double
// holds exactly, with no more digits after the point than it holds powers of ten exactly: that
// number and the power are exact, so their one quotient is the correctly rounded double, the one
// std::from_chars gives, at a fraction of its cost. A float is that quotient rounded again, which
// is the decimal rounded once to a float unless the quotient fell halfway between two floats
// (a float's range is never left: the quotient lies between 10^-22 and 2^53). False for any other
// field and for that halfway case.
template <class Real>
bool exactPlainDecimal(std::string_view field, Real& value) {
  constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << std::numeric_limits<double>::digits;
  constexpr std::ptrdiff_t kMostDigits = 19;  // their whole number cannot overflow 64 bits
  static constexpr std::array<double, kExactPowersOfTen> kPowers = exactPowersOfTen();
  const char* at = field.data();
  const char* const end = at + field.size();
  const bool negative = at != end && *at == '-';
  if (negative) ++at;
  std::uint64_t mantissa = 0;
  const auto digitsFrom = [&at, end, &mantissa] {
    const char* const first = at;
    for (; at != end && isAsciiDigit(*at); ++at) mantissa = 10 * mantissa + static_cast<std::uint64_t>(*at - '0');
    return at - first;
  };
  const std::ptrdiff_t whole = digitsFrom();
  std::ptrdiff_t decimals = 0;
  if (at != end && *at == '.') {
    ++at;
    decimals = digitsFrom();
    if (decimals == 0) return false;
  }
  if (whole == 0 || at != end || whole + decimals > kMostDigits || mantissa > kExactMantissa ||
      decimals >= static_cast<std::ptrdiff_t>(kPowers.size()))
    return false;
  const double magnitude = static_cast<double>(mantissa) / kPowers[static_cast<std::size_t>(decimals)];
  if constexpr (std::is_same_v<Real, float>) {
    if (onFloatMidpoint(magnitude)) return false;
  }
  const auto rounded = static_cast<Real>(magnitude);
  value = negative ? -rounded : rounded;
  return true;
}

template <class Real>
bool readRealAs(std::string_view field, int impliedDecimals, Real& value) {
  if (impliedDecimals <= 0 && exactPlainDecimal(field, value)) return true;
  if (impliedDecimals <= 0 && plainReal(field)) {
    // The same decimal value as the general path below gives std::from_chars, so the same result;
    // anything out of range takes the general path for its rules.
    Real result = 0;
    const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), result,
                                               std::chars_format::general);
    if (error == std::errc() && stop == field.data() + field.size()) {
      value = result;
      return true;
    }
  }
  CompactField text;
  if (!compactField(field, text)) return false;
  if (text.length == 0) {
    value = 0;
    return true;
  }
  NormalizedReal normal;
  if (!normalizeReal(text.view(), impliedDecimals, normal)) return false;
  Real result = 0;
  const char* end = normal.chars.data() + normal.length;
  const auto [stop, error] = std::from_chars(normal.chars.data(), end, result, std::chars_format::general);
  if (error == std::errc::result_out_of_range && normal.magnitude < 0) {
    value = normal.negative ? -Real(0) : Real(0);  // too small for the type
    return true;
  }
  if (error != std::errc() || stop != end) return false;
  value = result;
  return true;
}

template <class Integer>
bool readIntegerAs(std::string_view field, Integer& value) {
  CompactField text;
  if (!compactField(field, text)) return false;
  std::string_view digits = text.view();
  if (digits.empty()) {
    value = 0;
    return true;
  }
  // std::from_chars takes a "-" but no "+".
  if (digits.front() == '+') {
    digits.remove_prefix(1);
    if (digits.empty() || !isAsciiDigit(digits.front())) return false;
  }
  Integer result = 0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
  if (error != std::errc() || stop != digits.data() + digits.size()) return false;
  value = result;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

bool parseEditDescriptor(std::string_view text, EditDescriptor& out) {
  std::array<char, kMaxDescriptorChars> compact;
  std::size_t length = 0;
  for (char c : text) {
    if (c == kBlank) continue;
    if (length == compact.size()) return false;
    compact[length++] = toAsciiUpper(c);
  }
  std::string_view body(compact.data(), length);
  const bool opens = !body.empty() && body.front() == '(';
  const bool closes = !body.empty() && body.back() == ')';
  if (opens != closes || (opens && body.size() < 2)) return false;
  if (opens) body = body.substr(1, body.size() - 2);

  DescriptorScanner scan{body};
  EditDescriptor result;
  bool scaled = false;
  if (isAsciiDigit(scan.peek()) || scan.peek() == '-' || scan.peek() == '+') {
    const bool negative = scan.take('-');
    if (!negative) scan.take('+');
    if (!scan.number(result.scale) || !scan.take('P')) return false;
    if (negative) result.scale = -result.scale;
    scan.take(',');
    scaled = true;
  }
  if (scan.atEnd() || !kindOfLetter(scan.peek(), result.kind)) return false;
  ++scan.at;
  if (!scan.number(result.width) || result.width < 1 || result.width > kMaxFieldWidth) return false;

  const EditKind kind = result.kind;
  const bool isReal = kind == EditKind::Fixed || kind == EditKind::Exponent || kind == EditKind::General;
  const bool hasExponentForm = kind == EditKind::Exponent || kind == EditKind::General;
  if (isReal) {
    if (!scan.take('.') || !scan.number(result.decimals) || result.decimals >= result.width) return false;
    if (kind == EditKind::General && result.decimals < 1) return false;
  } else if (kind == EditKind::Integer && scan.take('.')) {
    if (!scan.number(result.minimumDigits) || result.minimumDigits > result.width) return false;
  }
  if (hasExponentForm && scan.take('E')) {
    if (!scan.number(result.exponentDigits) || result.exponentDigits < 1) return false;
  }
  if (!scan.atEnd()) return false;
  if (scaled && !hasExponentForm) return false;
  if (hasExponentForm && (result.scale <= -result.decimals || result.scale >= result.decimals + 2)) return false;

  out = result;
  return true;
}

int writeInteger(std::span<char> field, std::int64_t value, int width) {
  // The magnitude in unsigned arithmetic, so that the most negative value has one too.
  const std::uint64_t magnitude =
      value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return writeField(field, width, [&](char* out) { return layOutInteger(out, width, magnitude, value < 0, 1); });
}

int writeFixed(std::span<char> field, double value, int width, int decimals) {
  return writeField(field, width, [&](char* out) { return layOutFixedReal(out, width, value, decimals); });
}

int writeExponent(std::span<char> field, double value, int width, int decimals, int scale) {
  return writeField(field, width,
                    [&](char* out) { return layOutExponentReal(out, width, value, decimals, scale, 0); });
}

int writeGeneral(std::span<char> field, double value, int width, int decimals) {
  return writeField(field, width,
                    [&](char* out) { return layOutGeneralReal(out, width, value, decimals, 0, 0); });
}

int writeText(std::span<char> field, std::string_view text, int width) {
  return writeField(field, width, [&](char* out) {
    const auto length = static_cast<int>(std::min(text.size(), static_cast<std::size_t>(width)));
    std::fill_n(out, width - length, kBlank);
    std::copy_n(text.data(), length, out + (width - length));
    return true;
  });
}

int writeLogical(std::span<char> field, bool value, int width) {
  return writeField(field, width, [&](char* out) { return layOutLogical(out, width, value); });
}

int writeReal(std::span<char> field, const EditDescriptor& descriptor, double value) {
  const int width = descriptor.width;
  return writeField(field, width, [&](char* out) {
    switch (descriptor.kind) {
      case EditKind::Integer: return layOutRoundedInteger(out, width, value, descriptor.minimumDigits);
      case EditKind::Fixed: return layOutFixedReal(out, width, value, descriptor.decimals);
      case EditKind::Exponent:
        return layOutExponentReal(out, width, value, descriptor.decimals, descriptor.scale,
                                  descriptor.exponentDigits);
      case EditKind::General:
        return layOutGeneralReal(out, width, value, descriptor.decimals, descriptor.scale,
                                 descriptor.exponentDigits);
      case EditKind::TrueFalse: return layOutLogical(out, width, value != 0);
      case EditKind::Text: return false;
    }
    return false;
  });
}

std::string formatInteger(std::int64_t value, int width) {
  return formatField(width, [&](std::span<char> field) { writeInteger(field, value, width); });
}

std::string formatFixed(double value, int width, int decimals) {
  return formatField(width, [&](std::span<char> field) { writeFixed(field, value, width, decimals); });
}

std::string formatExponent(double value, int width, int decimals, int scale) {
  return formatField(width, [&](std::span<char> field) { writeExponent(field, value, width, decimals, scale); });
}

std::string formatGeneral(double value, int width, int decimals) {
  return formatField(width, [&](std::span<char> field) { writeGeneral(field, value, width, decimals); });
}

std::string formatText(std::string_view text, int width) {
  return formatField(width, [&](std::span<char> field) { writeText(field, text, width); });
}

std::string formatLogical(bool value, int width) {
  return formatField(width, [&](std::span<char> field) { writeLogical(field, value, width); });
}

std::string formatReal(const EditDescriptor& descriptor, double value) {
  return formatField(descriptor.width, [&](std::span<char> field) { writeReal(field, descriptor, value); });
}

std::string shortestText(float value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

bool readReal(std::string_view field, double& value) { return readRealAs(field, 0, value); }
bool readReal(std::string_view field, float& value) { return readRealAs(field, 0, value); }
bool readReal(std::string_view field, int impliedDecimals, float& value) {
  return readRealAs(field, impliedDecimals, value);
}
bool isRealBeyondRange(std::string_view field) {
  CompactField text;
  NormalizedReal normal;
  if (!compactField(field, text) || text.length == 0 || !normalizeReal(text.view(), 0, normal)) return false;
  double result = 0.0;
  const char* end = normal.chars.data() + normal.length;
  const auto [stop, error] = std::from_chars(normal.chars.data(), end, result, std::chars_format::general);
  return error == std::errc::result_out_of_range && stop == end && normal.magnitude > 0;
}
bool readInteger(std::string_view field, std::int64_t& value) { return readIntegerAs(field, value); }
bool readInteger(std::string_view field, int& value) { return readIntegerAs(field, value); }

bool readLogical(std::string_view field, bool& value) {
  std::size_t at = field.find_first_not_of(kBlank);
  if (at == std::string_view::npos) {
    value = false;
    return true;
  }
  if (field[at] == '.') {
    at = field.find_first_not_of(kBlank, at + 1);
    if (at == std::string_view::npos) return false;
  }
  switch (toAsciiUpper(field[at])) {
    case 'T': value = true; return true;
    case 'F': value = false; return true;
    default: return false;
  }
}

}  // namespace orva
