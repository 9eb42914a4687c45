// The loading steps of a stored document reopened into the issue tab. Each step copies one
// group of stored columns into the tab; the plans of ReopenSteps give their order per kind.

#include "mainwindow/issue/StoredDocumentLoader.h"

#include "ui_IssuePage.h"

#include "core/app/Weakmethods.h"
#include "core/config/IConfiguration.h"
#include "core/messages/Messages.h"
#include "database/TFormDatabase.h"
#include "documents/advance/AdvanceTakeOver.h"
#include "documents/advance/FakturaZal.h"
#include "documents/base/IInvoiceDocument.h"
#include "documents/corrections/ISalesCorrectionDocument.h"
#include "documents/corrections/InvoiceRRCorrection.h"
#include "documents/export/InvoiceExport.h"
#include "documents/foreign/IForeignDocument.h"
#include "documents/invoice/Invoice.h"
#include "documents/issuing/ReopenRules.h"
#include "documents/items/IDocumentItems.h"
#include "documents/items/ReportTables.h"
#include "documents/order/Zlecenie.h"
#include "documents/parts/DecimalPlaces.h"
#include "documents/proforma/FakturaProForma.h"
#include "documents/purchase/IReversedInvoice.h"
#include "documents/purchase/InvoiceRR.h"
#include "documents/release/Wydanie.h"
#include "mainwindow/issue/IssuePage.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/settings/ISettingsTab.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/Formats.h"
#include "platform/util/ScopeExit.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/CodeTables.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <functional>
#include <stdexcept>

namespace {

// The RODZAJ code of a receipt, for which a missing purchaser gives no message and the NIP tick is
// restored.
constexpr int kReceipt = 7;
constexpr int kNotFound = 58;
// The RODZAJ code that ticks checkRR for a purchase; the next constant but one is not needed
// there, as sales have a code of their own.
constexpr int kPurchaseFund = 33;
constexpr int kSalesFund = 9;

QString nameOf(const char* column) { return QString::fromLatin1(column); }

// The stored row of the number in the kind's table becomes its current row.
bool locateStored(DatasetKind table, const QString& number, bool warn) {
  // Each document class moves its own table to the row, and foundRow reads it from there. The warn
  // flag only decides about the message; the result is false either way when the row is not found,
  // and also for a table not listed here.
  switch (table) {
    case DatasetKind::Lumeno: return IInvoiceDocument::locate(number, warn);
    case DatasetKind::Zakupowe: return IReversedInvoice::locate(number, warn);
    case DatasetKind::Lumeno_zal: return fakturaZal::locate(number, warn);
    case DatasetKind::Lumeno_proforma: return fakturaProForma::locate(number, warn);
    case DatasetKind::Lumeno_expo: return InvoiceExport::locate(number, warn);
    case DatasetKind::Lumeno_zagr: return IForeignDocument::locate(number, warn);
    case DatasetKind::Lumeno_koryg: return ISalesCorrectionDocument::locate(number, warn);
    case DatasetKind::Lumeno_koryg_RR: return InvoiceRRCorrection::locate(number, warn);
    case DatasetKind::Zlecenia: return zlecenie::locate(number, warn);
    case DatasetKind::Lumeno_zbiorcze: return wydanie::locate(number, warn);
    default: return false;
  }
}

// The found row of the table, read once.
StoredRow foundRow(DatasetKind table) {
  // Works only after a successful locate on the same table. A missing row throws, so no step can
  // fill the tab from empty values.
  const platform::Dataset* rows = recordTable(table);
  if (!rows || !rows->hasCurrentRow()) throw std::runtime_error("the stored row cannot be read");
  return StoredRow(*rows);
}

// The combo's entry of that text; none selected when it has no such entry.
void selectEntry(QComboBox* combo, const QString& text) {
  controls::setItemIndexQuietly(combo, combo->findText(text, Qt::MatchExactly));
}

}  // namespace

// ------------------------------------------------------------------- the stored row

StoredRow::StoredRow(const platform::Dataset& row) {
  // Copies every value, so the row stays the same when later steps move the table to another
  // record. The names are stored in capitals, which is how the steps ask for them.
  for (int field = 0; field < row.fieldCount(); ++field) {
    const QString name = row.fieldName(field).toUpper();
    values_.insert(name, row.value(name));
  }
}

