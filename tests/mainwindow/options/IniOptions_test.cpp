/*
 * Starts the main window over an INI file and follows the options both ways: from the file into
 * controls, model and print settings at the start, and back into the file at closing. Stored
 * values are put in after makeServices and before the window starts, because the start is when
 * they are read. Where the order of the keys matters, a recording wrapper stands between the
 * window and the file. Tests that go through several cases drop the windows and delete the INI
 * file after each, so that no value reaches the next case.
 */
#include "MainWindowFixture.h"

#include "core/app/Weakmethods.h"
#include "documents/parts/EconomicEvents.h"
#include "platform/widgets/ControlValues.h"
#include "mainwindow/options/IniOptions.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/text/Cp1250.h"
#include "records/sellers/Vendor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace {

// Passes everything to the real file and notes the order of the keys read and written.
class RecordingIni final : public IIniFile {
 public:
  // Holds only a reference: the wrapped file has to stay alive as long as calls are passed on.
  explicit RecordingIni(IIniFile& file) : file_(file) {}
  // Does nothing because the object belongs to the unique_ptr in recorders; deleting it here would
  // free it twice.
  void release() override {}
  // The comma operator notes the key first and then returns the value of the real call. A read is
  // noted even if the key is missing and the default comes back.
  QString getString(const QString& s, const QString& k, const QString& d) override { return note(reads, s, k), file_.getString(s, k, d); }
  int getInt(const QString& s, const QString& k, int d) override { return note(reads, s, k), file_.getInt(s, k, d); }
  bool getBool(const QString& s, const QString& k, bool d) override { return note(reads, s, k), file_.getBool(s, k, d); }
  QDate getDate(const QString& s, const QString& k, const QDate& d) override { return note(reads, s, k), file_.getDate(s, k, d); }
  double getDouble(const QString& s, const QString& k, double d) override { return note(reads, s, k), file_.getDouble(s, k, d); }
  void setString(const QString& s, const QString& k, const QString& v) override { note(writes, s, k), file_.setString(s, k, v); }
  void setInt(const QString& s, const QString& k, int v) override { note(writes, s, k), file_.setInt(s, k, v); }
  void setBool(const QString& s, const QString& k, bool v) override { note(writes, s, k), file_.setBool(s, k, v); }
  void setDate(const QString& s, const QString& k, const QDate& v) override { note(writes, s, k), file_.setDate(s, k, v); }
  void setDouble(const QString& s, const QString& k, double v) override { note(writes, s, k), file_.setDouble(s, k, v); }

  // Keys in the form "section/key", in call order and with repeats. They are public so that a test
  // can empty a list and look at one phase only.
  QStringList reads, writes;

 private:
  static void note(QStringList& list, const QString& s, const QString& k) { list << s + QLatin1Char('/') + k; }
  IIniFile& file_;
};

class IniOptionsTest : public MainWindowFixture {
 protected:
  // A started window over a recording INI file.
  TFormMain& startRecorded(RecordingIni*& recorder) {
    // Must come first, since the next line dereferences the INI file of the services.
    makeServices();
    recorders.push_back(std::make_unique<RecordingIni>(*ini));
    recorder = recorders.back().get();
    windows.push_back(std::make_unique<TFormMain>());
    TFormMain& window = *windows.back();
    // The recorder takes the place of the INI file, so the reads and writes the window makes
    // through this argument are noted.
    window.init(configuration.get(), nullptr, settings.get(), &getLogging(), nullptr, recorder, nullptr, &print, nullptr);
    window.initializeProgram();
    return window;
  }

