#pragma once

#include <QString>

// What the rest of the main window asks of the settings tab ("Ustawienia"). A setter writes
// its control and then runs that control's change handler, so the options follow as if the
// user had made the change.
class ISettingsTab {
 public:
  // 0 standard header, 1 mirrored (number on the right).
  virtual void setStylNaglowkaDokumentu(int style) = 0;
  // The font size of the printouts; a text that is no size gives "9".
  virtual void setRozmiarCzcionki(const QString& size) = 0;
  // "checkMiesiacDostawy": the month of delivery printed with the sale date.
  virtual bool saleMonthTicked() const = 0;
  virtual void setSaleMonthTicked(bool on) = 0;
  // "checkDrukujWalutowePLN": the PLN summary printed on a foreign-currency document.
  virtual bool plnSummaryTicked() const = 0;
  virtual void setPlnSummaryTicked(bool on) = 0;

 protected:
  ~ISettingsTab() = default;
};
