#include "platform/locale_facts.h"

#include <langinfo.h>
#include <locale.h>

namespace orva::platform {

namespace {

// glibc's answer for the U.S. measurement system (1 is metric).
constexpr char kGlibcMeasurementUs = 2;

// A locale made of the user's categories in mask; (locale_t)0 when the environment names none
// that is installed.
locale_t userLocale(int mask) { return newlocale(mask, "", static_cast<locale_t>(nullptr)); }

}  // namespace

char decimalCharacter() {
  const locale_t user = userLocale(LC_NUMERIC_MASK);
  if (user == static_cast<locale_t>(nullptr)) return '.';
  const char* separator = nl_langinfo_l(RADIXCHAR, user);
  const char decimal = (separator != nullptr && separator[0] != '\0') ? separator[0] : '.';
  freelocale(user);
  return decimal;
}

MeasurementSystem measurementSystem() {
  const locale_t user = userLocale(LC_MEASUREMENT_MASK);
  if (user == static_cast<locale_t>(nullptr)) return MeasurementSystem::Metric;
  const char* value = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, user);
  const bool us = value != nullptr && value[0] == kGlibcMeasurementUs;
  freelocale(user);
  return us ? MeasurementSystem::Us : MeasurementSystem::Metric;
}

}  // namespace orva::platform
