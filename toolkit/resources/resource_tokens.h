#pragma once
// The words of one line of a resource text: plain words and quoted texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

struct ResourceToken {
  std::string text;
  bool quoted = false;
};

// Splits a line into words and quoted texts ("\"" and "\\" escape, "\t" is a tab); "#" outside
// quotes starts a comment. An unterminated quote takes the rest of the line.
std::vector<ResourceToken> resourceTokens(std::string_view line);

// The value of a plain decimal word, nullopt for anything else.
std::optional<int> resourceNumber(const ResourceToken& token);

}  // namespace orva
