#pragma once
// Registry values kept in the program's own settings store (platform/qt/registry_store.h): a
// value under a root number, a key ("\" between its parts) and a value name, with a type and
// bytes. Errors are the system's numbers, 2 when the key or value is not there.

#include <span>
#include <string_view>

namespace orva {

// The type YYRegRead gives for a value that cannot be read.
inline constexpr int kRegistryValueUnreadable = -2;

// Deletes the key with what is below it.
void YYRegDeleteKey(int root, int& error, std::string_view key);
// Deletes one value; error 2 when the key cannot be opened (or the value is not there).
void YYRegDeleteValue(int root, int& error, std::string_view key, std::string_view valueName);
// Reads a value into buffer: size in is how many bytes of buffer may be used (0: only the type and
// the size are asked for); out the value's size. Nothing changes when the key cannot be opened;
// type kRegistryValueUnreadable and size 0 when the value cannot be read; a value larger than the
// size in gives its type and size and leaves the buffer.
void YYRegRead(int root, int& type, int& size, std::string_view key, std::string_view valueName, std::span<char> buffer);
// Creates the key when needed and writes the value.
void YYRegWrite(int root, int type, int& error, std::string_view key, std::string_view valueName,
                std::span<const char> data);

}  // namespace orva
