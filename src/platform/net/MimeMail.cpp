/*
 * Builds a complete e-mail as bytes: headers, then the body as quoted-printable text, then, for
 * multipart mail, the files as base64 parts. composeMail joins the pieces in that order, and
 * encodeHeaderText keeps the subject and names within ASCII. Lines end with CR LF, and the text of
 * a part closes with one too, because a boundary has to begin on a new line. The functions share
 * no state, and attachments are held whole in memory while the message grows.
 */
#include "platform/net/MimeMail.h"

#include "platform/text/TextCharacters.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUuid>

namespace platform {

namespace {

constexpr int kLineLimit = 76;
// UTF-8 bytes per encoded word: 45 bytes give 60 base64 characters, so the word with its
// "=?UTF-8?B?" and "?=" stays within one 76-character line.
constexpr int kWordBytes = 45;

bool isPlainAscii(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
  }
  return true;
}

// toLatin1 loses nothing because the callers pass printable ASCII only. The text 5" pipe becomes
// "5\" pipe".
QByteArray quotedString(const QString& text) {
  QByteArray quoted = "\"";
  for (char c : text.toLatin1()) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

// Quotes let an ASCII name hold commas and other special characters; a name of blanks alone gives
// the bare address.
QByteArray mailbox(const QString& name, const QString& address) {
  if (name.trimmed().isEmpty()) return address.toUtf8();
  const QByteArray display = isPlainAscii(name) ? quotedString(name) : encodeHeaderText(name);
  return display + " <" + address.toUtf8() + '>';
}

// Base64 in lines of 76 characters.
QByteArray base64Lines(const QByteArray& bytes) {
  const QByteArray encoded = bytes.toBase64();
  QByteArray lines;
  // Room for a CR LF per line: 200 encoded characters make lines of 76, 76 and 48, and 200 + 2 * 2
  // + 2 reserves the 206 bytes they need.
  lines.reserve(encoded.size() + encoded.size() / kLineLimit * 2 + 2);
  for (qsizetype at = 0; at < encoded.size(); at += kLineLimit) {
    lines += encoded.mid(at, kLineLimit);
    lines += "\r\n";
  }
  return lines;
}

QByteArray quotedPrintable(const QString& text) {
  QString normalized = text;
  // CR LF goes first; replacing lone CRs before it would turn each pair into two line breaks.
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  static const char kHex[] = "0123456789ABCDEF";
  QByteArray out;
  const QList<QByteArray> lines = normalized.toUtf8().split('\n');
  for (qsizetype n = 0; n < lines.size(); ++n) {
    const QByteArray& line = lines[n];
    int width = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
      const auto byte = static_cast<unsigned char>(line[i]);
      const bool last = i == line.size() - 1;
      QByteArray piece;
      // A blank or tab at a line's end could be stripped on the way, so it is written as =20 or
      // =09; the equals sign becomes =3D because it starts an escape.
      if ((byte >= 33 && byte <= 126 && byte != '=') || ((byte == ' ' || byte == '\t') && !last)) {
        piece = QByteArray(1, static_cast<char>(byte));
      } else {
        piece = QByteArray("=") + kHex[byte >> 4] + kHex[byte & 0x0F];
      }
      // A soft break keeps every line within the limit, the '=' included.
      if (width + piece.size() > kLineLimit - 1) {
        // At width 73 an escape of three characters would reach 76, so it moves whole to the next
        // line; at width 75 the '=' takes the last place.
        out += "=\r\n";
        width = 0;
      }
      out += piece;
      width += static_cast<int>(piece.size());
    }
    if (n + 1 < lines.size()) out += "\r\n";
  }
  // The loop leaves the last line open; an empty body thus still gives one CR LF.
  return out + "\r\n";
}

QByteArray contentTypeOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("pdf")) return "application/pdf";
  return "application/octet-stream";
}

// filename*=UTF-8''... as RFC 2231 writes a parameter that is not plain ASCII.
QByteArray extendedParameter(const QString& value) {
  QByteArray out = "UTF-8''";
  for (char c : value.toUtf8()) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
        byte == '.' || byte == '-' || byte == '_') {
      out += c;
    } else {
      // The padding matters for bytes below 16, whose number has a single digit. The name "ä b"
      // becomes UTF-8''%C3%A4%20b.
      out += '%' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
    }
  }
  return out;
}

