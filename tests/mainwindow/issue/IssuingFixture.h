#pragma once

// The issue tab's fixture with the report form of the run and PDF files written at once into
// a folder of the test; the ECB list is of the day before the NBP table, so that the two
// rate dates differ.

#include "IssueTabFixture.h"

#include "documents/parts/PrintFlags.h"
#include "documents/reportform/TFormReports.h"
#include "mainwindow/model/MainWindowModel.h"
#include "records/classification/DocumentTypes.h"

#include <QDir>

#include <initializer_list>
#include <utility>

class IssuingFixture : public IssueTabFixture {
 protected:
  void SetUp() override {
    IssueTabFixture::SetUp();
    getPrintFlags().reset();
    write(QStringLiteral("walutyecb.ini"),
          "[Ogolne]\r\nIlosc=2\r\nData=2017-03-13\r\n"
          "[0]\r\nKod=PLN\r\nPrzelicznik=1\r\nKurs=1\r\n[1]\r\nKod=EUR\r\nPrzelicznik=1\r\nKurs=4,289\r\n");
    QDir().mkpath(pdfFolder());
    reports.init(&print, configuration.get());
  }
  void TearDown() override {
    window.reset();
    getPrintFlags().reset();
    IssueTabFixture::TearDown();
  }

  // The window after its start-up; PDF files go at once into pdfFolder().
  void startIssuing(IMailService* mail = nullptr) {
    startWindow(mail);
    print.setAutoPdf(true);
    print.setPdfFolder(pdfFolder());
  }

  QString pdfFolder() { return home.home().root() + QStringLiteral("/pdf/"); }
  QStringList pdfFiles() { return QDir(pdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name); }
  QString number() const { return edit("edtWystawNumerDokumentu")->text(); }

  // A new invoice of SERWIS to the purchaser, numbered by MIES, with items of a net unit
  // price at the rate given.
  void newInvoice(const QString& purchaser = QStringLiteral("ZGODA"),
                  std::initializer_list<std::pair<double, const char*>> itemsAt = {{100.0, "23"}}) {
    nowy();
    if (!purchaser.isEmpty()) tab->setWystawNabywca(purchaser);
    renumber();
    int n = 0;
    for (const auto& [net, vat] : itemsAt) add(items(), QStringLiteral("Pozycja %1").arg(++n), 1, net, vat);
    tab->btnPotwierdzPozClick();
  }
  // The number the seller's scheme gives now.
  void renumber() {
    ASSERT_TRUE(model().currentNumeration->load(QStringLiteral("MIES")));
    tab->refreshWystawNumber(false);
  }

  // Stored sales documents of a number (all numbers when empty).
  int invoices(const QString& number = {}) {
    return number.isEmpty() ? count(QStringLiteral("LUMENO"))
                            : count(QStringLiteral("LUMENO WHERE NR_LUMENO = ?"), {number});
  }
  // Adds a visible purchaser with a contact address.
  void purchaserWithMail(const char* ident, const char* company, const char* email) {
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NIP, MIEJSCOWOSC, EMAIL2, WIDOCZNY, USUNIETY) "
                        "VALUES (?, ?, '', 'Kraków', ?, 1, 0)"),
         {QString::fromUtf8(ident), QString::fromUtf8(company), QString::fromUtf8(email)});
  }
  // A purchaser group "STALI" of the purchasers, chosen on the tab; the purchaser box then
  // reads the all-purchasers label.
  void chooseGroupForAll(const QStringList& members) {
    exec(QStringLiteral("INSERT INTO GRUPYK (IDENT) VALUES ('STALI')"));
    for (const QString& member : members)
      exec(QStringLiteral("INSERT INTO GRUPY_KONTR (ID_GRUPY, ID_KONTRAHENTA) VALUES ('STALI', ?)"), {member});
    tab->refreshWystawComboBoxes();
    choose(box("cbbWystawGrupyNabywcow"), QStringLiteral("STALI"));
    QComboBox* purchasers = box("cbbWystawNabywca");
    purchasers->setCurrentIndex(0);
    ASSERT_EQ(purchasers->currentText(), QStringLiteral("-- wszyscy --"));
    ASSERT_EQ(purchasers->count(), members.size() + 1);
  }

  TFormReports reports;
};
