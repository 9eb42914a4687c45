/*
 * Carries an identity card between its owner's row and memory and turns it into one printout line.
 * The three fields stay plain texts, and the date is reformatted only for printing. Neither load
 * nor save positions or posts the row here, so the caller has to stand on the right one first.
 */
#include "records/identitycards/IdentityCard.h"

#include "core/convert/Converter.h"
#include "platform/firebird/Dataset.h"
#include "records/vocabulary/Dictionary.h"

namespace {
// Printout vocabulary: "Numer dowodu osobistego", "wydany przez", "dnia".
constexpr int kTermCardNumber = 46;
constexpr int kTermIssuedBy = 47;
constexpr int kTermOnDate = 48;
}  // namespace

IdentityCard::IdentityCard(const QString& number, const QString& dateOfIssue, const QString& issuedBy)
    : number_(trimText(number)), dateOfIssue_(dateOfIssue), issuedBy_(issuedBy) {}

bool IdentityCard::equals(const IdentityCard& other) const {
  return number_ == other.number_ && dateOfIssue_ == other.dateOfIssue_ && issuedBy_ == other.issuedBy_;
}

void IdentityCard::load(const platform::Dataset& dataset) {
  number_ = dataset.asString(QStringLiteral("NR_DOWODU"));
  dateOfIssue_ = dataset.asString(QStringLiteral("DOWOD_DATA"));
  issuedBy_ = dataset.asString(QStringLiteral("DOWOD_WYDAWCA"));
}

void IdentityCard::save(platform::Dataset& dataset) const {
  dataset.setValue(QStringLiteral("NR_DOWODU"), number_);
  // The dataset reads a date text in the short date format; an empty one stores NULL.
  dataset.setValue(QStringLiteral("DOWOD_DATA"), dateOfIssue_.isEmpty() ? QVariant() : QVariant(dateOfIssue_));
  dataset.setValue(QStringLiteral("DOWOD_WYDAWCA"), issuedBy_);
}

QString IdentityCard::getPrintText(int language) const {
  if (number_.isEmpty()) return {};
  QString line = translateTerm(kTermCardNumber, language) + QStringLiteral(": ") + number_;
  // Each optional part brings its own leading blank, so a missing one leaves no gap. A card AB1
  // with a date and no issuer prints the number term, ": AB1", a blank, then the date term and the
  // date.
  if (!issuedBy_.isEmpty()) line += QLatin1Char(' ') + translateTerm(kTermIssuedBy, language) + QStringLiteral(": ") + issuedBy_;
  if (!dateOfIssue_.isEmpty())
    line += QLatin1Char(' ') + translateTerm(kTermOnDate, language) + QStringLiteral(": ") + reformatIsoDate(dateOfIssue_);
  return line;
}
