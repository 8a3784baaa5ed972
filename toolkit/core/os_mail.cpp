/*
 * Gathers the recipients and attachments of one message in two process-wide tables, then turns
 * them into the argument list of a mail opener. A caller first sizes each table, which blanks its
 * entries, then fills the entries by index and at last sends. Sending reads the tables without
 * clearing them, so the next message must size both again or the earlier entries go along with it.
 */
#include "toolkit/core/os_mail.h"

#include "platform/paths.h"
#include "platform/process.h"
#include "platform/qt/mail_url.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

namespace orva {
namespace {

struct MailRecipient {
  std::string name;
  std::string address;
  int recipientClass = 0;
};

struct MailTables {
  std::vector<MailRecipient> recipients;
  std::vector<std::string> attachments;
};

MailTables& mailTables() {
  static MailTables tables;
  return tables;
}

// Null for an index outside the table, which is how the setters pass over such calls. The pointer
// holds only until that table is sized again.
template <class T>
T* entry(std::vector<T>& table, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < table.size() ? &table[static_cast<std::size_t>(i)] : nullptr;
}

// The addresses of the table by class; a recipient without an address is found by its name.
platform::MailAddresses addressesOf(const std::vector<MailRecipient>& recipients) {
  platform::MailAddresses addresses;
  for (const MailRecipient& r : recipients) {
    const std::string& address = r.address.empty() ? r.name : r.address;
    // A new recipient table has at least one blank entry, so an unfilled one must drop out here.
    if (address.empty()) continue;
    if (r.recipientClass == kMailCopy) {
      addresses.copy.push_back(address);
    } else if (r.recipientClass == kMailBlindCopy) {
      addresses.blindCopy.push_back(address);
    } else {
      // Every class but 2 and 3 lands here, including the 0 of a fresh entry.
      addresses.to.push_back(address);
    }
  }
  return addresses;
}

}  // namespace

void YYMailRecipients(int count) { mailTables().recipients.assign(static_cast<std::size_t>(std::max(count, 1)), {}); }

void YYMailRecipientName(int i, std::string_view name) {
  if (MailRecipient* r = entry(mailTables().recipients, i)) r->name = name;
}

void YYMailRecipientAddress(int i, std::string_view address) {
  if (MailRecipient* r = entry(mailTables().recipients, i)) r->address = address;
}

void YYMailRecipientClass(int i, int recipientClass) {
  if (MailRecipient* r = entry(mailTables().recipients, i)) r->recipientClass = recipientClass;
}

void YYMailAttachments(int count) { mailTables().attachments.assign(static_cast<std::size_t>(std::max(count, 0)), {}); }

void YYMailAttachmentPath(int i, std::string_view path) {
  if (std::string* p = entry(mailTables().attachments, i)) *p = path;
}

void YYMailSend(int /*flags*/, int& result, int& mailError, std::string_view subject, std::string_view text) {
  mailError = 0;
  std::string opener;
  if (platform::findProgram(kDesktopMailOpener, opener) != 0) {
    result = kMailUnavailable;
    return;
  }
  const MailTables& tables = mailTables();
  std::vector<std::string> words = {opener};
  for (const std::string& path : tables.attachments) {
    if (path.empty()) continue;
    words.push_back("--attach");
    // Whole paths: a name that starts with "-" is never read as an option.
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(platform::nativePath(path), error);
    // When the absolute path cannot be formed, the converted path goes out as it is.
    words.push_back(error ? platform::nativePath(path) : whole.string());
  }
  words.push_back(platform::mailtoUrl(addressesOf(tables.recipients), subject, text));
  mailError = platform::startProgram(words);
  // kMailSent says only that the opener was started; whether the user sends the message is not
  // known here.
  result = mailError == 0 ? kMailSent : kMailFailed;
}

void YYMailResultText(int code, std::string& text) {
  if (code == 1 || code == 2) text.clear();
}

}  // namespace orva
