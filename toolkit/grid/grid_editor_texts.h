#pragma once
// The texts of a grid editor window read and set from outside it: the find text (which Find Next
// searches for), the second text and the file name.

#include <string>
#include <string_view>

namespace orva {

inline constexpr int kGridEdFindTextLength = 1024;

// The text of grid editor window `window` by code: 1 the find text, 2 the second text, 3 the file
// name; window -1 the copies kept when the last modal grid editor window closed (empty before one
// has). Empty for any other code, or when the window is no grid editor window.
std::string GridEditorText(int window, int code);

// Sets the current window's find text (trailing blanks dropped, at most 1024 characters): 0; 1006
// when the current window is no grid editor window.
int GridEditorFindTextSet(std::string_view text);

}  // namespace orva