// The text keeps any padding it was stored with; identifiers, codes and numbers that are compared
// or looked up go through trimmed instead.
QString StoredRow::text(const QString& column) const { return value(column).toString(); }
QString StoredRow::trimmed(const QString& column) const { return text(column).trimmed(); }
// A null value reads as 0 here and in integer, so a step that must tell null from 0 takes the raw
// value, as currencyCodeAndRate does.
double StoredRow::number(const QString& column) const { return value(column).toDouble(); }
int StoredRow::integer(const QString& column) const { return value(column).toInt(); }
QDate StoredRow::date(const QString& column) const {
  // A timestamp column is reduced to its day. Anything else is tried as a plain date and gives an
  // invalid date when it is none.
  const QVariant stored = value(column);
  return stored.canConvert<QDateTime>() && stored.toDateTime().isValid() ? stored.toDateTime().date() : stored.toDate();
}
QByteArray StoredRow::bytes(const QString& column) const { return value(column).toByteArray(); }

// ------------------------------------------------------------------- the frame of the steps

StoredDocumentLoader::StoredDocumentLoader(IssuePage& page, const reopensteps::KindPlan& plan, bool interactive)
    : page_(page), ui_(*page.ui), model_(page.model_), plan_(plan), interactive_(interactive) {}

// Must succeed before runSteps, since the steps read the row taken here. When the number is not
// found, the message is shown and the row held so far stays.
bool StoredDocumentLoader::find(const QString& number) {
  if (!locateStored(plan_.table, number, true)) return false;
  row_ = foundRow(plan_.table);
  return true;
}

QString StoredDocumentLoader::storedNumber() const { return row_.text(plan_.numberColumn); }

// A step that throws ends the run, and what the steps before it wrote stays in the tab.
void StoredDocumentLoader::runSteps() {
  for (const Step step : plan_.steps) run(step);
}

