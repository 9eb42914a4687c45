// The issue tab on a shop's first day: the seller and its numbering are set up after the
// window started, and the tab numbers with them at once.
#include "MainWindowRecordsFixture.h"
#include "RecordingIssueTab.h"

#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/registers/SellersPage.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

class IssuePageFirstSellerTest : public MainWindowRecordsFixture {
 protected:
  template <class T>
  T* control(const char* name) const {
    T* found = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QString number() const { return control<QLineEdit>("edtWystawNumerDokumentu")->text(); }
  QString seller() const { return control<QComboBox>("cbbWystawSprzedawca")->currentText(); }
  // The register's editor stands in for the seller editor: what the user stores in it.
  void registerEditors() {
    auto* sellers = window->findChild<SellersPage*>();
    ASSERT_NE(sellers, nullptr);
    sellers->setDialogs(&editors);
  }
  void storeScheme(const char* format, int invoiceCounter) {
    exec(QStringLiteral("UPDATE OR INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, AKTUALNY_NUMER, NOWY_MIESIAC) "
                        "VALUES ('SKLEP', ?, ?, 0) MATCHING (ID_NUMERACJI)"),
         {QLatin1String(format), invoiceCounter});
  }

  RecordingRegisterDialogs editors;
};

// The first seller and its scheme, stored from the sellers' register, are the issue tab's at
// once: no "Nowy" needed for its name, place and number.
TEST_F(IssuePageFirstSellerTest, TheFirstSellerSetUpIsTheIssueTabsAtOnce) {
  start();
  registerEditors();
  EXPECT_EQ(seller(), QString());
  editors.savedIdent = QStringLiteral("SKLEP");
  editors.whileOpen = [this] {
    storeScheme("FV/#N/#YYYY", 15);
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, MIEJSCOWOSC, WIDOCZNY, USUNIETY) "
                        "VALUES ('SKLEP', 'SKLEP', 'Sklep Ola', 'Tarnów', 1, 0)"));
  };
  control<QPushButton>("pnDodajSprzedawce")->click();
  EXPECT_EQ(seller(), QStringLiteral("SKLEP"));
  EXPECT_EQ(window->model().currentVendor->getIdent(), QStringLiteral("SKLEP"));
  EXPECT_EQ(control<QLineEdit>("ED_MiejscWyst")->text(), QStringLiteral("Tarnów"));
  EXPECT_EQ(number(), QStringLiteral("FV/15/2017"));
}

// Editing the seller's numbering from its editor changes the number at once, also when the
// editor itself is then cancelled; a number the user typed stays.
TEST_F(IssuePageFirstSellerTest, TheSchemeEditedFromTheSellerEditorNumbersAtOnce) {
  storeScheme("FV/#N/#YYYY", 15);
  exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, FIRMA, MIEJSCOWOSC, WIDOCZNY, USUNIETY) "
                      "VALUES ('SKLEP', 'SKLEP', 'Sklep Ola', 'Tarnów', 1, 0)"));
  // The counters were reset for this year already: the start leaves them.
  ini->setDate(QStringLiteral("MainForm"), QStringLiteral("DataNumeracji"), QDate(2017, 3, 1));
  start();
  registerEditors();
  EXPECT_EQ(number(), QStringLiteral("FV/15/2017"));
  auto* pages = control<QTabWidget>("ZakladkaMain");
  pages->setCurrentIndex(TFormMain::PageSprzedawcy);
  auto* list = control<QTableView>("DBGrid_Sprzedawcy");
  platform::DataGrid::of(list)->setRowSelected(0, true);

  struct Case {
    const char* name;
    const char* format;
    int counter;
    const char* saved;  // the editor's answer: none is a cancel
    bool typedFirst;
    const char* number;
  };
  const Case cases[] = {
      {"saved", "S/#N/#YYYY", 20, "SKLEP", false, "S/20/2017"},
      {"cancelled after the numbering was edited", "K/#N/#YYYY", 30, "", false, "K/30/2017"},
      {"a number the user typed", "X/#N/#YYYY", 40, "", true, "moje 1"},
  };
  for (const Case& c : cases) {
    if (c.typedFirst) {
      control<QLineEdit>("edtWystawNumerDokumentu")->setText(QStringLiteral("moje 1"));
      window->model().numberIsGenerated = false;
    }
    editors.savedIdent = QLatin1String(c.saved);
    editors.whileOpen = [&] { storeScheme(c.format, c.counter); };
    control<QPushButton>("pnEdytujSprzedawce")->click();
    EXPECT_EQ(number(), QLatin1String(c.number)) << c.name;
  }
}

}  // namespace
