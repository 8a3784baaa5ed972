#pragma once
// Tree views of dialog fields: items with a text and an identifier of the program's (unique only
// while the unique-identifier option is on; off at start), filled from a menu resource, copied,
// and worked on by identifier. The operations on a field of the current dialog flag -1 in the
// identifier variable for a missing field or one that is no tree view, -2 for an identifier no
// item has, -3 as each says.

#include "platform/qt/native_dialog.h"

#include <string>
#include <string_view>

namespace orva {

using TreeItem = platform::NativeTree::Item;

// The item with the identifier, depth first from the root; nullptr when none has it.
TreeItem YYTreeFind(const platform::NativeTree& tree, int id);
// The tree takes the items of menu menuId (not its separators), in menu order and depth first,
// each with its command identifier; a popup marked checked is expanded; the item with
// identifier selectedId is selected. Menu 0 or one that does not exist gives nothing.
void YYTreeFromMenu(platform::NativeTree& tree, int menuId, int selectedId);
// Copies the source items from first and the siblings after it, with their children, to the end
// of the target's parent item, selected and expanded as they are.
void YYTreeCopy(platform::NativeTree& target, TreeItem parent, const platform::NativeTree& source, TreeItem first);

// Selects the item with the identifier.
void YYTreeSelect(int& field, int id);
// The identifier and text of the selected item; -2 when none is selected.
void YYTreeRead(int& field, int& id, std::string& text);
// Inserts an item before (relation 1) or after (2) the reference item, or as its last child (3);
// an empty tree takes it first at the root whatever the reference. -3 for an identifier the tree
// has while identifiers are unique.
void YYTreeInsert(int& field, int relation, int referenceId, std::string_view text, int id);
// Deletes the item with its children.
void YYTreeDelete(int& field, int id);
// 1 a collapsed branch, 2 an expanded one; -3 for an item without children.
void YYTreeBranchState(int& field, int id, int& state);
// Mode 1 collapses, any other mode expands a branch; -3 for an item without children.
void YYTreeExpand(int& field, int id, int mode);
void YYTreeText(int& field, int id, std::string_view text);
// Switches the unique-identifier option (1 on).
void YYTreeUniqueIds(int on);

}  // namespace orva