// The item list must exist before the first step, as it is dereferenced for each of them. The
// switch has no default, which lets a compiler warn when a new Step has no case.
void StoredDocumentLoader::run(Step step) {
  IDocumentItems& list = *model_.wystawItems;
  switch (step) {
    case Step::Seller: return seller(row_, true);
    case Step::Purchaser: return purchaser(row_, true);
    // A receipt may have no stored purchaser, so for kind 7 the search stays silent.
    case Step::PurchaserUnlessReceipt: return purchaser(row_, row_.integer(nameOf("RODZAJ")) != kReceipt);
    case Step::Recipient: return recipient(row_.trimmed(nameOf("ID_ODBIORCY")));
    case Step::NoRecipient: return recipient(QString());
    case Step::Number: return number(row_);
    case Step::KindBox:
      // A fixed code wins, and 0 counts as one; only a negative code sends the step to the stored
      // column.
      return kindBox(plan_.kindCode >= 0 ? plan_.kindCode : row_.integer(plan_.kindColumn));
    case Step::VatProcedure: return vatProcedure(row_);
    case Step::Language: return language(row_);
    case Step::LedgerEvent: return ledgerEvent(row_);
    case Step::LedgerColumn: return ledgerColumn(row_);
    case Step::Header: return header(row_);
    case Step::Currency: return currencyFlags(row_);
    case Step::CurrencyCodeAndRate: return currencyCodeAndRate(row_);
    case Step::CurrencyText: return currencyText(row_);
    case Step::Exemption: return exemption(row_);
    case Step::Signatures: return signatures(row_);
    case Step::Remarks: return remarks(row_);
    case Step::RemarksText: ui_.edtWystawUwagi->setPlainText(row_.text(nameOf("UWAGI"))); return;
    case Step::RecipientVersion: model_.loadedRecipientId = row_.text(nameOf("ID_ODBIORCY2")); return;
    case Step::VersionIdents: return versionIdents(row_);
    case Step::Registration: return registration(row_);
    case Step::DeliveryMonth: return deliveryMonth(row_);
    case Step::RateTableNumber: list.getCurrency().setTableNumber(row_.trimmed(nameOf("KURSZ"))); return;
    case Step::RateTableDate: list.getCurrency().setDate(row_.text(nameOf("KURS_DATA"))); return;
    case Step::ExtraText: ui_.ED_Tekst->setPlainText(row_.text(nameOf("DODATKOWYTEKST"))); return;
    case Step::OrderReference: ui_.ED_Zamowienie->setText(row_.text(nameOf("ZAMOWIENIE"))); return;
    case Step::Items: return items();
    // Sets the field and the list. A later confirmation reads the amount back from the field, so
    // from then on the two shown decimals count.
    case Step::Paid: page_.setWystawPaid(row_.number(nameOf("WPLACONO"))); return;
    case Step::TodayRule: return todayRule();
    case Step::PriceBasis: page_.setLiczOdText(row_.trimmed(nameOf("LICZOD"))); return;
    case Step::FundFlag: return fundFlag();
    case Step::ReceiptNipFlag: return receiptNipFlag();
    case Step::ReleaseHeading:
      controls::setComboTextQuietly(ui_.cbWydanie, row_.text(nameOf("NAGLOWEK")));
      // A heading that is none of the entries is shown as stored.
      if (ui_.cbWydanie->currentText() != row_.text(nameOf("NAGLOWEK"))) {
        // Adding and choosing the entry must not start the box's handler. The new entry goes to
        // the end, which is why the last index is chosen, and it stays in the box afterwards.
        const QSignalBlocker quiet(ui_.cbWydanie);
        ui_.cbWydanie->addItem(row_.text(nameOf("NAGLOWEK")));
        ui_.cbWydanie->setCurrentIndex(ui_.cbWydanie->count() - 1);
      }
      return;
    case Step::ProformaFlag: ui_.checkProforma->setChecked(true); return;
    case Step::WeightAndTerms:
      ui_.DB_Waga->setText(row_.text(nameOf("WAGA")));
      ui_.DB_Warunki->setText(row_.text(nameOf("WARUNKI")));
      return;
    case Step::AdvanceStage: return advanceStage();
    case Step::RateText: ui_.ED_Kurs->setText(platform::formatFloat(row_.number(nameOf("KURS")))); return;
    case Step::EarlierAdvancePayments: return earlierAdvancePayments();
    case Step::PreviousAdvanceNumber: model_.previousAdvanceNumber = row_.trimmed(nameOf("NR_POD")); return;
    case Step::LedgerGroupOff: ui_.GroupBox9->setEnabled(false); return;
    case Step::ExportDates: return exportDates();
    case Step::SalesCorrectionKind: return salesCorrectionKind();
    // Corrections of sales documents get 1 or 2 from salesCorrectionKind; this one is fixed.
    case Step::RrCorrectionKind: list.getDocumentType().correction = 3; return;
    case Step::CorrectedSalesDocument: return correctedSalesDocument();
    case Step::CorrectedRrDocument: return correctedRrDocument();
    case Step::CorrectedRrFields:
      // Reads the corrected document's row, which CorrectedRrDocument must have filled earlier in
      // the plan.
      ui_.edtWystawStaryNumer->setText(corrected_.text(nameOf("NR_LUMENO")));
      return ledgerColumn(corrected_);
    // The correction date steps restore a payment date but no term, so the term box is set to its
    // first entry without its handler running.
    case Step::ChooseDatePreset: controls::setItemIndexQuietly(ui_.cbbWystawPaymentDate, 0); return;
    case Step::CorrectionDates: return correctionDates(true);
    case Step::CorrectionDatesNoDelivery: return correctionDates(false);
    case Step::CorrectionPriceBasis: return correctionPriceBasis();
    case Step::ForeignParties: return foreignParties();
    case Step::ForeignDates: return foreignDates();
    case Step::ForeignPaid: return foreignPaid();
    case Step::ForeignCountryAndVariant: return foreignCountryAndVariant();
    case Step::OrderMemos: return orderMemos();
    case Step::OrderCurrency: return orderCurrency();
    case Step::NumberAsOrderReference: ui_.ED_Zamowienie->setText(row_.text(plan_.numberColumn)); return;
    case Step::PlaceOfIssue: ui_.ED_MiejscWyst->setText(row_.text(nameOf("MIEJSCE_WYST"))); return;
    case Step::OrderTitle: controls::setComboTextQuietly(ui_.ComboZlecenie, row_.text(nameOf("TYTUL"))); return;
  }
}

// ------------------------------------------------------------------- shared steps

void StoredDocumentLoader::seller(const StoredRow& row, bool warn) {
  const QString ident = row.trimmed(nameOf("ID_SPRZEDAWCY"));
  // A seller that is no longer stored was named by the search; the box keeps the new one's.
  if (Vendor::exists(ident, warn)) page_.setWystawSprzedawca(ident);
}

// A purchaser that is not stored leaves the box unchanged, whatever the warn flag says.
void StoredDocumentLoader::purchaser(const StoredRow& row, bool warn) {
  const QString ident = row.trimmed(nameOf("ID_KONTRAHENTA"));
  if (Purchaser::exists(ident, warn, false)) page_.setWystawNabywca(ident);
}

void StoredDocumentLoader::recipient(const QString& ident) { page_.setWystawOdbiorca(ident); }

void StoredDocumentLoader::number(const StoredRow& row) {
  ui_.edtWystawNumerDokumentu->setText(row.text(plan_.numberColumn));
}

// The code is turned into its name and the name is looked up in the box, so a kind the box does
// not list leaves it without a selection.
void StoredDocumentLoader::kindBox(int code) { selectEntry(ui_.comboRodzaj, documentTypeName(code)); }

