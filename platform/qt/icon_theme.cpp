/*
 * Reads and sets Qt's process-wide icon theme; what iconTheme() returns can be given to
 * setIconTheme() later to restore that state.
 */
#include "platform/qt/icon_theme.h"

#include <QIcon>
#include <QString>
#include <QStringList>

namespace orva::platform {

void chooseIconTheme() {
  const QString desktop = QIcon::themeName();
  if (desktop.isEmpty() || desktop == QStringLiteral("hicolor")) QIcon::setThemeName(QString::fromUtf8(kDefaultIconTheme));
}

IconTheme iconTheme() {
  IconTheme theme{QIcon::themeName().toStdString(), {}};
  for (const QString& folder : QIcon::themeSearchPaths()) theme.folders.push_back(folder.toStdString());
  return theme;
}

void setIconTheme(const IconTheme& theme) {
  QStringList folders;
  for (const std::string& folder : theme.folders) folders.push_back(QString::fromStdString(folder));
  // Replaces the whole search list instead of adding to it, so theme.folders must name each folder
  // still wanted.
  QIcon::setThemeSearchPaths(folders);
  QIcon::setThemeName(QString::fromStdString(theme.name));
}

}  // namespace orva::platform
