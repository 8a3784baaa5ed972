#pragma once
// A stream buffer over a text that fails a read once a number of bytes have been delivered: it
// throws, as the standard file buffer does when the system refuses a read. It cannot seek, so a
// reader cannot know its size.

#include <cstddef>
#include <ios>
#include <streambuf>
#include <string>
#include <utility>

namespace orva::testing_support {

class FailingStreamBuffer : public std::streambuf {
 public:
  FailingStreamBuffer(std::string text, std::size_t failAfter) : text_(std::move(text)), failAfter_(failAfter) {}

 protected:
  int_type underflow() override {
    if (next_ == failAfter_) throw std::ios_base::failure("read refused");
    if (next_ == text_.size()) return traits_type::eof();
    current_ = text_[next_++];
    setg(&current_, &current_, &current_ + 1);
    return traits_type::to_int_type(current_);
  }

 private:
  std::string text_;
  std::size_t failAfter_;
  std::size_t next_ = 0;
  char current_ = 0;
};

}  // namespace orva::testing_support
