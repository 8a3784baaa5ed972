/*
 * Passes registry calls on to the settings store and, for reads, fits the stored bytes to the
 * caller's buffer.
 */
#include "toolkit/core/os_registry.h"

#include "platform/qt/registry_store.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace orva {

void YYRegDeleteKey(int root, int& error, std::string_view key) { error = platform::registryDeleteKey(root, key); }

void YYRegDeleteValue(int root, int& error, std::string_view key, std::string_view valueName) {
  error = platform::registryDeleteValue(root, key, valueName);
}

void YYRegRead(int root, int& type, int& size, std::string_view key, std::string_view valueName, std::span<char> buffer) {
  // Type and size keep the caller's values here, so a caller must preset them to notice a missing
  // key.
  if (!platform::registryKeyExists(root, key)) return;
  const std::optional<platform::RegistryValue> value = platform::registryRead(root, key, valueName);
  if (!value) {
    type = kRegistryValueUnreadable;
    size = 0;
    return;
  }
  // Taken before size is overwritten below, as size is both limit and result. With size 4 and a
  // stored value of 10 bytes, size becomes 10 and the buffer stays untouched.
  const std::size_t room = std::min(buffer.size(), static_cast<std::size_t>(std::max(size, 0)));
  type = value->type;
  size = static_cast<int>(value->data.size());
  if (room == 0 || value->data.size() > room) return;
  std::copy(value->data.begin(), value->data.end(), buffer.begin());
}

void YYRegWrite(int root, int type, int& error, std::string_view key, std::string_view valueName,
                std::span<const char> data) {
  error = platform::registryWrite(root, key, valueName, type, std::string_view(data.data(), data.size()));
}

}  // namespace orva
