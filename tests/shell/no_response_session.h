#pragma once
// Steps of the sessions whose forward calculation gives no response or leaves points out: Calculate >
// Forward telling one text, and an unattended SMOOTH over a database typed in a session of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/state_common.h"
#include "shell/inversion_window_observer.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/window_image.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva::testing_support {

// Calculate > Forward of a sounding without a response whose forward calculation gives none: `told`
// once, no response (the window as it was drawn before, without one), no fit shown, the model kept.
inline void expectForwardTellsTheSentence(ScriptedSession& session, const std::string& told) {
  SoundingRecord& s = session.shell().WorkSounding;
  ASSERT_FALSE(isTrue(s.ResponseValid));
  const int window = stateCommon().SoundingWindow;
  const std::vector<int> withoutResponse = windowImage(window);
  const std::vector<float> model(s.PAR.values().begin(), s.PAR.values().end());
  const std::size_t shown = session.boxTexts().size();
  ASSERT_TRUE(session.choose(kForwardCommand, window));
  EXPECT_EQ(session.boxTextsSince(shown), std::vector<std::string>{told});
  EXPECT_FALSE(isTrue(s.ResponseValid));
  EXPECT_EQ(s.MisfitPercent, kMissingValue);
  EXPECT_EQ(soundingStatusText(kLayeredFitStatusPart), "");
  EXPECT_TRUE(windowImage(window) == withoutResponse) << "no curve drawn";
  EXPECT_EQ(std::vector<float>(s.PAR.values().begin(), s.PAR.values().end()), model);
}

// What an unattended run of `smooth` ("SMOOTH,4,10,100,1000") over the database `typeIn` makes in a
// session of its own (`arguments` before the database's name) left: its log and its exit status.
struct UnattendedSmooth {
  std::string log;
  int exitStatus = 0;
};

inline UnattendedSmooth unattendedSmooth(const std::vector<std::string>& arguments,
                                         const std::function<void(ScriptedSession&)>& typeIn,
                                         const std::string& smooth) {
  namespace fs = std::filesystem;
  std::string database;
  {
    ScriptedSession typing(arguments);
    EXPECT_TRUE(typing.start());
    typeIn(typing);
    const fs::path file = typing.folder() / "TYPED.OVP";
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    EXPECT_TRUE(typing.choose(kFileSaveAs, kRootWindow));
    database = fileContent(file);
  }
  EXPECT_FALSE(database.empty());
  std::vector<std::string> words = arguments;
  words.insert(words.end(), {"TYPED.OVP", smooth, "EXIT"});
  ScriptedSession session(words);
  writeWholeFile(session.folder() / "TYPED.OVP", database);
  EXPECT_FALSE(session.start()) << "the unattended run ends the program";
  return {fileContent(session.folder() / "TYPED.LOG"), session.shell().exitStatus()};
}

}  // namespace orva::testing_support