QByteArray attachmentPart(const QString& path, const QByteArray& contents) {
  const QString name = QFileInfo(path).fileName();
  const QByteArray simpleName = isPlainAscii(name) ? quotedString(name) : '"' + encodeHeaderText(name) + '"';
  QByteArray part;
  part += "Content-Type: " + contentTypeOf(path) + "; name=" + simpleName + "\r\n";
  part += "Content-Transfer-Encoding: base64\r\n";
  part += "Content-Disposition: attachment; filename=" + simpleName + ";\r\n filename*=" + extendedParameter(name) +
          "\r\n\r\n";
  part += base64Lines(contents);
  return part;
}

}  // namespace

QByteArray encodeHeaderText(const QString& text) {
  QString flat = text;
  flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
  flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
  // A header takes no other control character either, encoded or not.
  flat = xmlCarriable(flat);
  if (isPlainAscii(flat)) return flat.toLatin1();
  QByteArray out;
  QByteArray word;
  auto flush = [&] {
    if (word.isEmpty()) return;
    // The fold starts the next line with a blank, which readers drop between two encoded words, so
    // the text joins without a gap.
    if (!out.isEmpty()) out += "\r\n ";
    out += "=?UTF-8?B?" + word.toBase64() + "?=";
    word.clear();
  };
  // Whole characters only: a word never ends inside a character's UTF-8 bytes.
  for (qsizetype i = 0; i < flat.size(); ++i) {
    qsizetype length = flat.at(i).isHighSurrogate() && i + 1 < flat.size() ? 2 : 1;
    const QByteArray bytes = flat.mid(i, length).toUtf8();
    // With 44 bytes collected, a two-byte character would make 46, so it opens the next word.
    if (word.size() + bytes.size() > kWordBytes) flush();
    word += bytes;
    i += length - 1;
  }
  flush();
  return out;
}

// Tests the characters and the count of '@' only, not whether the address is well formed
// otherwise; letters beyond ASCII pass.
bool isTransmittableAddress(const QString& address) {
  if (address.isEmpty() || address.count(QLatin1Char('@')) != 1) return false;
  for (QChar c : address) {
    if (c.unicode() <= 0x20 || c.unicode() == 0x7F) return false;
    if (QStringLiteral("<>,;\"()[]\\").contains(c)) return false;
  }
  return true;
}

// Addresses are written as given, so they have to pass isTransmittableAddress beforehand; only the
// sender's name, the subject and file names are encoded.
QByteArray composeMail(const MailContent& mail, QStringList* errors) {
  QByteArray headers;
  headers += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
  headers += "From: " + mailbox(mail.fromName, mail.fromAddress) + "\r\n";
  QByteArray to;
  for (const QString& address : mail.to) to += (to.isEmpty() ? "" : ",\r\n ") + address.toUtf8();
  headers += "To: " + to + "\r\n";
  headers += "Subject: " + encodeHeaderText(mail.subject) + "\r\n";
  const QString domain = mail.fromAddress.section(QLatin1Char('@'), 1);
  headers += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' +
             (domain.isEmpty() ? QByteArray("localhost") : domain.toUtf8()) + ">\r\n";
  headers += "MIME-Version: 1.0\r\n";

  const QByteArray textHeaders = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n";
  // Without multipart the attachments are neither read nor reported.
  if (!mail.multipart) return headers + textHeaders + "\r\n" + quotedPrintable(mail.body);

  // Neither base64 nor quoted-printable text can hold "=_", so the boundary never occurs inside a part.
  const QByteArray boundary =
      "=_Tocarra_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
  QByteArray message = headers + "Content-Type: multipart/mixed; charset=UTF-8; boundary=\"" + boundary + "\"\r\n\r\n";
  message += "This is a multi-part message in MIME format.\r\n";
  message += "--" + boundary + "\r\n" + textHeaders + "\r\n" + quotedPrintable(mail.body);
  bool complete = true;
  for (const QString& path : mail.attachments) {
    QFile file(path);
    QByteArray contents;
    if (file.open(QIODevice::ReadOnly)) contents = file.readAll();
    // readAll gives only the bytes it got, so a read that fails midway shows up in error() alone.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
      // Every file is tried, so that each one that fails is reported.
      if (errors) errors->append(path + QStringLiteral(": ") + file.errorString());
      complete = false;
      continue;
    }
    message += "--" + boundary + "\r\n" + attachmentPart(path, contents);
  }
  if (!complete) return {};
  message += "--" + boundary + "--\r\n";
  return message;
}

}  // namespace platform
