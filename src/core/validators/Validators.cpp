/*
 * Checks tax ids, personal ids and e-mail addresses from their characters alone, and finds a mail
 * server by looking up the domain in a fixed table. Nothing is kept between calls except that
 * constant table. nipNeedsConfirmation builds on hasWrongNipCheckDigit, which builds on
 * isValidNip, so a change to the check digit rule reaches all three.
 */
#include "core/validators/Validators.h"

#include "core/convert/Converter.h"

#include <array>
#include <vector>

namespace {

// Narrower than QChar::isDigit, which also accepts the decimal digits of other scripts.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

struct MailProvider {
  const char* host;
  std::vector<const char*> domains;
};

// Public mail services whose outgoing server takes implicit TLS on port 465.
const std::array<MailProvider, 4>& mailProviders() {
  static const std::array<MailProvider, 4> providers = {{
      {"smtp.gmail.com", {"gmail.com"}},
      {"smtp.poczta.onet.pl",
       {"onet.pl", "op.pl", "onet.eu", "poczta.onet.pl", "onet.com.pl", "vp.pl", "spoko.pl", "autograf.pl",
        "buziaczek.pl"}},
      {"smtp.wp.pl", {"wp.pl"}},
      {"poczta.interia.pl", {"interia.pl", "interia.eu", "poczta.fm"}},
  }};
  return providers;
}

}  // namespace

bool isValidNip(const QString& text) {
  const QString nip = trimText(text);
  if (nip.isEmpty()) return false;
  if (!isAsciiDigit(nip.at(0)) && nip.at(0) != u'P') return false;
  QList<int> digits;
  for (QChar c : nip) {
    if (isAsciiDigit(c)) digits.append(c.digitValue());
  }
  if (digits.size() != 10) return false;
  static constexpr int kWeights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
  int sum = 0;
  for (int i = 0; i < 9; ++i) sum += digits.at(i) * kWeights[i];
  // For 123-456-32-18 the weighted sum is 118, and 118 % 11 = 8 equals the tenth digit.
  return sum % 11 == digits.at(9);  // a remainder of 10 matches no digit
}

bool hasWrongNipCheckDigit(const QString& text) {
  QString digits = trimText(text);
  digits.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
  if (digits.startsWith(QLatin1String("PL"), Qt::CaseInsensitive)) digits.remove(0, 2);
  if (digits.size() != 10) return false;
  for (QChar c : digits) {
    if (!isAsciiDigit(c)) return false;
  }
  // Exactly ten ASCII digits are left here, so isValidNip can refuse them only for the check
  // digit.
  return !isValidNip(digits);
}

bool nipNeedsConfirmation(const QString& typed, const QString& stored) {
  // An unchanged number passes without a question even when its check digit is wrong; adding
  // dashes to it already counts as a change.
  return trimText(typed) != trimText(stored) && hasWrongNipCheckDigit(typed);
}

bool isValidPesel(const QString& text) {
  const QString pesel = trimText(text);
  if (pesel.size() != 11) return false;
  for (QChar c : pesel) {
    if (!isAsciiDigit(c)) return false;
  }
  static constexpr int kWeights[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
  int sum = 0;
  for (int i = 0; i < 10; ++i) sum += pesel.at(i).digitValue() * kWeights[i];
  // A sum of 101 asks for the digit 9; for a sum of 110 the outer % 10 turns 10 into 0.
  return (10 - sum % 10) % 10 == pesel.at(10).digitValue();
}

bool isValidEmail(const QString& text) {
  const QString email = trimText(text);
  if (email.isEmpty()) return true;
  const qsizetype at = email.lastIndexOf(QLatin1Char('@'));
  const qsizetype dot = email.lastIndexOf(QLatin1Char('.'));
  return at >= 0 && dot > at && dot < email.size() - 1;
}

void detectSmtpServer(const QString& email, QString& host, QString& port) {
  // isValidEmail accepts the empty text, so that case is ruled out separately.
  if (email.isEmpty() || !isValidEmail(email)) return;
  const qsizetype at = email.indexOf(QLatin1Char('@'));
  if (at < 0) return;
  const QString domain = email.mid(at + 1);
  for (const MailProvider& provider : mailProviders()) {
    for (const char* known : provider.domains) {
      if (domain == QLatin1String(known)) {
        host = QLatin1String(provider.host);
        port = QStringLiteral("465");
        return;
      }
    }
  }
}
