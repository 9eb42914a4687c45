#pragma once

#include "documents/currency/Currency.h"
#include "rates/RateSources.h"

#include <QDate>
#include <QString>

#include <vector>

class QComboBox;
class QWidget;

// The two exchange-rate lists of the run: list 0 the average rates of the NBP's table A,
// list 1 the ECB's reference rates in złoty. Each lives between runs in an INI file of the
// data folder ("walutynbp.ini", "walutyecb.ini"; a missing one starts as a copy of the
// template "walutynbp.ini" of the program folder) and is written back, in one atomic write
// per file, when the instance is destroyed after a change.
//
// A download (updateWaluty) replaces a list only with a complete table; a failed or
// partial one leaves the list, its date and its file as they were.
class currencies {
 public:
  // The folders and sites of the run (configuration and INI file).
  currencies();
  explicit currencies(RateSources sources);
  ~currencies();
  currencies(const currencies&) = delete;
  currencies& operator=(const currencies&) = delete;

  // The NBP table list 0 comes from, its publication date (yyyy-MM-dd) and the date of
  // the ECB file of list 1. The issue tab reads them and sets `changed` when the user
  // types a rate.
  QString nbpTableNumber;
  QString nbpPublicationDate;
  QString ecbDate;
  bool changed = false;

  // Reads both files.
  void load();
  // Reads one list's file; false only when neither the file nor the template exists (the
  // list then holds the złoty alone).
  bool loadList(int list);
  // Writes one list into its file at once; the sections past its count stay in the file.
  // False (logged) when the file cannot be written; the old file then stays whole.
  bool saveList(int list);

  // Fills the box with the list's codes and selects again the code it showed (any case).
  void fillComboBox(QComboBox* box, int list) const;
  // The list's entry of that code, stamped with its table: the NBP table number and date
  // for list 0, the ECB file's date for list 1. Null for a code the list lacks. The
  // pointer stays valid until the list is replaced.
  currency* findByCode(int list, const QString& code);

  const std::vector<currency>& getList(int list) const { return list == 0 ? nbpList_ : ecbList_; }
  const RateSources& sources() const { return sources_; }

  // Refreshes both lists from the banks: the current tables, or with `archival` those of
  // the day (today's date means the current ones). True when at least one list was
  // replaced; `changed` is set then. Messages: 6 when the NBP cannot be reached, a
  // warning "Uwaga" when the NBP has no table of the day, 148 and 121 from the two below.
  bool updateWaluty(QWidget* owner, bool archival, const QDate& date);
  // Loads the NBP table A file and replaces list 0 with it. Message 148 when the file
  // cannot be fetched (after a second try with "Kursy" for "kursy"), 121 when it is not a
  // complete table. False for an empty address, without a message.
  bool GetFromNbpPage(const QString& address);
  // Loads the ECB file and replaces list 1 with the rates of the day (the newest day for
  // an empty one). Messages as GetFromNbpPage.
  bool GetFromEcbPage(const QString& address, const QString& date);

 private:
  std::vector<currency>& list(int list) { return list == 0 ? nbpList_ : ecbList_; }
  QString filePath(int list) const;

  RateSources sources_;
  std::vector<currency> nbpList_;
  std::vector<currency> ecbList_;
};

// The caption of the NBP table in use: "Z dnia: <publication date>, tabela <table number>".
QString nbpTableCaption(const currencies& tables);

// The log line of this unit: "LumenoCode\class\classCurrencies <operation> <text>".
void logRatesError(const char* operation, const QString& text);
