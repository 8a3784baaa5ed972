#pragma once
// Unit captions of a sounding (`RhoUnit`, `LengthUnit`, `IpUnit`, `DataUnit`) and how they are
// compared. Captions are compared ignoring case and trailing blanks everywhere: a new sounding gets
// the IP unit "(PFE)     " while the solvers test for "(pfe)", and both must mean percent frequency
// effect.

#include <string_view>

namespace orva {

inline constexpr std::string_view kRhoUnitOhmMetres = "(ohm-m)";
inline constexpr std::string_view kLengthUnitMetres = "(m)";
inline constexpr std::string_view kLengthUnitFeet = "(feet)";   // lengths convert by kMetresPerFoot
inline constexpr std::string_view kIpUnitPfe = "(pfe)";        // percent frequency effect
inline constexpr std::string_view kIpUnitMilliseconds = "(mSec)";  // chargeability
inline constexpr std::string_view kIpUnitMilliradians = "(mRad)";  // phase
inline constexpr std::string_view kNewSoundingIpUnit = "(PFE)";    // the IP unit a new sounding gets

inline constexpr float kMetresPerFoot = 0.3048f;

// Two unit captions are the same unit: equal ignoring case (ASCII letters) and trailing blanks.
bool sameUnit(std::string_view a, std::string_view b);

// The length unit is feet; any other caption counts as metres.
bool lengthUnitIsFeet(std::string_view lengthUnit);

// The IP values are percent frequency effect (rather than a chargeability or phase unit).
bool ipUnitIsPfe(std::string_view ipUnit);

}  // namespace orva
