#pragma once
// The program's own store of registry values: an INI file "registry.ini" in the per-user settings
// folder (platform/paths.h), kept by Qt's settings class. A value lives under a root (a number), a
// key (its parts separated by "\", as registry keys are) and a value name; it holds a type number
// and bytes. Texts are Windows-1252. Every routine returns the system's error number style result:
// 0 on success, ENOENT (2) when the key or value is not there, EIO when the file cannot be written.

#include <optional>
#include <string>
#include <string_view>

namespace orva::platform {

struct RegistryValue {
  int type = 0;
  std::string data;  // the value's bytes
};

int registryWrite(int root, std::string_view key, std::string_view name, int type, std::string_view data);
// The value; nullopt when the key or the value does not exist.
std::optional<RegistryValue> registryRead(int root, std::string_view key, std::string_view name);
bool registryKeyExists(int root, std::string_view key);
int registryDeleteValue(int root, std::string_view key, std::string_view name);
// Deletes the key with its values and the keys below it.
int registryDeleteKey(int root, std::string_view key);

}  // namespace orva::platform
