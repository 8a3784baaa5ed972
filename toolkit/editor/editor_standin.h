#pragma once
// Stand-in for the editor's rich-text files, printing, find and replace and formatting until
// they are built: each such command tells the user plainly that it is not available yet.

#include "toolkit/editor/editor_record.h"

#include <string_view>

namespace orva {

// Shows "<what> is not available yet." in a box captioned with the editor's saved caption (or
// "Editor").
void editorFeatureNotAvailable(const EditorRecord& record, std::string_view what);

}  // namespace orva
