#pragma once
// Calendar dates and times held as packed integers, and the seconds elapsed since the start of
// a base year.
//
// - A packed date is year*10000 + month*100 + day (digits YYYYMMDD, or YYMMDD with a two-digit
//   year); a packed time is hours*10000 + minutes*100 + seconds (HHMMSS).
// - Two-digit year window: a year below 70 means 2000 + year, 70..99 means 1900 + year; 100 and
//   above stand as they are (69 is 2069, 70 is 1970).
// - Leap rule: every year divisible by 4 is a leap year, with no century exception (1900 and
//   2100 are leap years; 1901..2099 agree with the calendar).
// No input is rejected: months and days out of range go into the arithmetic as they are.
// Results that do not fit 32 bits wrap around as two's complement arithmetic does.

namespace orva {

// window(year)*10000 + month*100 + day; month and day are not tested.
int PackDate(int year, int month, int day);

// year = date / 10000, month = (date - year*10000) / 100, day = the remainder. No window is
// applied, so a six-digit date gives a two-digit year.
void UnpackDate(int date, int& year, int& month, int& day);

// Days from 1 January of base to 1 January of window(year); 0 when window(year) <= base. The
// base goes through no window.
int DaysBeforeYear(int year, int base);

// Day number within the year, 1 for 1 January: the days before the month (a month of 1 or less
// counts as January, one of 12 or more as December) plus day, plus 1 in a leap year from March
// on (month >= 3).
int DayOfYear(int year, int month, int day);

// Seconds from 00:00:00 on 1 January 1990 to the packed date and time. A date before 1990 counts
// from 1 January of its own year.
double DateTimeSeconds(int date, int time);

// The same from 00:00:00 on 1 January 1970.
double DateTimeSeconds1970(int date, int time);

}  // namespace orva
