#pragma once
// E-mail through the desktop's mail opener (xdg-email): the recipient and attachment tables are
// filled first, then YYMailSend hands the message to the user's mail program as a "mailto:"
// address (platform/qt/mail_url.h) with each attachment's path, as an argument list that no shell
// sees. The mail program shows the message for the user to send: there is no mail interface that
// sends without it, so flag 1 (show the mail program's dialog) always holds. Recipients are found
// by their address, or by their name where the address is empty (flag 4 resolves names so; no
// address book is looked up). Texts are Windows-1252.

#include <string>
#include <string_view>

namespace orva {

// The desktop's mail opener.
inline constexpr const char* kDesktopMailOpener = "xdg-email";

// Recipient classes.
inline constexpr int kMailCopy = 2;
inline constexpr int kMailBlindCopy = 3;

// Results of YYMailSend.
inline constexpr int kMailSent = 0;
inline constexpr int kMailUnavailable = -1;  // no mail opener is installed
inline constexpr int kMailFailed = -2;       // the opener could not be started: the mail error is the system's

// A new recipient table of count entries (at least one), each without name or address, the first
// one's class To; the previous table goes.
void YYMailRecipients(int count);
// Name, address and class of recipient i (0-based; an i outside the table is passed over).
void YYMailRecipientName(int i, std::string_view name);
void YYMailRecipientAddress(int i, std::string_view address);
void YYMailRecipientClass(int i, int recipientClass);
// A new attachment table of count entries (none when count <= 0), and the path of attachment i.
void YYMailAttachments(int count);
void YYMailAttachmentPath(int i, std::string_view path);

// Hands the message to the mail program: result kMailSent, kMailUnavailable or kMailFailed with
// mailError the system's error number (0 otherwise).
void YYMailSend(int flags, int& result, int& mailError, std::string_view subject, std::string_view text);

// For mail results 1 and 2 the stored text (both empty); other codes leave text as it was.
void YYMailResultText(int code, std::string& text);

}  // namespace orva
