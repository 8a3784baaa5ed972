#pragma once
// The child halves of the shell's tests on an X server (tests/support/x_server.h): the program on a
// copy of the example database, as it opens or started with Mawlamyine 1 in the sounding window, and
// a popup photographed while it is open.

#include "data/state_common.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/input_simulation.h"
#include "shell/shell.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "toolkit/window/events.h"

#include <filesystem>
#include <utility>

namespace orva::testing_support {

// The example database (found from the test's working folder) copied into the folder, and the
// process made ready to run the program there on it.
struct ExamplesInFolder {
  explicit ExamplesInFolder(const std::filesystem::path& folder) {
    std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), folder / "EXAMPLES.OVP");
    prepareProgramOnExamples(folder);
  }
};

// The program on the examples in the folder; start() starts it, as it opens with the profile
// window. Message boxes are answered by script.
class ExamplesOnXServer {
 public:
  explicit ExamplesOnXServer(const std::filesystem::path& folder) : examples_(folder) {}
  // False when start-up ended the program.
  bool start() {
    if (!shell_.StartUp()) return false;
    shell_.HandleWaitingMessages();
    return true;
  }
  Shell& shell() { return shell_; }
  const MessageBoxScript& boxes() const { return boxes_; }

 private:
  ExamplesInFolder examples_;
  MessageBoxScript boxes_;
  Shell shell_;
};

// The same, whose start() also closes the profile window, shows Mawlamyine 1 in the sounding window
// and lets the server paint.
class MawlamyineOnXServer : public ExamplesOnXServer {
 public:
  using ExamplesOnXServer::ExamplesOnXServer;
  bool start() {
    if (!ExamplesOnXServer::start()) return false;
    sendMessage(shell(), EvClose, stateCommon().ProfileWindow);
    stateCommon().OpenSounding = 1;
    shell().ShowDatabaseSounding(true, true);
    shell().HandleWaitingMessages();
    letTheServerPaint();
    return true;
  }
};

// Photographs the next popup the program shows into the file while it is open, then closes it
// with nothing chosen. Its step runs at every pass of the event loop until the popup's own loop
// shows it, 1000 passes at most.
class PopupPhotograph {
 public:
  explicit PopupPhotograph(std::filesystem::path file) : file_(std::move(file)) {
    platform::runInEventLoop([this] { step(); });
  }
  PopupPhotograph(const PopupPhotograph&) = delete;
  PopupPhotograph& operator=(const PopupPhotograph&) = delete;
  bool taken() const { return taken_; }

 private:
  static constexpr int kPasses = 1000;
  void step() {
    const bool shown = platform::closeShownPopupAfter([this] {
      letTheServerPaint();
      taken_ = photograph(file_);
    });
    if (!shown && ++passes_ < kPasses) platform::runInEventLoop([this] { step(); });
  }

  std::filesystem::path file_;
  bool taken_ = false;
  int passes_ = 0;
};

}  // namespace orva::testing_support
