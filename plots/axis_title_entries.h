#pragma once
// The entries of the AxisTitleTable (data/axis_titles.h) that the plots choose their titles from,
// and the title of an entry as the user's settings hold it.

#include "data/axis_titles.h"
#include "data/settings_common.h"

namespace orva::axis_title {

enum Entry : int {
  SystemResponse = 2,          // "System Response"
  MagneticField = 3,           // "Magnetic Field (nT)"
  TimeSeconds = 4,             // "Time (Sec)"
  Elevation = 5,               // "Elevation (m)"
  ProfileDistance = 6,         // "Profile Distance (m)"
  Easting = 7,                 // "Easting (m)"
  Northing = 8,                // "Northing (m)"
  ApparentConductivity = 18,   // "Apparent Conductivity (mS/m)"
  Conductivity = 19,           // "Conductivity (mS/m)"
  EffectivePenetration = 20,   // "Effective Penetration (m)"
  NSpacing = 21,               // "n-Spacing"
  CumulativeConductance = 23,  // "Cumulative Conductance (Siemens)"
  ModelIpEffect = 24,          // "IP Effect" of the model plots
  IpEffect = 25,               // "IP Effect" of the data plots
  Height = 26,                 // "Height (m)"
  InPhaseQuadrature = 27,      // "In-Phase & Quadrature (%)"
  Spacing = 28,                // "Spacing (m)"
  Phase = 29,                  // "Phase (deg)"
  VerticalResistivity = 30,    // "Vertical Resistivity (Ohm-m)"
  Resistivity = 31,            // "Resistivity (Ohm-m)"
  Depth = 32,                  // "Depth (m)"
  ReceivedVoltage = 33,        // "Received Voltage (nV)"
  ReceivedVoltageArea = 34,    // "Received Voltage (nV/m^2)"
  Frequency = 35,              // "Frequency (Hz)"
  TimeMilliseconds = 37,       // "Time (ms)"
  ApparentResistivity = 38,    // "Apparent Resistivity (Ohm-m)"
};

// The settings' title of the entry.
inline Text40 text(Entry entry) { return axisTitle(settingsCommon().axisTitles, entry); }

}  // namespace orva::axis_title