void StoredDocumentLoader::vatProcedure(const StoredRow& row) {
  selectEntry(ui_.TypLumeno, vatProcedureName(row.integer(nameOf("ITYP"))));
}

void StoredDocumentLoader::language(const StoredRow& row) {
  selectEntry(ui_.ComboJezyk, languageName(row.integer(nameOf("JEZYK"))));
}

void StoredDocumentLoader::ledgerEvent(const StoredRow& row) {
  controls::setComboTextQuietly(ui_.Zdarzenie, row.text(nameOf("ZDARZENIE")));
}

void StoredDocumentLoader::ledgerColumn(const StoredRow& row) {
  selectEntry(ui_.Kolumna, row.trimmed(nameOf("KOL")));
}

// The dates and payment boxes are filled quietly: a handler running halfway could work out one of
// them from another and replace a stored value. The step also restores the order number, price
// basis, place, extra text and version identifiers, so plans that use it need no separate steps
// for these.
void StoredDocumentLoader::header(const StoredRow& row) {
  controls::setDateQuietly(ui_.dtWystawDataWystawienia, row.date(nameOf("DATA_WYST")));
  controls::setDateQuietly(ui_.dtpPaymentDate, row.date(nameOf("DATA_PL")));
  controls::setDateQuietly(ui_.DateTimePicker3, row.date(nameOf("DATA_SP")));
  controls::setComboTextQuietly(ui_.cbbWystawPaymentDate, row.text(nameOf("TERMIN_PL")));
  controls::setComboTextQuietly(ui_.cbbWystawPaymentForm, row.text(nameOf("FORMA_PL")));
  ui_.ED_Zamowienie->setText(row.text(nameOf("ZAMOWIENIE")));
  page_.setLiczOdText(row.trimmed(nameOf("LICZOD")));
  ui_.ED_MiejscWyst->setText(row.text(nameOf("MIEJSCE_WYST")));
  ui_.ED_Tekst->setPlainText(row.text(nameOf("DODATKOWYTEKST")));
  versionIdents(row);
}

// These are the versions stored with the document, not the register entries chosen by seller and
// purchaser. validateWystaw uses them in a batch of archived documents to load the parties as they
// were.
void StoredDocumentLoader::versionIdents(const StoredRow& row) {
  model_.loadedSellerId = row.text(nameOf("ID_SPRZEDAWCY2"));
  model_.loadedPurchaserId = row.text(nameOf("ID_KONTRAHENTA2"));
}

void StoredDocumentLoader::currencyFlags(const StoredRow& row) {
  // -1 (or nothing) was stored before the flags were kept: the tick stays as it is.
  // The PLN summary is a tick of the settings page, the rate and its table the tab's own.
  const auto flag = [&](const char* column, const std::function<void(bool)>& tick) {
    // A stored 1 ticks and a stored 0 unticks, while null, a missing value and -1 leave the
    // control alone.
    const QVariant stored = row.value(nameOf(column));
    if (stored.isValid() && !stored.isNull() && stored.toInt() != -1) tick(stored.toInt() != 0);
  };
  flag("PRZELICZ_WALUTE", [this](bool on) {
    if (model_.settingsTab) model_.settingsTab->setPlnSummaryTicked(on);
  });
  flag("DRUKUJ_KURS", [this](bool on) { ui_.checkDrukujKurs->setChecked(on); });
  flag("DRUKUJ_TABELE", [this](bool on) { ui_.checkTabelaKursy->setChecked(on); });
  currencyCodeAndRate(row);
}

void StoredDocumentLoader::currencyCodeAndRate(const StoredRow& row) {
  // A null rate is passed on as an empty text, so that it is not taken for a stored rate of 0.
  const QVariant rate = row.value(nameOf("KURS"));
  page_.setWystawWaluta(row.trimmed(nameOf("WALUTA")),
                        rate.isNull() ? QString() : platform::formatFloat(rate.toDouble()));
}

void StoredDocumentLoader::currencyText(const StoredRow& row) {
  controls::setComboTextQuietly(ui_.CB_Waluta, row.trimmed(nameOf("WALUTA")));
}

void StoredDocumentLoader::exemption(const StoredRow& row) {
  const QString basis = row.text(nameOf("PODSTAWA_ZWOLNIENIA"));
  // The stored basis alone decides the tick. With an empty basis the type and text are not
  // touched, so the tick is what tells whether they count.
  ui_.cbTaxExemptionVisibility->setChecked(!basis.isEmpty());
  if (!basis.isEmpty()) {
    controls::setItemIndexQuietly(ui_.cbbTaxExemption, row.integer(nameOf("TYP_ZWOLNIENIA")));
    ui_.edtTaxExemption->setText(basis);
  }
  // Setting the tick from code does not send a click in Qt, so the handler is called by hand. It
  // comes last to find the type and text already filled.
  page_.cbTaxExemptionVisibilityClick();
}