  // Every key and value of the INI file.
  std::map<QString, QString> iniValues() const {
    // Reads the file as text and not through IIniFile, so the comparison covers what is really on
    // disk. The map keys have the same "section/key" form as the recorder's.
    std::map<QString, QString> values;
    QString section;
    for (QString line : platform::fromCp1250(readFile(configuration->getIniPath())).split(QLatin1Char('\n'))) {
      line = line.trimmed();
      // A line such as "[Main]" has 6 characters, of which mid(1, 4) keeps "Main". For the other
      // lines only the first equals sign separates, so a value may contain further ones; lines
      // without any are skipped.
      if (line.startsWith(QLatin1Char('[')))
        section = line.mid(1, line.size() - 2);
      else if (line.contains(QLatin1Char('=')))
        values[section + QLatin1Char('/') + line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
    }
    return values;
  }

  // Gives every control of the table a value that is not its first one.
  static void changeEveryOption(TFormMain& window) {
    // Rows without a control are passed over. The type of the control decides how it is changed,
    // so a new kind of control needs its own branch here or its option keeps the old value.
    for (const options::Option& row : options::table()) {
      if (!row.control) continue;
      const char* name = optioncontrols::nameOf(*row.control);
      QWidget* control = window.findChild<QWidget*>(QLatin1String(name));
      // A failed ASSERT leaves only this function, not the calling test, and it compiles only
      // because the function returns void.
      ASSERT_NE(control, nullptr) << name;
      if (auto* box = qobject_cast<QAbstractButton*>(control)) {
        box->setChecked(!box->isChecked());
      } else if (auto* radio = qobject_cast<RadioGroup*>(control)) {
        radio->setItemIndex(1);
      } else if (auto* date = qobject_cast<QDateEdit*>(control)) {
        date->setDate(QDate(2016, 5, 17));
      } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // The key is part of the text, so two options that swapped their values would be noticed.
        edit->setText(QStringLiteral("zmiana ") + row.key);
      } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Chooses the last item, or the first if the last is already chosen: with 3 items index 0
        // becomes 2 and index 2 becomes 0. A box with fewer than two items can change only by
        // typing, so one that is not editable stays as it is.
        if (combo->count() > 1)
          combo->setCurrentIndex(combo->currentIndex() == combo->count() - 1 ? 0 : combo->count() - 1);
        else if (combo->isEditable())
          combo->setEditText(QStringLiteral("zmiana ") + row.key);
      } else if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        tabs->setCurrentIndex(10);
      }
    }
    // These values are set directly, beside the controls: two in the model, the default events and
    // the seller through functions that take no window.
    window.model().uwagiMode = 2;
    window.model().wystawItems->getDocumentType().kind = 8;
    setDefaultSalesEvent(QStringLiteral("Sprzedaż towarów"));
    setDefaultPurchaseEvent(QStringLiteral("Zakup towarów"));
    Vendor::setDefaultIdent(QStringLiteral("FIRMA"));
  }

  std::vector<std::unique_ptr<RecordingIni>> recorders;
};

TEST_F(IniOptionsTest, OptionsChangedByTheUserComeBackAfterARestart) {
  // The currency box offers the codes of the rate list: the złoty and the euro here.
  makeServices();
  QFile rates(configuration->getDataFolder() + QStringLiteral("walutynbp.ini"));
  ASSERT_TRUE(rates.open(QIODevice::WriteOnly));
  // Ilosc gives the number of the sections that follow, counted from 0, and the rate is written
  // with a decimal comma. The second code gives the currency box another item to change to.
  rates.write("[Ogolne]\r\nIlosc=2\r\n[0]\r\nKod=PLN\r\nPrzelicznik=1\r\nKurs=1\r\n"
              "[1]\r\nKod=EUR\r\nPrzelicznik=1\r\nKurs=4,3\r\n");
  rates.close();
  // A first run with the defaults, closed at once.
  // The application object writes the settings file at the end of each run.
  startWindow().close();
  settings->save();
  // Taken before the second run, which overwrites the file these values come from.
  const std::map<QString, QString> defaults = iniValues();

  // A second run in which the user changes every option.
  TFormMain& changing = startWindow();
  changeEveryOption(changing);
  // Closing is what writes the changed controls to the INI file; without it the next start would
  // read the defaults again.
  changing.close();
  settings->save();
  const std::map<QString, QString> changed = iniValues();

  // A third run reads them and, closed unchanged, writes the same values again.
  startWindow().close();
  const std::map<QString, QString> again = iniValues();

  int differentFromDefaults = 0;
  // At a start the ledger's dates follow its period, unless the period is "Inne".
  const bool datesFollowPeriod = changed.at(QStringLiteral("PKWIU/Okres")) != QLatin1String("0");
  for (const auto& [key, value] : changed) {
    const bool ledgerDate = key == QLatin1String("PKWIU/Poczatek") || key == QLatin1String("PKWIU/Koniec");
    // Leaves out the numbering date, and the two ledger dates when the stored period is not 0.
    if (key != QLatin1String("MainForm/DataNumeracji") && !(ledgerDate && datesFollowPeriod)) {
      // at throws for a missing key, so an option the third run failed to write also fails the
      // test.
      EXPECT_EQ(again.at(key), value) << key.toStdString();
    }
    // A key that first appears in the second run has no default to compare with and is not
    // counted.
    if (defaults.count(key) && defaults.at(key) != value) ++differentFromDefaults;
  }
  // Everything the user could change was changed: the groups need a database to offer more
  // than their all-label, and nothing else kept its first value.
  for (const auto& [key, value] : defaults) {
    const bool same = changed.at(key) == value;
    // The exceptions to the rule that each default must have changed. The prefixes exempt whole
    // sections, so an option added to the filter or window sections is not checked here, while one
    // added elsewhere has to change.
    const bool mayStay = key.startsWith(QLatin1String("Filtruj_")) || key.startsWith(QLatin1String("MainForm/")) ||
                         key == QLatin1String("Main/GrupaNabywcy") || key == QLatin1String("Main/GrupaTowary") ||
                         key == QLatin1String("Admin/Kolumny") || key == QLatin1String("Admin/Powitanie2015");
    if (!mayStay) {
      EXPECT_FALSE(same) << key.toStdString() << " = " << value.toStdString();
    }
  }
  // A lower bound, not an exact count, so a new option does not break it; it fails when many of
  // the changes did not reach the file.
  EXPECT_GT(differentFromDefaults, 70);
  // This option is looked up in the settings object, not the INI file. The pair says that the key
  // was found and which text it holds, here the one typed by changeEveryOption.
  EXPECT_EQ(settings->get(QStringLiteral("TaxExemption")), std::make_pair(true, QStringLiteral("zmiana TaxExemption")));
}

