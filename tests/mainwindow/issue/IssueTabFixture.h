#pragma once

// The main window over a copy of the shipped database with the parties of the documents
// fixture (seller "SERWIS" numbering by the monthly scheme "MIES", purchaser "ZGODA"), the
// NBP and ECB rate files written into the data folder, and a double of the windows the issue
// tab opens. The program's clock stands at 15 March 2017.

#include "DocumentsFixture.h"
#include "MainWindowRecordsFixture.h"

#include "documents/items/IDocumentItems.h"
#include "mainwindow/issue/IIssueDialogs.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/issue/IssuePage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include <functional>
#include <memory>

// Stands in for the editors, searches and choosers: each call is recorded and answered by
// the test's function (none: the window was cancelled).
class IssueDialogsDouble final : public IIssueDialogs {
 public:
  bool addPurchaser(QString& ident) override { return answer("addPurchaser " + ident, onAddPurchaser, ident); }
  bool editPurchaser(QString& ident) override { return answer("editPurchaser " + ident, onEditPurchaser, ident); }
  bool findPurchaser(const std::function<void(const QString&)>& choose) override {
    calls << QStringLiteral("findPurchaser");
    return onFindPurchaser ? onFindPurchaser(choose) : false;
  }
  bool editVendor(QString& ident) override { return answer("editVendor " + ident, onEditVendor, ident); }
  bool editNumeration(const QString& vendorIdent, bool currentPeriod, QString& scheme) override {
    calls << QStringLiteral("editNumeration %1 %2 %3").arg(vendorIdent).arg(currentPeriod).arg(scheme);
    return onEditNumeration ? onEditNumeration(scheme) : false;
  }
  bool editWare(int priceBasis, QString& ident) override {
    return answer(QStringLiteral("editWare %1 ").arg(priceBasis) + ident, onEditWare, ident);
  }
  bool findWares(IDocumentItems& items, int priceBasis) override {
    calls << QStringLiteral("findWares %1").arg(priceBasis);
    return onFindWares ? onFindWares(items) : false;
  }
  void chooseAdvanceInvoice(IAdvanceTakeOverTarget& tab, QString& previousAdvanceNumber, bool final) override {
    calls << QStringLiteral("chooseAdvanceInvoice %1").arg(final);
    advanceTab = &tab;
    if (onChooseAdvance) onChooseAdvance(previousAdvanceNumber);
  }
  QString remarksPictureFile() override {
    calls << QStringLiteral("remarksPictureFile");
    return pictureFile;
  }

  using IdentAnswer = std::function<bool(QString& ident)>;
  IdentAnswer onAddPurchaser, onEditPurchaser, onEditVendor, onEditWare, onEditNumeration;
  std::function<bool(const std::function<void(const QString&)>&)> onFindPurchaser;
  std::function<bool(IDocumentItems&)> onFindWares;
  std::function<void(QString&)> onChooseAdvance;
  IAdvanceTakeOverTarget* advanceTab = nullptr;  // the tab the last chooser was opened over
  QString pictureFile;
  QStringList calls;

 private:
  bool answer(const QString& call, const IdentAnswer& function, QString& ident) {
    calls << call;
    return function ? function(ident) : false;
  }
};

class IssueTabFixture : public MainWindowOver<DocumentsFixture> {
 protected:
  void SetUp() override {
    MainWindowOver<DocumentsFixture>::SetUp();
    writeRates();
  }

  // The window after its start-up, with the double in place of the tab's windows (and the
  // mail service given, if any).
  void startWindow(IMailService* mail = nullptr) {
    // This version was greeted already.
    ini->setString(QStringLiteral("Admin"), QStringLiteral("Powitanie2015"), configuration->getVersion());
    start(mail);
    realDialogs = window->model().issueDialogs;
    window->model().issueDialogs = &dialogs;
    tab = window->model().issueTab;
    page = window->findChild<IssuePage*>();
    ASSERT_NE(page, nullptr);
    shown.clear();
  }

