/*
 * Extends Qt's open dialog with a second list, filled from the folder shown and the selected
 * filter. The list is rebuilt when the dialog is shown and when folder or filter changes. Clicking
 * an entry only fills the name field; on accepting, the field's text is matched against such names
 * again, and a match is kept as the result in place of Qt's own selection. A save dialog has no
 * second list and behaves as Qt's.
 */
#include "platform/qt/file_dialog_widget.h"

#include "platform/names_outside_utf8.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace orva::platform {

// The request is held by reference and read at each refresh, so it must outlive the dialog.
FileDialogWidget::FileDialogWidget(const FileDialogRequest& request)
    : QFileDialog(QApplication::activeWindow(), fromWindows1252(request.title), fromWindows1252(request.folder)),
      request_(request) {
  setOption(QFileDialog::DontUseNativeDialog);
  // The list stays null from here on, which listOtherNames and typedOtherName test.
  if (request.save) return;
  otherLabel_ = new QLabel(QStringLiteral("Files whose names are not UTF-8:"), this);
  otherList_ = new QListWidget(this);
  otherList_->setObjectName(QStringLiteral("namesOutsideUtf8"));
  constexpr int kShownRows = 4;  // more scroll
  otherList_->setMaximumHeight(kShownRows * otherList_->fontMetrics().height() + 2 * otherList_->frameWidth());
  // Both widgets go into new rows below Qt's own, across the full width.
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    const int row = grid->rowCount();
    grid->addWidget(otherLabel_, row, 0, 1, grid->columnCount());
    grid->addWidget(otherList_, row + 1, 0, 1, grid->columnCount());
  }
  QObject::connect(otherList_, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) {
    if (QLineEdit* edit = nameEdit()) edit->setText(item->text());
  });
  QObject::connect(otherList_, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* item) {
    if (QLineEdit* edit = nameEdit()) edit->setText(item->text());
    accept();
  });
  QObject::connect(this, &QFileDialog::directoryEntered, this, [this] { listOtherNames(); });
  QObject::connect(this, &QFileDialog::filterSelected, this, [this] { listOtherNames(); });
  if (const auto* model = findChild<QFileSystemModel*>()) {
    QObject::connect(model, &QFileSystemModel::rootPathChanged, this, [this] { listOtherNames(); });
  }
}

void FileDialogWidget::showEvent(QShowEvent* event) {
  listOtherNames();
  QFileDialog::showEvent(event);
}

std::string FileDialogWidget::shownFolder() const { return fileSystemName(directory().absolutePath()); }

// Finds Qt's own field by its object name; callers check for null.
QLineEdit* FileDialogWidget::nameEdit() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

void FileDialogWidget::listOtherNames() {
  if (otherList_ == nullptr) return;
  std::vector<std::string> patterns;
  // The filter's place among the dialog's name filters is used as an index into the request's, so
  // both must keep the same order.
  const qsizetype filter = nameFilters().indexOf(selectedNameFilter());
  if (filter >= 0 && static_cast<std::size_t>(filter) < request_.filters.size()) {
    patterns = request_.filters[static_cast<std::size_t>(filter)].second;
  }
  otherNames_ = filesNamedOutsideUtf8(shownFolder(), patterns);
  otherList_->clear();
  for (const std::string& name : otherNames_) otherList_->addItem(fromWindows1252(name));
  otherLabel_->setVisible(!otherNames_.empty());
  otherList_->setVisible(!otherNames_.empty());
}

// Searches the folder afresh with no patterns, so a typed name need not match the filter. Names
// are compared as the list shows them, but the result carries the original bytes.
std::optional<std::string> FileDialogWidget::typedOtherName() const {
  const QLineEdit* edit = nameEdit();
  if (otherList_ == nullptr || edit == nullptr) return std::nullopt;
  const QString typed = edit->text().trimmed();
  if (typed.isEmpty() || QFileInfo::exists(directory().absoluteFilePath(typed))) return std::nullopt;
  const std::string folder = shownFolder();
  for (const std::string& name : filesNamedOutsideUtf8(folder, {})) {
    if (fromWindows1252(name) == typed) return folder + "/" + name;
  }
  return std::nullopt;
}

// Decided anew at each attempt, so a match from an earlier one does not linger.
void FileDialogWidget::accept() {
  chosenOther_ = typedOtherName();
  if (chosenOther_) {
    QDialog::accept();  // Qt would look for the name spelt in UTF-8 and find no file
    return;
  }
  QFileDialog::accept();
}

// A matched name is the sole result; otherwise Qt's selection is turned into the file system's
// spelling.
std::vector<std::string> FileDialogWidget::chosenFiles() const {
  if (chosenOther_) return {*chosenOther_};
  std::vector<std::string> files;
  for (const QString& file : selectedFiles()) files.push_back(fileSystemName(file));
  return files;
}

}  // namespace orva::platform