TEST_F(IniOptionsTest, TheOptionsAreWrittenInTheirOrder) {
  RecordingIni* recorder = nullptr;
  TFormMain& window = startRecorded(recorder);
  // Forgets what the start itself wrote, so that only the writes of closing are compared.
  recorder->writes.clear();
  window.close();

  QStringList expected;
  // Builds the expected keys in the recorder's form. A section may be added several times, because
  // the list follows the order of writing and not the layout of the file.
  const auto add = [&](const char* section, std::initializer_list<const char*> keys) {
    for (const char* key : keys) expected << QLatin1String(section) + QLatin1Char('/') + QString::fromUtf8(key);
  };
  add("MainForm", {"InitMax1", "Width1", "Height1"});  // the window size goes first
  add("Main", {"Podswietlenie", "PodswietlenieKolor"});
  add("Filtruj_0", {"checkKolor"});
  add("Admin", {"Drukarka", "DrukarkaNazwa", "Typ lumeno2", "Wydruk", "PapierFirmowy", "StylLumeno", "Jezyk",
                "Rozmiar", "Oryginal", "TOpis", "sdata", "Gradient", "NettoPrzedRabatem", "swift", "rgUwagiNaFakturze",
                "rgArchiwizacja", "sciezka", "Magazyn", "chbPodatekOdWartoscDodanej", "DomyslnyVatWart", "autoPDF",
                "Aktualizacja", "Kursy", "Saldo", "pdfpath", "WalutowePLN"});
  add("Clouds", {"Dropbox", "Google", "czasArchiwizacji", "sciezkaDropbox", "sciezkaGoogle"});
  add("Towary", {"bNaglowek", "sNaglowek", "bNaglowek1", "sNaglowek1"});
  add("Main", {"Id_sprzed", "CB_Rodzaj", "LiczOd", "FormaPl", "TerminPl", "MS", "Kolumny", "Zaplacona",
               "IloscKopii2013", "Czysc", "DrukujKursy", "DrukujKursyTabela", "checkWplacono", "POMNZ", "chkDodatkowy",
               "chkStopka", "GrupaNabywcy", "GrupaTowary", "bWS", "Waluta", "Bank", "PowodZwolnienia",
               "PowodZwolnieniaWybrany"});
  add("PKWIU", {"sDomysle1", "sDomysle2", "Okres", "Poczatek", "Koniec", "Sprzedawca"});
  // Ten lists with the same 11 keys each give 110 entries, from Filtruj_0 to Filtruj_9.
  for (int list = 0; list < 10; ++list) {
    // The array has to live in a variable, since add receives only a pointer to its characters.
    const QByteArray section = "Filtruj_" + QByteArray::number(list);
    add(section.constData(), {"checkFiltruj", "order", "dataOd", "dataDo", "okres", "sprzedawca", "nabywca",
                              "checkPrzelewowe", "checkNiezaplacone", "checkTerminMinal", "checkDataSprzedazy"});
  }
  // The keys that only single lists have are written after the loop, apart from the common keys of
  // their section.
  add("Filtruj_0", {"rodzaj", "checkRodzaj", "checkSprzedawca", "checkNabywca"});
  add("Filtruj_5", {"checkKoncowa"});
  add("Filtruj_21", {"dataOd", "order", "checkFiltruj", "kasaType", "kwota", "okres"});
  add("Zagraniczna", {"Kraj", "RodzajGB", "RodzajIE"});
  add("Zlecenia", {"sNaglowek1"});
  add("RolnikRyczalt", {"Typ"});
  add("Lumeno", {"ZakladkaF"});

  // The column layout version comes with the column files, before the window size.
  QStringList written = recorder->writes;
  // takeFirst needs a list that is not empty, so a closing that wrote nothing has to stop the test
  // here.
  ASSERT_FALSE(written.isEmpty());
  EXPECT_EQ(written.takeFirst(), QStringLiteral("Admin/Kolumny"));
  // Compares the whole lists: a missing, additional or repeated write fails just as a changed
  // order does. A new option therefore needs its place in the expected list.
  EXPECT_EQ(written, expected);
}

