#pragma once
// The toolkit's message catalogue: the words for its error codes and for the result codes of the
// system, the compression library and the mail interface.

#include <span>
#include <string>

namespace orva {

// Sub-catalogues of WErrorText.
enum ErrorCatalogue : int {
  kCatalogueToolkit = 1,         // the toolkit's own codes
  kCatalogueSystem = 2,          // the system's text for an error number
  kCatalogueCompression = 3,     // compression library results
  kCatalogueSystemGraphics = 4,  // the system's text, for the graphics library's failures
  kCatalogueDatabase = 5,        // database interface state (none in this program: blank)
  kCatalogueMail = 6,            // mail interface results
};

// Room for any catalogue text.
inline constexpr std::size_t kErrorTextWidth = 300;

// Writes the text for a code into the blank-padded text (cut to its length). A code that the
// sub-catalogue does not list gives a blank text; a sub-catalogue outside 1..6 leaves the text
// unchanged.
void WErrorText(int code, std::span<char> text, int subCatalogue = kCatalogueToolkit);

// The same text without trailing blanks.
std::string errorText(int code, int subCatalogue = kCatalogueToolkit);

}  // namespace orva
