/*
 * Turns the people, remarks and picture of a document into the values that are printed or stored.
 */
#include "documents/parts/Signature.h"

#include "records/vocabulary/Dictionary.h"

#include <QBuffer>

signature::signature(const QString& sellerPerson, const QString& buyerPerson, bool showBuyerPerson,
                     const QString& remarks, int remarksMode)
    : sellerPerson_(sellerPerson),
      buyerPerson_(buyerPerson),
      showBuyerPerson_(showBuyerPerson),
      remarks_(remarks),
      remarksMode_(remarksMode) {}

QString signature::getPerson() const {
  // An empty result means that the person is not printed, which callers can tell apart from the
  // blank below.
  if (!showBuyerPerson_) return QString();
  // A single blank keeps the printed line even without a name.
  return buyerPerson_.isEmpty() ? QStringLiteral(" ") : buyerPerson_;
}

QString signature::getRemarks(int language) const {
  if (remarksMode_ != TextRemarks) return QString();
  // Language 0 gets the bare text, without caption or trailing blanks.
  if (language == 0) return remarks_;
  return remarksLabel(language) + remarks_ + QStringLiteral("  ");
}

QByteArray signature::pictureBytes() const {
  if (picture_.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Encoded in memory as PNG, whatever the image was loaded from.
  picture_.save(&buffer, "PNG");
  return bytes;
}