TEST_F(IniOptionsTest, TheStartUpReadsTheOptionsInTheirOrder) {
  RecordingIni* recorder = nullptr;
  startRecorded(recorder);
  // The first reading of each key, in the order of the reads.
  QStringList firstReads;
  // Later reads of the same key are dropped, so reading an option again further on does not
  // disturb the order.
  for (const QString& key : recorder->reads)
    if (!firstReads.contains(key)) firstReads << key;
  // Some entries stand for a whole group of reads, such as Filtruj_0/checkFiltruj for the document
  // lists. When a step of the start is moved, its keys have to move here too.
  const QStringList inOrder = {
      "MainForm/InitMax1", "MainForm/Width1", "MainForm/Height1", "Lumeno/ZakladkaF",  // window size
      "Admin/Kolumny",                                                                 // columns
      "Admin/Magazyn",                                                                 // edition layout
      "Admin/rgArchiwizacja", "Admin/sciezka", "Clouds/Dropbox", "Clouds/Google", "Clouds/czasArchiwizacji",
      "Clouds/sciezkaDropbox", "Clouds/sciezkaGoogle", "Main/Podswietlenie", "Main/PodswietlenieKolor",
      "Admin/StylLumeno", "Admin/Gradient", "Admin/NettoPrzedRabatem", "Admin/swift", "Admin/Saldo",
      "Admin/WalutowePLN", "Admin/chbPodatekOdWartoscDodanej", "Main/MS", "Main/Kolumny", "Main/Zaplacona",
      "Admin/Oryginal", "Admin/TOpis", "Admin/sdata", "Admin/DomyslnyVatWart", "Admin/Typ lumeno2", "Admin/Jezyk",
      "Main/FormaPl", "Main/TerminPl", "Main/Czysc", "Main/DrukujKursy", "Main/DrukujKursyTabela",
      "Main/checkWplacono", "Main/POMNZ", "Main/chkDodatkowy", "Main/bWS", "Main/PowodZwolnieniaWybrany",
      "Main/PowodZwolnienia", "Main/CB_Rodzaj", "Main/LiczOd", "Zagraniczna/Kraj", "Zagraniczna/RodzajGB",
      "Zagraniczna/RodzajIE", "Zlecenia/sNaglowek1", "RolnikRyczalt/Typ", "Admin/rgUwagiNaFakturze", "Admin/Kursy",
      "Kontrahenci/UlubionyKontrahent", "Towary/UlubionyTowar", "Towary/bNaglowek", "Towary/bNaglowek1",
      "Towary/sNaglowek1", "Towary/sNaglowek", "Main/Id_sprzed", "PKWIU/sDomysle1", "PKWIU/sDomysle2",
      "PKWIU/Poczatek", "PKWIU/Koniec", "PKWIU/Okres", "PKWIU/Sprzedawca",
      "Filtruj_21/dataOd",                                                             // cash list
      "Filtruj_0/checkFiltruj",                                                        // document lists
      "Filtruj_0/checkKolor",                                                          // archive colouring
      "Main/GrupaNabywcy", "Main/GrupaTowary", "MainForm/DataNumeracji", "Main/Waluta", "Main/Bank",
      "Main/chkStopka", "Admin/pdfpath", "Admin/autoPDF", "Admin/Drukarka", "Admin/DrukarkaNazwa", "Admin/Rozmiar",
      "Main/IloscKopii2013", "Admin/Wydruk", "Admin/PapierFirmowy", "Admin/BrenvikWydruk", "Admin/Aktualizacja"};
  // Keeps only the keys listed above. A read of an unlisted key is ignored, but a listed key that
  // is never read leaves a gap and fails the comparison.
  QStringList seen;
  for (const QString& key : firstReads)
    if (inOrder.contains(key)) seen << key;
  EXPECT_EQ(seen, inOrder);
}

