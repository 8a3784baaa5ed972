/*
 * Prints a sounding's measured voltages and currents as a table, one line per point under a
 * three-line heading. Heading and rows each test for the Schlumberger array, which has two spacing
 * columns where other data types have one, so a change to the columns has to be made in both.
 * Values are placed 40 units left of the centre of their heading, for example 210 under "Voltage"
 * at 250.
 */
#include "listings/voltage_table.h"

#include "base/fixed_format.h"
#include "data/data_type.h"
#include "listings/listing_groups.h"

namespace orva {
namespace {

constexpr float kTwoPi = 6.283185f;

}  // namespace

void PrintVoltageHeader(const SoundingRecord& sounding, ListingText& listing) {
  const bool schlumberger = sameDataType(sounding.DataType, kSchlumbergerArray);
  // Kept in a named local because lengthUnit may be a view into it and is used until the third
  // heading line.
  const Text10 printableLength = printableUnit(sounding.LengthUnit);
  const std::string_view lengthUnit = printableLength.trimmed();
  const Text10 dataUnit = printableUnit(sounding.DataUnit);
  WriteListingLine(listing);
  if (schlumberger) PlaceTextCentred(listing, 125, "Spacing");
  PlaceTextCentred(listing, 690, "Apparent");
  WriteListingLine(listing);
  PlaceTextCentred(listing, 30, "No.");
  // With two spacing columns the third line is needed for AB/2 and MN, so the unit moves up here
  // and "Spacing" to the line above.
  PlaceTextCentred(listing, 125, schlumberger ? lengthUnit : "Spacing");
  PlaceTextCentred(listing, 250, "Voltage");
  PlaceTextCentred(listing, 350, "Current");
  PlaceTextCentred(listing, 460, "V/I");
  PlaceTextCentred(listing, 580, "2piV/I");
  PlaceTextCentred(listing, 690, "Resistivity");
  WriteListingLine(listing);
  if (schlumberger) {
    PlaceTextCentred(listing, 95, "AB/2");
    PlaceTextCentred(listing, 165, "MN");
  } else {
    PlaceTextCentred(listing, 125, lengthUnit);
  }
  PlaceTextCentred(listing, 250, "(mV)");
  PlaceTextCentred(listing, 350, "(ma)");
  PlaceTextCentred(listing, 460, "(ohm)");
  PlaceTextCentred(listing, 580, "(ohm)");
  PlaceTextCentred(listing, 690, dataUnit.trimmed());
  WriteListingLine(listing);
}

void PrintVoltageTable(const SoundingRecord& sounding, ListingText& listing) {
  const bool schlumberger = sameDataType(sounding.DataType, kSchlumbergerArray);
  const int m = sounding.NumComponents;
  const int columns = sounding.VOLTS.extent(2);
  WriteListingLine(listing);
  PrintVoltageHeader(sounding, listing);
  for (int i = 1; i <= sounding.NumPoints; ++i) {
    // Voltage and current follow the NumComponents data columns: with one component they are
    // columns 2 and 3, while column 1 holds the apparent resistivity printed last.
    const float volts = listingValue(sounding.VOLTS, i, m + 1, columns);
    const float current = listingValue(sounding.VOLTS, i, m + 2, columns);
    PlaceTextCentred(listing, 30, formatInteger(i, 3));
    if (schlumberger) {
      placeNumberText(listing, 55, listingValue(sounding.TIME, i, 1, sounding.NumAbscissae));
      placeNumberText(listing, 125, listingValue(sounding.TIME, i, 2, sounding.NumAbscissae));
    } else {
      placeNumberText(listing, 85, listingValue(sounding.TIME, i, 1, sounding.NumAbscissae));
    }
    placeNumberText(listing, 210, volts);
    placeNumberText(listing, 310, current);
    placeNumberText(listing, 420, volts / current);
    // A voltage of 50 and a current of 25 give 2 in the V/I column and about 12.57 here.
    placeNumberText(listing, 540, volts * kTwoPi / current);
    placeNumberText(listing, 650, listingValue(sounding.VOLTS, i, 1, columns));
    WriteListingLine(listing);
  }
  if (sounding.NumPoints <= 0) WriteListingLine(listing);
}

}  // namespace orva
