#include "platform/qt/gui_application.h"

#include "platform/qt/icon_theme.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace orva::platform {

namespace {

// QApplication keeps references to its argument count and words for its whole life.
int applicationArgumentCount = 1;
char applicationName[] = "orva";
char* applicationArguments[] = {applicationName, nullptr};

bool hasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

bool ensureGuiApplication() {
  if (QApplication::instance() != nullptr) return true;
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if ((chosen == nullptr || *chosen == '\0') && !hasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Deliberately never deleted: widgets may outlive any scope, and the process ends with it.
  static QApplication* application = new QApplication(applicationArgumentCount, applicationArguments);
  QApplication::setQuitOnLastWindowClosed(false);
  chooseIconTheme();
  return application != nullptr;
}

bool displayAvailable() {
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  const bool offscreen = chosen != nullptr && std::string_view(chosen).starts_with("offscreen");
  return hasDisplay() && !offscreen;
}

bool guiApplicationExists() { return QApplication::instance() != nullptr; }

bool guiIsHeadless() {
  return guiApplicationExists() && QGuiApplication::platformName() == QStringLiteral("offscreen");
}

void processPendingEvents() {
  if (!guiApplicationExists()) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitForEvents() {
  if (!guiApplicationExists()) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void runInEventLoop(std::function<void()> action) {
  if (!ensureGuiApplication()) return;
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(action));
}

ScreenInfo primaryScreen() {
  ScreenInfo info;
  if (!ensureGuiApplication()) return info;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return info;
  info.width = screen->geometry().width();
  info.height = screen->geometry().height();
  info.depth = screen->depth();
  info.pixelsPerInch = static_cast<int>(screen->logicalDotsPerInchX() + 0.5);
  return info;
}

}  // namespace orva::platform
