// Edit > System Response (40237) through the program's own loop on the example sounding MET1: the
// processed ramp response (tests/fixtures/system_response) pasted into the entry dialog, the
// response's axes widened to it, the sounding marked out of step; MET1 then still inverts to a
// finite fit with the response in its solver. Cancel changes nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "dialogs/dataentry/edit_sys_response.h"
#include "platform/qt/native_grid.h"
#include "tests/shell/data_entry_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

constexpr int kEditSystemResponseCommand = 40237;
constexpr int kSystemSessionMet1 = 4;  // the first TEM sounding of the example database

class SystemResponseSession : public testing_support::DataEntrySession {};

TEST_F(SystemResponseSession, APastedResponseIsStoredScaledAndKeepsMet1Invertible) {
  std::ifstream in("fixtures/system_response/ramp_lowpass_processed.SYS", std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  std::string block;
  std::istringstream lines(file.str());
  for (std::string line; std::getline(lines, line);) block += line.substr(0, 13) + "\t" + line.substr(13, 13) + "\r\n";
  ASSERT_EQ(block.size(), 100u * 29u) << "a hundred lines of two fields";
  startWith(kSystemSessionMet1);
  Shell& shell = session_->shell();
  SoundingRecord& s = shell.WorkSounding;
  ASSERT_EQ(s.SoundingName.trimmed(), "MET1");
  ASSERT_EQ(s.NumSystem, 0);

  {
    DialogScript cancelled;
    cancelled.whileShown(kSysResponseDialog).cell(kSysResponseGrid, 2, 1, "1").press(kDialogButtonCancel);
    session_->command(kEditSystemResponseCommand, stateCommon().SoundingWindow);
    EXPECT_EQ(s.NumSystem, 0);
  }

  s.InStep = kTrue;
  s.ResponseValid = kTrue;
  platform::setClipboardText(block);
  {
    DialogScript script;
    script.whileShown(kSysResponseDialog).paste(kSysResponseGrid, 2, 1).press(kDialogButtonOk);
    session_->command(kEditSystemResponseCommand, stateCommon().SoundingWindow);
  }
  EXPECT_TRUE(session_->boxTexts().empty());
  ASSERT_EQ(s.NumSystem, 100);
  EXPECT_FLOAT_EQ(s.TSYSTEM(1), 4e-5f);
  EXPECT_FLOAT_EQ(s.TSYSTEM(100), 8e-3f);
  EXPECT_FALSE(isTrue(s.InStep));
  EXPECT_FALSE(isTrue(s.ResponseValid));
  const PlotFrame& axes = shell.SystemFrame;
  EXPECT_LE(axes.XStart, 4e-5f);
  EXPECT_GE(axes.XStart + axes.XStep * static_cast<float>(axes.XDivisions), 8e-3f) << "the axes cover the response";

  session_->command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
  ASSERT_TRUE(isTrue(s.ResponseValid));
  EXPECT_TRUE(std::isfinite(s.MisfitPercent));
  for (int k = 1; k <= s.NumParams; ++k) EXPECT_TRUE(std::isfinite(s.PAR(k)) && s.PAR(k) > 0.0f) << "parameter " << k;
}

}  // namespace
}  // namespace orva
