#pragma once
// The reader tests' screen: a 400 x 300 root window drawing into a memory bitmap of its size in
// true colour, user units its pixels, whose picture the readers' pictures of a hardcopy of the
// same drawing are compared with; a fresh folder for the files.

#include "tests/support/grey_image.h"
#include "tests/support/temporary_folder.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/graphics/bitmap_surfaces.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/units.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orva::testing_support {

class ScreenBitmapTest : public WindowTest {
 protected:
  static constexpr int kScreenWidth = 400;
  static constexpr int kScreenHeight = 300;

  void SetUp() override {
    WindowTest::SetUp();
    openRoot(kScreenWidth, kScreenHeight);
    int handle = 0;
    WBitmapCreate(handle, kScreenWidth, kScreenHeight);
    IGrSelect(kDestBitmap, 1);
    IGrTrueColour(24);
    IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
    IGrUnits(0.0f, 0.0f, static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight));
    ASSERT_FALSE(folder.path().empty());
  }
  void TearDown() override {
    IGrHardCopy("S");
    IGrTrueColour(0);
    graphicsState().hardcopyOpen = 0;
    hardcopyOptions() = HardcopyOptions{};
    hardcopyState() = HardcopyState{};
    bitmapTable() = {};
    WindowTest::TearDown();
  }

  // Selects the driver of the code with the options and starts a hardcopy into the folder's file.
  std::filesystem::path start(int code, const std::string& name, const std::vector<std::pair<int, int>>& options,
                              std::optional<std::string_view> title = std::nullopt) {
    IGrDriverSelect(kOpStart, code);
    for (const auto& [option, value] : options) IGrHardCopyOption(option, value);
    const std::filesystem::path file = folder.path() / name;
    IGrHardCopy(file.string(), title);
    return file;
  }

  // The screen's picture (the bitmap) as grey pixels, rows from the top.
  static GreyPage screenPicture() {
    GreyPage page{kScreenWidth, kScreenHeight, std::string(static_cast<std::size_t>(kScreenWidth * kScreenHeight), '\0')};
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const int rgb = bitmapSurface(0)->pixel(x, y);
        page.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] =
            static_cast<char>(((rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF)) / 3);
      }
    }
    return page;
  }

  TemporaryFolder folder;
};

}  // namespace orva::testing_support
