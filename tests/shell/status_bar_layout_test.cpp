// The status bars of the root (5 parts), sounding (7) and profile (4) windows: their parts are
// relative widths of the client width (9999 the whole), laid out when the window opens and again,
// at the new width, after every resize; a part whose text needs more room than its share is
// widened to hold it.

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/database_fixture_file.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

using testing_support::ScriptedSession;
using testing_support::writeFixtureDatabase;

constexpr int kKeyRight = 260;
constexpr int kWideClient = 1400;  // pixels: every part's share holds its text

// The right edges of the parts for a client width: (width - 1) x relative / 9999 each, side by side.
std::vector<int> expectedEdges(std::span<const int> relative, int width) {
  std::vector<int> edges;
  int right = 0;
  for (const int part : relative) {
    right += static_cast<int>(static_cast<long long>(width - 1) * part / 9999);
    edges.push_back(right);
  }
  return edges;
}

int clientWidth(int window) {
  WindowChoose(window);
  return WindowQuery(1);
}

TEST(StatusBarLayout, EachWindowsPartsFollowItsClientWidthWhenItOpensAndAfterAResize) {
  ScriptedSession session{{"LINEDB.OVP"}};
  writeFixtureDatabase("LINEDB", 0, 1);  // in the session's folder
  ASSERT_TRUE(session.start());
  ASSERT_GT(stateCommon().ProfileWindow, 0);
  session.key(kKeyRight, stateCommon().ProfileWindow);  // shows the next position in the sounding window
  ASSERT_GT(stateCommon().SoundingWindow, 0);
  struct Row {
    const char* name;
    int window;
    std::span<const int> widths;
  };
  const Row rows[] = {
      {"root window", kRootWindow, kRootStatusWidths},
      {"sounding window", stateCommon().SoundingWindow, kSoundingStatusWidths},
      {"profile window", stateCommon().ProfileWindow, kProfileStatusWidths},
  };
  for (const Row& row : rows) {
    const int opened = clientWidth(row.window);
    // A narrow window: each part at least its share, wider where its text needs more.
    const std::vector<int> edges = windowSlot(row.window).native->statusEdges();
    const std::vector<int> shares = expectedEdges(row.widths, opened);
    ASSERT_EQ(edges.size(), shares.size()) << row.name;
    for (std::size_t k = 0; k < edges.size(); ++k) {
      EXPECT_GE(edges[k] - (k == 0 ? 0 : edges[k - 1]), shares[k] - (k == 0 ? 0 : shares[k - 1])) << row.name << k;
    }
    // A window wide enough for every text: the parts are exactly their shares.
    WindowChoose(row.window);
    WindowChildSettings(kWideClient);
    session.shell().HandleWaitingMessages();
    const int resized = clientWidth(row.window);
    ASSERT_EQ(resized, kWideClient) << row.name;
    EXPECT_EQ(windowSlot(row.window).native->statusEdges(), expectedEdges(row.widths, resized))
        << row.name << " after a resize";
  }
}

}  // namespace
}  // namespace orva
