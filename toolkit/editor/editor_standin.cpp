// The stand-in of the editor's commands not built yet (see editor_standin.h).

#include "toolkit/editor/editor_standin.h"

#include "toolkit/core/message_box.h"
#include "toolkit/editor/editor_window.h"

#include <string>

namespace orva {

void editorFeatureNotAvailable(const EditorRecord& record, std::string_view what) {
  const std::string text = std::string(what) + " is not available yet.";
  editorMessageBox(record, kButtonsOk, kIconInformation, text, record.savedCaption.empty() ? "Editor" : record.savedCaption);
}

}  // namespace orva