  // NBP: PLN, EUR 4,3123, USD 4,0123, UAH 0,1520; ECB: PLN, EUR 4,2890, USD 3,9876.
  void writeRates() const {
    write(QStringLiteral("walutynbp.ini"),
          "[Ogolne]\r\nIlosc=4\r\nTabela=052/A/NBP/2017\r\nData=2017-03-14\r\n"
          "[0]\r\nKod=PLN\r\nPrzelicznik=1\r\nKurs=1\r\n[1]\r\nKod=EUR\r\nPrzelicznik=1\r\nKurs=4,3123\r\n"
          "[2]\r\nKod=USD\r\nPrzelicznik=1\r\nKurs=4,0123\r\n[3]\r\nKod=UAH\r\nPrzelicznik=1\r\nKurs=0,152\r\n");
    write(QStringLiteral("walutyecb.ini"),
          "[Ogolne]\r\nIlosc=3\r\nData=2017-03-14\r\n"
          "[0]\r\nKod=PLN\r\nPrzelicznik=1\r\nKurs=1\r\n[1]\r\nKod=EUR\r\nPrzelicznik=1\r\nKurs=4,289\r\n"
          "[2]\r\nKod=USD\r\nPrzelicznik=1\r\nKurs=3,9876\r\n");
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
  QDateEdit* picker(const char* name) const { return control<QDateEdit>(name); }
  QTableView* grid() const { return control<QTableView>("DBGrid_Pozycje"); }
  IDocumentItems& items() const { return *window->model().wystawItems; }
  DocumentTypes& types() const { return items().getDocumentType(); }
  MainWindowModel& model() const { return window->model(); }

  // The user picks the item with that text from the list of the box.
  static void choose(QComboBox* combo, const QString& text) {
    const int item = combo->findText(text, Qt::MatchExactly);
    ASSERT_GE(item, 0) << text.toStdString() << " in " << combo->objectName().toStdString();
    combo->setCurrentIndex(item);
    emit combo->activated(item);
  }
  // The text typed into an editable box, without its change handler.
  static void type(QComboBox* combo, const QString& text) {
    const QSignalBlocker quiet(combo);
    combo->setEditText(text);
  }

  // "Nowy" with the seller box empty: the default seller comes in.
  void nowy(const QString& defaultSeller = QStringLiteral("SERWIS")) {
    type(box("cbbWystawSprzedawca"), QString());
    Vendor::setDefaultIdent(defaultSeller);
    tab->btnNowaClick();
  }

  // A seller with issuer names and a second scheme; a purchaser with defaults.
  void addParties() {
    exec(QStringLiteral("UPDATE SPRZEDAWCY SET NAZWISKO = 'Jan Kowalski', NAZWISKO2 = 'Anna Nowak' WHERE IDENT = 'SERWIS'"));
    exec(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC) VALUES ('ROK', 'R/#N/#YYYY', 0)"));
    exec(QStringLiteral("UPDATE SPRZEDAWCY SET ID_NUMERACJI = 'ROK', MIEJSCOWOSC = 'Gdańsk' WHERE IDENT = 'INNY'"));
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NAZWISKO, NIP, FORMA, TERMIN, WALUTA, RABAT, ODBIORCA, "
                        "WIDOCZNY, USUNIETY) VALUES ('ABC', 'Abecadło', 'Adam Bąk', '5260250274', 'przelewem', "
                        "'14 dni', 'EUR', 5, 'ZGODA', 1, 0)"));
  }

  // Items of a net unit price, one each, at 23 %.
  void addItems(std::initializer_list<double> unitNets) {
    for (double net : unitNets) add(items(), QStringLiteral("Pozycja %1").arg(net), 1, net, "23");
    tab->btnPotwierdzPozClick();
  }
  QStringList column(const char* name) const {
    platform::Dataset& rows = *items().getDataSet();
    QStringList out;
    for (int row = 0; row < rows.recordCount(); ++row)
      out << rows.valueAt(row, rows.fieldIndex(QLatin1String(name))).toString();
    return out;
  }

  IIssueTab* tab = nullptr;
  IIssueDialogs* realDialogs = nullptr;  // the frame's, for the tests of the real windows
  IssuePage* page = nullptr;
  IssueDialogsDouble dialogs;
};
