#pragma once

// The main window over a copy of the shipped database with the parties of the documents
// fixture (seller "SERWIS" numbering by the monthly scheme "MIES", purchaser "ZGODA"), the
// report form of the run, the NBP and ECB rate files, and PDF files written at once into a
// folder of the test. The program's clock stands at 15 March 2017.

#include "DocumentsFixture.h"

#include "core/print/LocalPrinters.h"
#include "core/settings/Settings.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/PrintFlags.h"
#include "documents/reportform/TFormReports.h"
#include "mainwindow/TFormMain.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/issue/IssuePage.h"
#include "mainwindow/model/MainWindowModel.h"
#include "platform/text/Formats.h"
#include "records/classification/DocumentTypes.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <initializer_list>
#include <memory>
#include <utility>

class IssuingFixture : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    LocalPrinters::setSource([] { return QStringList{QStringLiteral("Biuro")}; });
    settings = newSettings(configuration->getSettingsFile());
    Vendor::setDefaultIdent(QString());
    Purchaser::setDefaultIdent(QString());
    getPrintFlags().reset();
    writeRates();
    QDir().mkpath(pdfFolder());
    reports.init(&options, configuration.get());
  }
  void TearDown() override {
    window.reset();
    Vendor::setDefaultIdent(QString());
    Purchaser::setDefaultIdent(QString());
    getPrintFlags().reset();
    platform::formatSettings().currencyText = QStringLiteral("zł");
    LocalPrinters::setSource(nullptr);
    DocumentsFixture::TearDown();
  }

  // The window after its start-up; PDF files go at once into pdfFolder().
  void startWindow(IMailService* mail = nullptr) {
    // This version was greeted already.
    ini->setString(QStringLiteral("Admin"), QStringLiteral("Powitanie2015"), configuration->getVersion());
    window = std::make_unique<TFormMain>();
    window->init(configuration.get(), nullptr, settings.get(), &getLogging(), mail, ini.get(), nullptr, &options,
                 nullptr);
    window->initializeProgram();
    tab = window->model().issueTab;
    page = window->findChild<IssuePage*>();
    ASSERT_NE(page, nullptr);
    options.setAutoPdf(true);
    options.setPdfFolder(pdfFolder());
    shown.clear();
  }

  QString pdfFolder() { return home.home().root() + QStringLiteral("/pdf/"); }
  QStringList pdfFiles() { return QDir(pdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name); }

  void writeRates() const {
    write(QStringLiteral("walutynbp.ini"),
          "[Ogolne]\r\nIlosc=3\r\nTabela=052/A/NBP/2017\r\nData=2017-03-14\r\n"
          "[0]\r\nKod=PLN\r\nPrzelicznik=1\r\nKurs=1\r\n[1]\r\nKod=EUR\r\nPrzelicznik=1\r\nKurs=4,3123\r\n"
          "[2]\r\nKod=USD\r\nPrzelicznik=1\r\nKurs=4,0123\r\n");
    write(QStringLiteral("walutyecb.ini"),
          "[Ogolne]\r\nIlosc=2\r\nData=2017-03-13\r\n"
          "[0]\r\nKod=PLN\r\nPrzelicznik=1\r\nKurs=1\r\n[1]\r\nKod=EUR\r\nPrzelicznik=1\r\nKurs=4,289\r\n");
  }
  void write(const QString& name, const QByteArray& bytes) const {
    QFile file(configuration->getDataFolder() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  template <class T = QWidget>
  T* control(const char* name) const {
    T* found = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QComboBox* box(const char* name) const { return control<QComboBox>(name); }
  QLineEdit* edit(const char* name) const { return control<QLineEdit>(name); }
  QAbstractButton* button(const char* name) const { return control<QAbstractButton>(name); }
  IDocumentItems& items() const { return *window->model().wystawItems; }
  DocumentTypes& types() const { return items().getDocumentType(); }
  MainWindowModel& model() const { return window->model(); }
  QString number() const { return edit("edtWystawNumerDokumentu")->text(); }

  // The text of an editable box, without its change handler.
  static void type(QComboBox* combo, const QString& text) {
    const QSignalBlocker quiet(combo);
    combo->setEditText(text);
  }

  // A new invoice of SERWIS to the purchaser, numbered by MIES, with items of a net unit
  // price at the rate given.
  void newInvoice(const QString& purchaser = QStringLiteral("ZGODA"),
                  std::initializer_list<std::pair<double, const char*>> itemsAt = {{100.0, "23"}}) {
    type(box("cbbWystawSprzedawca"), QString());
    Vendor::setDefaultIdent(QStringLiteral("SERWIS"));
    tab->btnNowaClick();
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
    QComboBox* groups = box("cbbWystawGrupyNabywcow");
    groups->setCurrentIndex(groups->findText(QStringLiteral("STALI")));
    ASSERT_EQ(groups->currentText(), QStringLiteral("STALI"));
    page->cbbWystawGrupyNabywcowChange();
    QComboBox* purchasers = box("cbbWystawNabywca");
    purchasers->setCurrentIndex(0);
    ASSERT_EQ(purchasers->currentText(), QStringLiteral("-- wszyscy --"));
    ASSERT_EQ(purchasers->count(), members.size() + 1);
  }

  ReleasePtr<ISettings> settings;
  TFormReports reports;
  std::unique_ptr<TFormMain> window;
  IIssueTab* tab = nullptr;
  IssuePage* page = nullptr;
};
