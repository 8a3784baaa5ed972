/*
 * Runs Qt dialogs for callers that know nothing of Qt. Each entry point first makes sure the GUI
 * application exists, turns the request's Windows-1252 text into Qt strings, blocks in exec()
 * until the person is done and hands back plain values. Without a GUI application the result is
 * -1, false or an empty one, set before a dialog is built. The folder browser alone calls back
 * into the program while its dialog is still open, since the caller's check decides whether OK may
 * close it.
 */
#include "platform/qt/native_dialogs.h"

#include "platform/qt/box_text_qt.h"
#include "platform/qt/file_dialog_widget.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <array>

namespace orva::platform {

namespace {

// Captions of each set's buttons from left to right.
std::vector<QMessageBox::StandardButton> standardButtons(int buttons) {
  // Set 0 and unknown numbers give a lone OK, so the list is not empty; the choice of the default
  // button relies on that.
  switch (buttons) {
    case 1: return {QMessageBox::Ok, QMessageBox::Cancel};
    case 2: return {QMessageBox::Retry, QMessageBox::Cancel};
    case 3: return {QMessageBox::Yes, QMessageBox::No};
    case 4: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case 5: return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    default: return {QMessageBox::Ok};
  }
}

QMessageBox::Icon boxIcon(int icon) {
  switch (icon) {
    case 1: return QMessageBox::Critical;
    case 2: return QMessageBox::Question;
    case 3: return QMessageBox::Warning;
    case 4: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// {"Text", {"*.txt", "*.log"}} becomes "Text (*.txt *.log)", the form Qt parses. The finished
// string is also what the chosen filter is looked up by afterwards.
QString filterText(const std::pair<std::string, std::vector<std::string>>& filter) {
  QStringList patterns;
  for (const std::string& pattern : filter.second) patterns.append(fromWindows1252(pattern));
  return fromWindows1252(filter.first) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// Qt's folder dialog, whose OK puts the path to the caller's check instead of its own.
class FolderBrowser final : public QFileDialog {
 public:
  // Keeps a reference to accept, not a copy: the function must live as long as the dialog.
  FolderBrowser(const QString& title, const std::function<bool(const std::string&)>& accept)
      : QFileDialog(QApplication::activeWindow(), title), accept_(accept) {
    // The edit field and button box looked up below are children of Qt's own dialog; a native one
    // would not have them.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ShowDirsOnly);
    setFileMode(QFileDialog::Directory);
    // Qt greys OK while the edit field names no folder; here the check decides, after Qt.
    if (QLineEdit* edit = nameEdit()) QObject::connect(edit, &QLineEdit::textChanged, this, [this] { enableOk(); });
    QObject::connect(this, &QFileDialog::currentChanged, this, [this] { enableOk(); });
    QObject::connect(this, &QFileDialog::directoryEntered, this, [this] { enableOk(); });
  }

  // Shows the folder: the nearest folder that exists is opened, the folder itself selected, and
  // the edit field holds its full path.
  void start(const QString& folder) {
    if (folder.isEmpty()) {
      setDirectory(QDir::currentPath());
    } else {
      const QFileInfo given(QDir::cleanPath(folder));
      // /home/docs opens /home and selects docs. A root has no parent to be selected in, so it is
      // opened itself in the other branch.
      if (given.isDir() && !given.isRoot()) {
        setDirectory(given.absolutePath());
        selectFile(given.fileName());
      } else {
        // Climbs one level at a time: for /data/a/b with only /data present it tries /data/a, then
        // stops at /data. The root test ends the loop when nothing on the way exists.
        QFileInfo nearest = given;
        while (!nearest.isDir() && !nearest.isRoot()) nearest.setFile(nearest.absolutePath());
        setDirectory(nearest.absoluteFilePath());
      }
      // Comes after selectFile, which puts the bare name into the field; the caller's full path
      // has to be the last text written.
      if (QLineEdit* edit = nameEdit()) edit->setText(folder);
    }
    enableOk();
  }

  const std::string& chosen() const { return chosen_; }

  // The edit field names the path (a folder clicked in the list puts its name there); a name
  // alone lies in the folder shown, an empty field names that folder.
  void accept() override {
    // An absolute entry stays as it is, a relative one is joined to the folder shown:
    // "docs/../pics" in /home gives /home/pics. An empty or blank field gives /home.
    const QLineEdit* edit = nameEdit();
    const QString typed = edit != nullptr ? edit->text().trimmed() : QString();
    const std::string path = fileSystemName(QDir::cleanPath(directory().absoluteFilePath(typed)));
    // A refusal leaves the dialog open with its text, ready for another try.
    if (!accept_(path)) return;
    chosen_ = path;
    // Goes past QFileDialog::accept, whose own check would turn down a folder that does not exist.
    QDialog::accept();
  }

 private:
  // Found by the object name Qt gives its widget; may be null, which the callers test.
  QLineEdit* nameEdit() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
  void enableOk() {
    const auto* box = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (box == nullptr) return;
    for (QAbstractButton* button : box->buttons()) {
      if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) button->setEnabled(true);
    }
  }

  const std::function<bool(const std::string&)>& accept_;
  std::string chosen_;
};

}  // namespace

int showNativeMessageBox(const NativeBoxRequest& request) {
  if (!ensureGuiApplication()) return -1;
  QString text = fromWindows1252(request.text);
  // CR LF is replaced first. The other order would make two line breaks of each pair.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox box(boxIcon(request.icon), fromWindows1252(request.title), text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setFont(dialogFont());
  // Qt sizes a message box by its text: a row of the caption's width keeps its title whole.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(captionRoom(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.setWindowModality(Qt::ApplicationModal);
  const std::vector<QMessageBox::StandardButton> buttons = standardButtons(request.buttons);
  std::vector<QAbstractButton*> shown;
  for (const QMessageBox::StandardButton button : buttons) shown.push_back(box.addButton(button));
  // Brings the 1-based position into the set: 0 counts as 1, and 3 in a two-button box picks the
  // second.
  const auto position = static_cast<std::size_t>(std::max(request.defaultPosition, 1));
  box.setDefaultButton(static_cast<QPushButton*>(shown.at(std::min(position, shown.size()) - 1)));
  box.exec();
  // Buttons and answers run in parallel from the left, so the index of the button pressed is the
  // index of its answer.
  for (std::size_t k = 0; k < shown.size() && k < request.answers.size(); ++k) {
    if (box.clickedButton() == shown[k]) return request.answers[k];
  }
  // No listed button was pressed: the last answer stands in, for example 0 from {1, 2, 0}.
  return request.answers.empty() ? -1 : request.answers.back();
}

FileDialogResult runNativeFileDialog(const FileDialogRequest& request) {
  FileDialogResult result;
  if (!ensureGuiApplication()) return result;
  FileDialogWidget dialog(request);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (request.save) {
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmReplace);
  } else if (request.several) {
    dialog.setFileMode(QFileDialog::ExistingFiles);
  } else {
    // A new name is let through only with offerCreate set and mustExist clear; mustExist wins when
    // both are set.
    dialog.setFileMode(request.mustExist || !request.offerCreate ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  QStringList filters;
  for (const auto& filter : request.filters) filters.append(filterText(filter));
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // The index counts from 1: 0 becomes 1, and 9 among three filters becomes 3.
    const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
    dialog.selectNameFilter(filters.at(index - 1));
    if (request.defaultExtension && !request.filters.at(static_cast<std::size_t>(index - 1)).second.empty()) {
      const QString pattern = fromWindows1252(request.filters.at(static_cast<std::size_t>(index - 1)).second.front());
      const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
      // "*.txt" gives the suffix "txt"; "*.*" and a pattern without a dot give none, leaving typed
      // names as they are.
      if (dot >= 0 && !pattern.mid(dot + 1).contains(QLatin1Char('*'))) dialog.setDefaultSuffix(pattern.mid(dot + 1));
    }
  }
  if (!request.name.empty()) dialog.selectFile(fromWindows1252(request.name));
  if (dialog.exec() != QDialog::Accepted) return result;
  result.files = dialog.chosenFiles();
  result.chosen = !result.files.empty();
  // indexOf answers -1 for an unknown filter, so that case gives 0 too.
  result.filterIndex = filters.isEmpty() ? 0 : static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return result;
}

std::optional<std::string> runNativeFolderDialog(const std::string& title, const std::string& folder,
                                                 const std::function<bool(const std::string&)>& accept) {
  if (!ensureGuiApplication()) return std::nullopt;
  FolderBrowser dialog(fromWindows1252(title), accept);
  dialog.start(fromWindows1252(folder));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.chosen();
}

bool runNativeColourDialog(int& colour, std::array<int, 16>& customColours, const std::string& title) {
  if (!ensureGuiApplication()) return false;
  // Qt keeps custom colours for the whole process, not per dialog, so they are loaded before the
  // dialog is built and read back after OK. On cancel the caller's colour and array keep their
  // values.
  for (std::size_t k = 0; k < customColours.size(); ++k) {
    QColorDialog::setCustomColor(static_cast<int>(k), QColor::fromRgb(rgbToQt(customColours[k])));
  }
  QColorDialog dialog(QColor::fromRgb(rgbToQt(colour)), QApplication::activeWindow());
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setWindowTitle(fromWindows1252(title));
  if (dialog.exec() != QDialog::Accepted) return false;
  colour = qtToRgb(dialog.selectedColor().rgb());
  for (std::size_t k = 0; k < customColours.size(); ++k) {
    customColours[k] = qtToRgb(QColorDialog::customColor(static_cast<int>(k)).rgb());
  }
  return true;
}

}  // namespace orva::platform
