#pragma once

#include <QString>

// Network checks and the two plain downloads. None of them raises an error: the checks
// answer false, the downloads the empty text. All block the caller while the window
// keeps painting.

// False only when the machine has no network connection at all; otherwise true, and the
// request that follows finds out whether the internet answers. Callers show message 6 on false.
bool isInternetConnected();

// The database server check: "localhost" (any letter case) and the empty text answer at
// once; any other server must accept a TCP connection on its Firebird port (3050, or the
// port given as "host/port") within 4000 ms.
bool isHostReachable(const QString& server);

// GET of "http://" + address (an address that names its own http or https scheme is used
// as it is), the body decoded by the response's character set (UTF-8 when none is named).
// With httpsOnly the address gets "https://", a plain http address gives the empty text
// and no redirect leaves HTTPS: for texts that hold a key or a password.
QString downloadText(const QString& address, bool httpsOnly = false);
// The same GET, the body decoded as UTF-16 little-endian without its byte-order mark.
QString downloadUnicodeText(const QString& address, bool httpsOnly = false);
