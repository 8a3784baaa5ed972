/*
 * Builds a mailto URL by joining the encoded To addresses and then appending the non-empty fields
 * in a fixed order: cc, bcc, subject, body.
 */
#include "platform/qt/mail_url.h"

#include "platform/qt/qt_text.h"

#include <QByteArray>

namespace orva::platform {
namespace {

// Percent-encoded UTF-8: every byte but the unreserved characters (and "@" in addresses).
std::string encoded(std::string_view text, bool address) {
  const QByteArray utf8 = fromWindows1252(text).toUtf8();
  return utf8.toPercentEncoding(address ? QByteArray("@") : QByteArray()).toStdString();
}

std::string addressList(const std::vector<std::string>& addresses) {
  std::string list;
  for (const std::string& a : addresses) {
    // This comma stays literal as the separator; one inside an address is encoded as %2C and
    // cannot split it.
    if (!list.empty()) list += ',';
    list += encoded(a, true);
  }
  return list;
}

}  // namespace

std::string mailtoUrl(const MailAddresses& addresses, std::string_view subject, std::string_view text) {
  std::string url = "mailto:" + addressList(addresses.to);
  char separator = '?';
  const auto field = [&](std::string_view name, const std::string& value) {
    // An empty value leaves the separator untouched, so the first field written gets '?' and later
    // ones '&': a lone subject Hi gives mailto:?subject=Hi.
    if (value.empty()) return;
    url += separator;
    url += name;
    url += '=';
    url += value;
    separator = '&';
  };
  field("cc", addressList(addresses.copy));
  field("bcc", addressList(addresses.blindCopy));
  field("subject", encoded(subject, false));
  field("body", encoded(text, false));
  return url;
}

}  // namespace orva::platform
