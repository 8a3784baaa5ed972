/*
 * Builds the text listing of a sounding and its smooth twin and carries it to a file. One routine
 * decides from the selection flags and the records which sections apply, and the text form of
 * PrintListing writes the heading and sends each section to its table routine. The calls go
 * OpenListing, the file form of PrintListing for each pair, then CloseListing. The write-failure
 * flag links the last two, so one failed pair decides the outcome at closing.
 */
#include "listings/listing_driver.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/file_command_steps.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "listings/data_table.h"
#include "listings/model_table.h"
#include "listings/quality_tables.h"
#include "listings/voltage_table.h"
#include "toolkit/core/file_kind.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "util/library_messages.h"
#include "util/record_file.h"

namespace orva {
namespace {

constexpr int kSaveAskingBeforeReplacing = 47;
constexpr int kDialogAnswerCode = 4;
constexpr int kWorkTextWidth = 80;  // heading line 3 is centred by its length within 80 characters

// The sounding supplies only its mode; spacing, frequency and height come from the shared state,
// so the line shows what is held there at the time of listing. A mode other than 2 or 3 gives
// spacing and height.
std::string femGeometryLine(const SoundingRecord& sounding) {
  const StateCommon& state = stateCommon();
  switch (sounding.SoundingMode) {
    case 3:
      return "Coil Spacing: " + listingFixed(state.LastFemSpacing, 8, 1) + " Frequency (Hz): " +
             listingFixed(state.LastFemFrequency, 8, 1);
    case 2:
      return "Frequency (Hz): " + listingFixed(state.LastFemFrequency, 8, 1) + " Instrument Height: " +
             listingFixed(state.LastFemHeight, 8, 1);
    default:
      return "Coil Spacing: " + listingFixed(state.LastFemSpacing, 8, 1) + " Instrument Height: " +
             listingFixed(state.LastFemHeight, 8, 1);
  }
}

// Serves both models, the twin being passed as a SoundingRecord. The line buffer must be blank on
// entry: the first call then gives an empty line above the title.
void printModelSection(ListingText& listing, std::string_view title, const SoundingRecord& record) {
  WriteListingLine(listing);
  writeCentredLine(listing, title);
  PrintModel(record, listing);
}

}  // namespace

void printListingHeading(const SoundingRecord& sounding, ListingText& listing) {
  writeCentredLine(listing, sounding.SoundingName.trimmed());
  writeCentredLine(listing, sounding.DataType.trimmed());
  const std::string location = "Northing: " + listingFixed(sounding.Northing, 9, 1) + " Easting: " +
                               listingFixed(sounding.Easting, 8, 1) + " Elevation: " +
                               listingFixed(sounding.Elevation, 7, 1);
  writeCentredLine(listing, trimmedText(std::string_view(location).substr(0, kWorkTextWidth)));
  const std::string_view type = sounding.DataType;
  if (sameDataType(type, kDipoleDipoleArray) || sameDataType(type, kPoleDipoleArray) ||
      sameDataType(type, kSeaBedDipoleDipole)) {
    writeCentredLine(listing, "Dipole length: " + listingFixed(sounding.DipoleLength, 8, 1));
  } else if (sameDataType(type, kHorizontalCoplanar) || sameDataType(type, kVerticalCoplanar) ||
             sameDataType(type, kVerticalCoaxial)) {
    writeCentredLine(listing, femGeometryLine(sounding));
  }
}

// The data table and the layered model go by their flag alone; the other six sections also need
// their content to be present in the sounding or the twin. LPWORK, LPBOUNDS and LPRESOLVS are read
// from the shared state, the other flags from the settings.
void forEachListingSection(const SoundingRecord& sounding, const SmoothTwin& twin,
                           FunctionRef<void(ListingSection)> section) {
  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  if (state.LPWORK && isTrue(sounding.VoltCurrent)) section(ListingSection::VoltageTable);
  if (settings.LPDATA) section(ListingSection::DataTable);
  if (settings.LPMODEL) section(ListingSection::LayeredModel);
  if (settings.LPBOUND && isTrue(sounding.EquivalencePresent)) section(ListingSection::LayeredBounds);
  if (settings.LPRESOLV && isTrue(sounding.ResolutionPresent)) section(ListingSection::LayeredResolution);
  if (settings.LPMODELS && isTrue(twin.ResponseValid)) section(ListingSection::SmoothModel);
  if (state.LPBOUNDS && isTrue(twin.EquivalencePresent)) section(ListingSection::SmoothBounds);
  if (state.LPRESOLVS && isTrue(twin.ResolutionPresent)) section(ListingSection::SmoothResolution);
}

std::string_view smoothModelTitle(const SmoothTwin& twin) {
  return isTrue(twin.OccamSwitch) ? "Smooth Model: Occam's Inversion" : "Smooth Model: Ridge Regression ";
}

// With anySelected true the heading is written even if no section then passes its test.
void PrintListing(ListingText& listing, const SoundingRecord& sounding, const SmoothTwin& twin, bool anySelected) {
  if (!anySelected) return;
  printListingHeading(sounding, listing);
  // The returns below leave the lambda, not PrintListing, so the walk goes on to the next section.
  forEachListingSection(sounding, twin, [&](ListingSection section) {
    switch (section) {
      case ListingSection::VoltageTable:
        PrintVoltageTable(sounding, listing);
        return;
      case ListingSection::DataTable:
        PrintDataTable(sounding, twin, listing);
        return;
      case ListingSection::LayeredModel:
        printModelSection(listing, kLayeredModelTitle, sounding);
        return;
      case ListingSection::LayeredBounds:
        PrintEquivalence(sounding, listing);
        return;
      case ListingSection::LayeredResolution:
        PrintResolution(sounding, listing);
        return;
      case ListingSection::SmoothModel:
        printModelSection(listing, smoothModelTitle(twin), twin);
        return;
      case ListingSection::SmoothBounds:
        PrintEquivalence(twin, listing);
        return;
      case ListingSection::SmoothResolution:
        PrintResolution(twin, listing);
        return;
    }
  });
}

void OpenListing(ListingFile& file, bool& cancel) {
  // Set first so that each early return leaves it set.
  cancel = true;
  file.name.clear();
  WFileChoose(kListingFilter, kSaveAskingBeforeReplacing, file.name.span(), kListingTitle);
  if (WDialogInfo(kDialogAnswerCode) != 1 || file.name.isBlank()) return;
  // A failure or lines left from an earlier use of the same ListingFile must not carry over into
  // the new file.
  file.writeFailed = false;
  file.text = ListingText{};
  file.handle = createReplacingFile(file.name.trimmed(), file.replacement);
  if (file.handle < 0) {
    LibMessage("Cannot open file: \r\n\r\n" + file.name.str() + notAFileReason(file.replacement.notAFile));
    return;
  }
  cancel = false;
}

// Composes the pair in memory and writes it as one block. After a failed write later pairs are
// still composed but not written.
void PrintListing(ListingFile& file, const SoundingRecord& sounding, const SmoothTwin& twin, bool anySelected) {
  PrintListing(file.text, sounding, twin, anySelected);
  std::string& records = file.text.records;
  if (file.handle >= 0 && !file.writeFailed && !records.empty()) {
    file.writeFailed = WriteBinaryChars(file.handle, records, static_cast<std::int32_t>(records.size())) != 0;
  }
  // Emptied whether written or not, or the next pair's block would begin with this pair again.
  records.clear();
}

bool CloseListing(ListingFile& file) {
  if (file.handle < 0) return false;
  // A failed flush counts as a failed write, and either one keeps the commit below from being
  // tried.
  if (!file.writeFailed) file.writeFailed = FlushBinary(file.handle) != 0;
  // Committed while the handle is open: the work file may have no name until then.
  const bool committed = !file.writeFailed && commitFileReplacement(file.replacement, file.handle);
  CloseBinaryFile(file.handle);
  // A second CloseListing now returns false at once, without a message, and PrintListing no longer
  // writes to the closed handle.
  file.handle = -1;
  if (file.writeFailed) {
    abandonFileReplacement(file.replacement);
    LibMessage("Cannot write file: " + file.name.str());
    return false;
  }
  if (committed) return true;
  // Reached only when the writes and the flush succeeded but the commit did not.
  showReplacementFailure(file.name.view(), file.replacement);
  return false;
}

}  // namespace orva
