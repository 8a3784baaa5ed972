#pragma once
// Searching and measuring fixed-width text without changing it. Each routine works on positions
// 1..n of the field, n clamped to the field's width; a count of 0 or less is an empty range.
// Position results are 1-based, 0 meaning none. Only the blank (code 32) is blank.

#include <string_view>

namespace orva {

// The first position p at which text(p..p+m-1) equals sub(1..m) byte for byte, the whole match
// lying within 1..n; 0 when there is none or when n or m is 0 or less. m is clamped to sub's width.
int FindSubstring(std::string_view text, int n, std::string_view sub, int m);

// The position of the last c in 1..n; 0 when there is none.
int FindLastChar(std::string_view text, int n, char c);

// How many positions of 1..n hold c.
int CountChar(std::string_view text, int n, char c);

// The first position of 1..n that is not a blank; 0 for an all-blank range.
int FirstNonBlank(std::string_view text, int n);

// The last position of 1..n that is not a blank; 0 for an all-blank range.
int LastNonBlank(std::string_view text, int n);

// The first position of the last run of digits in 1..n (scanning back from n, the lowest position
// of the first run met); 0 when the range holds no digit.
int LastDigitRunStart(std::string_view text, int n);

// The last position of the run of digits that begins at start, the run ending at the first
// non-digit or at n; 0 when start lies outside 1..n or text(start) is no digit.
int DigitRunEnd(std::string_view text, int n, int start);

}  // namespace orva
