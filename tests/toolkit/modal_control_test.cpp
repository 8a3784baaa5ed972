// Modal window control: the message box's buttons, icons, defaults and answers; the other dialogs
// and windows disabled while a box or modal dialog runs and enabled after (only the semi-modeless
// dialog while one is up, with a dialog shown beside it); nested modal dialogs over a drawn window.

#include "platform/qt/gui_application.h"
#include "tests/toolkit/dialog_fixture.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/modal_control.h"
#include "toolkit/session/window_open.h"

#include <functional>
#include <vector>

namespace orva {
namespace {

using testing_support::DialogTest;
using testing_support::kChildStyleDialog;
using testing_support::kEveryControlDialog;
using testing_support::fields_dialog::kFieldsDialog;

// Stands in these tests as the second dialog, the one loaded beside or over the fields dialog.
constexpr int kExportDialog = 102;

// Answers every box with the queued answer and notes each request and how the other windows
// stood while it was up.
class BoxWatcher {
 public:
  // Installs the handler while previous_ is being initialised, since setMessageBoxHandler hands
  // back the handler it replaces. The request is noted before whileShown runs, and the answer is
  // returned after it, so whileShown sees the windows as they stand with the box up. Locals that
  // whileShown captures by reference have to be declared before the watcher, so that they outlive
  // the handler.
  explicit BoxWatcher(std::function<void()> whileShown = {})
      : previous_(setMessageBoxHandler([this, whileShown](const MessageBoxRequest& request) {
          requests.push_back(request);
          if (whileShown) whileShown();
          return answer;
        })) {}
  // Puts the earlier handler back, because the installed one holds this object's address. Watchers
  // that overlap must therefore go in the reverse order of their making, as block scope ensures.
  // The same captured address is why copying is deleted.
  ~BoxWatcher() { setMessageBoxHandler(std::move(previous_)); }
  BoxWatcher(const BoxWatcher&) = delete;
  BoxWatcher& operator=(const BoxWatcher&) = delete;

  // Read when a box is shown, not when the watcher is made, so a test can change it between two
  // boxes.
  int answer = kAnswerOk;
  // One entry for each box, in the order shown, holding what was asked for after the toolkit had
  // corrected it.
  std::vector<MessageBoxRequest> requests;

