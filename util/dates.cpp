#include "util/dates.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace orva {

namespace {

constexpr int kHighFactor = 10000;       // the first part of a packed value: YYYY of YYYYMMDD, HH of HHMMSS
constexpr int kMiddleFactor = 100;       // the middle part: MM of YYYYMMDD, MM of HHMMSS
constexpr int kWindowPivot = 70;         // two-digit years below it lie in the 2000s
constexpr int kTwoDigitYearLimit = 100;  // years from here on stand as they are
constexpr int kLowYearsCentury = 2000;   // added to two-digit years below the pivot
constexpr int kHighYearsCentury = 1900;  // added to two-digit years from the pivot on
constexpr int kDaysPerYear = 365;
constexpr int kLeapCycle = 4;            // years
constexpr int kMarch = 3;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kBaseYear = 1990;
constexpr int kBaseYear1970 = 1970;

// Days before the first of each month in a common year, January first.
constexpr std::array<int, 12> kDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Keeps the low 32 bits of an exact result, as 32-bit arithmetic would.
int lowWord(std::int64_t value) { return static_cast<int>(static_cast<std::int32_t>(value)); }

std::int64_t windowedYear(int year) {
  if (year < kWindowPivot) return std::int64_t{kLowYearsCentury} + year;
  if (year < kTwoDigitYearLimit) return std::int64_t{kHighYearsCentury} + year;
  return year;
}

bool isLeapYear(std::int64_t year) { return year % kLeapCycle == 0; }

// floor(a / b) for b > 0.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// Days from 1 January of base to 1 January of year: 365 a year plus one for every year
// base..year-1 divisible by 4, counted at once.
std::int64_t daysBetweenYears(std::int64_t base, std::int64_t year) {
  if (year <= base) return 0;
  const std::int64_t leapYears = floorDivide(year - 1, kLeapCycle) - floorDivide(base - 1, kLeapCycle);
  return (year - base) * kDaysPerYear + leapYears;
}

std::int64_t dayOfYear(int year, int month, int day) {
  const int tableMonth = std::clamp(month, 1, static_cast<int>(kDaysBeforeMonth.size()));
  const bool leapDay = isLeapYear(windowedYear(year)) && month >= kMarch;
  return std::int64_t{kDaysBeforeMonth[static_cast<std::size_t>(tableMonth - 1)]} + day + (leapDay ? 1 : 0);
}

// Splits a packed value into its parts: high = packed / 10000, middle = (packed - high*10000) /
// 100, low = the remainder (integer divisions).
void splitPacked(int packed, int& high, int& middle, int& low) {
  high = packed / kHighFactor;
  const int rest = packed - high * kHighFactor;
  middle = rest / kMiddleFactor;
  low = rest - middle * kMiddleFactor;
}

double secondsSince(int base, int date, int time) {
  const int year = date / kHighFactor;
  const int monthAndDay = date - year * kHighFactor;
  // The month comes from a single-precision division, truncated.
  const auto month = static_cast<int>(static_cast<float>(monthAndDay) / static_cast<float>(kMiddleFactor));
  const int day = monthAndDay - month * kMiddleFactor;

  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  splitPacked(time, hours, minutes, seconds);

  const std::int64_t days = std::int64_t{DaysBeforeYear(year, base)} + DayOfYear(year, month, day) - 1;
  return static_cast<double>(hours) * kSecondsPerHour + static_cast<double>(minutes) * kSecondsPerMinute +
         static_cast<double>(seconds) + static_cast<double>(days) * kSecondsPerDay;
}

}  // namespace

int PackDate(int year, int month, int day) {
  return lowWord(windowedYear(year) * kHighFactor + std::int64_t{month} * kMiddleFactor + day);
}

void UnpackDate(int date, int& year, int& month, int& day) {
  splitPacked(date, year, month, day);
}

int DaysBeforeYear(int year, int base) { return lowWord(daysBetweenYears(base, windowedYear(year))); }

int DayOfYear(int year, int month, int day) { return lowWord(dayOfYear(year, month, day)); }

double DateTimeSeconds(int date, int time) { return secondsSince(kBaseYear, date, time); }

double DateTimeSeconds1970(int date, int time) { return secondsSince(kBaseYear1970, date, time); }

}  // namespace orva