TEST_F(IniOptionsTest, EveryOptionControlIsTheWindowsControlOfItsName) {
  // The pages bind the very controls the options used to find by name among the window's
  // widgets (the settings tab's paid box, not a document list's).
  TFormMain& window = startWindow();
  // Compares pointers, not names. findChild returns one match, so a second widget of the same name
  // that is found first makes the test fail.
  for (const OptionControlRow& row : kOptionControlRows) {
    QWidget* named = window.findChild<QWidget*>(QLatin1String(row.name));
    ASSERT_NE(named, nullptr) << row.name;
    EXPECT_EQ(window.model().optionControls.widget(row.control), named) << row.name;
  }
}

TEST_F(IniOptionsTest, AFirstStartShowsTheDefaults) {
  TFormMain& window = startWindow();
  // Reads the text through the property system, so one helper serves each box with a currentText
  // property. A widget without it gives an empty string, which none of the expected texts is.
  const auto text = [&](const char* name) {
    return control<QWidget>(window, name)
        ->property("currentText")
        .toString();
  };
  EXPECT_EQ(control<RadioGroup>(window, "rgArchiwizacja")->itemIndex(), 2);
  EXPECT_EQ(control<QLineEdit>(window, "edtArchiwizacja")->text(), configuration->getDataFolder());
  EXPECT_TRUE(control<QAbstractButton>(window, "checkKolorPodswietlenia")->isChecked());
  EXPECT_EQ(text("cbbColorPicker"), QStringLiteral("kremowy"));
  EXPECT_EQ(text("cbbWystawPaymentForm"), QStringLiteral("gotówką"));
  // The default form "gotówką" chooses the term "Dzisiaj" once both are read.
  EXPECT_EQ(text("cbbWystawPaymentDate"), QStringLiteral("Dzisiaj"));
  EXPECT_EQ(text("cbbVatRate"), QStringLiteral("23"));
  EXPECT_EQ(text("cbbWystawPrintCopy"), QStringLiteral("2"));
  EXPECT_EQ(text("cbbRozmiarCzcionki"), QStringLiteral("9"));
  EXPECT_EQ(text("cbbFiltrationPeriodPKPiR"), QStringLiteral("Bieżący miesiąc"));
  // The box takes a typed event: it shows the default before the table holds it.
  EXPECT_EQ(text("cbbDefaultSalesEconomicEvent"), QStringLiteral("Sprzedaż wyrobów, usług i towarów"));
  EXPECT_EQ(getDefaultSalesEvent(), QStringLiteral("Sprzedaż wyrobów, usług i towarów"));
  EXPECT_EQ(getDefaultPurchaseEvent(), QStringLiteral("Kupno wyrobów, usług i towarów"));
  EXPECT_EQ(text("comboRodzaj"), QStringLiteral("faktura"));
  EXPECT_TRUE(control<QAbstractButton>(window, "checkGradient")->isChecked());
  EXPECT_TRUE(control<QAbstractButton>(window, "checkZaplacona")->isChecked());
  EXPECT_TRUE(control<QAbstractButton>(window, "checkCzysc")->isChecked());
  EXPECT_TRUE(control<QAbstractButton>(window, "checkKolorujLumeno")->isChecked());
  EXPECT_EQ(control<QLineEdit>(window, "edtPDFPath")->text(), configuration->getDataFolder());
  EXPECT_EQ(text("cbbDrukarka"), QStringLiteral("Biuro"));
  // The print settings must agree with the boxes after the start, without the user touching them:
  // the same printer, 2 copies and size 9.
  EXPECT_EQ(print.getPrinter(), QStringLiteral("Biuro"));
  EXPECT_EQ(print.getCopies(), 2);
  EXPECT_EQ(print.getFontSize(), 9);
  EXPECT_EQ(print.getProgramLine(), configuration->getDisplayName() + QStringLiteral(" \u2022 ") + configuration->getWebSite());
  // Without a database behind the window the newest issue date cannot be read: no counter
  // is reset and the date of the last reset stays unwritten, so the next start tries again.
  EXPECT_FALSE(ini->getDate(QStringLiteral("MainForm"), QStringLiteral("DataNumeracji"), {}).isValid());
  EXPECT_TRUE(logText().contains(QStringLiteral("TFormMain::loadDateCurrentNumeration"))) << logText().toStdString();
}

