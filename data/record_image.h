#pragma once
// Record bodies of the binary files built field by field: every field is placed at its byte
// offset in a body image as a little-endian 4-byte word or a blank-padded text, never by copying
// a structure's memory. One field list per body serves both directions: the writer visits the
// fields with an ImageWriter, the reader with an ImageReader, so the two can never disagree.
//
// A field list is a function template over the visitor and the record, for example
//   template <class Image, class Head> void modelHeadFields(Image& image, Head& head) {
//     image.word(head.NumLayers); image.word(head.PropsPerLayer); ...
//   }
// which places the fields one after the other from offset 0; end() gives the bytes visited.

#include "base/fixed_text.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace orva {

static_assert(std::endian::native == std::endian::little, "record bodies are little-endian images");

// Places fields into an image, from offset 0 on. Bytes beyond the image are never written.
class ImageWriter {
 public:
  explicit ImageWriter(std::span<std::byte> image) : image_(image) {}

  template <class T>
    requires(sizeof(T) == 4 && std::is_trivially_copyable_v<T>)
  void word(const T& value) {
    const auto bytes = std::bit_cast<std::array<std::byte, 4>>(value);
    put(bytes);
  }
  template <std::size_t N>
  void text(const FixedText<N>& value) {
    put(std::as_bytes(std::span<const char>(value.data(), N)));
  }
  std::size_t end() const { return offset_; }

 private:
  void put(std::span<const std::byte> bytes) {
    if (offset_ + bytes.size() <= image_.size()) std::memcpy(image_.data() + offset_, bytes.data(), bytes.size());
    offset_ += bytes.size();
  }

  std::span<std::byte> image_;
  std::size_t offset_ = 0;
};

// Takes fields out of an image, from offset 0 on. A field that lies beyond the image is left
// as it was.
class ImageReader {
 public:
  explicit ImageReader(std::span<const std::byte> image) : image_(image) {}

  template <class T>
    requires(sizeof(T) == 4 && std::is_trivially_copyable_v<T>)
  void word(T& value) {
    std::array<std::byte, 4> bytes{};
    if (take(bytes)) value = std::bit_cast<T>(bytes);
  }
  template <std::size_t N>
  void text(FixedText<N>& value) {
    take(std::as_writable_bytes(std::span<char>(value.data(), N)));
  }
  std::size_t end() const { return offset_; }

 private:
  bool take(std::span<std::byte> bytes) {
    const bool inside = offset_ + bytes.size() <= image_.size();
    if (inside) std::memcpy(bytes.data(), image_.data() + offset_, bytes.size());
    offset_ += bytes.size();
    return inside;
  }

  std::span<const std::byte> image_;
  std::size_t offset_ = 0;
};

// The image of a record by its field list.
template <std::size_t Bytes, class Record, class Fields>
std::array<std::byte, Bytes> encodeImage(const Record& record, Fields fields) {
  std::array<std::byte, Bytes> image{};
  ImageWriter writer(image);
  fields(writer, record);
  return image;
}

// The record's fields from an image by its field list.
template <std::size_t Bytes, class Record, class Fields>
void decodeImage(const std::array<std::byte, Bytes>& image, Record& record, Fields fields) {
  ImageReader reader(image);
  fields(reader, record);
}

}  // namespace orva