void StoredDocumentLoader::signatures(const StoredRow& row) {
  page_.setPodpisSprzedawcy(row.text(nameOf("IN_SPRZED")));
  page_.setPodpisNabywcy(row.text(nameOf("IN_NAB")), true);
}

void StoredDocumentLoader::remarks(const StoredRow& row) {
  // The picture is restored in every case, before the mode is chosen; a row without one passes
  // empty bytes.
  page_.restoreRemarksPicture(row.bytes(nameOf("UWAGI_OBRAZ")));
  const QString text = row.text(nameOf("UWAGI"));
  if (text.isEmpty()) {
    ui_.edtWystawUwagi->clear();
    page_.setUwagiMode(0);
  } else if (text == QStringLiteral("Wczytano logo")) {
    // This text is a marker saying that the remarks are a picture, so it selects the picture mode
    // and is not shown in the memo.
    page_.setUwagiMode(2);
  } else {
    ui_.edtWystawUwagi->setPlainText(text);
    page_.setUwagiMode(1);
  }
}

void StoredDocumentLoader::registration(const StoredRow& row) {
  // Without a configuration the edition counts as 0 and nothing is restored. Only editions 1 and 2
  // fill the box, from the column SP_WYSYLKI.
  const int edition = model_.configuration ? model_.configuration->getEdition() : 0;
  if (edition == 1 || edition == 2) controls::setComboTextQuietly(ui_.cbRejestracja, row.text(nameOf("SP_WYSYLKI")));
}

void StoredDocumentLoader::deliveryMonth(const StoredRow& row) {
  // The tick belongs to the settings page, so reopening a document changes it there too.
  if (model_.settingsTab) model_.settingsTab->setSaleMonthTicked(row.integer(nameOf("MIES_SP")) != 0);
}

void StoredDocumentLoader::todayRule() {
  // Works on what the controls show, not on the stored row, so the term and issue date must
  // already be restored. The term is then judged against today's date.
  const QString term = reopenrules::paymentTermAfterReopen(ui_.cbbWystawPaymentDate->currentText(),
                                                           ui_.dtWystawDataWystawienia->date(), currentDate());
  controls::setComboTextQuietly(ui_.cbbWystawPaymentDate, term);
}

// ------------------------------------------------------------------- the items

void StoredDocumentLoader::items() {
  platform::Dataset* stored = FormDatabase ? FormDatabase->dataset(QStringLiteral("Q_Pozycje")) : nullptr;
  IDocumentItems& list = *model_.wystawItems;
  platform::Dataset* working = list.getDataSet();
  // Checked before anything is changed, so a failure here leaves the working table as it was.
  if (!stored || !working) throw std::runtime_error("the item tables are not open");
  stored->close();
  stored->setSql(reopensteps::itemStatement(plan_.items));
  // The number is taken from the stored row, in the column the plan names, and bound to the
  // statement's one parameter.
  stored->setParams({row_.text(plan_.numberColumn)});
  stored->open();
  stored->first();
  // "Nowy" has emptied the table just before: it is emptied again only when it holds rows.
  const bool alreadyEmpty = working->isOpen() && working->state() == platform::DatasetState::Browse &&
                            working->allFetched() && working->isEmpty();
  // A plan that does not ask for emptying appends to whatever the table holds. A table that is
  // closed, being edited or not fully fetched cannot be known to be empty, so it is emptied.
  if (plan_.items.emptied && !alreadyEmpty) emptyWorkingTable(*working);
  if (!working->isOpen()) working->open();
  // Appending recalculates nothing; the confirmation at the end recalculates once.
  list.setChangeEventsEnabled(false);
  // The scope exit ends the batch even when a row fails to copy. It does not restore the change
  // events: they stay off after the return, until confirmWystawItems or another guarded method of
  // the page turns them on.
  list.beginUpdate();
  const platform::ScopeExit batchEnd([&list] { list.endUpdate(); });
  for (; !stored->eof(); stored->next()) copyItemRow(*stored, *working);
  stored->close();
}

