// Reading the text resources: well-formed statements are read, malformed ones passed over.

#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

// Feeds resource text to parseResourceText and looks at what arrives in a new ResourceBundle. The
// first test reads one statement of each kind and checks the entries under their numbers or names;
// the second gives broken statements and checks that no bogus toolbar or menu is left; the third
// fixes where a toolbar's command list ends.
TEST(ResourceText, MenusIdsStatusTextsToolbarsStringsThemeIconsAndCursorsAreRead) {
  ResourceBundle bundle;
  // In a raw string the backslashes reach the parser as written, so it is the parser that must
  // turn \t into a tab and \" into a quote, as the expected texts below show.
  parseResourceText(R"(
menu 7   # a comment
  popup "&File" 11
    item "Open\tCtrl+O" 12 greyed
    separator 13
  end
  item "He said \"no\"" 14 checked
end
ids 7
  15 1 2
end
status 7
  12 "Opens"
end
toolbar 8 16 15 "strip.xpm"
  12 0 14
end
strings
  12 "Open"
end
themeicons
  12 "document-open"
end
cursor 12 "c.xpm" 3 4
icon icon1 "i.xpm"
)", bundle);
  // Asserted before the lookup, since looking up a missing key with [] would add an empty menu.
  ASSERT_EQ(bundle.menus.count(7), 1u);
  const MenuResource& menu = bundle.menus[7];
  ASSERT_EQ(menu.items.size(), 2u);
  EXPECT_TRUE(menu.items[0].popup);
  EXPECT_EQ(menu.items[0].id, 11);
  ASSERT_EQ(menu.items[0].items.size(), 2u);
  EXPECT_EQ(menu.items[0].items[0].text, "Open\tCtrl+O");
  EXPECT_TRUE(menu.items[0].items[0].greyed);
  EXPECT_TRUE(menu.items[0].items[1].separator);
  EXPECT_EQ(menu.items[0].items[1].id, 13);
  EXPECT_EQ(menu.items[1].text, "He said \"no\"");
  EXPECT_TRUE(menu.items[1].checked);
  // The ids block carries the menu's number, and each of its lines becomes one path of that menu:
  // 15 1 2 stays together.
  EXPECT_EQ(menu.idPaths, (std::vector<std::vector<int>>{{15, 1, 2}}));
  EXPECT_EQ(bundle.statusTexts[7][12], "Opens");
  // A single zero is kept as an entry of the list.
  EXPECT_EQ(bundle.toolbars[8].commands, (std::vector<int>{12, 0, 14}));
  EXPECT_EQ(bundle.toolbars[8].imageWidth, 16);
  EXPECT_EQ(bundle.strings[12], "Open");
  EXPECT_EQ(bundle.themeIcons, (std::map<int, std::string>{{12, "document-open"}}));
  EXPECT_EQ(bundle.cursors[12].hotY, 4);
  EXPECT_EQ(bundle.icons["icon1"], "i.xpm");
}

TEST(ResourceText, MalformedStatementsArePassedOverWithoutHarm) {
  struct Row {
    const char* name;
    const char* text;
  };
  const Row rows[] = {
      {"a menu without its end", "menu 1\n  item \"A\" 2\n  popup \"B\"\n    item \"C\" 3\n"},
      {"an unterminated quote", "menu 1\n  item \"A 2\nend\n"},
      {"an id that is no number", "menu x\n  item \"A\" 2\nend\nstatus 1\n  two \"t\"\nend\n"},
      {"an id path with a word", "ids 1\n  2 1 x 3\nend\n"},
      {"a toolbar without its bitmap", "toolbar 5 16 15\n  1 2\nend\n"},
      {"a toolbar of zero-sized images", "toolbar 5 0 15 \"t.xpm\"\n  1 2\nend\n"},
      {"an end too many", "end\nend\nstrings\n  1 \"one\"\nend\nend\n"},
      {"a number too large", "strings\n  99999999999 \"big\"\nend\n"},
      {"an empty text", ""},
  };
  for (const Row& row : rows) {
    // A new bundle for each row, so nothing read from one text can hide or cause a failure in the
    // next.
    ResourceBundle bundle;
    parseResourceText(row.text, bundle);
    // Number 5 is used by the two broken toolbars; menu 0 would appear if the word x were read as
    // the number zero. For the other rows the point is that parsing returns.
    EXPECT_EQ(bundle.toolbars.count(5), 0u) << row.name;
    EXPECT_EQ(bundle.menus.count(0), 0u) << row.name;
  }
}

// Neither the two zeros nor the 2 behind them is kept: 1 0 0 2 gives the list 1.
TEST(ResourceText, TwoZerosInARowEndAToolbarList) {
  ResourceBundle bundle;
  parseResourceText("toolbar 3 8 8 \"t.xpm\"\n  1 0 0 2\nend\n", bundle);
  EXPECT_EQ(bundle.toolbars[3].commands, std::vector<int>{1});
}

}  // namespace
}  // namespace orva
