// The current dialog's caption and icon (see dialog_fields.h).

#include "base/fixed_text.h"
#include "platform/qt/window_styles.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/resources/resource_bundle.h"

#include <string>

namespace orva {

namespace {

// A tab page has no caption of its own: every tab that shows it takes the text.
void renameTabsOf(int pageId, std::string_view text) {
  for (const auto& dialog : dialogTable().slots) {
    for (const TabField& tab : dialog->tabs) {
      for (std::size_t k = 0; k < tab.pages.size(); ++k) {
        // The search covers the tabs of all loaded dialogs and does not stop at a match, since a
        // page may be listed more than once.
        if (tab.pages[k] == pageId) dialog->native->setItemText(tab.index, static_cast<int>(k), text);
      }
    }
  }
}

}  // namespace

// iconId carries the request and the outcome: -1 leaves the icon alone, 0 takes "icon1", another
// number the image of that name, and -2 comes back when the image is missing or not accepted.
void YYDialogTitle(int& iconId, int option, std::string_view title) {
  LoadedDialog* dialog = currentDialog();
  if (dialog == nullptr) return;
  // WS_CAPTION combines two style bits, so the whole mask is compared; a border alone would pass a
  // nonzero test.
  const bool captioned = (dialog->spec.style & platform::kWsCaption) == platform::kWsCaption;
  if (option == 1) {
    const std::string_view text = trimmedText(title);
    if (captioned) {
      dialog->native->setCaption(text);
    } else if (dialog->native->isChild()) {
      renameTabsOf(dialog->record.dialogId, text);
    }
  }
  if (!captioned || iconId == -1) return;
  const std::optional<std::string_view> image = iconImage(iconId == 0 ? std::string("icon1") : std::to_string(iconId));
  // The image is tested before it is dereferenced.
  if (!image || !dialog->native->setIcon(*image)) iconId = -2;
}

void WDialogTitle(std::optional<std::string_view> title, std::optional<int> iconId) {
  if (currentDialog() == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, "WDialogTitle");
    return;
  }
  int icon = iconId.value_or(-1);
  // An empty title still counts as given and is set as the text; only an absent one leaves the
  // caption as it is.
  YYDialogTitle(icon, title ? 1 : 0, title.value_or(std::string_view{}));
  if (icon == -2) WErrorReport(kErrorInvalidImage, "WDialogTitle");
}

}  // namespace orva
