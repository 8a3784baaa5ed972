#pragma once
// The question about a file a save would replace that is not the database's own file as it was:
// a warning box titled "Tavrolen Library Message" with Yes (save over it), No (save under another
// name) and Cancel, Cancel the default.

#include "data/document_view.h"

#include <string_view>

namespace orva {

// Shows the box; choice becomes the answer (Cancel too for a box that could not be shown).
void AskSaveOver(std::string_view text, SaveOverChoice& choice);

}  // namespace orva