 private:
  // Declared last so that answer and requests already exist when the handler that uses them is
  // installed.
  MessageBoxHandler previous_;
};

class ModalControl : public DialogTest {};

TEST_F(ModalControl, TheMessageBoxMapsItsSetsIconsDefaultsAndAnswers) {
  // The first four numbers go into the call or the handler, the last four are what must come out.
  // For example, set 9 with icon 7 goes in and the request shows set 0 with icon 0, while the
  // result still follows the button pressed.
  struct Row {
    const char* name;
    int buttons;
    int icon;
    int defaultButton;
    int answer;  // the button pressed
    int shownButtons;
    int shownIcon;
    int shownDefault;
    // The caller's code for the answer: 1 for kAnswerOk, 2 for kAnswerNo, 0 for kAnswerCancel and
    // -1 for kAnswerNotShown. Retry and Ignore have no code of their own here and arrive as 1 and
    // 0.
    int result;
  };
  const Row rows[] = {
      {"No of Yes, No, Cancel", 4, 2, 1, kAnswerNo, 4, 2, 1, 2},
      {"Escape on Yes, No, Cancel is Cancel", 4, 3, 3, kAnswerCancel, 4, 3, 3, 0},
      {"OK", 0, 4, 1, kAnswerOk, 0, 4, 1, 1},
      {"Retry", 2, 1, 2, kAnswerOk, 2, 1, 2, 1},
      {"Ignore", 5, 0, 3, kAnswerCancel, 5, 0, 3, 0},
      {"an unknown set shows OK, an unknown icon none", 9, 7, 1, kAnswerOk, 0, 0, 1, 1},
      {"a third default of two buttons is the first", 3, 0, 3, kAnswerOk, 3, 0, 1, 1},
      {"a box that cannot be shown", 1, 0, 1, kAnswerNotShown, 1, 0, 1, -1},
  };
  for (const Row& row : rows) {
    // A new watcher for each row, so that its list holds this row's request alone.
    BoxWatcher watcher;
    watcher.answer = row.answer;
    // No row expects 99, so a call that leaves the result unwritten fails the comparison below.
    int result = 99;
    YYMessageBox(row.buttons, row.icon, row.defaultButton, result, "Text", "Title");
    // Has to stop the test rather than go on, since the next line takes the first request without
    // a check.
    ASSERT_EQ(watcher.requests.size(), 1u) << row.name;
    const MessageBoxRequest& shown = watcher.requests[0];
    EXPECT_EQ(shown.buttons, row.shownButtons) << row.name;
    EXPECT_EQ(shown.icon, row.shownIcon) << row.name;
    EXPECT_EQ(shown.defaultPosition, row.shownDefault) << row.name;
    EXPECT_EQ(result, row.result) << row.name;
  }
}

TEST_F(ModalControl, WMessageBoxKeepsItsAnswerForDialogInfoAndReportsABoxNotShown) {
  BoxWatcher watcher;
  watcher.answer = kAnswerNo;
  // Both texts end in blanks, as fixed-length text does; the title is expected in the request
  // without them.
  WMessageBox(4, 2, 2, "Store the sounding?   ", "Tavrolen Library Message   ");
  EXPECT_EQ(WDialogInfo(4), 2);
  EXPECT_EQ(watcher.requests.at(0).defaultPosition, 2) << "default 2 of Yes, No, Cancel is No";
  EXPECT_EQ(watcher.requests.at(0).title, "Tavrolen Library Message");
  // The second box uses the same watcher. A box that is not shown must raise error 1004 and leave
  // the stored answer at the 2 of the first box, so a caller has to look at the error to tell the
  // two cases apart.
  watcher.answer = kAnswerNotShown;
  WMessageBox(0, 0, 1, "Text", "Title");
  EXPECT_EQ(lastError(), 1004);
  EXPECT_EQ(WDialogInfo(4), 2) << "kept";
}

TEST_F(ModalControl, TheOtherWindowsAreDisabledWhileABoxRunsAndTheFocusComesBack) {
  showModeless(kFieldsDialog, 2501);
  // Moves the focus away from the field the dialog was shown with, so that the check after the box
  // proves this very field was remembered and not merely the starting one.
  platform::simulateFieldFocus(dialog(kFieldsDialog), indexOf(kFieldsDialog, 2502));
  int child = 0;
  WindowOpenChild(child);
  std::vector<bool> enabledWhileShown;
  // The child's number is captured by value, so the window has to be open before the watcher is
  // made. The list starts empty, and a handler that never ran would fail the comparison.
  BoxWatcher watcher([&enabledWhileShown, child] {
    enabledWhileShown = {dialog(kFieldsDialog).isEnabled(), windowSlot(0).native->isEnabled(),
                         windowSlot(child).native->isEnabled()};
  });
  // Empties the queue so that an event found at the end can only have come from the box or from
  // the focus returning.
  clearEvents();
  WMessageBox(0, 0, 1, "Text", "Title");
  EXPECT_EQ(enabledWhileShown, (std::vector<bool>{true, false, false})) << "the box's owner stays";
  EXPECT_TRUE(dialog(kFieldsDialog).isEnabled());
  EXPECT_TRUE(windowSlot(0).native->isEnabled());
  EXPECT_TRUE(windowSlot(child).native->isEnabled());
  EXPECT_EQ(dialog(kFieldsDialog).focusedField(), indexOf(kFieldsDialog, 2502)) << "the field had the focus back";
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvNone) << "giving it back posts nothing";
}

TEST_F(ModalControl, ABoxOverASemiModelessDialogEnablesOnlyThatDialogAfterwards) {
  showModeless(kFieldsDialog);
  WDialogLoad(kExportDialog);
  WDialogShow(-1, -1, 0, kDialogSemiModeless);
  // Set by hand because no dialog loop is running here to do it. The box takes its owner from this
  // entry as long as the dialog is shown.
  dialogTable().activeModeless = kExportDialog;
  ASSERT_FALSE(dialog(kFieldsDialog).isEnabled());
  dialog(kFieldsDialog).setEnabled(true);  // as if a box had let it go
  // Starts at the value the test does not want, so the check also fails if the box never reached
  // the handler.
  bool otherEnabledWhileShown = true;
  BoxWatcher watcher([&otherEnabledWhileShown] { otherEnabledWhileShown = dialog(kFieldsDialog).isEnabled(); });
  // The fields dialog is enabled when this box opens and must be disabled once it closes.
  // Returning each window to its state before the box would not pass: the semi-modeless dialog's
  // hold has to be applied again.
  WMessageBox(0, 0, 1, "Text", "Title");
  EXPECT_FALSE(otherEnabledWhileShown);
  EXPECT_TRUE(dialog(kExportDialog).isEnabled());
  EXPECT_FALSE(dialog(kFieldsDialog).isEnabled()) << "still held by the semi-modeless show";
  EXPECT_FALSE(windowSlot(0).native->isEnabled());
  // Hides the export dialog, the current one since its load, and that ends the hold on the fields
  // dialog and the main window.
  WDialogHide();
  EXPECT_TRUE(dialog(kFieldsDialog).isEnabled());
  EXPECT_TRUE(windowSlot(0).native->isEnabled());
}

TEST_F(ModalControl, AModelessDialogShownBesideASemiModelessOneWorksWithItUntilBothAreHidden) {
  WDialogLoad(kFieldsDialog);
  WDialogShow(-1, -1, 0, kDialogSemiModeless);
  WDialogLoad(kExportDialog);
  WDialogShow(-1, -1, 0, kDialogModeless);
  // Reads both states anew at each call, so the one lambda serves inside the box handler and after
  // it.
  const auto pair = [] { return std::vector<bool>{dialog(kFieldsDialog).isEnabled(), dialog(kExportDialog).isEnabled()}; };
  EXPECT_EQ(pair(), (std::vector<bool>{true, true})) << "a table shown beside an entry dialog leaves it working";
  EXPECT_FALSE(windowSlot(0).native->isEnabled());
  // A box from either holds the other while it is up and gives both back, and nothing else.
  for (const int owner : {kFieldsDialog, kExportDialog}) {
    // Makes each dialog in turn the box's owner. With the fields dialog as owner the pair reads
    // true, false while the box is up; with the export dialog it reads false, true.
    dialogTable().activeModeless = owner;
    std::vector<bool> whileShown;
    BoxWatcher watcher([&whileShown, &pair] { whileShown = pair(); });
    WMessageBox(0, 0, 1, "Text", "Title");
    EXPECT_EQ(whileShown, (std::vector<bool>{owner == kFieldsDialog, owner == kExportDialog})) << owner;
    EXPECT_EQ(pair(), (std::vector<bool>{true, true})) << owner;
    EXPECT_FALSE(windowSlot(0).native->isEnabled()) << owner;
  }
  // A semi-modeless dialog over the pair holds both, and gives both back when it goes.
  WDialogLoad(kEveryControlDialog);
  // The third dialog is semi-modeless as well, so two such holds are now stacked. Hiding it must
  // bring back the pair's earlier state and not free the main window, which the first hold still
  // covers.
  WDialogShow(-1, -1, 0, kDialogSemiModeless);
  EXPECT_EQ(pair(), (std::vector<bool>{false, false}));
  dialogTable().activeModeless = kEveryControlDialog;  // its loop runs while it is up
  WDialogHide();
  EXPECT_EQ(pair(), (std::vector<bool>{true, true}));
  // WDialogHide works on the current dialog, so each of the two has to be selected before it is
  // hidden. The export dialog goes first to show that hiding the modeless one leaves the hold on
  // the main window.
  WDialogSelect(kExportDialog);
  WDialogHide();
  EXPECT_TRUE(dialog(kFieldsDialog).isEnabled());
  EXPECT_FALSE(windowSlot(0).native->isEnabled()) << "the entry dialog still runs";
  WDialogSelect(kFieldsDialog);
  WDialogHide();
  EXPECT_TRUE(windowSlot(0).native->isEnabled());
}

TEST_F(ModalControl, ADialogCombinedWithTheOwnerWindowStaysEnabledAndNoOwnerDisablesAll) {
  showModeless(kFieldsDialog);
  WDialogLoad(kChildStyleDialog, kChildStyleDialog, 0);
  WDialogShow(-1, -1, 0, kDialogModeless);
  // The owner is given as a dialog, with -1 in place of a window. The second argument decides
  // whether the windows are included, so with false the main window is not touched.
  YYModalDisable(OwnerRef{kFieldsDialog, -1}, false);
  EXPECT_TRUE(dialog(kFieldsDialog).isEnabled()) << "the owner";
  EXPECT_FALSE(dialog(kChildStyleDialog).isEnabled());
  EXPECT_TRUE(windowSlot(0).native->isEnabled()) << "windows only with the top-level flag";
  YYModalEnable(OwnerRef{}, false);
  EXPECT_TRUE(dialog(kChildStyleDialog).isEnabled());
  // An OwnerRef left at its defaults names no owner, so nothing is spared: the fields dialog, kept
  // enabled as owner above, is now disabled too.
  YYModalDisable(OwnerRef{}, true);
  EXPECT_FALSE(dialog(kFieldsDialog).isEnabled());
  EXPECT_FALSE(windowSlot(0).native->isEnabled());
  YYModalEnable(OwnerRef{}, true);
  EXPECT_TRUE(dialog(kFieldsDialog).isEnabled());
  EXPECT_TRUE(windowSlot(0).native->isEnabled());
}

TEST_F(ModalControl, NestedModalDialogsAndABoxOverADrawnWindowLeaveItAsItWas) {
  platform::Canvas& canvas = *windowCanvas(0);
  canvas.fillRect(10, 10, 120, 80, 0x0000FF);
  // An exclusive-or line cancels itself when drawn a second time, so a window that was repainted
  // by repeating its drawing would show up in the pixel comparison.
  canvas.drawLine(0, 0, 199, 149, 0x00FF00, platform::RasterMode::Xor);
  std::vector<int> before;
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 200; ++x) before.push_back(canvas.pixel(x, y));
  }
  WDialogLoad(kFieldsDialog);
  WDialogLoad(kEveryControlDialog);
  DialogScript script;
  // Steps are used in the order the dialogs are shown: the outer dialog takes this empty one and
  // stays up, the inner one takes the next and is ended by OK. Without the empty step the OK would
  // go to the outer dialog.
  script.next();                         // the outer dialog: ended below
  script.next().press(kDialogButtonOk);  // the inner one
  BoxWatcher watcher;
  int innerButton = 0;
  bool childEnabledInside = true;
  int child = 0;
  WindowOpenChild(child);
  // Queued before the outer dialog is shown, because a modal show does not return until its dialog
  // ends. The work below then runs inside that dialog's own event loop.
  platform::runInEventLoop([&innerButton, &childEnabledInside, child] {
    childEnabledInside = windowSlot(child).native->isEnabled();
    WDialogSelect(kEveryControlDialog);
    WDialogShow(-1, -1, 0, kDialogModal);
    // Read at once, since the end of the outer dialog replaces it: it is OK here and Cancel after
    // the outer show returns.
    innerButton = WDialogInfo(1);
    WMessageBox(0, 0, 1, "Inside", "Title");
    WDialogSelect(kFieldsDialog);
    // Ends the outer dialog. Without it nothing else in the test would, and the show below would
    // go on waiting.
    platform::simulateDialogKey(dialog(kFieldsDialog), platform::DialogKey::Escape);
  });
  WDialogSelect(kFieldsDialog);
  WDialogShow(-1, -1, 0, kDialogModal);
  EXPECT_FALSE(childEnabledInside) << "the windows but the owner are disabled meanwhile";
  EXPECT_EQ(innerButton, kDialogButtonOk);
  EXPECT_EQ(WDialogInfo(1), kDialogButtonCancel) << "the outer dialog ended by its own button";
  EXPECT_EQ(WDialogInfo(5), kFieldsDialog);
  EXPECT_EQ(watcher.requests.size(), 1u);
  EXPECT_TRUE(windowSlot(child).native->isEnabled());
  std::vector<int> after;
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 200; ++x) after.push_back(canvas.pixel(x, y));
  }
  // Compares all 30,000 pixels of the 200 by 150 area, row by row in the same order as before.
  EXPECT_EQ(after, before);
}

TEST_F(ModalControl, TheOwnerIsTheShownActiveModelessDialogElseTheDefaultOwner) {
  // Both members are set so that a default owner can be told from a dialog owner: the answer's
  // dialog is then 0.
  dialogTable().defaultOwner = OwnerRef{0, 0};
  EXPECT_EQ(YYOwnerWindow().window, 0);
  showModeless(kFieldsDialog);
  dialogTable().activeModeless = kFieldsDialog;
  EXPECT_EQ(YYOwnerWindow().dialog, kFieldsDialog);
  WDialogHide();
  // Set again after the hide, so that the answer depends on the dialog not being shown, whether or
  // not hiding it cleared this entry.
  dialogTable().activeModeless = kFieldsDialog;
  EXPECT_EQ(YYOwnerWindow().dialog, 0) << "a hidden dialog owns nothing";
}

}  // namespace
}  // namespace orva
