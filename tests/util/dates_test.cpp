/*
 * Checks dates packed as year, month and day digits, and the day and second counts derived from
 * them. A year below 70 is moved to the 2000s and one from 70 to 99 to the 1900s. Packing and
 * counting apply this window, while unpacking returns the digits as they are. Days before the year
 * and the day within it combine with the time of day into seconds since the start of 1990 or 1970.
 * Every fourth year counts as a leap year, including 1900.
 */
#include "util/dates.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace orva {
namespace {

// A double, so the expected second counts below are formed in floating point rather than in int.
constexpr double kSecondsPerDay = 86400;

// Serves both directions: packing reads the three parts and expects the packed number, and
// unpacking takes the packed number and expects the parts.
struct PackCase {
  std::string name;
  int year;
  int month;
  int day;
  int expected;
};

// The window has no lower limit, so -5 counts as below 100 and becomes 1995. In the overflow row
// 300000 * 10000 + 101 = 3000000101, and subtracting 2^32 leaves -1294967195.
TEST(PackDate, PacksTheWindowedYearWithMonthAndDay) {
  const std::vector<PackCase> cases{
      {"a two-digit year below 70 is in the 2000s", 5, 6, 7, (2000 + 5) * 10000 + 6 * 100 + 7},
      {"a two-digit year from 70 on is in the 1900s", 85, 12, 31, (1900 + 85) * 10000 + 12 * 100 + 31},
      {"69 is 2069", 69, 1, 1, 20690101},
      {"70 is 1970", 70, 1, 1, 19700101},
      {"99 is 1999", 99, 1, 1, 19990101},
      {"100 stands as it is", 100, 1, 1, 100 * 10000 + 101},
      {"a four-digit year stands as it is", 1999, 12, 31, 19991231},
      {"a negative year goes through the window", -5, 1, 1, 19950101},
      {"month and day are not tested", 2023, 13, 40, 20231340},
      {"a year too large for 32 bits wraps around", 300000, 1, 1, -1294967195},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PackDate(c.year, c.month, c.day), c.expected);
  }
}

TEST(UnpackDate, SplitsTheDigitsWithoutAWindow) {
  const std::vector<PackCase> cases{  // expected holds the packed date here
      {"an eight-digit date", 1985, 3, 15, 19850315},
      {"a six-digit date keeps its two-digit year", 85, 3, 15, 85 * 10000 + 3 * 100 + 15},
      {"zero", 0, 0, 0, 0},
      {"a negative date splits into negative parts", -1985, -3, -15, -19850315},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting at -1 shows up an output that was never written, which a start of 0 would hide in
    // the zero row.
    int year = -1;
    int month = -1;
    int day = -1;
    UnpackDate(c.expected, year, month, day);
    EXPECT_EQ(year, c.year);
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(day, c.day);
  }
}

struct YearsCase {
  std::string name;
  int year;
  int base;
  int expected;
};

// The base year itself is counted and the target year is not, so 1901 against 1900 gives the 366
// days of 1900. A target at or before the base gives 0, never a negative count. Only the year goes
// through the window: base 70 stays the year 70, and the years 72 to 1968 supply the 475 leap
// days.
TEST(DaysBeforeYear, CountsTheDaysFromTheBaseWithEveryFourthYearALeapYear) {
  const std::vector<YearsCase> cases{
      {"the year after the base", 1991, 1990, 365},
      {"three years with one leap year on the way", 1993, 1990, 3 * 365 + 1},
      {"a two-digit year mapped there", 93, 1990, 3 * 365 + 1},
      {"2000 against 1970", 2000, 1970, 30 * 365 + 7},
      {"1900 is a leap year", 1901, 1900, 366},
      {"the year of the base", 1990, 1990, 0},
      {"a year before the base", 1980, 1990, 0},
      {"the two-digit year of the base", 70, 1970, 0},
      {"the base goes through no window", 1971, 70, (1971 - 70) * 365 + 475},
      {"years before zero have leap years too", 100, -8, 108 * 365 + 27},
      // 2^32 - 1 years with 2^30 leap years, kept to its low 32 bits.
      {"the widest span of years wraps around", INT_MAX, INT_MIN, 1073741459},
  };
  for (const YearsCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DaysBeforeYear(c.year, c.base), c.expected);
  }
}