// Each case stores one value, starts a window and reads the text of one box. An unknown colour
// leaves its box empty, while the unknown document kind 32 and the price base 7 fall back to an
// item of the list.
TEST_F(IniOptionsTest, StoredValuesThatTheBoxesDoNotOffer) {
  struct Case {
    const char* section;
    const char* key;
    const char* stored;
    const char* control;
    const char* shown;
  };
  const Case cases[] = {
      {"Main", "CB_Rodzaj", "32", "comboRodzaj", "faktura"},       // VAT RR only in the invoicing edition
      {"Main", "CB_Rodzaj", "13", "comboRodzaj", "zlecenie"},
      {"Main", "PodswietlenieKolor", "fioletowo-zielony", "cbbColorPicker", ""},
      {"Zagraniczna", "Kraj", "2", "cbbTypZagraniczne", "Irlandia"},
      {"Zagraniczna", "RodzajGB", "0", "cbbWystawRodzajGB", "No VAT"},
      {"Main", "LiczOd", "7", "Liczod", "brutto"},
      {"Admin", "Rozmiar", "12", "cbbRozmiarCzcionki", "12"},
  };
  for (const Case& c : cases) {
    makeServices();
    // Stored as text even where the option is a number, so the file holds exactly the characters
    // of the case.
    ini->setString(QLatin1String(c.section), QLatin1String(c.key), QString::fromUtf8(c.stored));
    TFormMain& window = startWindow();
    EXPECT_EQ(control<QComboBox>(window, QLatin1String(c.control))->currentText(), QString::fromUtf8(c.shown))
        << c.key << "=" << c.stored;
    // The window goes before the file, and the next case begins without any stored option.
    windows.clear();
    QFile::remove(configuration->getIniPath());
  }
}

