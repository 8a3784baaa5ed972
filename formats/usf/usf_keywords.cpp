/*
 * Translates the words of a USF header into the type and unit texts a sounding stores, by
 * searching small constant tables from the top. Words are compared as whole padded fields, so a
 * word that merely begins like an entry does not match. The lookups differ on an unknown word: the
 * type gives a null pointer, the data unit a default and false, the length unit metres without a
 * sign.
 */
#include "formats/usf/usf_keywords.h"

#include "data/data_type.h"

namespace orva {
namespace {

// The type words in the order of the format's table; the two longest are cut to 20 characters
// ("COLLINEAR DIPOLE-DIPOLE", "SEA BED DIPOLE-DIPOLE"), as the reader cuts the value.
constexpr UsfTypeWordEntry kUsfTypeWords[] = {
    {kUsfCentralLoopWord, kCentralLoopTEM, false},
    {"COINCIDENT LOOP TEM", kCoincidentLoopTEM, false},
    {"SINGLE LOOP TEM", kCoincidentLoopTEM, false},
    {kUsfFixedLoopWord, kFixedLoopTEM, false},
    {"SEGMENTED WIRE TEM", kSegmentedWireTEM, false},
    {"SEGMENTED LOOP TEM", kSegmentedWireTEM, true},
    {"SEGMENTED WIRE LOTEM", kSegmentedWireLOTEM, false},
    {"SEGMENTED LOOP LOTEM", kSegmentedWireLOTEM, true},
    {"GROUNDED WIRE TEM", kGroundedWireTEM, false},
    {"MAGNETOTELLURICS", kMagnetotelluricData, false},
    {"CSAMT", kControlledSourceMT, false},
    {"COLLINEAR DIPOLE-DIP", kPolarDipoleArray, false},
    {"WENNER", kWennerArray, false},
    {"PERPENDICULAR", kPerpendicularArray, false},
    {"SCHLUMBERGER", kSchlumbergerArray, false},
    {"DIPOLE-DIPOLE", kDipoleDipoleArray, false},
    {"SEA BED DIPOLE-DIPOL", kSeaBedDipoleDipole, false},
    {"POLE-DIPOLE", kPoleDipoleArray, false},
    {"POLE-POLE", kPolePoleArray, false},
    {"EM CONDUCTIVITY", kEmConductivityData, false},
    {"CIRCULAR LOOP HZ", kCircularLoopHz, false},
    {"HORIZONTAL COPLANAR", kHorizontalCoplanar, false},
    {"VERTICAL COPLANAR", kVerticalCoplanar, false},
    {"VERTICAL COAXIAL", kVerticalCoaxial, false},
};

// Only the unit's text is chosen here; no data value is scaled to the prefix it names.
struct UsfUnitWordEntry {
  std::string_view word;
  std::string_view dataUnit;
};

constexpr UsfUnitWordEntry kUsfUnitWords[] = {
    {"V/AMP", "(uV/Amp)"},
    {"V/AM2", "(nV/A-m^2)"},
    {"V/M2", "(nV/m^2)"},
    {"T/SEC", "(nT/sec)"},
};

// The same text as for V/AM2, so afterwards only the false result tells an unknown word from that
// one.
constexpr std::string_view kUsfUnknownUnit = "(nV/A-m^2)";

}  // namespace

const UsfTypeWordEntry* usfTypeWordEntry(const UsfTypeWord& word) {
  for (const UsfTypeWordEntry& entry : kUsfTypeWords) {
    // The entry is cut and padded like the value read, so both sides have 20 characters. The
    // pointer returned is into the constant table and stays valid.
    if (word == UsfTypeWord(entry.word)) return &entry;
  }
  return nullptr;
}

bool usfDataUnitOfWord(const UsfUnitWord& word, Text10& dataUnit) {
  for (const UsfUnitWordEntry& entry : kUsfUnitWords) {
    if (word == UsfUnitWord(entry.word)) {
      dataUnit = Text10(entry.dataUnit);
      return true;
    }
  }
  dataUnit = Text10(kUsfUnknownUnit);
  return false;
}

// Any other spelling, such as FT, gives metres.
Text10 usfLengthUnitOfWord(std::string_view word) { return Text10(sameText(word, "FEET") ? "(feet)" : "(m)"); }

}  // namespace orva
