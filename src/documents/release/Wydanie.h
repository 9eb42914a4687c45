#pragma once

#include "documents/base/IMainDocument.h"

#include <QDate>
#include <QString>

// The goods-release note (WZ) in its two kinds:
// - release kind 1, a document of its own issued on the issue tab (document kind 16),
//   stored in ZBIORCZE with its items in POZYCJE_ZBIORCZE;
// - release kind 0, a release for a stored invoice or advance invoice: it reads the
//   invoice's items, the user marks which leave now, the note is printed with the
//   invoice's number, and the marked items are then recorded as released (WYDANO 1) in the
//   invoice's item rows, so that a later release offers only what is left. Not stored.
//
// Items of a release for an invoice carry the invoice's number in Ident and, in Wydano, 1
// when they leave with this note and 0 when not.
class wydanie final : public IMainDocument {
 public:
  static const QString kDefaultHeaderText;  // "WZ (WYDANIE ZEWNĘTRZNE)"

  // The document of the issue tab: its order from the header, invoice date today, release
  // date the header's issue date; no recipient.
  wydanie(const LumenoPrintSettings* printOptions, const QString& number, const QString& headerText, int releaseKind,
          IDocumentItems* items, Vendor* seller, Purchaser* buyer, signature* remarks, DocumentHeader* header,
          bool printPrices, const QString& remarksText);
  // The release for the stored invoice of the number; a default header, no recipient.
  wydanie(const LumenoPrintSettings* printOptions, const QString& invoiceNumber, const QDate& invoiceDate,
          const QDate& releaseDate, const QString& remarksText, const QString& headerText, int releaseKind,
          IDocumentItems* items, Vendor* seller, Purchaser* buyer, signature* remarks, bool printPrices,
          const QString& orderText);

  // Printout kind 21; (false, "") without a template or when a party is not stored.
  std::pair<bool, QString> prepare(OutputMode mode) override;
  // Stores a release of its own as one unit of work (header, items, stock out, counter).
  bool save(bool ask) override;
  // The invoice date.
  QDate getIssueDate() const override { return invoiceDate_; }

  // Header text and print prices from INI section "Wydanie" ("naglowek", "ceny"), and back.
  void loadSettings();
  void saveSettings() const;

  // Refills the items from the invoice's stored rows in LP order (advance invoice items
  // when the list's document kind is 6): with showAll every row, the released ones not
  // marked to leave; otherwise only the rows not released yet, each marked to leave. True
  // when some rows were left out as released.
  bool loadItems(bool showAll);
  // Marks every item to leave (true) or to stay (false).
  void selectAllItems(bool release);
  // Records the items marked to leave as released in the invoice's stored rows, all in one
  // unit of work; false (logged, nothing recorded) when a write fails.
  bool updateRecordsDB();
  // The printout in the mode, and the items recorded as released only when it came out
  // (printed, or its PDF written); a preview or a failed output records nothing.
  std::pair<bool, QString> prepareAndRecord(OutputMode mode);

  // The columns of the ZBIORCZE row into a row in insert or edit state, without posting.
  void post(platform::Dataset& row) const;
  // Prices and values shown only when they are printed.
  void setColumnVisibility(platform::Report* report) const;
  // "Wydanie_towaru_" + the number with "_" for "/" + "_" + the buyer's company, at most 100.
  QString baseFileName() const;

  QString getHeaderText() const { return headerText_; }
  void setHeaderText(const QString& text) { headerText_ = text; }
  void setRemarks(const QString& text) { remarks_ = text; }
  QString getRemarks() const { return remarks_; }
  QString getOrderText() const { return orderText_; }
  void setReleaseDate(const QDate& date) { releaseDate_ = date; }
  QDate getReleaseDate() const { return releaseDate_; }
  bool getPrintPrices() const { return printPrices_; }
  void setPrintPrices(bool on) { printPrices_ = on; }
  int getReleaseKind() const { return releaseKind_; }

  // The stored release of the number becomes the current row of ZBIORCZE (exact match;
  // an empty number gives false silently; message 58 when warn is set and not found).
  static bool locate(const QString& number, bool warn);
  // The same on the archive list of releases; with warn an empty number gives message 58.
  static bool locateInList(const QString& number, bool warn);

 private:
  QString remarks_;
  QString headerText_;
  QString orderText_;
  QDate invoiceDate_;
  QDate releaseDate_;
  int releaseKind_;
  bool printPrices_;
};
