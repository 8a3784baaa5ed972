// Tree views: items with a text and an identifier of the program's, reached by handles (see
// NativeTree in native_dialog.h).

#include "platform/qt/dialog_control_kinds.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/window_styles.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace orva::platform {

namespace {

// The identifier lives in the item's own data under this role, so it goes when the item goes;
// insert writes it and info reads it back.
constexpr int kIdRole = Qt::UserRole;

// A handle is the QTreeWidgetItem pointer itself, and a null handle stands for the invisible root
// above the top-level items. Changes the program makes run with the tree's signals blocked, so
// that TreeChanged tells only of changes that come from elsewhere, such as the user's.
class TreeControl final : public DialogControl, public NativeTree {
 public:
  TreeControl(const ControlTemplate& spec, QTreeWidget* tree, const Notify& notify)
      : DialogControl(spec, tree), tree_(tree) {
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated((spec.style & (kTvsHasButtons | kTvsLinesAtRoot)) != 0);
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, [notify] { notify(noticeOf(DialogNotice::TreeChanged)); });
    QObject::connect(tree, &QTreeWidget::itemExpanded, [notify] { notify(noticeOf(DialogNotice::TreeChanged)); });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, [notify](QTreeWidgetItem* item) {
      // The notice carries the number of children: 0 for a leaf, 3 for a branch of three.
      notify(noticeOf(DialogNotice::TreeDoubleClicked, item != nullptr ? item->childCount() : 0));
    });
  }

  // The tree's item routines share two names with the control's own; both stay callable.
  using DialogControl::position;
  using DialogControl::setText;

  NativeTree* tree() override { return this; }

  int childCount(Item parent) const override { return node(parent)->childCount(); }
  Item child(Item parent, int position) const override { return node(parent)->child(position); }
  Item parent(Item item) const override {
    QTreeWidgetItem* above = node(item)->parent();
    return above == tree_->invisibleRootItem() ? nullptr : above;
  }
  int position(Item item) const override {
    const QTreeWidgetItem* entry = node(item);
    // Qt gives a top-level item no parent, so its position is looked up among the invisible root's
    // children.
    const QTreeWidgetItem* above = entry->parent() != nullptr ? entry->parent() : tree_->invisibleRootItem();
    return above->indexOfChild(const_cast<QTreeWidgetItem*>(entry));
  }
  Item insert(Item parent, int position, std::string_view text, int id) override {
    const QSignalBlocker quiet(tree_);
    QTreeWidgetItem* above = node(parent);
    auto* entry = new QTreeWidgetItem(QStringList{fromWindows1252(text)});
    entry->setData(0, kIdRole, id);
    // A position out of range appends: with three children, both -1 and 7 become 3.
    if (position < 0 || position > above->childCount()) position = above->childCount();
    above->insertChild(position, entry);
    return entry;
  }
  void remove(Item item) override {
    const QSignalBlocker quiet(tree_);
    if (item == nullptr) {
      // Null empties the whole tree; the invisible root belongs to the tree and must not reach the
      // delete below.
      tree_->clear();
      return;
    }
    // Deleting an item takes it out of the tree and deletes its children too, so handles to
    // anything below it end here as well.
    delete node(item);
  }
  ItemInfo info(Item item) const override {
    const QTreeWidgetItem* entry = node(item);
    return {toWindows1252(entry->text(0)), entry->data(0, kIdRole).toInt(), entry->isExpanded()};
  }
  void setText(Item item, std::string_view text) override { node(item)->setText(0, fromWindows1252(text)); }
  void setExpanded(Item item, bool expanded) override {
    const QSignalBlocker quiet(tree_);
    node(item)->setExpanded(expanded);
  }
  void select(Item item) override {
    const QSignalBlocker quiet(tree_);
    // Clearing first lets a null handle mean that nothing is selected.
    tree_->clearSelection();
    if (item == nullptr) return;
    tree_->setCurrentItem(node(item));
    node(item)->setSelected(true);
  }
  Item selected() const override {
    const QList<QTreeWidgetItem*> chosen = tree_->selectedItems();
    return chosen.isEmpty() ? nullptr : chosen.front();
  }

 private:
  QTreeWidgetItem* node(Item item) const {
    // Because null maps to the root, childCount, child and insert treat the top level like any
    // other branch.
    return item == nullptr ? tree_->invisibleRootItem() : static_cast<QTreeWidgetItem*>(const_cast<void*>(item));
  }

  QTreeWidget* tree_;
};

}  // namespace

std::unique_ptr<DialogControl> makeTreeControl(const ControlTemplate& spec, QWidget* dialog,
                                               const DialogControl::Notify& notify) {
  return std::make_unique<TreeControl>(spec, new QTreeWidget(dialog), notify);
}

}  // namespace orva::platform
