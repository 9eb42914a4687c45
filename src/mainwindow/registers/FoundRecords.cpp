#include "mainwindow/registers/FoundRecords.h"

QString foundRecordsText(int count, const QString& searchText) {
  if (searchText.isEmpty()) return {};
  if (count == 0) return QStringLiteral("Brak rekordów z szukanym hasłem: ") + searchText + QLatin1Char('"');
  const QString found = QStringLiteral("Znaleziono ") + QString::number(count);
  if (count == 1) return found + QStringLiteral(" rekord");
  // Polish keeps "rekordy" for 2 to 4 only; 12, 22 and the like take "rekordów" too.
  if (count >= 2 && count <= 4) return found + QStringLiteral(" rekordy");
  return found + QStringLiteral(" rekordów");
}
