/*
 * Moves the window's options between the INI file and the controls, driven by one table of rows.
 * Each row names its section, key, storage, default, control and reading step, and may bring its
 * own read, write and range check. Reading goes step by step in table order: the stored value is
 * checked, put into the control or the model, and then the row's commands run. Writing follows a
 * separate list of keys, so a row's place in the table decides only when it is read. The table is
 * built once and holds no context; each call is handed the model, INI file and commands to work
 * on.
 */
#include "mainwindow/options/IniOptions.h"

#include "core/app/Weakmethods.h"
#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/password/Password.h"
#include "core/print/LocalPrinters.h"
#include "core/print/PrintCopies.h"
#include "core/print/PrintOptionTexts.h"
#include "core/print/PrintSettings.h"
#include "core/settings/Settings.h"
#include "documents/parts/EconomicEvents.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/commands/CommandTable.h"
#include "mainwindow/options/RangedIni.h"
#include "mainwindow/settings/ISettingsTab.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"
#include "mainwindow/sorting/Sorting.h"
#include "records/classification/CodeTables.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QWidget>

#include <stdexcept>

namespace options {

QWidget* Context::control(OptionControl control) const { return model.optionControls.widget(control); }

// Never returns null: qobject_cast gives null for a missing widget as well as for one of another
// class, and both end in the exception. The row actions below rely on this and use the pointer
// without a check.
template <class T>
T* Context::control(OptionControl control) const {
  T* found = qobject_cast<T*>(this->control(control));
  if (!found)
    throw std::runtime_error(std::string("the control ") + optioncontrols::nameOf(control) + " is of another kind");
  return found;
}

namespace {

// The type in which a control gives and takes its value, which is not always the type in the file:
// an IntFlag is read from the file as a number but shown as a checked state. readOption and
// writeOption both use this, so the two directions agree.
QMetaType::Type valueKind(Storage storage) {
  switch (storage) {
    case Storage::Bool:
    case Storage::IntFlag:
      return QMetaType::Bool;
    case Storage::Int:
      return QMetaType::Int;
    case Storage::Date:
      return QMetaType::QDate;
    case Storage::Text:
      break;
  }
  return QMetaType::QString;
}

const QString kAdmin = QStringLiteral("Admin");
const QString kMain = QStringLiteral("Main");

// Fills a plain row. An invalid defaultValue makes defaultFor look further, to defaultOf and then
// to the control. A row with no control must get its own read before readOption is used on it, and
// its own write before writeOption is, since the general paths dereference the control.
Option row(const QString& section, const QString& key, Storage storage, const QVariant& defaultValue,
           std::optional<OptionControl> control, Step step, std::vector<Command> afterRead = {}) {
  Option o;
  o.section = section;
  o.key = key;
  o.storage = storage;
  o.defaultValue = defaultValue;
  o.control = control;
  o.step = step;
  o.afterRead = std::move(afterRead);
  return o;
}

// Replaces the general read and write of a row. A null read leaves the general one in place; a
// null write marks the row as not written. Test o.write and not the parameter here, as the
// parameter has been moved from.
Option custom(Option o, Action read, Action write) {
  o.read = std::move(read);
  o.write = std::move(write);
  if (!o.write) o.written = false;
  return o;
}

// ---- the values the controls allow

// An item index of the row's control (a radio group's button, a box's item, a page).
bool isItemIndex(const Context& c, const Option& o, const QString& stored) {
  // The count is taken when the check runs, so a box must be filled before its row is read: with
  // three items "0" to "2" pass and "3" is refused, while an empty box refuses every index. The
  // row must have a control.
  const std::optional<int> index = platform::parseInt(stored);
  return index && *index >= 0 && *index < controls::itemCount(c.control(*o.control));
}

// A whole number from low to high.
Allowed wholeNumber(int low, int high) {
  // The bounds are captured by value because the check lives on in the static table long after
  // this call. With 0 and 2, "2" passes, while "3" and a text that is no whole number are refused.
  return [low, high](const Context&, const Option&, const QString& stored) {
    const std::optional<int> number = platform::parseInt(stored);
    return number && *number >= low && *number <= high;
  };
}

// A rate the box offers, or a percentage from 0 to 100 ("7", "12,5").
bool isVatRate(const Context& c, const Option& o, const QString& stored) {
  // Offered texts come first, in any letter case, so a rate that is a word passes without being a
  // number. For the rest the pattern limits the form and the last line the range: "150" fits the
  // pattern but is over 100, and "7.5" fails already because only a comma is accepted.
  if (c.control<QComboBox>(*o.control)->findText(stored, Qt::MatchFixedString) >= 0) return true;
  static const QRegularExpression percentage(QStringLiteral("^[0-9]{1,3}(,[0-9]{1,2})?$"));
  const std::optional<double> rate = percentage.match(stored).hasMatch() ? platform::parseFloat(stored) : std::nullopt;
  return rate && *rate >= 0 && *rate <= 100;
}

// This check and the next ask only whether the text can be converted; the converted value is
// dropped, and the row still reads the stored text itself.
bool isFontSize(const Context&, const Option&, const QString& stored) { return printtexts::fontSize(stored).has_value(); }

bool isPaperMargin(const Context&, const Option&, const QString& stored) {
  return printtexts::paperMargin(stored).has_value();
}

// The row with the values its control allows.
Option allowing(Option o, Allowed allowed) {
  // The check is kept apart from the read action, so it also guards rows with a read of their own:
  // readOption runs it before either kind of read.
  o.allowed = std::move(allowed);
  return o;
}

QVariant dataFolder(const Context& c) { return c.model.configuration->getDataFolder(); }

// A row whose box shows the name of a stored code: the name of the code is chosen in the
// box, and the code of the box's text is written.
Option codeByName(const QString& section, const QString& key, int defaultCode, OptionControl control, Step step,
                  QString (*nameOf)(int), int (*codeOf)(const QString&)) {
  // nameOf and codeOf have to be inverses for the codes in use, otherwise reading and then writing
  // would change the stored code without the user touching the box. A code whose name the box
  // lacks gives index -1, and what is written later is whatever codeOf makes of the text the box
  // then shows.
  return custom(
      row(section, key, Storage::Int, defaultCode, control, step),
      [nameOf](const Context& c, const Option& o) {
        // The item is found by its name in any letter case ("vat" chooses "VAT").
        auto* box = c.control<QComboBox>(*o.control);
        controls::setItemIndexQuietly(
            box, box->findText(nameOf(c.ini.getInt(o.section, o.key, o.defaultValue.toInt())), Qt::MatchFixedString));
      },
      [codeOf](const Context& c, const Option& o) {
        c.ini.setInt(o.section, o.key, codeOf(c.control<QComboBox>(*o.control)->currentText()));
      });
}

// Rows of one step are read in the order they are added here, and some depend on it, so a row
// should not be moved without looking at its neighbours. Order between different steps has no
// effect, because read picks out one step at a time. A new row that is to be saved also needs its
// place in writeOrder.
std::vector<Option> makeTable() {
  using S = Storage;
  using C = OptionControl;
  const QVariant form;  // the control's designed value
  std::vector<Option> t;

  // ---- settings tab
  t.push_back(allowing(row(kAdmin, "rgArchiwizacja", S::Int, 2, C::rgArchiwizacja, Step::SettingsTab), isItemIndex));
  {
    Option o = row(kAdmin, "sciezka", S::Text, QString(), C::edtArchiwizacja, Step::SettingsTab);
    // A missing key and a stored empty text look alike after the first read, which has an empty
    // default. The second read, with the data folder as default, tells them apart.
    o.read = [](const Context& c, const Option& r) {
      auto* edit = c.control<QLineEdit>(*r.control);
      edit->setText(c.ini.getString(r.section, r.key, QString()));
      // Only a missing key points the archive at the data folder; a stored empty text stays.
      if (edit->text().isEmpty()) edit->setText(c.ini.getString(r.section, r.key, dataFolder(c).toString()));
    };
    t.push_back(o);
  }
  t.push_back(row("Clouds", "Dropbox", S::Bool, false, C::checkArchiwizacjaDropbox, Step::SettingsTab));
  t.push_back(row("Clouds", "Google", S::Bool, false, C::checkArchiwizacjaGoogle, Step::SettingsTab));
  t.push_back(allowing(row("Clouds", "czasArchiwizacji", S::Int, 0, C::rgArchiwizacjaChmura, Step::SettingsTab), isItemIndex));
  t.push_back(row("Clouds", "sciezkaDropbox", S::Text, QString(), C::edtArchiwizacjaDropbox, Step::SettingsTab));
  t.push_back(row("Clouds", "sciezkaGoogle", S::Text, QString(), C::edtArchiwizacjaGoogle, Step::SettingsTab));
  t.push_back(row(kMain, "Podswietlenie", S::Bool, true, C::checkKolorPodswietlenia, Step::SettingsTab,
                  {Command::checkKolorPodswietlenia}));
  t.push_back(row(kMain, "PodswietlenieKolor", S::Text, QStringLiteral("kremowy"), C::cbbColorPicker, Step::SettingsTab,
                  {Command::cbbColorPicker}));
  // This row has no key of its own: the box shows whether a password is set, and without a
  // password object it is unchecked. The null write keeps it out of the file. Its empty section
  // and key equal the marker in writeOrder, but write handles that marker before it looks for a
  // row.
  t.push_back(custom(
      row(QString(), QString(), S::Bool, false, C::checkPasswd, Step::SettingsTab),
      [](const Context& c, const Option& o) {
        controls::setValue(c.control(*o.control), QMetaType::Bool, c.model.password && c.model.password->isSet());
      },
      nullptr));
  {
    // Through the settings tab's setter, which applies the style.
    Option o = allowing(row(kAdmin, "StylLumeno", S::Int, 0, C::cbbStylNaglowkaDokumentu, Step::SettingsTab), isItemIndex);
    // The setter is used when the settings tab is there; without it the number goes straight into
    // the box and nothing else is applied here. The value has passed the isItemIndex check first,
    // so the setter gets the default 0 in place of a refused index.
    o.read = [](const Context& c, const Option& r) {
      const int style = c.ini.getInt(r.section, r.key, r.defaultValue.toInt());
      if (c.model.settingsTab)
        c.model.settingsTab->setStylNaglowkaDokumentu(style);
      else
        controls::setValue(c.control(*r.control), QMetaType::Int, style);
    };
    t.push_back(o);
  }
  t.push_back(row(kAdmin, "Gradient", S::Bool, form, C::checkGradient, Step::SettingsTab));
  t.push_back(row(kAdmin, "NettoPrzedRabatem", S::Bool, form, C::checkNettoPrzedRabatem, Step::SettingsTab));
  t.push_back(row(kAdmin, "swift", S::Bool, form, C::checkSwift, Step::SettingsTab));
  t.push_back(row(kAdmin, "Magazyn", S::Bool, false, C::checkMagazyn, Step::SettingsTab));
  t.push_back(row(kAdmin, "Saldo", S::Bool, form, C::checkSaldo, Step::SettingsTab));
  t.push_back(row(kAdmin, "WalutowePLN", S::Bool, form, C::checkDrukujWalutowePLN, Step::SettingsTab));
  t.push_back(row(kAdmin, "chbPodatekOdWartoscDodanej", S::Bool, form, C::chbPodatekOdWartoscDodanej, Step::SettingsTab));
  // For the IntFlag rows any stored number but 0 means checked, so 2 reads as checked. They are
  // written through setBool like the Bool rows, so the number itself is not kept.
  t.push_back(row(kMain, "MS", S::IntFlag, form, C::checkMiesiacDostawy, Step::SettingsTab));
  t.push_back(row(kMain, "Kolumny", S::IntFlag, form, C::checkExtraKolumny, Step::SettingsTab));
  t.push_back(row(kMain, "Zaplacona", S::IntFlag, form, C::checkZaplacona, Step::SettingsTab));
  t.push_back(row(kAdmin, "Oryginal", S::Bool, form, C::checkDrukujOryginal, Step::SettingsTab));
  t.push_back(row(kAdmin, "TOpis", S::Bool, form, C::checkDrukujOpisTowaru, Step::SettingsTab));
  t.push_back(row(kAdmin, "sdata", S::Bool, form, C::checkTerminPlatnosci, Step::SettingsTab));
  t.push_back(allowing(row(kAdmin, "DomyslnyVatWart", S::Text, QStringLiteral("23"), C::cbbVatRate, Step::SettingsTab,
                           {Command::cbbVatRate}),
                       isVatRate));

  // ---- issue tab
  t.push_back(allowing(row(kAdmin, "Typ lumeno2", S::Int, 0, C::TypLumeno, Step::IssueTab), isItemIndex));
  t.push_back(allowing(row(kAdmin, "Jezyk", S::Int, 0, C::ComboJezyk, Step::IssueTab), isItemIndex));
  t.push_back(row(kMain, "FormaPl", S::Text, QStringLiteral("gotówką"), C::cbbWystawPaymentForm, Step::IssueTab));
  // Both commands hang on this row and not on the one before, so that they run when the payment
  // form and the payment date both hold their stored texts. The form's command runs first.
  t.push_back(row(kMain, "TerminPl", S::Text, QStringLiteral("Zgodnie z umową"), C::cbbWystawPaymentDate, Step::IssueTab,
                  {Command::cbbWystawPaymentForm, Command::cbbWystawPaymentDate}));
  t.push_back(row(kMain, "Czysc", S::Bool, true, C::checkCzysc, Step::IssueTab));
  t.push_back(row(kMain, "DrukujKursy", S::Bool, form, C::checkDrukujKurs, Step::IssueTab));
  t.push_back(row(kMain, "DrukujKursyTabela", S::Bool, form, C::checkTabelaKursy, Step::IssueTab));
  t.push_back(row(kMain, "checkWplacono", S::Bool, form, C::checkWplacono, Step::IssueTab));
  t.push_back(row(kMain, "POMNZ", S::Bool, true, C::chkDrukujImieNabywcy, Step::IssueTab));
  t.push_back(row(kMain, "chkDodatkowy", S::Bool, false, C::chkDodatkowy, Step::IssueTab));
  t.push_back(row(kMain, "bWS", S::Bool, false, C::checkWarunkiTocarrau, Step::IssueTab));
  t.push_back(row(kMain, "PowodZwolnieniaWybrany", S::Bool, true, C::cbTaxExemptionVisibility, Step::IssueTab));
  t.push_back(allowing(row(kMain, "PowodZwolnienia", S::Int, 0, C::cbbTaxExemption, Step::IssueTab), isItemIndex));
  {
    // A record of the settings file, not a key of the INI file.
    Option o = custom(
        row(QString(), QStringLiteral("TaxExemption"), S::Text, QString(), C::edtTaxExemption, Step::IssueTab,
            {Command::cbTaxExemptionVisibility, Command::setWystawDates}),
        [](const Context& c, const Option& r) {
          // Only the text of the record is used; its flag is ignored on reading. Without a
          // settings service the edit is emptied. This row comes after the exemption's switch and
          // reason, so its commands run with all three controls filled.
          const QString text = c.model.settings ? c.model.settings->get(r.key).second : QString();
          c.control<QLineEdit>(*r.control)->setText(text);
        },
        [](const Context& c, const Option& r) {
          // The record's flag is derived from the text: set for any text, cleared for an empty
          // one. Without a settings service nothing is written.
          const QString text = c.control<QLineEdit>(*r.control)->text();
          if (c.model.settings) c.model.settings->set(r.key, !text.isEmpty(), text);
        });
    t.push_back(o);
  }
  t.push_back(custom(
      row(kMain, "CB_Rodzaj", S::Int, 0, C::comboRodzaj, Step::IssueTab),
      [](const Context& c, const Option& r) {
        // The stored code is turned into a name and looked up exactly, and a name the box lacks
        // falls back to the first item. The document's kind is then taken from the box's text and
        // not from the stored code, so that after a fallback the document and the box still agree.
        auto* box = c.control<QComboBox>(*r.control);
        const int index = box->findText(documentTypeName(c.ini.getInt(r.section, r.key, 0)), Qt::MatchExactly);
        controls::setItemIndexQuietly(box, index < 0 ? 0 : index);
        if (c.model.wystawItems) c.model.wystawItems->getDocumentType().kind = documentTypeFromName(box->currentText());
      },
      [](const Context& c, const Option& r) {
        // Writes the kind of the working document, not the item the box shows; without an item
        // list the code 0 is written.
        c.ini.setInt(r.section, r.key, c.model.wystawItems ? c.model.wystawItems->getDocumentType().kind : 0);
      }));
  t.push_back(custom(
      row(kMain, "LiczOd", S::Int, 0, C::Liczod, Step::IssueTab, {Command::Liczod}),
      [](const Context& c, const Option& r) {
        // The file's number is reduced to two choices: a stored 5 selects item 1, while 0 or a
        // negative number selects item 0. The write does the same in reverse, so a box with
        // nothing chosen (index -1) is saved as 0.
        controls::setItemIndexQuietly(c.control<QComboBox>(*r.control), c.ini.getInt(r.section, r.key, 0) > 0 ? 1 : 0);
      },
      [](const Context& c, const Option& r) {
        c.ini.setInt(r.section, r.key, c.control<QComboBox>(*r.control)->currentIndex() > 0 ? 1 : 0);
      }));
  t.push_back(codeByName("Zagraniczna", "Kraj", 0, C::cbbTypZagraniczne, Step::IssueTab, foreignCountryName,
                         foreignCountryFromName));
  t.push_back(codeByName("Zagraniczna", "RodzajGB", 1, C::cbbWystawRodzajGB, Step::IssueTab, vatVariantName,
                         vatVariantFromName));
  t.push_back(codeByName("Zagraniczna", "RodzajIE", 0, C::cbbWystawRodzajIrlandia, Step::IssueTab, billVariantName,
                         billVariantFromName));
  t.push_back(row("Zlecenia", "sNaglowek1", S::Text, QStringLiteral("Zlecenie"), C::ComboZlecenie, Step::IssueTab));
  t.push_back(row("RolnikRyczalt", "Typ", S::Bool, false, C::checkRR, Step::IssueTab));

  // ---- remarks mode, rates, registers, seller, ledger
  t.push_back(custom(
      allowing(row(kAdmin, "rgUwagiNaFakturze", S::Int, 0, std::nullopt, Step::Further, {Command::setUwagiMode}),
               wholeNumber(0, 2)),
      [](const Context& c, const Option& r) {
        // There is no control to count items on, hence the fixed range 0 to 2. The mode is set in
        // the model and, when there is one, in the signature before the row's command runs, so the
        // command finds both up to date. The model's copy is the one written back.
        const int mode = c.ini.getInt(r.section, r.key, 0);
        c.model.uwagiMode = mode;
        if (c.model.currentSignature) c.model.currentSignature->setRemarksMode(mode);
      },
      [](const Context& c, const Option& r) { c.ini.setInt(r.section, r.key, c.model.uwagiMode); }));
  t.push_back(row(kAdmin, "Kursy", S::Bool, false, C::chkKursy, Step::Further));
  // This row and the next feed a default ident kept by the record class instead of a control. They
  // have no write action and are absent from writeOrder, so closing the options leaves these two
  // keys as they were.
  t.push_back(custom(row("Kontrahenci", "UlubionyKontrahent", S::Text, QString(), std::nullopt, Step::Further),
                     [](const Context& c, const Option& r) {
                       Purchaser::setDefaultIdent(c.ini.getString(r.section, r.key, QString()));
                     },
                     nullptr));
  t.push_back(custom(row("Towary", "UlubionyTowar", S::Text, QString(), std::nullopt, Step::Further),
                     [](const Context& c, const Option& r) {
                       Ware::setDefaultIdent(c.ini.getString(r.section, r.key, QString()));
                     },
                     nullptr));
  t.push_back(row("Towary", "bNaglowek", S::Bool, form, C::checkNaglowekPkwiu, Step::Further));
  t.push_back(row("Towary", "bNaglowek1", S::Bool, form, C::checkNaglowekMiara, Step::Further));
  t.push_back(row("Towary", "sNaglowek1", S::Text, QStringLiteral("Miara"), C::edtNaglowekMiara, Step::Further));
  t.push_back(row("Towary", "sNaglowek", S::Text, QStringLiteral("PKWiU"), C::edtNaglowekPkwiu, Step::Further));
  t.push_back(custom(
      row(kMain, "Id_sprzed", S::Text, QString(), C::cbbWystawSprzedawca, Step::Further),
      [](const Context& c, const Option& r) {
        // The box is filled from what Vendor answers after the ident was set, not from the file's
        // text. The write likewise takes Vendor's default ident, so a change in the box is saved
        // only if it has reached Vendor.
        Vendor::setDefaultIdent(c.ini.getString(r.section, r.key, QString()));
        controls::setComboTextQuietly(c.control<QComboBox>(*r.control), Vendor::getDefaultIdent());
      },
      [](const Context& c, const Option& r) { c.ini.setString(r.section, r.key, Vendor::getDefaultIdent()); }));
  t.push_back(custom(
      row("PKWIU", "sDomysle1", S::Text, QStringLiteral("Sprzedaż wyrobów, usług i towarów"), C::cbbDefaultSalesEconomicEvent,
          Step::Further),
      [](const Context& c, const Option& r) {
        // Only the store is set here. The box of this row is filled by the next row's read, so the
        // two must stay in the same step; reading this row alone leaves the box as it was.
        setDefaultSalesEvent(c.ini.getString(r.section, r.key, r.defaultValue.toString()));
      },
      [](const Context& c, const Option& r) { c.ini.setString(r.section, r.key, getDefaultSalesEvent()); }));
  t.push_back(custom(
      row("PKWIU", "sDomysle2", S::Text, QStringLiteral("Kupno wyrobów, usług i towarów"), C::cbbDefaultPurchaseEconomicEvent,
          Step::Further),
      [](const Context& c, const Option& r) {
        setDefaultPurchaseEvent(c.ini.getString(r.section, r.key, r.defaultValue.toString()));
        // Both events are set before the boxes show what the store answers.
        controls::setComboTextQuietly(c.control<QComboBox>(C::cbbDefaultSalesEconomicEvent),
                                      getDefaultSalesEvent());
        controls::setComboTextQuietly(c.control<QComboBox>(*r.control), getDefaultPurchaseEvent());
      },
      [](const Context& c, const Option& r) { c.ini.setString(r.section, r.key, getDefaultPurchaseEvent()); }));
  t.push_back(row("PKWIU", "Poczatek", S::Date, QDate(2000, 1, 1), C::dtpBeginningPKPiR, Step::Further));
  {
    // The default is computed at each read because the table is built once: a date put into the
    // row would stay counted from the day the table was made. The fixed default must be left
    // invalid, since defaultFor takes a valid one before it asks defaultOf.
    Option o = row("PKWIU", "Koniec", S::Date, QVariant(), C::dtpEndingPKPiR, Step::Further);
    o.defaultOf = [](const Context&) { return QVariant(currentDate().addDays(365)); };
    t.push_back(o);
  }
  t.push_back(allowing(
      row("PKWIU", "Okres", S::Int, 3, C::cbbFiltrationPeriodPKPiR, Step::Further, {Command::cbbFiltrationPeriodPKPiR}),
      isItemIndex));
  t.push_back(row("PKWIU", "Sprzedawca", S::Text, QString(), C::cbbFiltrationVendorPKPiR, Step::Further));

  // ---- the chosen groups
  t.push_back(allowing(row(kMain, "GrupaNabywcy", S::Int, 0, C::cbKontrahenciFiltruj, Step::GroupBoxes), isItemIndex));
  t.push_back(allowing(row(kMain, "GrupaTowary", S::Int, 0, C::cbTowaryFiltruj, Step::GroupBoxes), isItemIndex));

  // ---- the counter restart (its own step does the work)
  t.push_back(custom(row("MainForm", "DataNumeracji", S::Date, QDate(2000, 1, 1), std::nullopt, Step::Numbering), nullptr,
                     nullptr));

  // ---- print options
  t.push_back(row(kMain, "chkStopka", S::Bool, form, C::chkStopka, Step::PrintOptions));
  {
    // The folder is known only through the context's configuration, which does not exist for the
    // table itself, so it is asked for when the row is read.
    Option o = row(kAdmin, "pdfpath", S::Text, QVariant(), C::edtPDFPath, Step::PrintOptions);
    o.defaultOf = dataFolder;
    t.push_back(o);
  }
  t.push_back(row(kAdmin, "autoPDF", S::Bool, form, C::chkAutoPDF, Step::PrintOptions, {Command::chkAutoPDF}));
  t.push_back(custom(
      row(kAdmin, "Drukarka", S::Int, 0, C::cbbDrukarka, Step::PrintOptions),
      [](const Context& c, const Option& r) {
        auto* box = c.control<QComboBox>(*r.control);
        // Signals stay blocked to the end of the read, because the selection may change twice:
        // first by the stored index, then by the name. If the file holds index 2 and the named
        // printer now stands at 0, item 0 ends up chosen without the box announcing either step.
        const QSignalBlocker blocker(box);
        LocalPrinters::load(box, c.ini.getInt(r.section, r.key, 0));
        // The printer is found by its name; the index of older files counts only when the
        // name is missing or no longer installed.
        const int named = box->findText(c.ini.getString(r.section, QStringLiteral("DrukarkaNazwa"), QString()));
        if (named >= 0) box->setCurrentIndex(named);
      },
      [](const Context& c, const Option& r) {
        // Index and name are written together from the same selection. Saving only one would let
        // the next read combine a new index with an old name, and the name would win.
        auto* box = c.control<QComboBox>(*r.control);
        c.ini.setInt(r.section, r.key, box->currentIndex());
        c.ini.setString(r.section, QStringLiteral("DrukarkaNazwa"), box->currentText());
      }));
  {
    // Through the settings tab's setter, which applies the size ("9" for a text that is none).
    Option o = allowing(row(kAdmin, "Rozmiar", S::Text, form, C::cbbRozmiarCzcionki, Step::PrintOptions), isFontSize);
    // The setter gets the stored text or, when the key is missing, the size the box shows at this
    // moment, as this row has no fixed default. Without the settings tab the text goes into the
    // box directly.
    o.read = [](const Context& c, const Option& r) {
      const QString size = c.ini.getString(r.section, r.key, r.defaultFor(c).toString());
      if (c.model.settingsTab)
        c.model.settingsTab->setRozmiarCzcionki(size);
      else
        controls::setValue(c.control(*r.control), QMetaType::QString, size);
    };
    t.push_back(o);
  }
  t.push_back(allowing(row(kMain, "IloscKopii2013", S::Text, QStringLiteral("2"), C::cbbWystawPrintCopy, Step::PrintOptions),
                       wholeNumber(1, kMaxPrintCopies)));
  t.push_back(custom(
      row(kAdmin, "Wydruk", S::Bool, form, C::rgWydrukNaPapierze, Step::PrintOptions),
      [](const Context& c, const Option& r) {
        // A group of buttons stands for a yes or no value: button 0 is false and button 1 true.
        // The default is the button chosen before the read, so with button 1 chosen and no key
        // stored the result is true and button 1 stays.
        QWidget* group = c.control(*r.control);
        const bool letterhead = c.ini.getBool(r.section, r.key, controls::value(group, QMetaType::Int).toInt() > 0);
        controls::setValue(group, QMetaType::Int, letterhead ? 1 : 0);
      },
      [](const Context& c, const Option& r) {
        c.ini.setBool(r.section, r.key, controls::value(c.control(*r.control), QMetaType::Int).toInt() > 0);
      }));
  t.push_back(allowing(row(kAdmin, "PapierFirmowy", S::Text, form, C::edtPaperMargin, Step::PrintOptions), isPaperMargin));
  t.push_back(custom(row("Admin", "BrenvikWydruk", S::Bool, true, std::nullopt, Step::ProgramLine),
                     [](const Context& c, const Option& r) {
                       // A stored false leaves the program line as it is rather than clearing it.
                       // The configuration is dereferenced only after both tests, so it has to be
                       // set whenever the print settings are.
                       if (!c.ini.getBool(r.section, r.key, true) || !c.model.documentPrintSettings) return;
                       const IConfiguration& configuration = *c.model.configuration;
                       c.model.documentPrintSettings->setProgramLine(configuration.getDisplayName() +
                                                                     QStringLiteral(" \u2022 ") +
                                                                     configuration.getWebSite());
                     },
                     nullptr));

  // ---- read by the steps of other concerns
  t.push_back(row("Filtruj_0", "checkKolor", S::Bool, true, C::checkKolorujLumeno, Step::Elsewhere));
  // The rows of this step are here so that option finds them and write saves them like the others,
  // though the reading is started by other code.
  t.push_back(row(kMain, "Waluta", S::Text, QStringLiteral("PLN"), C::CB_Waluta, Step::Elsewhere));
  t.push_back(row(kMain, "Bank", S::Bool, false, C::rbEcb, Step::Elsewhere));
  t.push_back(allowing(row("Lumeno", "ZakladkaF", S::Int, 0, C::ZakladkiArchiwum, Step::Elsewhere), isItemIndex));
  t.push_back(row(kAdmin, "Aktualizacja", S::Bool, false, C::chkAktualizacja, Step::Elsewhere));
  return t;
}

}  // namespace

// A fixed default wins over a computed one, and the control's value comes last. That last value is
// what the control holds at the time of the call, so it equals the designed value only until
// something changes the control; a second read with the key missing keeps what is shown. A row
// without a control must have one of the first two.
QVariant Option::defaultFor(const Context& context) const {
  if (defaultValue.isValid()) return defaultValue;
  if (defaultOf) return defaultOf(context);
  return controls::value(context.control(*control), valueKind(storage));
}

// Built at the first call and kept to the end of the program, so references to its rows stay
// valid. No caller may need it during static initialisation of another unit, as makeTable uses the
// section names defined above.
const std::vector<Option>& table() {
  static const std::vector<Option> rows = makeTable();
  return rows;
}

// This list alone decides what write saves. A row left out is read but never saved by it, and an
// entry without a matching row makes write throw when it gets there. The pair of two empty texts
// is no key but the place where the sorting and filter settings are saved.
const std::vector<std::pair<QString, QString>>& writeOrder() {
  static const std::vector<std::pair<QString, QString>> order = [] {
    const char* const admin = "Admin";
    const char* const main = "Main";
    const std::vector<std::pair<const char*, const char*>> keys = {
        {main, "Podswietlenie"}, {main, "PodswietlenieKolor"}, {"Filtruj_0", "checkKolor"}, {admin, "Drukarka"},
        {admin, "Typ lumeno2"}, {admin, "Wydruk"}, {admin, "PapierFirmowy"}, {admin, "StylLumeno"},
        {admin, "Jezyk"}, {admin, "Rozmiar"}, {admin, "Oryginal"}, {admin, "TOpis"}, {admin, "sdata"},
        {admin, "Gradient"}, {admin, "NettoPrzedRabatem"}, {admin, "swift"}, {admin, "rgUwagiNaFakturze"},
        {admin, "rgArchiwizacja"}, {admin, "sciezka"}, {admin, "Magazyn"}, {admin, "chbPodatekOdWartoscDodanej"},
        {admin, "DomyslnyVatWart"}, {admin, "autoPDF"}, {admin, "Aktualizacja"}, {admin, "Kursy"},
        {admin, "Saldo"}, {admin, "pdfpath"}, {admin, "WalutowePLN"}, {"Clouds", "Dropbox"},
        {"Clouds", "Google"}, {"Clouds", "czasArchiwizacji"}, {"Clouds", "sciezkaDropbox"},
        {"Clouds", "sciezkaGoogle"}, {"Towary", "bNaglowek"}, {"Towary", "sNaglowek"}, {"Towary", "bNaglowek1"},
        {"Towary", "sNaglowek1"}, {main, "Id_sprzed"}, {main, "CB_Rodzaj"}, {main, "LiczOd"}, {main, "FormaPl"},
        {main, "TerminPl"}, {main, "MS"}, {main, "Kolumny"}, {main, "Zaplacona"}, {main, "IloscKopii2013"},
        {main, "Czysc"}, {main, "DrukujKursy"}, {main, "DrukujKursyTabela"}, {main, "checkWplacono"},
        {main, "POMNZ"}, {main, "chkDodatkowy"}, {main, "chkStopka"}, {main, "GrupaNabywcy"},
        {main, "GrupaTowary"}, {main, "bWS"}, {main, "Waluta"}, {main, "Bank"}, {main, "PowodZwolnienia"},
        {main, "PowodZwolnieniaWybrany"}, {"", "TaxExemption"}, {"PKWIU", "sDomysle1"}, {"PKWIU", "sDomysle2"},
        {"PKWIU", "Okres"}, {"PKWIU", "Poczatek"}, {"PKWIU", "Koniec"}, {"PKWIU", "Sprzedawca"},
        {"", ""},  // the filter settings of the document lists
        {"Zagraniczna", "Kraj"}, {"Zagraniczna", "RodzajGB"}, {"Zagraniczna", "RodzajIE"},
        {"Zlecenia", "sNaglowek1"}, {"RolnikRyczalt", "Typ"}, {"Lumeno", "ZakladkaF"}};
    std::vector<std::pair<QString, QString>> list;
    // The keys are held as plain text and converted once; both parts must match the table's
    // spelling exactly, letter case included, since option compares them as they are.
    for (const auto& [section, key] : keys) list.emplace_back(QString::fromUtf8(section), QString::fromUtf8(key));
    return list;
  }();
  return order;
}

// Returns the first row with this section and key. A pair that is not in the table is a mistake in
// the program and not in the user's file, hence the logic_error instead of an empty result.
const Option& option(const QString& section, const QString& key) {
  for (const Option& o : table()) {
    if (o.section == section && o.key == key) return o;
  }
  throw std::logic_error("no option " + section.toStdString() + "/" + key.toStdString());
}

namespace {

// The default a row shows, as the INI file writes it.
QString defaultText(const Context& context, const Option& row) {
  // The form has to match what the typed getters would read: flags as "1" or "0" and dates in ISO
  // form, since this text takes the place of the refused one. It must be asked for before the read
  // changes the control, because the default may be the control's own value.
  const QVariant value = row.defaultFor(context);
  switch (row.storage) {
    case Storage::Bool:
    case Storage::IntFlag:
      return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case Storage::Int:
      return QString::number(value.toInt());
    case Storage::Date:
      return value.toDate().toString(Qt::ISODate);
    case Storage::Text:
      break;
  }
  return value.toString();
}

// A stored value outside what the row's control allows is refused: the row reads its
// default, logged once.
void refuseOutOfRange(const Context& context, const Option& row) {
  // Rows without a check and contexts without the ranged view of the file are left alone. A
  // missing key is no violation either, as the read then takes the default itself. The check sees
  // the text without outer spaces, so " 2 " counts as 2, but refuse gets it as stored.
  if (!row.allowed || !context.ranged) return;
  const std::optional<QString> stored = context.ranged->stored(row.section, row.key);
  if (stored && !row.allowed(context, row, stored->trimmed()))
    context.ranged->refuse(row.section, row.key, *stored, defaultText(context, row));
}

}  // namespace

// The order matters: a bad value is refused before anything reads it, and the commands run last so
// that they see the new value. They run after a custom read too. If the read throws, none of the
// row's commands run.
void readOption(const Context& context, const Option& row) {
  refuseOutOfRange(context, row);
  if (row.read) {
    row.read(context, row);
  } else {
    // Taken before the control is set, since for many rows it is the control's present value. It
    // is also what the getters return for a missing key.
    const QVariant fallback = row.defaultFor(context);
    QVariant value;
    switch (row.storage) {
      case Storage::Bool:
        value = context.ini.getBool(row.section, row.key, fallback.toBool());
        break;
      case Storage::IntFlag:
        value = context.ini.getInt(row.section, row.key, fallback.toBool() ? 1 : 0) != 0;
        break;
      case Storage::Int:
        value = context.ini.getInt(row.section, row.key, fallback.toInt());
        break;
      case Storage::Text:
        value = context.ini.getString(row.section, row.key, fallback.toString());
        break;
      case Storage::Date:
        value = context.ini.getDate(row.section, row.key, fallback.toDate());
        break;
    }
    // A refusal by the control means that the row's storage and its widget do not fit together, so
    // it stops the read instead of leaving an old value on screen.
    if (!controls::setValue(context.control(*row.control), valueKind(row.storage), value))
      throw std::runtime_error(std::string("the control ") + optioncontrols::nameOf(*row.control) + " takes no such value");
  }
  // Run in the order the row lists them, whether or not the value differs from what the control
  // showed before.
  for (const Command command : row.afterRead) context.commands.run(command);
}

// Passes over the whole table and takes the rows of one step. An exception from a row ends the
// step, and the rows after it stay unread.
void read(const Context& context, Step step) {
  for (const Option& row : table()) {
    if (row.step == step) readOption(context, row);
  }
}

// The caller chooses the rows: the written mark is not looked at here. A row with no write action
// must have a control, because its value is taken from there.
void writeOption(const Context& context, const Option& row) {
  if (row.write) {
    row.write(context, row);
    return;
  }
  const QVariant value = controls::value(context.control(*row.control), valueKind(row.storage));
  switch (row.storage) {
    case Storage::Bool:
    case Storage::IntFlag:
      context.ini.setBool(row.section, row.key, value.toBool());
      break;
    case Storage::Int:
      context.ini.setInt(row.section, row.key, value.toInt());
      break;
    case Storage::Text:
      context.ini.setString(row.section, row.key, value.toString());
      break;
    case Storage::Date:
      context.ini.setDate(row.section, row.key, value.toDate());
      break;
  }
}

void write(const Context& context) {
  for (const auto& [section, key] : writeOrder()) {
    // Both parts must be empty to be the marker. TaxExemption has an empty section but a key, so
    // it goes on to writeOption like any other row.
    if (section.isEmpty() && key.isEmpty()) {
      // The sorting object is saved only if it has been made, while sortSave runs in either case.
      // Both write at this point of the order, between the ledger's keys and those of the foreign
      // documents.
      if (context.model.sorting) context.model.sorting->save();
      sortSave(context.ini);
      continue;
    }
    writeOption(context, option(section, key));
  }
}

}  // namespace options
