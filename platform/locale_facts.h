#pragma once
// Facts of the user's locale (from the environment: LC_ALL, LC_NUMERIC, LC_MEASUREMENT, LANG).
// Reading them does not change the process's locale, which stays "C" for every number the
// program reads or writes.

namespace orva::platform {

// The first character of the user locale's decimal separator ('.' when it cannot be read).
char decimalCharacter();

enum class MeasurementSystem { Us, Metric };

// The user locale's measurement system (metric when it cannot be read).
MeasurementSystem measurementSystem();

}  // namespace orva::platform
