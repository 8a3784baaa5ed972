#pragma once
// A file compiled into the program (cmake: orva_embed_resources): its name and its bytes.

#include <span>
#include <string_view>

namespace orva {

struct EmbeddedFile {
  std::string_view name;  // file name without folders
  std::string_view text;
};

// The program's own resources (resources/).
std::span<const EmbeddedFile> programResources();

}  // namespace orva