// Numbers stored outside what their controls allow (a hand-edited or damaged INI file): the
// option shows the default, the log names the key once, and closing leaves the stored text
// as it was; a neighbour inside the range is taken as it stands.
TEST_F(IniOptionsTest, StoredNumbersOutsideTheirControlsRangeGiveTheDefaultAndStayUntouched) {
  struct Case {
    const char* section;
    const char* key;
    const char* stored;
    const char* control;
    const char* shown;  // the control's text or item index
    // True if the value must be rejected: one log line is then expected, otherwise none.
    bool refused;
  };
  // Several rows come in pairs around a limit: 99 copies are taken and 100 refused, a size of 72
  // is taken and 100000 refused. The VAT rate accepts the text "zw." besides numbers, but not 101.
  const Case cases[] = {
      {"Admin", "rgArchiwizacja", "99", "rgArchiwizacja", "2", true},
      {"Admin", "rgArchiwizacja", "-1", "rgArchiwizacja", "2", true},
      {"Admin", "rgArchiwizacja", "3", "rgArchiwizacja", "3", false},
      {"Clouds", "czasArchiwizacji", "3", "rgArchiwizacjaChmura", "0", true},
      {"Admin", "StylLumeno", "5", "cbbStylNaglowkaDokumentu", "0", true},
      {"Admin", "Jezyk", "12", "ComboJezyk", "0", true},
      {"Admin", "Jezyk", "4", "ComboJezyk", "4", false},
      {"Main", "PowodZwolnienia", "3", "cbbTaxExemption", "0", true},
      {"PKWIU", "Okres", "-2", "cbbFiltrationPeriodPKPiR", "3", true},
      {"Admin", "PapierFirmowy", "1e308", "edtPaperMargin", "2,00", true},
      {"Admin", "PapierFirmowy", "99,99", "edtPaperMargin", "99,99", false},
      {"Admin", "Rozmiar", "100000", "cbbRozmiarCzcionki", "9", true},
      {"Admin", "Rozmiar", "72", "cbbRozmiarCzcionki", "72", false},
      {"Main", "IloscKopii2013", "-5", "cbbWystawPrintCopy", "2", true},
      {"Main", "IloscKopii2013", "100", "cbbWystawPrintCopy", "2", true},
      {"Main", "IloscKopii2013", "99", "cbbWystawPrintCopy", "99", false},
      {"Admin", "DomyslnyVatWart", "abc%'\"", "cbbVatRate", "23", true},
      {"Admin", "DomyslnyVatWart", "101", "cbbVatRate", "23", true},
      {"Admin", "DomyslnyVatWart", "12,5", "cbbVatRate", "12,5", false},
      {"Admin", "DomyslnyVatWart", "zw.", "cbbVatRate", "zw.", false},
  };
  // The cases go into as few starts as their keys allow: one value of a key per start.
  std::vector<std::vector<const Case*>> starts;
  // Puts each case into the first start that does not hold its key yet. The archiving option has
  // three rows, 99, -1 and 3, which go to starts one, two and three; the VAT rate has four, so
  // four starts serve all 20 rows. Only the key is compared, not the section.
  for (const Case& c : cases) {
    auto start = std::find_if(starts.begin(), starts.end(), [&](const std::vector<const Case*>& cs) {
      return std::none_of(cs.begin(), cs.end(), [&](const Case* other) { return QLatin1String(other->key) == c.key; });
    });
    // emplace may move the vector's elements, so the iterator it returns has to replace the old
    // one.
    if (start == starts.end()) start = starts.emplace(starts.end());
    start->push_back(&c);
  }
  for (const std::vector<const Case*>& start : starts) {
    makeServices();
    for (const Case* c : start)
      ini->setString(QLatin1String(c->section), QLatin1String(c->key), QString::fromUtf8(c->stored));
    TFormMain& window = startWindow();
    for (const Case* c : start) {
      const QString section = QLatin1String(c->section), key = QLatin1String(c->key), stored = QString::fromUtf8(c->stored);
      QWidget* control = window.findChild<QWidget*>(QLatin1String(c->control));
      ASSERT_NE(control, nullptr) << c->control;
      // The options kept as an item index show one; the others show their text.
      const bool byIndex = options::option(section, key).storage == options::Storage::Int;
      // The requested type decides what comes back, the item index or the text. For PKWIU/Okres
      // the stored -2 must show as index 3, not as the caption of that item.
      const QVariant shown = controls::value(control, byIndex ? QMetaType::Int : QMetaType::QString);
      EXPECT_EQ(shown.toString(), QString::fromUtf8(c->shown)) << c->key << "=" << c->stored;
      // The three-argument form of arg fills the places in one pass, so the percent sign in a
      // stored value cannot be taken for another place.
      const QString line = QStringLiteral("[%1] %2=%3 jest poza zakresem").arg(section, key, stored);
      // Exactly one line, so an option that is read repeatedly must not be reported again.
      EXPECT_EQ(logText().count(line), c->refused ? 1 : 0) << c->key << "=" << c->stored;
    }
    window.close();
    // Holds for accepted values as well: "12,5" must come back with its comma and not in another
    // notation.
    for (const Case* c : start)
      EXPECT_EQ(ini->getString(QLatin1String(c->section), QLatin1String(c->key), {}), QString::fromUtf8(c->stored))
          << c->key << "=" << c->stored;
    windows.clear();
    QFile::remove(configuration->getIniPath());
    // The log is searched as a whole, so it is removed too and the next start counts from nothing.
    QFile::remove(configuration->getLogFile());
  }
  // What the printouts take follows the defaults shown.
  makeServices();
  ini->setString(QStringLiteral("Admin"), QStringLiteral("Rozmiar"), QStringLiteral("100000"));
  ini->setString(QStringLiteral("Main"), QStringLiteral("IloscKopii2013"), QStringLiteral("-5"));
  startWindow();
  EXPECT_EQ(print.getFontSize(), 9);
  EXPECT_EQ(print.getCopies(), 2);
}

// A refused value the user then changes is replaced by the user's choice at closing.
TEST_F(IniOptionsTest, ARefusedValueTheUserChangesIsWrittenBack) {
  makeServices();
  ini->setString(QStringLiteral("Admin"), QStringLiteral("rgArchiwizacja"), QStringLiteral("99"));
  TFormMain& window = startWindow();
  // The refused 99 is shown as index 2, so choosing 1 is a real change of the control. That is
  // what ends the protection of the stored text.
  control<RadioGroup>(window, "rgArchiwizacja")->setItemIndex(1);
  window.close();
  EXPECT_EQ(ini->getString(QStringLiteral("Admin"), QStringLiteral("rgArchiwizacja"), {}), QStringLiteral("1"));
}

