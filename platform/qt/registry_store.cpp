#include "platform/qt/registry_store.h"

#include "platform/paths.h"
#include "platform/qt/qt_text.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <cerrno>

namespace orva::platform {
namespace {

QString storeFile() { return QString::fromStdString(userSettingsFolder() + "/registry.ini"); }

// The settings group of a key: the root, then the key's parts ("\" or "/" between them; empty
// parts dropped), each part escaped so that no name can reach another key or the file's syntax.
QString groupOf(int root, std::string_view key) {
  QString group = QStringLiteral("root%1").arg(static_cast<unsigned int>(root), 8, 16, QLatin1Char('0'));
  const QStringList parts = fromWindows1252(key).split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
  for (const QString& part : parts) group += QLatin1Char('/') + QString::fromLatin1(part.toUtf8().toPercentEncoding());
  return group;
}

// A value name as a settings key (escaped alike; the unnamed default value is "@default").
QString entryOf(std::string_view name) {
  return name.empty() ? QStringLiteral("@default") : QString::fromLatin1(fromWindows1252(name).toUtf8().toPercentEncoding());
}

// A stored value: its type, ":", its bytes in hexadecimal.
QString encoded(int type, std::string_view data) {
  return QString::number(type) + QLatin1Char(':') +
         QString::fromLatin1(QByteArray(data.data(), static_cast<qsizetype>(data.size())).toHex());
}

std::optional<RegistryValue> decoded(const QString& text) {
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  if (colon < 0) return std::nullopt;
  bool ok = false;
  const int type = text.left(colon).toInt(&ok);
  if (!ok) return std::nullopt;
  const QByteArray bytes = QByteArray::fromHex(text.mid(colon + 1).toLatin1());
  return RegistryValue{type, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()))};
}

int written(QSettings& store) {
  store.sync();
  return store.status() == QSettings::NoError ? 0 : EIO;
}

}  // namespace

int registryWrite(int root, std::string_view key, std::string_view name, int type, std::string_view data) {
  QSettings store(storeFile(), QSettings::IniFormat);
  store.beginGroup(groupOf(root, key));
  store.setValue(entryOf(name), encoded(type, data));
  store.endGroup();
  return written(store);
}

std::optional<RegistryValue> registryRead(int root, std::string_view key, std::string_view name) {
  QSettings store(storeFile(), QSettings::IniFormat);
  store.beginGroup(groupOf(root, key));
  const QString entry = entryOf(name);
  if (!store.contains(entry)) return std::nullopt;
  return decoded(store.value(entry).toString());
}

bool registryKeyExists(int root, std::string_view key) {
  QSettings store(storeFile(), QSettings::IniFormat);
  store.beginGroup(groupOf(root, key));
  return !store.allKeys().isEmpty();
}

int registryDeleteValue(int root, std::string_view key, std::string_view name) {
  if (!registryKeyExists(root, key)) return ENOENT;
  QSettings store(storeFile(), QSettings::IniFormat);
  store.beginGroup(groupOf(root, key));
  const QString entry = entryOf(name);
  if (!store.contains(entry)) return ENOENT;
  store.remove(entry);
  store.endGroup();
  return written(store);
}

int registryDeleteKey(int root, std::string_view key) {
  if (groupOf(root, key) == groupOf(root, {})) return EINVAL;  // a root itself is never deleted
  if (!registryKeyExists(root, key)) return ENOENT;
  QSettings store(storeFile(), QSettings::IniFormat);
  store.remove(groupOf(root, key));
  return written(store);
}

}  // namespace orva::platform