// Appends and posts one working row. LP, NAZWA, ILOSC, VAT and JM are written for every kind; the
// rest follows the plan's column list, with stored amounts copied as they are, without rounding.
void StoredDocumentLoader::copyItemRow(const platform::Dataset& stored, platform::Dataset& working) {
  const auto number = [&](const char* column) { return stored.asDouble(nameOf(column)); };
  working.append();
  working.setValue(QStringLiteral("LP"), static_cast<int>(stored.asInteger(QStringLiteral("LP"))));
  for (const char* text : {"NAZWA"}) working.setValue(nameOf(text), stored.asString(nameOf(text)));
  working.setValue(QStringLiteral("ILOSC"), number("ILOSC"));
  // The rate is a text, and padding from the stored column would make it differ from the same rate
  // without padding.
  working.setValue(QStringLiteral("VAT"), stored.asString(QStringLiteral("VAT")).trimmed());
  working.setValue(QStringLiteral("JM"), stored.asString(QStringLiteral("JM")));
  // These columns are copied as numbers. Any other listed column is copied as text, apart from the
  // two with branches of their own below.
  static const QStringList amounts{"NETTO", "NETTO_JEDN", "KWOTAVAT", "BRUTTO", "RABATPR"};
  for (const QString& column : plan_.items.columns) {
    if (column == QStringLiteral("BRUTTO_JEDN")) {
      // The stored amounts may carry more decimals than the run's precision: a driven
      // output then computes with as many (up to 4).
      if (!interactive_ && plan_.items.raisesPrecision)
        page_.raisePrecisionFromTexts(platform::formatFloat(number("BRUTTO")), platform::formatFloat(number("NETTO")),
                                      platform::formatFloat(number("KWOTAVAT")), precision_);
      // Read after the precision may have been raised, so the row that raises it already uses the
      // new value. If a row raises it from 2 to 3, its unit price gets 3 decimals, unless the plan
      // fixes the number.
      const int decimals = plan_.items.unitGrossDecimals >= 0 ? plan_.items.unitGrossDecimals : getDecimalPlaces();
      working.setValue(column, reopenrules::unitGross(number("BRUTTO"), number("ILOSC"), decimals));
    } else if (column == QStringLiteral("RABATOLD")) {
      // This branch and the one above come before the check for the column, so the stored table
      // needs neither RABATOLD nor BRUTTO_JEDN.
      working.setValue(column, number("RABATPR"));
    } else if (!stored.hasField(column)) {
      continue;  // an older table without the column: the append's value stays
    } else if (amounts.contains(column)) {
      working.setValue(column, stored.asDouble(column));
    } else {
      working.setValue(column, stored.asString(column));
    }
  }
  working.post();
}

// ------------------------------------------------------------------- steps of one kind

void StoredDocumentLoader::fundFlag() {
  const int fundKind = plan_.table == DatasetKind::Zakupowe ? kPurchaseFund : kSalesFund;
  // Sets the tick both ways, so a tick left by the document before is removed when the kind is
  // another one.
  ui_.checkRR->setChecked(row_.integer(plan_.kindColumn) == fundKind);
}

void StoredDocumentLoader::receiptNipFlag() {
  // ITYP is read as this tick only for receipts; other kinds leave it alone. validateWystaw later
  // uses the tick to decide whether the purchaser must be stored.
  if (row_.integer(nameOf("RODZAJ")) == kReceipt) ui_.checkNIPNabywcy->setChecked(row_.integer(nameOf("ITYP")) == 1);
}

void StoredDocumentLoader::advanceStage() {
  // Cleared at the start of the plan so that no sum from another document remains;
  // earlierAdvancePayments fills it near the end.
  paidBefore_ = 0;
  const int stage = reopenrules::advanceStage(row_.integer(nameOf("KONCOWA")), row_.trimmed(nameOf("NR_POD")));
  // The stage goes into the document type as well as the box, because the box is set without its
  // handler.
  model_.wystawItems->getDocumentType().advanceStage = stage;
  controls::setComboTextQuietly(ui_.cbbWystawZaliczkowaType, advanceStageName(stage));
}

void StoredDocumentLoader::earlierAdvancePayments() {
  // Gets this document's number, the number of the one before it and a function to look up further
  // links. The sum is only kept in the loader here; this step does not write it to the page.
  paidBefore_ = reopenrules::earlierAdvancePayments(row_.trimmed(nameOf("NR_F_ZAL")), row_.trimmed(nameOf("NR_POD")),
                                                    storedAdvanceLink);
}

void StoredDocumentLoader::exportDates() {
  const QDate issued = row_.date(nameOf("DATA_WYST"));
  controls::setDateQuietly(ui_.dtWystawDataWystawienia, issued);
  // The delivery date is derived from the issue date and the stored date together, not copied like
  // the other dates here.
  controls::setDateQuietly(ui_.DateTimePicker3, reopenrules::exportDeliveryDate(issued, row_.date(nameOf("DATA_SP"))));
  ui_.ED_MiejscWyst->setText(row_.text(nameOf("MIEJSCE_WYST")));
  controls::setDateQuietly(ui_.dtpPaymentDate, row_.date(nameOf("DATA_PL")));
  controls::setComboTextQuietly(ui_.cbbWystawPaymentDate, row_.text(nameOf("TERMIN_PL")));
  controls::setComboTextQuietly(ui_.cbbWystawPaymentForm, row_.text(nameOf("FORMA_PL")));
}

