#pragma once

#include <QString>

#include <functional>

class IAdvanceTakeOverTarget;
class IDocumentItems;

// The windows the issue tab opens over itself: the editors and searches of purchasers,
// sellers, numbering schemes and wares, the chooser of the earlier advance invoice and the
// picture file dialog of the remarks. The frame hands the tab one implementation; tests
// hand it a double.
class IIssueDialogs {
 public:
  // A new purchaser, its ident and NIP starting as ident; true when it was saved, and ident
  // then holds its ident.
  virtual bool addPurchaser(QString& ident) = 0;
  // The stored purchaser of ident; true when it was saved, and ident then holds its
  // (possibly new) ident.
  virtual bool editPurchaser(QString& ident) = 0;
  // The purchaser search: each purchaser chosen goes to choose while the window is open;
  // true when purchasers were added or edited there, so the lists are filled again.
  virtual bool findPurchaser(const std::function<void(const QString& ident)>& choose) = 0;
  // The stored seller of ident; true when it was saved, and ident then holds its ident.
  virtual bool editVendor(QString& ident) = 0;
  // The numbering schemes of the seller; the counters may be changed only while the issue
  // date lies in the scheme's current period. scheme: in, the seller's scheme; out, the one
  // chosen. True when the window ended with OK.
  virtual bool editNumeration(const QString& vendorIdent, bool currentPeriod, QString& scheme) = 0;
  // The stored ware of ident, with prices by the basis (0 net, 1 gross); true when it was
  // saved, and ident then holds its ident.
  virtual bool editWare(int priceBasis, QString& ident) = 0;
  // The ware search: the wares chosen are added to the items; true when wares were added or
  // edited there, so the ware lists are filled again.
  virtual bool findWares(IDocumentItems& items, int priceBasis) = 0;
  // The earlier advance invoice that the one being made continues (final: the last of its
  // chain): its number goes into previousAdvanceNumber, which stays empty when none is
  // chosen; the chooser brings the chosen invoice over into the tab.
  virtual void chooseAdvanceInvoice(IAdvanceTakeOverTarget& tab, QString& previousAdvanceNumber, bool final) = 0;
  // A picture file for the remarks (.jpg or .bmp); empty when none was chosen.
  virtual QString remarksPictureFile() = 0;

 protected:
  ~IIssueDialogs() = default;
};
