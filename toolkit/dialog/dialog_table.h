#pragma once
// The table of loaded dialogs (slots 1..100 in load order, slot 0 the dialog running modal) and the
// toolkit-wide dialog state: the current dialog, the active modeless dialog, the semi-modeless
// shows in force, the default owner and the ending of the last modal show.

#include "platform/qt/dialog_template.h"
#include "platform/qt/native_dialog.h"
#include "toolkit/dialog/dialog_record.h"

#include <memory>
#include <vector>

namespace orva {

inline constexpr int kMostDialogs = 100;

// A tab field of a dialog: its position among the fields, and per tab the page dialog and
// whether the tab can be selected.
struct TabField {
  int index = 0;
  std::vector<int> pages;
  std::vector<int> disabled;
};

struct LoadedDialog {
  int resourceId = 0;
  int window = 0;        // the toolkit window given at load (-1: made for the owner window)
  int ownerDialog = 0;   // the dialog a top-level dialog was made owned by, 0 none
  int pageOf = 0;        // a tab page: the dialog whose tab field lists it, 0 none
  DialogRecord record;
  std::vector<FieldRecord> fields;  // by field position
  std::vector<TabField> tabs;
  platform::DialogTemplate spec;    // the template, kept while the window lives
  std::unique_ptr<platform::NativeDialog> native;
};

struct DialogTable {
  std::vector<std::unique_ptr<LoadedDialog>> slots;  // slot k is slots[k - 1]
  int modalDialog = 0;     // slot 0: the dialog running modal, 0 none
  bool modalEnded = false; // a push button ended it; its loop is returning
  int currentDialog = 0;   // the current dialog's identifier, 0 none
  int activeModeless = 0;  // the last activated visible modeless dialog, 0 none
  int semiModeless = 0;    // the last dialog shown semi-modeless, 0 none
  int semiModelessCount = 0;
  OwnerRef defaultOwner{0, 0};  // owns new top-level dialogs while no modeless dialog is active
  bool creating = false;   // set while the toolkit itself changes dialogs: nothing is posted
  int exitButton = 0;      // of the last modal show (WDialogInfo code 1)
  int exitDialog = 0;      // the dialog it came from (code 5)
  int shows = 0;           // the shows from hidden of any dialog so far: tells two shows of one apart
};

DialogTable& dialogTable();

// The loaded dialog with the identifier, nullptr when none is loaded.
LoadedDialog* loadedDialog(int dialogId);
// The current dialog, nullptr when none.
LoadedDialog* currentDialog();

// Sets the creation flag while it lives, and restores what it was.
class CreationScope {
 public:
  CreationScope();
  ~CreationScope();
  CreationScope(const CreationScope&) = delete;
  CreationScope& operator=(const CreationScope&) = delete;

 private:
  bool previous_;
};

}  // namespace orva
