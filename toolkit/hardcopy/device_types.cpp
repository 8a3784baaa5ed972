/*
 * Keeps the tables of printer, plotter and HP-GL/2 types and turns a chosen type code into the
 * device state that the hardcopy code reads. Selecting a printer decodes its five-character
 * descriptor into family, planes, colour kind and option limit, then looks up the family's
 * resolutions. The selections feed each other: a printer may set the HP-GL/2 type, and a high
 * plotter code passes on to it. Flags record which types were given explicitly, and an HP-GL/2
 * type so given is not overridden by a printer. Names are delivered blank padded from the same
 * state.
 */
#include "toolkit/hardcopy/device_types.h"

#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/hardcopy/hardcopy_state.h"

#include <algorithm>
#include <string>

namespace orva {

namespace {

// The order matters: a letter's position from 1 is the family number, which selects the row of
// kFamilyResolutions. 'L' is 7, '4' is 11.
constexpr std::string_view kFamilyLetters = "MFSXQ2LDP345";
constexpr std::string_view kColourKindLetters = "RC";

struct FamilyResolutions {
  std::array<std::int32_t, 4> dotsPerInch;
  std::int32_t count;
};

// Resolutions of families 1..12 (element family - 1).
constexpr std::array<FamilyResolutions, 12> kFamilyResolutions{{
    {{240, 120, 60, 0}, 3},
    {{240, 120, 90, 80}, 4},
    {{160, 80, 0, 0}, 2},
    {{360, 180, 120, 60}, 4},
    {{360, 180, 120, 90}, 4},
    {{720, 360, 180, 0}, 3},
    {{300, 150, 100, 75}, 4},
    {{300, 150, 100, 75}, 4},
    {{180, 90, 0, 0}, 2},
    {{300, 150, 100, 75}, 4},
    {{600, 300, 200, 150}, 4},
    {{300, 150, 75, 0}, 3},
}};

// The two family words of families 1..5.
constexpr std::array<std::int32_t, 5> kFamilyWord1{8, 8, 8, 24, 24};
constexpr std::array<std::int32_t, 5> kFamilyWord2{23, 23, 22, 29, 24};
constexpr std::int32_t kLaterFamiliesWord1 = 1;

int digitOf(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }
// Positions count from 1, so 0 is free to mean a letter that is not listed, such as an 'M' in the
// colour place.
int positionIn(std::string_view letters, char c) {
  const std::size_t at = letters.find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// family must be 1..12: the resolution row is clamped, but the word tables are indexed with the
// number as given. Families 11 and 12 differ from 7 and 8 in their resolutions, so they are folded
// only after the row is taken: 11 gets 600 dpi and is then stored as 7.
void setFamily(DeviceTypes& types, int family) {
  const FamilyResolutions& table = kFamilyResolutions[static_cast<std::size_t>(std::clamp(family, 1, 12) - 1)];
  types.resolutions = table.dotsPerInch;
  types.resolutionCount = table.count;
  types.family = family == 11 ? 7 : (family == 12 ? 8 : family);
  if (family <= 5) {
    types.familyWord1 = kFamilyWord1[static_cast<std::size_t>(family - 1)];
    types.familyWord2 = kFamilyWord2[static_cast<std::size_t>(family - 1)];
  } else {
    types.familyWord1 = kLaterFamiliesWord1;
  }
}

void deliverName(std::string_view text, std::size_t width, std::span<char> name) {
  std::fill(name.begin(), name.end(), ' ');
  std::copy_n(text.begin(), std::min(text.size(), name.size()), name.begin());
  // The test is on the buffer against the full field width, not on this name: a 20-character
  // buffer is reported for a 27-wide field even when a short name fitted whole.
  if (name.size() < width) WErrorReport(kErrorVariableTooSmall, "WInfoDeviceName");
}

}  // namespace

const std::array<PrinterType, kLastPrinterType - kFirstPrinterType + 1>& printerTypes() {
  // Types 33 and 34 each carry their own model's descriptor: the colour model three planes, the
  // mono model a single one.
  static constexpr std::array<PrinterType, kLastPrinterType - kFirstPrinterType + 1> kTypes{{
      {"IBM Graphics Printer", "M1M0 "},
      {"Panasonic KX-P1081", "F1M0 "},
      {"Amstrad DMP 3000", "F1M0 "},
      {"Epson EX/FX/LX/RX", "F1M0 "},
      {"Epson EX/FX/LX/RX   (wide)", "F1M0 "},
      {"Epson MX-80 II/III", "M1M0 "},
      {"Epson MX-100        (wide)", "M1M0 "},
      {"Shinwa CP80", "S1M0 "},
      {"HP LaserJet +", "L1M0 "},
      {"HP LaserJet II", "L1M0 "},
      {"IBM Graphics Printer(wide)", "M1M0 "},
      {"HP PaintJet", "P3R1 "},
      {"HP DeskJet/DeskJet +", "D1M2 "},
      {"IBM Proprinter", "M1M0 "},
      {"IBM Proprinter      (wide)", "M1M0 "},
      {"Epson LQ/SQ", "Q1M0 "},
      {"Epson LQ/SQ         (wide)", "Q1M0 "},
      {"IBM Proprinter X24", "X1M0 "},
      {"IBM Proprinter X24  (wide)", "X1M0 "},
      {"HP DeskJet 310/500 colour", "D3R2 "},
      {"HP DeskJet 310/500/510/520", "D1M2 "},
      {"Epson JX/LX colour", "F3C0 "},
      {"Epson JX/LX colour  (wide)", "F3C0 "},
      {"Epson LQ colour", "Q3C0 "},
      {"Epson LQ colour     (wide)", "Q3C0 "},
      {"", " 1M0 "},
      {"HP LaserJet III/4L", "L1M22"},
      {"HP LaserJet 4/5 series", "41M22"},
      {"HP PaintJet XL 300", "33R1 "},
      {"HP DeskJet 550C/560C/660C", "D3C2 "},
      {"HP DeskJet 1200C/1600C", "D3C22"},
      {"HP DeskJet 540 colour", "53C2 "},
      {"HP DeskJet 540 mono", "51M2 "},
      {"HP Color LaserJet", "L3C22"},
      {"Epson Stylus", "21M1 "},
      {"Epson Stylus colour", "23C1 "},
      {"HP Color LaserJet 4500/8500", "43C22"},
  }};
  return kTypes;
}

const std::array<std::string_view, kPlotterTypes>& plotterTypeNames() {
  static constexpr std::array<std::string_view, kPlotterTypes> kNames{
      "Generic HP-GL 4-pen plotter", "HP 7475A A4 paper (6 pens)", "HP 7475A A3 paper (6 pens)",
      "Epson HI80/HP ROM (4 pens)",  "Facit 4550 A4     (6 pens)", "HP 7440A A4 paper (8 pens)",
      "HP 7550A A4 paper (8 pens)",  "HP 7550A A3 paper (8 pens)", "Facit 4551 A4     (6 pens)",
      "Facit 4551 A3     (6 pens)"};
  return kNames;
}

const std::array<std::string_view, kHpgl2Types>& hpgl2TypeNames() {
  static constexpr std::array<std::string_view, kHpgl2Types> kNames{
      "HP LaserJet III", "HP DJet 1200C/1600C, Color LJet", "HP LaserJet 4/5", "HP DesignJet",
      "HP Color LaserJet 4500/8500"};
  return kNames;
}

const std::array<int, 36>& printerListOrder() {
  // Holds each of 2..38 but 27 once. Position 25 is type 28, so kPrinterListFallback shows the
  // type that YYPrinterSelect falls back to; the two must move together.
  static constexpr std::array<int, 36> kOrder{4,  5,  6,  23, 24, 25, 26, 17, 18, 7,  8,  36, 37, 35, 38, 14, 22, 21,
                                              34, 33, 31, 32, 10, 11, 28, 29, 13, 30, 2,  12, 15, 16, 19, 20, 3,  9};
  return kOrder;
}

const std::array<int, kPlotterTypes>& plotterListOrder() {
  static constexpr std::array<int, kPlotterTypes> kOrder{4, 5, 9, 10, 1, 6, 2, 3, 7, 8};
  return kOrder;
}

const std::array<int, kHpgl2Types>& hpgl2ListOrder() {
  static constexpr std::array<int, kHpgl2Types> kOrder{5, 4, 2, 1, 3};
  return kOrder;
}

void YYPrinterSelect(int type) {
  DeviceTypes& types = hardcopyState().types;
  const bool offered = type >= kFirstPrinterType && type <= kLastPrinterType && type != kUnofferedPrinterType;
  // The fallback also keeps type 27 out, whose descriptor has a blank family letter and would give
  // family 0.
  types.printerType = offered ? type : kFallbackPrinterType;
  types.printerGiven = offered;
  const std::string_view descriptor = printerTypes()[static_cast<std::size_t>(types.printerType - kFirstPrinterType)].descriptor;
  const int family = positionIn(kFamilyLetters, descriptor[0]);
  types.planes = digitOf(descriptor[1]);
  types.colourKind = positionIn(kColourKindLetters, descriptor[2]);
  types.option24Limit = digitOf(descriptor[3]);
  // printerType must be set by now, because YYHpgl2Select(0) picks from it. Type 32, "D3C22", is
  // family 8, three planes, colour kind 2, option limit 2, and makes the HP-GL/2 type 2.
  if (descriptor[4] == '2' && !types.hpgl2Given) YYHpgl2Select(0);
  setFamily(types, family);
}

void YYPlotterSelect(int type) {
  DeviceTypes& types = hardcopyState().types;
  if (type >= 1 && type <= kPlotterTypes) {
    types.plotterType = type;
    types.plotterGiven = true;
  } else if (type >= kPlotterTypes + 1 && type <= kPlotterTypes + kHpgl2Types) {
    types.plotterType = 1;
    types.plotterGiven = true;
    // Code 12 becomes HP-GL/2 type 2, and hpgl2Given then stops later printer selections from
    // changing it.
    YYHpgl2Select(type - kPlotterTypes);
  } else {
    types.plotterType = 1;
  }
}

void YYHpgl2Select(int type) {
  DeviceTypes& types = hardcopyState().types;
  if (type >= 1 && type <= kHpgl2Types) {
    types.hpgl2Type = type;
    types.hpgl2Given = true;
    return;
  }
  // hpgl2Given stays as it was here, so a type that was only derived can still follow the next
  // printer. Printers 32 and 35 share one entry in the HP-GL/2 names, hence the common 2.
  switch (types.printerType) {
    case 32:
    case 35: types.hpgl2Type = 2; break;
    case 29: types.hpgl2Type = 3; break;
    case 38: types.hpgl2Type = 5; break;
    default: types.hpgl2Type = 1; break;
  }
}

void WInfoDeviceName(int code, std::span<char> name) {
  const DeviceTypes& types = hardcopyState().types;
  switch (code) {
    case 1:
      if (types.printerType >= kFirstPrinterType && types.printerType <= kLastPrinterType) {
        deliverName(printerTypes()[static_cast<std::size_t>(types.printerType - kFirstPrinterType)].name, kPrinterNameWidth, name);
        return;
      }
      break;
    case 2:
      if (types.plotterType >= 1 && types.plotterType <= kPlotterTypes) {
        deliverName(plotterTypeNames()[static_cast<std::size_t>(types.plotterType - 1)], kPlotterNameWidth, name);
        return;
      }
      break;
    case 3:
      if (types.hpgl2Type >= 1 && types.hpgl2Type <= kHpgl2Types) {
        deliverName(hpgl2TypeNames()[static_cast<std::size_t>(types.hpgl2Type - 1)], kHpgl2NameWidth, name);
        return;
      }
      break;
    case 4:
    case 5: {
      const PrinterProfile& printer = printerIdentity().names;
      // These texts have no fixed width; their own length serves as the width, so the error comes
      // only when text was really cut.
      const std::string& text = code == 4 ? printer.device : printer.port;
      deliverName(text, text.size(), name);
      return;
    }
    default: break;
  }
  // Unknown codes and types outside their table end here with a blank name and no error.
  std::fill(name.begin(), name.end(), ' ');
}

}  // namespace orva
