// Controls that offer choices: list boxes, combo boxes and tab fields.

#include "platform/qt/dialog_control_kinds.h"
#include "platform/qt/tab_stops.h"
#include "platform/qt/window_styles.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabBar>

#include <utility>

namespace orva::platform {

namespace {

// Draws a list's items with the list's tab stops, once it has some: the item as the style draws
// it without its text, then the text laid out with those stops where the style puts the text.
class TabStopDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The stops paint() lays the text out with, replaced by ListControl::setTabStops(); while it
  // holds none, items are drawn in Qt's usual way.
  QTextOption option;

  void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const override {
    if (tabStopsOf(option).empty()) {
      QStyledItemDelegate::paint(painter, given, index);
      return;
    }
    QStyleOptionViewItem item = given;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The text rectangle is taken while the item still has its text, because the style measures
    // that text to place it; after the clear below it could come out empty.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const QString text = item.text;
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    // This is the inset Qt's common style puts beside item text, so the text keeps its left edge
    // when stops are first set.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // A copy takes the alignment and wrapping, since paint() is const and must leave the stored
    // option as it is.
    QTextOption layout = option;
    layout.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setWrapMode(QTextOption::NoWrap);
    painter->drawText(QRectF(textRect.adjusted(margin, 0, -margin, 0)), text, layout);
    painter->restore();
  }
};

// The setters that change items or selection block the list's signals, so the listener hears of a
// selection the user changes and not of one the program sets.
class ListControl final : public DialogControl {
 public:
  ListControl(const ControlTemplate& spec, QListWidget* list, const Notify& notify) : DialogControl(spec, list), list_(list) {
    list->setItemDelegate(delegate_ = new TabStopDelegate(list));
    // Later tests win where several bits are set: no selection beats extended, and extended beats
    // multiple. With none of them the list keeps Qt's single selection.
    if ((spec.style & kLbsMultipleSel) != 0) list->setSelectionMode(QAbstractItemView::MultiSelection);
    if ((spec.style & kLbsExtendedSel) != 0) list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if ((spec.style & kLbsNoSel) != 0) list->setSelectionMode(QAbstractItemView::NoSelection);
    // With sorting on, item numbers follow the sorted order and not that of the texts given to
    // setItems(): after {"b", "a"}, itemText(0) is "a".
    list->setSortingEnabled((spec.style & kLbsSort) != 0);
    QObject::connect(list, &QListWidget::itemSelectionChanged, [notify] { notify(noticeOf(DialogNotice::SelectionChanged)); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, [notify] { notify(noticeOf(DialogNotice::DoubleClicked)); });
  }
  void setItems(const QStringList& items) override {
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItems(items);
  }
  int itemCount() const override { return list_->count(); }
  QString itemText(int item) const override {
    const QListWidgetItem* entry = list_->item(item);
    return entry == nullptr ? QString() : entry->text();
  }
  void setSelection(int item) override {
    const QSignalBlocker quiet(list_);
    // Cleared first, because in the modes that allow several rows, making a row current can leave
    // earlier ones selected. An item of -1 then leaves nothing selected.
    list_->clearSelection();
    list_->setCurrentRow(item);
  }
  int selection() const override {
    const QListWidgetItem* current = list_->currentItem();
    // The current row may be unselected, so both are checked. With several rows selected this
    // still gives just the current one; isItemSelected() tells of the others.
    return current != nullptr && current->isSelected() ? list_->currentRow() : -1;
  }
  void setItemSelected(int item, bool selected) override {
    const QSignalBlocker quiet(list_);
    if (QListWidgetItem* entry = list_->item(item)) entry->setSelected(selected);
  }
  bool isItemSelected(int item) const override {
    const QListWidgetItem* entry = list_->item(item);
    return entry != nullptr && entry->isSelected();
  }
  bool setTabStops(const std::vector<int>& stops) override {
    delegate_->option = withTabStops(delegate_->option, stops);
    // The stops live in the delegate, outside the model, so the view would not know to repaint.
    list_->viewport()->update();
    return true;
  }
  std::vector<int> tabStops() const override { return tabStopsOf(delegate_->option); }

 private:
  QListWidget* list_;
  TabStopDelegate* delegate_ = nullptr;
};

class ComboControl final : public DialogControl {
 public:
  ComboControl(const ControlTemplate& spec, QComboBox* combo, const Notify& notify) : DialogControl(spec, combo), combo_(combo) {
    // This must come before lineEdit() is asked for below: a combo box that is not editable has
    // none, and that null is what the text methods test.
    combo->setEditable((spec.style & kComboTypeMask) != kCbsDropDownList);
    QObject::connect(combo, &QComboBox::activated, [notify] { notify(noticeOf(DialogNotice::SelectionChanged)); });
    if (QLineEdit* edit = combo->lineEdit()) {
      QObject::connect(edit, &QLineEdit::textEdited, [notify] { notify(noticeOf(DialogNotice::TextEdited)); });
    }
  }
  void setText(const QString& text) override {
    if (combo_->isEditable()) combo_->setEditText(text);
  }
  QString text() const override { return combo_->currentText(); }
  void setItems(const QStringList& items) override {
    const QSignalBlocker quiet(combo_);
    // Clearing an editable combo box also empties its edit text, so the text is saved here and put
    // back at the end.
    const QString edited = combo_->currentText();
    combo_->clear();
    combo_->addItems(items);
    // Qt makes the first item current when an empty combo box is filled; -1 undoes that, so new
    // items start with none chosen.
    combo_->setCurrentIndex(-1);
    if (combo_->isEditable()) combo_->setEditText(edited);
  }
  int itemCount() const override { return combo_->count(); }
  QString itemText(int item) const override { return combo_->itemText(item); }
  void setSelection(int item) override {
    const QSignalBlocker quiet(combo_);
    combo_->setCurrentIndex(item);
  }
  int selection() const override { return combo_->currentIndex(); }
  void setTextLimit(int limit) override {
    if (QLineEdit* edit = combo_->lineEdit()) edit->setMaxLength(limit);
  }
  void selectAll() override {
    if (QLineEdit* edit = combo_->lineEdit()) edit->selectAll();
  }
  void deselect() override {
    if (QLineEdit* edit = combo_->lineEdit()) edit->deselect();
  }
  void placeCaret(int position) override {
    if (QLineEdit* edit = combo_->lineEdit()) {
      edit->deselect();
      edit->setCursorPosition(position);
    }
  }
  // A drop-down combo box is one line high; its template height is that of its opened list.
  void setGeometry(const QRect& rect) override {
    QRect shown = rect;
    // A template height of 120 with a size hint of 24 gives 24, while a height of 20 stays 20. A
    // simple combo box keeps the whole template height.
    if ((spec().style & kComboTypeMask) != kCbsSimple) shown.setHeight(std::min(rect.height(), combo_->sizeHint().height()));
    combo_->setGeometry(shown);
  }

