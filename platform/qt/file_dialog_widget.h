#pragma once
// Qt's file dialog with the files it cannot list: Qt spells file names in UTF-8 and leaves out of
// its list every name that is not ("S\xFCd.OVP", written where names were Latin-1). An open dialog
// lists those of the folder shown that match the filter below its own list, each shown as
// Windows-1252 (as every text that is not UTF-8 shows); a click puts the name into the edit field,
// a double click opens it. A name in the edit field as the list shows it chooses that file unless a
// file of the name as typed exists; the dialog then gives the file system's bytes of its name.

#include "platform/qt/native_dialogs.h"

#include <QFileDialog>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace orva::platform {

class FileDialogWidget final : public QFileDialog {
 public:
  explicit FileDialogWidget(const FileDialogRequest& request);

  // The files chosen, as the file system spells their names.
  std::vector<std::string> chosenFiles() const;

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;  // the list as the folder and filter are then

 private:
  void listOtherNames();
  // The file of the list named in the edit field, when no file of the name as typed exists.
  std::optional<std::string> typedOtherName() const;
  std::string shownFolder() const;
  QLineEdit* nameEdit() const;

  const FileDialogRequest& request_;
  QLabel* otherLabel_ = nullptr;
  QListWidget* otherList_ = nullptr;
  std::vector<std::string> otherNames_;  // the file system's bytes, in the list's order
  std::optional<std::string> chosenOther_;
};

}  // namespace orva::platform