// Recounts the days with a plain loop over negative, two-digit and four-digit years. The steps of
// 7 and 3 share no factor with 4, so bases and years fall on every position in the leap cycle.
TEST(DaysBeforeYear, AgreesWithAYearByYearCount) {
  for (int base = -10; base <= 2010; base += 7) {
    for (int year = -20; year <= 2110; year += 3) {
      const int windowed = year < 70 ? 2000 + year : year < 100 ? 1900 + year : year;
      int days = 0;
      // The remainder of a negative multiple of 4 is 0 as well, so this test also holds for years
      // before zero.
      for (int i = base; i < windowed; ++i) days += 365 + (i % 4 == 0 ? 1 : 0);
      EXPECT_EQ(DaysBeforeYear(year, base), days) << "year " << year << ", base " << base;
    }
  }
}

struct DayCase {
  std::string name;
  int year;
  int month;
  int day;
  int expected;
};

// The leap day is added only after February: 1 March 1904 is 31 + 28 + 1 + 1 = 61, while 29
// February is 31 + 29 = 60 with nothing added. Months outside 1 to 12 use the nearest valid month,
// so month 13 starts from December's 334 days.
TEST(DayOfYear, NumbersTheDaysFromOneOnFirstJanuary) {
  const std::vector<DayCase> cases{
      {"1 January", 1901, 1, 1, 1},
      {"1 March of a common year", 1901, 3, 1, 60},
      {"1 March of a leap year", 1904, 3, 1, 61},
      {"1 March 1900, a leap year by the rule", 1900, 3, 1, 61},
      {"29 February of a leap year", 1904, 2, 29, 60},
      {"31 December of a common year", 1901, 12, 31, 365},
      {"31 December of a leap year", 1904, 12, 31, 366},
      {"month 13 is looked up as December", 1901, 13, 1, 335},
      {"month 13 of a leap year adds the leap day", 1904, 13, 1, 336},
      {"month 0 is looked up as January", 1901, 0, 5, 5},
      {"a two-digit year goes through the window", 4, 3, 1, 61},
      {"a two-digit common year", 1, 3, 1, 60},
      {"a day beyond the month goes into the sum", 1901, 1, 40, 40},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DayOfYear(c.year, c.month, c.day), c.expected);
  }
}

// The time packs hours, minutes and seconds as decimal digits, so 10203 is 01:02:03.
struct SecondsCase {
  std::string name;
  int date;
  int time;
  double expected;
};

// Before 1990 the year part contributes 0 days and only the day of the year remains, so 1 January
// 1989 gives 0 just like 1 January 1990. For 31 December 1992 two years of 365 days precede day
// 366, which adds 365 full days.
TEST(DateTimeSeconds, CountsSecondsFromTheStartOf1990) {
  const std::vector<SecondsCase> cases{
      {"midnight on 1 January 1990", 19900101, 0, 0},
      {"01:02:03 on 2 January 1990", 19900102, 10203, kSecondsPerDay + 3600 + 2 * 60 + 3},
      {"midnight on 2 January of the two-digit year 90", 900102, 0, kSecondsPerDay},
      {"midnight on 1 January of the year before", 19890101, 0, 0},
      {"a date before 1990 counts from its own year", 19891231, 235959, 364 * kSecondsPerDay + 86399},
      {"15 March 1990 is in month 3", 19900315, 0, (59 + 14) * kSecondsPerDay},
      {"1 January 1991", 19910101, 0, 365 * kSecondsPerDay},
      {"31 December 1992, a leap year", 19921231, 120000, (2 * 365 + 365) * kSecondsPerDay + 43200},
  };
  for (const SecondsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Exact comparison works because these are whole numbers far below 2^53, where a double has no
    // rounding.
    EXPECT_EQ(DateTimeSeconds(c.date, c.time), c.expected);
  }
}

// Date 101 is 000101 without its leading zeros, so its year 0 becomes 2000. From 1970 to then lie
// 30 years with 7 leap days, and 10957 * 86400 = 946684800.
TEST(DateTimeSeconds1970, CountsSecondsFromTheStartOf1970) {
  const std::vector<SecondsCase> cases{
      {"midnight on 1 January 1970", 19700101, 0, 0},
      {"midnight on 1 January 2000", 20000101, 0, 946684800},
      {"the two-digit year 00 is 2000", 101, 0, (30 * 365 + 7) * kSecondsPerDay},
      {"the two-digit year 70 is 1970", 700101, 10, 10},
      {"the last second of 1999", 19991231, 235959, 946684799},
  };
  for (const SecondsCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DateTimeSeconds1970(c.date, c.time), c.expected);
  }
}

}  // namespace
}  // namespace orva
