// Splitting resource lines into words (see resource_tokens.h).

#include "toolkit/resources/resource_tokens.h"

#include <charconv>

namespace orva {

// One pass over the line cuts it into tokens, and the quoted flag set here is what makes
// resourceNumber refuse digits that stood in quotes.
std::vector<ResourceToken> resourceTokens(std::string_view line) {
  std::vector<ResourceToken> result;
  std::size_t k = 0;
  while (k < line.size()) {
    const char c = line[k];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++k;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      ResourceToken token{"", true};
      for (++k; k < line.size() && line[k] != '"'; ++k) {
        if (line[k] == '\\' && k + 1 < line.size()) {
          ++k;
          token.text.push_back(line[k] == 't' ? '\t' : line[k]);
        } else {
          token.text.push_back(line[k]);
        }
      }
      // Without a closing quote k ends at size + 1, which still stops the loop.
      ++k;
      result.push_back(std::move(token));
    } else {
      const std::size_t start = k;
      while (k < line.size() && line[k] != ' ' && line[k] != '\t' && line[k] != '\r') ++k;
      result.push_back({std::string(line.substr(start, k - start)), false});
    }
  }
  return result;
}

std::optional<int> resourceNumber(const ResourceToken& token) {
  if (token.quoted) return std::nullopt;
  int value = 0;
  const char* end = token.text.data() + token.text.size();
  const auto [rest, error] = std::from_chars(token.text.data(), end, value);
  // Parsing stops at the first non-digit, so 12a leaves a rest and is refused, as are an empty
  // word and a value beyond int; -5 passes.
  if (error != std::errc() || rest != end) return std::nullopt;
  return value;
}

}  // namespace orva
