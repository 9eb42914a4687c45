// The JPK generator dialog driven by its control names over the data module.

#include "JpkFixture.h"
#include "ModalAnswerer.h"
#include "WindowFit.h"

#include "core/ini/IniFile.h"
#include "dialogs/sellers/TFormVendor.h"
#include "jpk/dialog/TFormJpk.h"
#include "jpk/document/JpkGeneration.h"
#include "platform/system/Folders.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Drives the JPK dialog by its widgets' object names and judges it by what comes out: the settings
// file, the messages shown and the XML written. What a test puts into the JPK section must be
// there before open(), because the dialog reads it as it opens; reject() then writes the choices
// back, and a second open() shows what was kept. A modal window blocks the click that raises it,
// so its answerer is set up before the click and works while the click is still running.
class TFormJpkTest : public JpkFixture {
 protected:
  // The dialog borrows the fixture's configuration, settings and log. Tests hold it in a local
  // variable, which is destroyed before the fixture takes those away.
  std::unique_ptr<TFormJpk> open() {
    auto form = std::make_unique<TFormJpk>(nullptr, nullptr, configuration.get(), nullptr, ini.get(), &getLogging());
    return form;
  }
  template <class T>
  static T* child(QWidget* form, const char* name) {
    // findChild also searches nested widgets. The check is an EXPECT because ASSERT returns
    // without a value and cannot stand in a function that returns one.
    T* w = form->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QString iniText(const char* key) { return ini->getString(QStringLiteral("JPK"), QLatin1String(key), "<none>"); }
};

TEST_F(TFormJpkTest, StoredChoicesAreReadWithinLimitsAndWrittenOnClose) {
  // DRUGA is added beside the seller the fixture already has, so the fallback below has two idents
  // to choose between.
  seller({{"IDENT", "DRUGA"}});
  // Both stored days lie before the lower limit of 1 January 2017, so both come out as that day:
  // 2016-12-31 is moved up just like 2016-05-01.
  ini->setString("JPK", "Poczatek", "2016-05-01");
  ini->setString("JPK", "Koniec", "2016-12-31");
  ini->setString("JPK", "Sprzedawca", "USUNIETA");
  // A name is stored here where the dialog itself writes a number. It is read as index 0, and
  // closing replaces it with "0".
  ini->setString("JPK", "Struktura", "Ewidencja sprzedaży i zakupów VAT");
  auto form = open();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Generator JPK (beta)"));
  EXPECT_EQ(child<QDateEdit>(form.get(), "dtpBeginning")->date(), QDate(2017, 1, 1));
  EXPECT_EQ(child<QDateEdit>(form.get(), "dtpEnding")->date(), QDate(2017, 1, 1));
  EXPECT_EQ(child<QDateEdit>(form.get(), "dtpBeginning")->minimumDate(), QDate(2017, 1, 1));
  // The stored seller is gone: the first one.
  EXPECT_EQ(child<QComboBox>(form.get(), "cbbVendor")->currentText(), QStringLiteral("DRUGA"));
  EXPECT_EQ(child<QComboBox>(form.get(), "cbbStructure")->currentIndex(), 0);
  EXPECT_EQ(child<QComboBox>(form.get(), "cbbCurrency")->currentText(), QStringLiteral("PLN"));
  // No office stored: none chosen, code 0000.
  EXPECT_EQ(child<QComboBox>(form.get(), "cbbTaxOffices")->currentIndex(), -1);
  EXPECT_EQ(child<QComboBox>(form.get(), "cbbTaxOffices")->count(), 400);
  EXPECT_EQ(child<QLineEdit>(form.get(), "edtTaxOfficeCode")->text(), QStringLiteral("0000"));
  EXPECT_TRUE(child<QToolButton>(form.get(), "btnVendorEdit")->isEnabled());
  EXPECT_EQ(child<QToolButton>(form.get(), "btnVendorEdit")->toolTip(), QStringLiteral("Edytuj sprzedawcę"));

  // "Wszystkie" would reach before 2017: both days become the first one, the period "Inne".
  auto* period = child<QComboBox>(form.get(), "cbbPeriod");
  // Moving to March first gives the dates something to change from. They already stood at 1
  // January, so the later fall back to that day would otherwise prove nothing.
  period->setCurrentIndex(3);  // this month: March 2017
  EXPECT_EQ(child<QDateEdit>(form.get(), "dtpBeginning")->date(), QDate(2017, 3, 1));
  EXPECT_EQ(child<QDateEdit>(form.get(), "dtpEnding")->date(), QDate(2017, 3, 31));
  period->setCurrentIndex(10);
  EXPECT_EQ(period->currentIndex(), 0);
  EXPECT_EQ(child<QDateEdit>(form.get(), "dtpBeginning")->date(), QDate(2017, 1, 1));
  EXPECT_EQ(child<QDateEdit>(form.get(), "dtpEnding")->date(), QDate(2017, 1, 1));

  child<QComboBox>(form.get(), "cbbTaxOffices")->setCurrentText(QStringLiteral("URZĄD SKARBOWY W WAŁCZU"));
  EXPECT_EQ(child<QLineEdit>(form.get(), "edtTaxOfficeCode")->text(), QStringLiteral("3220"));
  // Closing without generating still stores the choices.
  form->reject();
  // The dates stored are the ones moved into the limits, not the 2016 ones read at the start.
  EXPECT_EQ(iniText("Poczatek"), QStringLiteral("2017-01-01"));
  EXPECT_EQ(iniText("Koniec"), QStringLiteral("2017-01-01"));
  EXPECT_EQ(iniText("Okres"), QStringLiteral("0"));
  EXPECT_EQ(iniText("Sprzedawca"), QStringLiteral("DRUGA"));
  EXPECT_EQ(iniText("Struktura"), QStringLiteral("0"));
  EXPECT_EQ(iniText("TaxOffice"), QStringLiteral("URZĄD SKARBOWY W WAŁCZU"));

  // Opened again: the office and the seller as left.
  auto again = open();
  EXPECT_EQ(child<QComboBox>(again.get(), "cbbTaxOffices")->currentText(), QStringLiteral("URZĄD SKARBOWY W WAŁCZU"));
  EXPECT_EQ(child<QComboBox>(again.get(), "cbbVendor")->currentText(), QStringLiteral("DRUGA"));
}

TEST_F(TFormJpkTest, GeneratingRefusesUnlistedOfficesAndWritesTheConfirmedFile) {
  // One February invoice at 23%: 1000.00 net and 230.00 VAT. The file written below must contain
  // it.
  invoice(QStringLiteral("FV/1/2017"), {}, {{"23", 1000.0, 230.0}});
  ini->setString("JPK", "Poczatek", "2017-02-01");
  ini->setString("JPK", "Koniec", "2017-02-28");
  auto form = open();
  form->show();
  form->activateWindow();
  // Without an active window QApplication::focusWidget() is null and the focus checks below would
  // fail for the wrong reason, so the test stops here if activation fails.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  auto* generate = child<QPushButton>(form.get(), "btnGenerate");
  auto* code = child<QLineEdit>(form.get(), "edtTaxOfficeCode");

  // No office ("0000"), and a typed code no office has: refused, the office box focused.
  for (const char* typed : {"0000", "9999"}) {
    code->setText(QLatin1String(typed));
    // Messages pile up in the fixture; clearing them makes the comparison count this click's
    // alone.
    shown.clear();
    QTest::mouseClick(generate, Qt::LeftButton);
    EXPECT_EQ(shownTexts(), QStringList{message(116)}) << typed;
    EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(form.get(), "cbbTaxOffices")) << typed;
    // Takes the focus away again, so that the second round shows the refusal moving it and does
    // not find it left over from the first.
    child<QDateEdit>(form.get(), "dtpEnding")->setFocus();
  }
  // The file "x" need not exist; its path just leads to the home folder, where the refused clicks
  // must have left no XML.
  EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("x"))).dir().entryList({"*.xml"}).isEmpty());

  // A listed code typed by hand; the save dialog is cancelled: nothing written, nothing said.
  code->setText(QStringLiteral("1449"));
  shown.clear();
  // The name carries the period; the dialog opens among the user's documents, not in the
  // program's hidden data folder.
  QString proposed;
  QString openedIn;
  {
    // The answerer lives in a block of its own, so it is gone before the next one waits for the
    // same kind of dialog.
    ModalAnswerer<QFileDialog> cancel([&](QFileDialog* d) {
      // The name is read before the dialog is rejected. With nothing selected value(0) gives an
      // empty text, and the comparison below fails instead of the test crashing.
      proposed = QFileInfo(d->selectedFiles().value(0)).fileName();
      openedIn = d->directory().absolutePath();
      d->reject();
    });
    QTest::mouseClick(generate, Qt::LeftButton);
    // Proves that the save dialog did appear; otherwise the lambda would not have run.
    EXPECT_EQ(cancel.answered(), 1);
  }
  EXPECT_EQ(proposed, QStringLiteral("jpk_vat_2017_02.xml"));
  EXPECT_EQ(openedIn, platform::documentsFolder());
  EXPECT_EQ(shownTexts(), QStringList());

  // The proposed name in a folder of the user's choice, which the next file is offered in.
  const QString path = home.filePath(QStringLiteral("jpk_vat_2017_02.xml"));
  {
    ModalAnswerer<QFileDialog> save([&](QFileDialog* d) {
      d->setDirectory(home.folder());
      // accept() is protected in QFileDialog, so it is called by name through the meta-object.
      QMetaObject::invokeMethod(d, "accept");
    });
    QTest::mouseClick(generate, Qt::LeftButton);
    EXPECT_EQ(save.answered(), 1);
  }
  EXPECT_EQ(shownTexts(), QStringList{message(76)});
  // The first dialog is still open here, so the folder is stored when the file is saved and not at
  // closing. Both sides go through QDir, which evens out a trailing slash.
  EXPECT_EQ(QDir(iniText("Folder")).absolutePath(), QDir(home.folder()).absolutePath());
  {
    auto later = open();
    EXPECT_EQ(later->findChild<QFileDialog*>(QStringLiteral("saveDialog"))->directory().absolutePath(),
              QDir(home.folder()).absolutePath());
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:KodUrzedu>1449</tns:KodUrzedu>")));
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:DowodSprzedazy>FV/1/2017<")));
  EXPECT_TRUE(text.contains(QStringLiteral("<tns:DataOd>2017-02-01<")));
  // The dialog stays open with its choices.
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(generate->isEnabled());
  EXPECT_EQ(code->text(), QStringLiteral("1449"));

  // The window as the user sees it.
  child<QComboBox>(form.get(), "cbbTaxOffices")->setCurrentText(QStringLiteral("TRZECI URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE"));
  form->grab().save(QStringLiteral(JPK_SHOT_DIR "/TFormJpk.png"));
  const QStringList faults = lookOnScreens(form.get(), QStringLiteral("TFormJpk"));
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  form->reject();
}

