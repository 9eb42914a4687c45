#pragma once

#include "mainwindow/issue/IIssueTab.h"
#include "documents/archive/ItemMerge.h"
#include "documents/base/IBasicReport.h"
#include "documents/base/IMainDocument.h"
#include "mainwindow/registers/IRegisterDialogs.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <typeinfo>

// An output mode as the stand-ins write it down ("save" for a document only saved).
inline QString outputModeText(std::optional<OutputMode> output) {
  if (!output) return QStringLiteral("save");
  switch (*output) {
    case OutputMode::Preview: return QStringLiteral("preview");
    case OutputMode::Print: return QStringLiteral("print");
    case OutputMode::Pdf: return QStringLiteral("pdf");
    case OutputMode::PdfForMail: return QStringLiteral("pdfForMail");
    case OutputMode::Mail: return QStringLiteral("mail");
    case OutputMode::SetUpOnly: return QStringLiteral("setUp");
  }
  return QString();
}

// A document the stand-in tab builds (for the mail): only its number matters to a test.
class NumberedDocument final : public IMainDocument {
 public:
  explicit NumberedDocument(const QString& number) : IMainDocument(nullptr), number_(number) {}
  std::pair<bool, QString> prepare(OutputMode) override { return {true, {}}; }
  bool save(bool) override { return true; }
  QString getNumber() const override { return number_; }
  QDate getIssueDate() const override { return {}; }
  QDate getSaleDate() const override { return {}; }
  QDate getPaymentDate() const override { return {}; }
  QString getOrder() const override { return {}; }
  double getGross() const override { return 0; }
  double getPaid() const override { return 0; }
  double getRemaining() const override { return 0; }
  QString getCurrencyText() const override { return {}; }

 private:
  QString number_;
};

// The issue tab as the register pages see it: every call the pages make is written down as
// "name(argument)"; the answers are the test's.
class RecordingIssueTab final : public IIssueTab {
 public:
  QStringList calls;
  bool itemsChangeable = true;
  int basis = 0;
  QDate date{2017, 3, 15};
  bool reopens = false;
  QString numberText;
  // The place of issue the tab shows.
  QString place;
  // Numbers the loader refuses even while reopens is set.
  QStringList refusedNumbers;
  // The tab's output (DrukujWystaw) and checks, answered by the test: true unless told.
  std::function<bool(std::optional<OutputMode> output)> output;
  bool valid = true;
  // The documents the factory builds; none unless told.
  std::function<std::unique_ptr<IMainDocument>()> buildDocument;
  // The precision last set (-1: none).
  int precision = -1;

