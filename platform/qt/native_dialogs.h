#pragma once
// The system's message box, open/save file dialog and colour chooser, modal over the program's
// windows. Header without Qt.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orva::platform {

struct NativeBoxRequest {
  std::vector<int> answers;  // the buttons from left to right by answer: 1 OK/Yes/Retry, 2 No/Abort,
                             // 0 Cancel/Ignore (as the set has them)
  int buttons = 0;           // the set: 0 OK, 1 OK Cancel, 2 Retry Cancel, 3 Yes No, 4 Yes No Cancel,
                             // 5 Abort Retry Ignore
  int icon = 0;              // 0 none, 1 stop, 2 question, 3 exclamation, 4 information
  int defaultPosition = 1;   // 1..3 from the left
  std::string text;          // Windows-1252, CR separating lines
  std::string title;
  bool applicationModal = false;
};

// Shows the box and returns the answer of the button pressed (the unattended answer when the
// box is closed otherwise), or -1 when it cannot be shown.
int showNativeMessageBox(const NativeBoxRequest& request);

struct FileDialogRequest {
  bool save = false;
  bool confirmReplace = false;   // save: ask before replacing an existing file
  bool offerCreate = false;      // open: offer to create a file that does not exist
  bool mustExist = false;        // open: the file must exist
  bool several = false;          // open: several files may be chosen
  bool missingFolderOk = false;  // the folder of a typed name need not exist
  bool defaultExtension = false; // a name typed without extension takes the filter's
  std::string folder;            // where the dialog starts
  std::string name;              // preset name
  std::string title;
  std::vector<std::pair<std::string, std::vector<std::string>>> filters;  // description, patterns
  int filterIndex = 1;           // 1-based
};

struct FileDialogResult {
  bool chosen = false;
  std::vector<std::string> files;  // full names
  int filterIndex = 0;             // 1-based, 0 without filters
};

FileDialogResult runNativeFileDialog(const FileDialogRequest& request);

// The colour chooser: true when a colour was chosen (colour and the 16 custom colours updated).
bool runNativeColourDialog(int& colour, std::array<int, 16>& customColours, const std::string& title);

// The folder browser: the system's folder dialog (folders only) captioned title, its edit field
// holding folder (the folder shown is the nearest one that exists). OK, which a person may press
// whatever the edit field names, hands accept the full path the field names; accept answers
// whether the browser closes with it (telling the person why not in boxes of its own). The path
// accepted, none when the browser was cancelled.
std::optional<std::string> runNativeFolderDialog(const std::string& title, const std::string& folder,
                                                 const std::function<bool(const std::string&)>& accept);

}  // namespace orva::platform