// Needs no dialog or database: the name follows from the prefix and the two days alone.
TEST(JpkFileName, CarriesThePeriod) {
  struct Case {
    QDate begin, end;
    const char* name;
  };
  // One whole month gives year and month, several whole months give the first and the last, and
  // anything else gives full days. Leap years count: 1 to 29 February 2024 is the whole month,
  // while 1 to 28 February 2024 falls a day short and is named by its days.
  const Case cases[] = {
      {QDate(2026, 12, 1), QDate(2026, 12, 31), "jpk_vat_2026_12.xml"},
      {QDate(2024, 2, 1), QDate(2024, 2, 29), "jpk_vat_2024_02.xml"},
      {QDate(2026, 10, 1), QDate(2026, 12, 31), "jpk_vat_2026_10-2026_12.xml"},
      {QDate(2026, 12, 5), QDate(2026, 12, 20), "jpk_vat_2026_12_05-2026_12_20.xml"},
      {QDate(2024, 2, 1), QDate(2024, 2, 28), "jpk_vat_2024_02_01-2024_02_28.xml"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(jpkFileName(QStringLiteral("jpk_vat_"), c.begin, c.end), QLatin1String(c.name)) << c.name;
}

TEST_F(TFormJpkTest, WithoutASellerNothingIsGenerated) {
  exec(QStringLiteral("DELETE FROM SPRZEDAWCY"));
  auto form = open();
  // An office is chosen, so the missing seller alone causes the refusal, although message 116 is
  // the same one a missing office brings.
  child<QComboBox>(form.get(), "cbbTaxOffices")->setCurrentIndex(0);
  QTest::mouseClick(child<QPushButton>(form.get(), "btnGenerate"), Qt::LeftButton);
  EXPECT_EQ(shownTexts(), QStringList{message(116)});
  form->reject();
}

// The seller is edited from the dialog; a renamed seller is chosen again under its new ident.
TEST_F(TFormJpkTest, TheSellerIsEditedFromTheDialog) {
  seller({{"IDENT", "STARA"}});
  insert(QStringLiteral("NUMERACJE"), {{"ID_NUMERACJI", "standard"}, {"FORMAT", "#N/#MM/#YYYY"}});
  auto form = open();
  form->show();
  auto* vendors = child<QComboBox>(form.get(), "cbbVendor");
  // findText gives -1 for an unknown ident, which would clear the choice; the ident check in the
  // answerer would then fail.
  vendors->setCurrentIndex(vendors->findText(QStringLiteral("STARA")));
  // Runs inside the click on btnVendorEdit. An ASSERT in here leaves the lambda and not the test.
  ModalAnswerer<TFormVendor> answer([](TFormVendor* vendor) {
    auto* ident = vendor->findChild<QLineEdit*>(QStringLiteral("edtIdent"));
    ASSERT_NE(ident, nullptr);
    EXPECT_EQ(ident->text(), QStringLiteral("STARA"));
    ident->setText(QStringLiteral("NOWA"));
    vendor->btnOKClick();
    // A closed window shows that the new ident was accepted.
    EXPECT_FALSE(vendor->isVisible());
  });
  child<QToolButton>(form.get(), "btnVendorEdit")->click();
  EXPECT_EQ(answer.answered(), 1);
  // The list has to be read again and searched for the new ident, since STARA is no longer in it.
  EXPECT_EQ(vendors->currentText(), QStringLiteral("NOWA"));
  form->reject();
}