// ------------------------------------------------------------------- corrections

void StoredDocumentLoader::salesCorrectionKind() {
  const QString corrected = row_.text(nameOf("NR_LUMENO"));
  // Both tables are searched without messages, since the number is normally found in just one of
  // them. The searches move those tables' current rows, which does not disturb the copied row of
  // the correction.
  const bool advanceStored = fakturaZal::locate(corrected, false);
  const bool invoiceStored = IInvoiceDocument::locate(corrected, false);
  model_.wystawItems->getDocumentType().correction = reopenrules::salesCorrectionKind(
      reopenrules::storedFlag(row_.text(nameOf("RODZAJ_KOR"))), advanceStored, invoiceStored);
}

void StoredDocumentLoader::correctedSalesDocument() {
  const QString corrected = row_.text(nameOf("NR_LUMENO"));
  // Relies on salesCorrectionKind having run. 2 means that an advance invoice is corrected; any
  // other value takes the path for an ordinary invoice below.
  if (model_.wystawItems->getDocumentType().correction == 2) {
    fakturaZal advance(model_.documentPrintSettings);
    // A corrected document that is gone: the correction cannot be shown against it.
    if (!advance.load(corrected, true) || !fakturaZal::locate(corrected, false)) throw ReopenAbandoned{};
    // These become the amounts before the correction, which refreshWystawTotals subtracts from the
    // new ones. They are handed over now because the loaded document ends with this block.
    model_.correctedItems->assign(*advance.getItems());
    // Reads the row found by the locate in the condition above; loading the document alone is not
    // relied on for that.
    corrected_ = foundRow(DatasetKind::Lumeno_zal);
    kindBox(6);
    recipient(corrected_.trimmed(nameOf("ID_ODBIORCY")));
    // The plan for sales corrections has no Paid step, so this is where the paid amount comes
    // from, worked out from the advance's gross and remaining amounts.
    page_.setWystawPaid(
        reopenrules::correctedAdvancePaid(corrected_.number(nameOf("BRUTTO")), corrected_.number(nameOf("POZOSTALO"))));
    ui_.edtWystawStaryNumer->setText(corrected_.text(nameOf("NR_F_ZAL")));
    // Signatures and extra text are only a first filling: later steps of the plan replace them
    // with the correction's own.
    signatures(corrected_);
    ui_.ED_Tekst->setPlainText(corrected_.text(nameOf("DODATKOWYTEKST")));
    // The plan has no exemption step for the correction itself, so the corrected document's basis
    // stays.
    exemption(corrected_);
    return;
  }
  Invoice invoice(model_.documentPrintSettings);
  // The load may show a message, so the search after it is silent. If either fails, the exception
  // ends the whole run rather than this step alone.
  if (!invoice.load(corrected, true) || !IInvoiceDocument::locate(corrected, false)) throw ReopenAbandoned{};
  model_.correctedItems->assign(*invoice.getItems());
  corrected_ = foundRow(DatasetKind::Lumeno);
  kindBox(corrected_.integer(nameOf("RODZAJ")));
  recipient(corrected_.trimmed(nameOf("ID_ODBIORCY")));
  ui_.edtWystawStaryNumer->setText(corrected_.text(nameOf("NR_LUMENO")));
  signatures(corrected_);
  // The ledger event and column come from the corrected invoice, as the plan does not read them
  // from the correction. The advance path above sets neither.
  ledgerEvent(corrected_);
  ledgerColumn(corrected_);
  exemption(corrected_);
}

void StoredDocumentLoader::correctedRrDocument() {
  const QString corrected = row_.text(nameOf("NR_LUMENO"));
  InvoiceRR invoice(model_.documentPrintSettings);
  // This step runs before the seller and purchaser are chosen, so when the corrected invoice is
  // gone only the correction code has been set by then.
  if (!invoice.load(corrected, true) || !IReversedInvoice::locate(corrected, false)) throw ReopenAbandoned{};
  model_.correctedItems->assign(*invoice.getItems());
  corrected_ = foundRow(DatasetKind::Zakupowe);
  // Only the kind is shown at this point. The corrected number and ledger column wait for
  // CorrectedRrFields, which runs after the parties.
  kindBox(corrected_.integer(nameOf("RODZAJ")));
}

