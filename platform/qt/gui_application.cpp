#include "platform/qt/gui_application.h"

#include "platform/qt/icon_theme.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageLogContext>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace orva::platform {

namespace {

// QApplication keeps references to its argument count and words for its whole life.
int applicationArgumentCount = 1;
char applicationName[] = "orva";
char* applicationArguments[] = {applicationName, nullptr};

// The application object, from ensureGuiApplication until endGuiApplication.
QApplication* application = nullptr;

// The process that made the application object, and what ends it at that process's end.
pid_t applicationProcess = 0;
std::function<void()> endAtExit;

// Runs endAtExit when the thread that made the application object exits: the process's exit runs
// the exiting thread's thread_local destructors before any static destructor.
class EndAtThreadExit {
 public:
  EndAtThreadExit() = default;
  EndAtThreadExit(const EndAtThreadExit&) = delete;
  EndAtThreadExit& operator=(const EndAtThreadExit&) = delete;
  ~EndAtThreadExit() {
    if (application == nullptr || !endAtExit || ::getpid() != applicationProcess) return;
    const std::function<void()> end = std::exchange(endAtExit, nullptr);
    end();
    endGuiApplication();
  }
};

// The message handler in force before the application object is made.
QtMessageHandler handlerBeforeStart = nullptr;

// While the application object is made: a platform that cannot start (a display that cannot be
// reached) is a failed start, reported with its reason and status 1, not an abort.
void failedStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (handlerBeforeStart != nullptr) handlerBeforeStart(type, context, message);
    return;
  }
  std::fprintf(stderr, "orva: the window system cannot be started: %s\n", message.toLocal8Bit().constData());
  std::fflush(nullptr);
  std::_Exit(1);
}

// True when every shown top-level window that is not minimised is on the screen.
bool shownWindowsExposed() {
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible() || widget->isMinimized()) continue;
    const QWindow* window = widget->windowHandle();
    if (window != nullptr && !window->isExposed()) return false;
  }
  return true;
}

bool hasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// The message handler in force once the application object is made.
QtMessageHandler handlerAfterStart = nullptr;

// Qt's offscreen platform (tests, unattended runs) warns at each window raised or activated that
// it does not do so, which says nothing about the program: those lines are dropped, every other
// message goes on as before.
void quietOffscreenPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")) &&
      QGuiApplication::platformName() == QStringLiteral("offscreen")) {
    return;
  }
  handlerAfterStart(type, context, message);
}

}  // namespace

bool ensureGuiApplication() {
  if (QApplication::instance() != nullptr) return true;
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if ((chosen == nullptr || *chosen == '\0') && !hasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  handlerBeforeStart = qInstallMessageHandler(failedStart);
  application = new QApplication(applicationArgumentCount, applicationArguments);
  qInstallMessageHandler(handlerBeforeStart);
  // Once only: an application made again after its end keeps the filter it has.
  if (const QtMessageHandler previous = qInstallMessageHandler(quietOffscreenPlatform); previous != quietOffscreenPlatform) {
    handlerAfterStart = previous;
  }
  QApplication::setQuitOnLastWindowClosed(false);
  chooseIconTheme();
  applicationProcess = ::getpid();
  thread_local EndAtThreadExit endAtThisThreadsExit;
  static_cast<void>(endAtThisThreadsExit);
  return true;
}

void setGuiEndAtExit(std::function<void()> end) { endAtExit = std::move(end); }

void endGuiApplication() {
  delete application;
  application = nullptr;
}

bool displayAvailable() {
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  const bool offscreen = chosen != nullptr && std::string_view(chosen).starts_with("offscreen");
  return hasDisplay() && !offscreen;
}

bool windowSystemNamed() {
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  return hasDisplay() || (chosen != nullptr && *chosen != '\0');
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

void paintShownWindows(int longestMilliseconds) {
  if (!guiApplicationExists()) return;
  processPendingEvents();
  // Its tick ends the wait below when the window system never shows a window.
  QTimer limit;
  limit.setSingleShot(true);
  limit.start(longestMilliseconds);
  while (!shownWindowsExposed() && limit.isActive()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) widget->repaint();
  }
  // The event dispatcher sends what is buffered for the window system.
  processPendingEvents();
}

void runInEventLoop(std::function<void()> action, int afterMilliseconds) {
  if (!ensureGuiApplication()) return;
  QTimer::singleShot(afterMilliseconds, QCoreApplication::instance(), std::move(action));
}

bool wakeWhenReadable(int descriptor) {
  if (!ensureGuiApplication()) return false;
  auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, QCoreApplication::instance());
  // Once: the descriptor stays readable. It is closed after the notifier has stopped watching it.
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
    notifier->setEnabled(false);
    notifier->deleteLater();
  });
  QObject::connect(notifier, &QObject::destroyed, [descriptor] { ::close(descriptor); });
  return true;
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
