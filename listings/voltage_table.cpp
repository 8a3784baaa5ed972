#include "listings/voltage_table.h"

#include "base/fixed_format.h"
#include "data/data_type.h"
#include "listings/listing_groups.h"
#include "listings/number_columns.h"

namespace orva {
namespace {

constexpr float kTwoPi = 6.283185f;

}  // namespace

void PrintVoltageHeader(const SoundingRecord& sounding, ListingText& listing) {
  const bool schlumberger = sameDataType(sounding.DataType, kSchlumbergerArray);
  const Text10 printableLength = printableUnit(sounding.LengthUnit);
  const std::string_view lengthUnit = printableLength.trimmed();
  const Text10 dataUnit = printableUnit(sounding.DataUnit);
  WriteListingLine(listing);
  if (schlumberger) PlaceTextCentred(listing, 125, "Spacing");
  PlaceTextCentred(listing, 690, "Apparent");
  WriteListingLine(listing);
  PlaceTextCentred(listing, 30, "No.");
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
  composeNumberColumns(listing, [&](ListingText& out, NumberColumns& numbers) {
    for (int i = 1; i <= sounding.NumPoints; ++i) {
      const float volts = listingValue(sounding.VOLTS, i, m + 1, columns);
      const float current = listingValue(sounding.VOLTS, i, m + 2, columns);
      PlaceTextCentred(out, 30, formatInteger(i, 3));
      if (schlumberger) {
        numbers.place(out, 55, listingValue(sounding.TIME, i, 1, sounding.NumAbscissae));
        numbers.place(out, 125, listingValue(sounding.TIME, i, 2, sounding.NumAbscissae));
      } else {
        numbers.place(out, 85, listingValue(sounding.TIME, i, 1, sounding.NumAbscissae));
      }
      numbers.place(out, 210, volts);
      numbers.place(out, 310, current);
      numbers.place(out, 420, volts / current);
      numbers.place(out, 540, volts * kTwoPi / current);
      numbers.place(out, 650, listingValue(sounding.VOLTS, i, 1, columns));
      WriteListingLine(out);
    }
  });
  if (sounding.NumPoints <= 0) WriteListingLine(listing);
}

}  // namespace orva