  void btnNowaClick() override { calls << QStringLiteral("btnNowaClick"); }
  void keepWystawSettings() override { calls << QStringLiteral("keepWystawSettings"); }
  void restoreWystawSettings() override {}
  // Recorded; the test's function stands for the loading (none: every row loads).
  std::function<bool()> onReissue;
  bool reissueArchiveRow() override {
    calls << QStringLiteral("reissueArchiveRow");
    return onReissue ? onReissue() : true;
  }
  void appendServiceOrderItems(const QString& orderNumber) override { record("appendServiceOrderItems", orderNumber); }
  void writeBackWystawSettings(bool withCurrencyTicks) override {
    record("writeBackWystawSettings", QString::number(int(withCurrencyTicks)));
  }
  // The loader: recorded, and answered by the test (nothing reopened unless told).
  bool reopenStoredDocument(int subTab, const QString& number, bool interactive) override {
    record("reopenStoredDocument", QStringLiteral("%1 %2 %3").arg(subTab).arg(number).arg(interactive));
    return reopens && !refusedNumbers.contains(number);
  }
  bool reopenServiceOrder(const QString& number, bool interactive) override {
    record("reopenServiceOrder", number + (interactive ? QStringLiteral(",interactive") : QStringLiteral(",driven")));
    return reopens && !refusedNumbers.contains(number);
  }
  bool issueInvoiceFromServiceOrder(const QString& number, bool interactive) override {
    record("issueInvoiceFromServiceOrder",
           number + (interactive ? QStringLiteral(",interactive") : QStringLiteral(",driven")));
    return false;
  }
  void turnIntoRrCorrection(const QString& correctedNumber, int purchaseKind) override {
    record("turnIntoRrCorrection", QStringLiteral("%1 %2").arg(correctedNumber).arg(purchaseKind));
  }
  void turnIntoCorrection(const QString& correctedNumber, int correctionKind, int storedKind) override {
    record("turnIntoCorrection", QStringLiteral("%1 %2 %3").arg(correctedNumber).arg(correctionKind).arg(storedKind));
  }
  void turnIntoInvoice(const QString& seller, const QString& purchaser, bool skipStock,
                       const std::vector<MergeItem>& lines) override {
    QStringList names;
    for (const MergeItem& line : lines) names << QStringLiteral("%1x%2").arg(line.name).arg(line.quantity);
    record("turnIntoInvoice", QStringLiteral("%1 %2 %3 [%4]").arg(seller, purchaser).arg(skipStock).arg(names.join(u',')));
  }
  void btnPotwierdzPozClick() override {}
  void btnDodajTowarClick() override { calls << QStringLiteral("btnDodajTowarClick"); }
  void recalculateDocument() override {}
  bool canModifyItems() const override { return itemsChangeable; }
  QDate issueDate() const override { return date; }
  int priceBasis() const override { return basis; }
  void setVatPickList(const QStringList&) override {}
  QStringList vatPickList() const override { return {}; }
  // Saves unless the test says the save fails.
  bool saves = true;
  bool ZapiszWystaw(bool validateFirst) override {
    record("ZapiszWystaw", QString::number(int(validateFirst)));
    return saves;
  }
  std::unique_ptr<IMainDocument> createWystawDocument(DocumentTypes*, std::optional<OutputMode> mode) override {
    record("createWystawDocument", outputModeText(mode));
    return buildDocument ? buildDocument() : nullptr;
  }
  bool validateWystaw() override {
    calls << QStringLiteral("validateWystaw");
    return valid;
  }
  bool DrukujWystaw(std::optional<OutputMode> mode) override {
    record("DrukujWystaw", outputModeText(mode));
    return output ? output(mode) : true;
  }
  bool outputWystawDocument(DocumentTypes*, OutputMode) override { return true; }
  void sbtnMailClick() override { calls << QStringLiteral("sbtnMailClick"); }
  void setWystawLayout() override {}
  void applyWystawKindSettings() override {}
  void setPodpisSprzedawcy(const QString&) override {}
  void setPodpisNabywcy(const QString&, bool) override {}
  void setWystawSprzedawca(const QString& ident) override { record("setWystawSprzedawca", ident); }
  bool setWystawNabywca(const QString& ident) override {
    record("setWystawNabywca", ident);
    return !ident.isEmpty();
  }
  void setWystawOdbiorca(const QString&) override {}
  void setWystawRodzaj(const QString&) override {}
  void setWystawWaluta(const QString&, const QString&) override {}
  void setUwagiMode(int) override {}
  void setLiczOd(int) override {}
  void setLiczOdText(const QString&) override {}
  void setWystawPaid(double) override {}
  void setPreviousAdvances(double) override {}
  void setWystawRemaining(double) override {}
  void updatePaidAndRemaining() override {}
  void setWystawDates(const QDate&) override {}
  void setIssueDateLock(bool) override {}
  void setPrecision(int code) override { precision = code; }
  void raisePrecisionFromTexts(const QString&, const QString&, const QString&, int&) override {}
  void refreshNabywcy(const QString& ident) override { record("refreshNabywcy", ident); }
  void refreshTowary(const QString& ident) override { record("refreshTowary", ident); }
  void refreshWystawComboBoxes() override {}
  void refreshWystawNumber(bool askNext) override { calls << QStringLiteral("refreshWystawNumber(%1)").arg(int(askNext)); }
  void fillRejestracjaComboBox(QComboBox*) override {}
  QString sellerText() const override { return {}; }
  QString purchaserText() const override { return {}; }
  QString purchaserGroupText() const override { return {}; }
  // The number field: read from numberText, a write recorded and kept there.
  QString documentNumberText() const override { return numberText; }
  void setDocumentNumberText(const QString& text) override {
    numberText = text;
    record("setDocumentNumberText", text);
  }
  void markAsDuplicate() override { calls << QStringLiteral("markAsDuplicate"); }
  QString placeOfIssue() const override { return place; }
  void refillSellers(bool reapply) override { record("refillSellers", reapply ? "reapply" : ""); }
  void refillPurchasers() override { calls << QStringLiteral("refillPurchasers"); }
  void refillWares() override { calls << QStringLiteral("refillWares"); }
  void refillGroups(int kind) override { record("refillGroups", QString::number(kind)); }
  void addWare(const QString& ident) override { record("addWare", ident); }

  // The calls of one name, by their arguments.
  QStringList argumentsOf(const QString& name) const {
    QStringList found;
    for (const QString& call : calls)
      if (call.startsWith(name + QLatin1Char('('))) found << call.mid(name.size() + 1).chopped(1);
    return found;
  }

 private:
  void record(const char* name, const QString& argument) {
    calls << QLatin1String(name) + QLatin1Char('(') + argument + QLatin1Char(')');
  }
};

// The windows of the register pages, answered by the test: each editor "saves" the ident the
// test gives (or is cancelled when it gives none), and the windows opened are written down.
class RecordingRegisterDialogs final : public IRegisterDialogs {
 public:
  QStringList opened;
  // The ident the next editor hands back; empty: the editor is cancelled.
  QString savedIdent;
  // Runs when an editor opens, as the user's work in it (a record stored by the test).
  std::function<void()> whileOpen;

  bool addVendor(QString& ident) override { return editor("addVendor", ident); }
  bool addPurchaser(QString& ident) override { return editor("addPurchaser", ident); }
  bool addWare(int priceBasis, QString& ident) override { return editor("addWare/" + QString::number(priceBasis), ident); }
  bool editVendor(QString& ident) override { return editor("editVendor", ident); }
  bool editPurchaser(QString& ident) override { return editor("editPurchaser", ident); }
  bool editWare(int priceBasis, QString& ident) override { return editor("editWare/" + QString::number(priceBasis), ident); }
  bool cloneWare(int priceBasis, QString& ident) override { return editor("cloneWare/" + QString::number(priceBasis), ident); }
  void assignGroups(int kind) override { opened << QStringLiteral("assignGroups(%1)").arg(kind); }
  void warrantyCard(const QString& wareName) override { opened << QStringLiteral("warrantyCard(%1)").arg(wareName); }
  void output(IBasicReport& printout, OutputMode mode) override {
    opened << QStringLiteral("output(%1,%2)").arg(QLatin1String(typeid(printout).name()), outputModeText(mode));
  }

 private:
  bool editor(const QString& name, QString& ident) {
    opened << name + QLatin1Char('(') + ident + QLatin1Char(')');
    if (whileOpen) whileOpen();
    if (savedIdent.isEmpty()) return false;
    ident = savedIdent;
    return true;
  }
};