 private:
  QComboBox* combo_;
};

// A tab field: its tabs along the top of a panel, inside which the pages (dialogs) are shown.
class TabControl final : public DialogControl {
 public:
  TabControl(const ControlTemplate& spec, QFrame* panel, QTabBar* tabs, const Notify& notify)
      : DialogControl(spec, panel), panel_(panel), tabs_(tabs) {
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel->setFocusProxy(tabs);
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    QObject::connect(tabs, &QTabBar::currentChanged, [this, notify](int item) {
      // shown_ is updated before the notice because the listener may call setSelection() from
      // within it. Going from tab 0 to tab 2, previous is 0 and shown_ is 2; if the listener goes
      // back to 0, setSelection() sets shown_ to 0 and nothing here overwrites it afterwards.
      const int previous = std::exchange(shown_, item);  // the toolkit may undo the change
      notify(noticeOf(DialogNotice::TabSelected, item, previous));
    });
  }
  void setItems(const QStringList& items) override {
    const QSignalBlocker quiet(tabs_);
    while (tabs_->count() > 0) tabs_->removeTab(0);
    for (const QString& item : items) tabs_->addTab(item);
    // With signals blocked the handler above does not run, so shown_ is brought in line by hand: 0
    // once there are tabs, -1 for an empty list.
    shown_ = tabs_->currentIndex();
    layOutTabs();
  }
  int itemCount() const override { return tabs_->count(); }
  QString itemText(int item) const override { return tabs_->tabText(item); }
  void setItemText(int item, const QString& text) override {
    tabs_->setTabText(item, text);
    layOutTabs();
  }
  void setSelection(int item) override {
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(item);
    // Read back instead of storing item, since QTabBar ignores a number outside its tabs.
    shown_ = tabs_->currentIndex();
  }
  int selection() const override { return tabs_->currentIndex(); }
  void setItemEnabled(int item, bool enabled) override { tabs_->setTabEnabled(item, enabled); }
  // The result is in the coordinates of the panel's parent, as geometry() is. A panel at (10, 10)
  // of 200 by 100 with tabs 24 high gives a page area at (13, 37) of 194 by 70.
  QRect pageArea() const override {
    constexpr int kMargin = 3;
    const QRect area = panel_->geometry();
    const int top = tabs_->sizeHint().height();
    return area.adjusted(kMargin, top + kMargin, -kMargin, -kMargin);
  }
  void setGeometry(const QRect& rect) override {
    panel_->setGeometry(rect);
    layOutTabs();
  }

 private:
  // The tabs along the top of the panel, as high as they need (which their texts decide).
  void layOutTabs() { tabs_->setGeometry(0, 0, panel_->width(), tabs_->sizeHint().height()); }

  QFrame* panel_;
  QTabBar* tabs_;
  int shown_ = -1;  // the tab selected before the user's change
};

}  // namespace

std::unique_ptr<DialogControl> makeListControl(const ControlTemplate& spec, QWidget* dialog,
                                               const DialogControl::Notify& notify) {
  return std::make_unique<ListControl>(spec, new QListWidget(dialog), notify);
}

std::unique_ptr<DialogControl> makeComboControl(const ControlTemplate& spec, QWidget* dialog,
                                                const DialogControl::Notify& notify) {
  return std::make_unique<ComboControl>(spec, new QComboBox(dialog), notify);
}

std::unique_ptr<DialogControl> makeTabControl(const ControlTemplate& spec, QWidget* dialog,
                                              const DialogControl::Notify& notify) {
  auto* panel = new QFrame(dialog);
  // The tab bar is a child of the panel, so layOutTabs() places it from (0, 0) and the panel
  // deletes it.
  return std::make_unique<TabControl>(spec, panel, new QTabBar(panel), notify);
}

}  // namespace orva::platform
