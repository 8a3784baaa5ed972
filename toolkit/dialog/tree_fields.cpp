// Tree views of dialog fields (see tree_fields.h).

#include "toolkit/dialog/tree_fields.h"

#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/menus.h"

#include <vector>

namespace orva {

namespace {

using platform::NativeTree;

constexpr int kNoItem = -2;
// Shares its value with kDuplicateId. The two cannot be confused, because the branch operations
// and YYTreeInsert each use just one of them.
constexpr int kNotBranch = -3;
constexpr int kDuplicateId = -3;

// One option for every tree, kept in a function-local static; switching it on does not look at
// items already inserted.
bool& uniqueIds() {
  static bool unique = false;
  return unique;
}

// The tree view of the current dialog's field; nullptr with the identifier flagged.
NativeTree* treeField(int& field) {
  int index = -1;
  LoadedDialog* dialog = currentDialogField(field, index);
  NativeTree* tree = dialog == nullptr || index < 0 ? nullptr : dialog->native->tree(index);
  if (tree == nullptr) field = kFieldMissing;
  return tree;
}

// The tree and its item with the identifier; nullptr with the identifier flagged.
NativeTree* treeAndItem(int& field, int id, TreeItem& item) {
  NativeTree* tree = treeField(field);
  if (tree == nullptr) return nullptr;
  item = YYTreeFind(*tree, id);
  if (item != nullptr) return tree;
  // The caller's own variable is overwritten with the code, so it must be set again before the
  // next call.
  field = kNoItem;
  return nullptr;
}

// Preorder walk; a null parent stands for the root level. An item is tested before its children
// and its children before its next sibling, so with duplicate identifiers the first in that order
// wins.
TreeItem findUnder(const NativeTree& tree, TreeItem parent, int id) {
  for (int k = 0; k < tree.childCount(parent); ++k) {
    const TreeItem item = tree.child(parent, k);
    if (tree.info(item).id == id) return item;
    if (const TreeItem found = findUnder(tree, item, id)) return found;
  }
  return nullptr;
}

// Menu items from the resource's items (for texts, checks and popups) and the loaded menu (for
// the identifiers), by their 1-based positions.
void addMenuItems(NativeTree& tree, TreeItem parent, const std::vector<platform::MenuItemSpec>& items,
                  const platform::NativeMenu& menu, std::vector<int>& path, int selectedId) {
  for (std::size_t k = 0; k < items.size(); ++k) {
    const platform::MenuItemSpec& spec = items[k];
    // Separators count as positions too, so the path grows before the separator test: in Open,
    // separator, Exit, the last has path {3}. Inside a popup at position 2 the first item has {2,
    // 1}.
    path.push_back(static_cast<int>(k) + 1);
    if (!spec.separator) {
      const int id = menu.idAt(path);
      const TreeItem item = tree.insert(parent, -1, spec.text, id);
      if (spec.popup) {
        addMenuItems(tree, item, spec.items, menu, path, selectedId);
        if (spec.checked) tree.setExpanded(item, true);
      }
      // A popup is tested after its children were added, so one that shares the identifier with a
      // child is selected after it.
      if (id == selectedId) tree.select(item);
    }
    path.pop_back();
  }
}

}  // namespace

TreeItem YYTreeFind(const NativeTree& tree, int id) { return findUnder(tree, nullptr, id); }

void YYTreeFromMenu(NativeTree& tree, int menuId, int selectedId) {
  if (menuId == 0) return;
  const std::unique_ptr<platform::NativeMenu> menu = YYMenuLoad(menuId);
  // Tested before the resource lookup below, where at() throws for an identifier the table lacks.
  if (menu == nullptr) return;
  std::vector<int> path;
  addMenuItems(tree, nullptr, resources().menus.at(menuId).items, *menu, path, selectedId);
}

// Siblings before first are left out: with first at position 2 of 5, positions 2, 3 and 4 are
// copied. The recursion passes child 0, so below the top level whole child lists are taken.
void YYTreeCopy(NativeTree& target, TreeItem parent, const NativeTree& source, TreeItem first) {
  if (first == nullptr) return;
  const TreeItem sourceParent = source.parent(first);
  const TreeItem chosen = source.selected();
  for (int k = source.position(first); k < source.childCount(sourceParent); ++k) {
    const TreeItem from = source.child(sourceParent, k);
    const NativeTree::ItemInfo info = source.info(from);
    const TreeItem copy = target.insert(parent, -1, info.text, info.id);
    // Compared by item, not by identifier, so a duplicate identifier does not move the selection.
    if (from == chosen) target.select(copy);
    if (source.childCount(from) > 0) YYTreeCopy(target, copy, source, source.child(from, 0));
    if (info.expanded) target.setExpanded(copy, true);
  }
}

void YYTreeSelect(int& field, int id) {
  TreeItem item = nullptr;
  if (NativeTree* tree = treeAndItem(field, id, item)) tree->select(item);
}

// id and text are written only on success; on failure they keep what the caller had.
void YYTreeRead(int& field, int& id, std::string& text) {
  const NativeTree* tree = treeField(field);
  if (tree == nullptr) return;
  const TreeItem item = tree->selected();
  if (item == nullptr) {
    field = kNoItem;
    return;
  }
  const NativeTree::ItemInfo info = tree->info(item);
  id = info.id;
  text = info.text;
}

void YYTreeInsert(int& field, int relation, int referenceId, std::string_view text, int id) {
  NativeTree* tree = treeField(field);
  if (tree == nullptr) return;
  // Comes before the reference and duplicate checks, as an empty tree has no reference item to
  // find.
  if (tree->childCount(nullptr) == 0) {
    tree->insert(nullptr, 0, text, id);
    return;
  }
  const TreeItem reference = YYTreeFind(*tree, referenceId);
  if (reference == nullptr) {
    field = kNoItem;
    return;
  }
  if (uniqueIds() && YYTreeFind(*tree, id) != nullptr) {
    field = kDuplicateId;
    return;
  }
  // With the reference at position 2, relation 1 inserts at 2 and pushes the reference to 3, while
  // relation 2 inserts at 3.
  const int position = tree->position(reference);
  switch (relation) {
    case 1: tree->insert(tree->parent(reference), position, text, id); return;
    case 2: tree->insert(tree->parent(reference), position + 1, text, id); return;
    default: tree->insert(reference, -1, text, id); return;
  }
}

void YYTreeDelete(int& field, int id) {
  TreeItem item = nullptr;
  if (NativeTree* tree = treeAndItem(field, id, item)) tree->remove(item);
}

void YYTreeBranchState(int& field, int id, int& state) {
  TreeItem item = nullptr;
  const NativeTree* tree = treeAndItem(field, id, item);
  if (tree == nullptr) return;
  if (tree->childCount(item) == 0) {
    field = kNotBranch;
    return;
  }
  state = tree->info(item).expanded ? 2 : 1;
}

void YYTreeExpand(int& field, int id, int mode) {
  TreeItem item = nullptr;
  NativeTree* tree = treeAndItem(field, id, item);
  if (tree == nullptr) return;
  if (tree->childCount(item) == 0) {
    field = kNotBranch;
    return;
  }
  tree->setExpanded(item, mode != 1);
}

void YYTreeText(int& field, int id, std::string_view text) {
  TreeItem item = nullptr;
  if (NativeTree* tree = treeAndItem(field, id, item)) tree->setText(item, text);
}

void YYTreeUniqueIds(int on) { uniqueIds() = on == 1; }

}  // namespace orva