void StoredDocumentLoader::correctionDates(bool withDelivery) {
  controls::setDateQuietly(ui_.dtWystawDataWystawienia, row_.date(nameOf("DATA_WYST")));
  controls::setDateQuietly(ui_.dtpPaymentDate, row_.date(nameOf("DATA_PL")));
  // Without the flag the delivery date in the tab keeps the value it had.
  if (withDelivery) controls::setDateQuietly(ui_.DateTimePicker3, row_.date(nameOf("DATA_SP")));
  controls::setComboTextQuietly(ui_.cbbWystawPaymentForm, row_.text(nameOf("FORMA_PL")));
  ui_.ED_Przyczyna->setPlainText(row_.text(nameOf("PRZYCZ_KOR")));
  ui_.ED_MiejscWyst->setText(row_.text(nameOf("MIEJSCE_WYST")));
}

void StoredDocumentLoader::correctionPriceBasis() {
  const QString own = row_.trimmed(nameOf("LICZOD"));
  // A basis that is empty or only blanks counts as not stored, and the corrected document's basis
  // is used, so its row must already be loaded.
  page_.setLiczOdText(own.isEmpty() ? corrected_.trimmed(nameOf("LICZOD")) : own);
}

// ------------------------------------------------------------------- foreign-language invoices

void StoredDocumentLoader::foreignParties() { seller(row_, false), purchaser(row_, false); }

// Like header, but without order number, price basis, place and texts; the plan restores the price
// basis and extra text in steps of their own.
void StoredDocumentLoader::foreignDates() {
  controls::setDateQuietly(ui_.dtWystawDataWystawienia, row_.date(nameOf("DATA_WYST")));
  controls::setDateQuietly(ui_.dtpPaymentDate, row_.date(nameOf("DATA_PL")));
  controls::setDateQuietly(ui_.DateTimePicker3, row_.date(nameOf("DATA_SP")));
  controls::setComboTextQuietly(ui_.cbbWystawPaymentDate, row_.text(nameOf("TERMIN_PL")));
  controls::setComboTextQuietly(ui_.cbbWystawPaymentForm, row_.text(nameOf("FORMA_PL")));
  deliveryMonth(row_);
}

void StoredDocumentLoader::foreignPaid() {
  IDocumentItems& list = *model_.wystawItems;
  page_.setWystawPaid(row_.number(nameOf("WPLACONO")));
  // Any stored value other than 0 becomes 1. It comes after the paid amount, and a later
  // updatePaidAndRemaining replaces it with the settled state.
  list.setZaplacona(row_.integer(nameOf("ZAPLACONA")) != 0 ? 1 : 0);
  // Only a table number as the banks write it (beginning with its digits) is kept.
  const QString table = row_.trimmed(nameOf("KURSZ"));
  // The test for an empty text comes first because reading its first character would be out of
  // range. Anything else leaves the currency's table number unchanged.
  if (!table.isEmpty() && table.at(0).isDigit()) list.getCurrency().setTableNumber(table);
}

void StoredDocumentLoader::foreignCountryAndVariant() {
  selectEntry(ui_.cbbTypZagraniczne, foreignCountryName(row_.integer(nameOf("KRAJ"))));
  const int variant = row_.integer(nameOf("ITYPGB"));
  // The country is read back from the box, so the entry really selected decides which variant box
  // is filled. ITYPGB serves both boxes; other countries have no variant.
  switch (foreignCountryFromName(ui_.cbbTypZagraniczne->currentText())) {
    case 0: selectEntry(ui_.cbbWystawRodzajGB, vatVariantName(variant)); break;
    case 2: selectEntry(ui_.cbbWystawRodzajIrlandia, billVariantName(variant)); break;
    default: break;
  }
}

// ------------------------------------------------------------------- service orders

void StoredDocumentLoader::orderMemos() {
  ui_.MemoKlient->setPlainText(row_.text(nameOf("INFOKLIENT")));
  ui_.MemoSprzedawca->setPlainText(row_.text(nameOf("INFOSPRZEDAWCA")));
  controls::setComboTextQuietly(ui_.ComboZlecenie, row_.text(nameOf("TYTUL")));
}

void StoredDocumentLoader::orderCurrency() {
  const QString code = row_.trimmed(nameOf("WALUTA"));
  // The stored code zł stands for the first entry and is not looked up by its text.
  const int item = code == QStringLiteral("zł") ? 0 : ui_.CB_Waluta->findText(code, Qt::MatchExactly);
  // A code the box does not offer stays as its text, no entry chosen.
  if (item >= 0) controls::setItemIndexQuietly(ui_.CB_Waluta, item);
  // The entry was chosen quietly, so the change handler is called by hand. The stored rate is
  // written after it, so that it stands whatever the handler put into the field.
  page_.CB_WalutaChange();
  ui_.ED_Kurs->setText(platform::formatFloat(row_.number(nameOf("KURS"))));
}
