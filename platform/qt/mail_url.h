#pragma once
// The "mailto:" address of a message (RFC 6068) for the desktop's mail opener: the To addresses
// after the scheme, then the copy and blind-copy addresses, the subject and the text as query
// fields. Every address and text is percent-encoded from its UTF-8 spelling (texts come in as
// Windows-1252), so no character of a name or text can end a field, start another or reach a
// program that reads the address. The result is plain ASCII.

#include <string>
#include <string_view>
#include <vector>

namespace orva::platform {

struct MailAddresses {
  std::vector<std::string> to;
  std::vector<std::string> copy;
  std::vector<std::string> blindCopy;
};

std::string mailtoUrl(const MailAddresses& addresses, std::string_view subject, std::string_view text);

}  // namespace orva::platform
