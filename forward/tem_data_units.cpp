/*
 * Maps a datum's unit text to its scale factor, for receiver data and for the coincident loop
 * separately.
 */
#include "forward/tem_data_units.h"

#include <string_view>

namespace orva {
namespace {

constexpr std::string_view kPerAmpereSquareMetre = "(nV/A-m^2)";
constexpr std::string_view kMicrovoltsPerAmpere = "(uV/Amp)";
constexpr std::string_view kVoltsPerAmpere = "(V/Amp)";

// The name becomes a Text10 first, so both sides of the comparison have the same fixed-width form.
bool isUnit(const Text10& unit, std::string_view name) { return unit == Text10(name); }

}  // namespace

double temUnitFactor(const Text10& unit, double area, int turns, double amps) {
  if (isUnit(unit, kPerAmpereSquareMetre)) return 1.0;
  if (isUnit(unit, kMicrovoltsPerAmpere)) return 1e-3 * area;
  if (isUnit(unit, kVoltsPerAmpere)) return 1e-9 * area;
  return turns * amps;
}

double coincidentUnitFactor(const Text10& unit) {
  if (isUnit(unit, kVoltsPerAmpere)) return 1e-6;
  // Any unit containing "nV" matches, "(nV/A-m^2)" and "(nV/m^2)" alike.
  if (std::string_view(unit).find("nV") != std::string_view::npos) return 1e3;
  return 1.0;
}

}  // namespace orva
