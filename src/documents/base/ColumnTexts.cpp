/*
 * Compares each text with the limit its caller supplies, without asking the database, and warns
 * about the first that is too long.
 */
#include "documents/base/ColumnTexts.h"

#include "core/messages/Messages.h"

bool textsFitColumns(std::initializer_list<ColumnText> texts) {
  for (const ColumnText& column : texts) {
    // The text is measured untrimmed, so trailing blanks count towards the limit.
    if (column.text.size() <= column.limit) continue;
    showMessageBox(MessageType::Warning,
                   QStringLiteral("Tekst w polu „%1” jest za długi: ma %2 znaków, a można zapisać najwyżej %3.\n"
                                  "Dokument nie został zapisany.")
                       .arg(QString::fromUtf8(column.caption))
                       .arg(column.text.size())
                       .arg(column.limit));
    return false;
  }
  return true;
}