TEST_F(IniOptionsTest, TicksStoredAsNumbersAndTheRemarksMode) {
  makeServices();
  // The ticks are stored as the digits 1 and 0, and the end of the test expects the same digits
  // after closing, not words.
  ini->setString(QStringLiteral("Main"), QStringLiteral("MS"), QStringLiteral("1"));
  ini->setString(QStringLiteral("Main"), QStringLiteral("Kolumny"), QStringLiteral("1"));
  ini->setString(QStringLiteral("Main"), QStringLiteral("Zaplacona"), QStringLiteral("0"));
  ini->setInt(QStringLiteral("Admin"), QStringLiteral("rgUwagiNaFakturze"), 2);
  TFormMain& window = startWindow();
  EXPECT_TRUE(control<QAbstractButton>(window, "checkMiesiacDostawy")->isChecked());
  EXPECT_TRUE(control<QAbstractButton>(window, "checkExtraKolumny")->isChecked());
  EXPECT_FALSE(control<QAbstractButton>(window, "checkZaplacona")->isChecked());
  EXPECT_EQ(window.model().uwagiMode, 2);
  // The remarks mode has to reach the current signature as well as the model, because each keeps
  // its own value.
  EXPECT_EQ(window.model().currentSignature->getRemarksMode(), 2);
  window.close();
  EXPECT_EQ(ini->getString(QStringLiteral("Main"), QStringLiteral("MS"), {}), QStringLiteral("1"));
  EXPECT_EQ(ini->getString(QStringLiteral("Main"), QStringLiteral("Zaplacona"), {}), QStringLiteral("0"));
  EXPECT_EQ(ini->getInt(QStringLiteral("Admin"), QStringLiteral("rgUwagiNaFakturze"), 0), 2);
}

TEST_F(IniOptionsTest, ThePrinterIsFoundByItsName) {
  struct Case {
    // An empty optional leaves the key out of the file, which is a different case from an empty
    // name.
    std::optional<int> index;
    std::optional<const char*> name;
    const char* chosen;
  };
  // The name is tried first, then the index. "Drukarka usunięta" matches no printer, so index 1
  // gives "Magazyn"; index 7 with no name is past the end and gives "Biuro".
  const Case cases[] = {
      {1, std::nullopt, "Magazyn"},  // a file of the older program: the index
      {0, "Magazyn", "Magazyn"},     // the name wins over an index that moved
      {1, "Drukarka usunięta", "Magazyn"},
      {7, std::nullopt, "Biuro"},
  };
  for (const Case& c : cases) {
    makeServices();
    if (c.index) ini->setInt(QStringLiteral("Admin"), QStringLiteral("Drukarka"), *c.index);
    if (c.name) ini->setString(QStringLiteral("Admin"), QStringLiteral("DrukarkaNazwa"), QString::fromUtf8(*c.name));
    TFormMain& window = startWindow();
    EXPECT_EQ(control<QComboBox>(window, "cbbDrukarka")->currentText(), QLatin1String(c.chosen));
    EXPECT_EQ(print.getPrinter(), QLatin1String(c.chosen));
    window.close();
    // Closing stores the name of the printer actually chosen, even if the file held only an index
    // or a name that no longer exists. The next start can then find it by name.
    EXPECT_EQ(ini->getString(QStringLiteral("Admin"), QStringLiteral("DrukarkaNazwa"), {}), QLatin1String(c.chosen));
    windows.clear();
    QFile::remove(configuration->getIniPath());
  }
}

TEST_F(IniOptionsTest, SizeAndCopiesThatAreNoNumbersDoNotStopTheStart) {
  makeServices();
  // Text where a number belongs must neither end the start with an exception nor reach the print
  // settings, which get the same 9 and 2 as on a first start.
  ini->setString(QStringLiteral("Admin"), QStringLiteral("Rozmiar"), QStringLiteral("abc"));
  ini->setString(QStringLiteral("Main"), QStringLiteral("IloscKopii2013"), QStringLiteral("dwie"));
  startWindow();
  EXPECT_EQ(print.getFontSize(), 9);
  EXPECT_EQ(print.getCopies(), 2);
}

}  // namespace
