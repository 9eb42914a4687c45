/*
 * Loads, checks, stores and prints correcting notes, and runs the query behind the note list. A
 * note is found by its own number and names one invoice by number; typ_ decides whether that
 * invoice is sought among the sales or the purchase invoices. Reading goes through shared tables
 * with a current row: locate moves to the note, loadInvoice then moves to the invoice, and the
 * fields come from whatever row is current, so each read has to follow its lookup. Saving checks
 * everything first and then gives saveDocumentRow a set of callbacks that find, renumber and fill
 * the row. The sort order of the list is one variable for the whole program, not part of a note.
 */
#include "documents/notes/CorrectingNote.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "core/print/PrintSettings.h"
#include "database/DataAccess.h"
#include "documents/base/DocumentPrintout.h"
#include "documents/base/DocumentRowUnit.h"
#include "documents/base/IInvoiceDocument.h"
#include "documents/purchase/IReversedInvoice.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/Dataset.h"
#include "platform/report/Report.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <array>
#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("CommonCode\\reports\\RepCorrectingNote.cpp");
constexpr int kNoteReport = 13;
constexpr int kNoteKind = 18;
const QString kCrLf = QStringLiteral("\r\n");

// The columns of the note list, the only ones it may be ordered by.
constexpr std::array<const char*, 6> kListColumns = {"NR_NOTY", "NR_LUMENO", "DATA_WYST",
                                                     "TRESCPRZED", "TRESCPO", "NOTATKA"};
// Has to be one of kListColumns and has to stand before noteListOrder, which copies it during
// start-up; within a file such objects are initialised in the order they are written.
const QString kDefaultOrder = QStringLiteral("NR_NOTY");

// The order column of the note list.
QString noteListOrder = kDefaultOrder;

// The list's own column of that name (any letter case, blanks around it ignored), or an
// empty text for anything else.
QString listColumn(const QString& name) {
  // The whole text is compared, not its beginning: " nr_noty " becomes NR_NOTY and matches, while
  // "NR_NOTY DESC" matches nothing and gives an empty text.
  const QString wanted = name.trimmed().toUpper();
  for (const char* column : kListColumns)
    if (wanted == QLatin1String(column)) return wanted;
  return QString();
}

// Lengths of the stored text columns of LUMENO_NOTY.
constexpr int kNumberLength = 25;
constexpr int kTextLength = 250;

}  // namespace

// The two new parties belong to this note, and the destructor gives them up. No item lines are
// read, because there is no invoice number yet.
CorrectingNote::CorrectingNote(const LumenoPrintSettings* printSettings)
    : printSettings_(printSettings),
      seller_(new Vendor()),
      buyer_(new Purchaser()),
      issueDate_(currentDate()),
      invoiceDate_(currentDate()) {}

// sharedPart takes the note's own references, so the caller keeps its own. The invoice itself is
// not looked up here: its date is the caller's, and currency_ stays empty until load() runs.
CorrectingNote::CorrectingNote(const LumenoPrintSettings* printSettings, Vendor* seller, Purchaser* buyer,
                               const QString& number, const QString& invoiceNumber, const QString& textBefore,
                               const QString& textAfter, const QDate& issueDate, const QDate& invoiceDate, int typ)
    : printSettings_(printSettings),
      seller_(sharedPart(seller)),
      buyer_(sharedPart(buyer)),
      number_(number),
      invoiceNumber_(invoiceNumber),
      textBefore_(textBefore),
      textAfter_(textAfter),
      issueDate_(issueDate),
      invoiceDate_(invoiceDate),
      typ_(typ) {
  // Needs invoiceNumber_ and typ_, which select the rows and the item table, so it runs after the
  // members are set.
  loadInvoiceLines();
}

// Released rather than deleted, since the parties may still be in use by whoever passed them to
// the constructor.
CorrectingNote::~CorrectingNote() {
  seller_->release();
  buyer_->release();
}

// A hit also makes the note's row current in the table, which load() depends on when it reads the
// fields.
bool CorrectingNote::locate(const QString& number, bool warn) {
  const bool found = DataAccessI::locateInTable(DatasetKind::Noty, QStringLiteral("NR_NOTY"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

// Searches the rows of the list query instead of the table, so it moves the list's position and
// not the row that load() reads.
bool CorrectingNote::locateInList(const QString& number, bool warn) {
  const bool found = DataAccessI::locateInQuery(DatasetKind::Noty, QStringLiteral("NR_NOTY"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

bool CorrectingNote::openQuery(const QString& orderColumn) {
  // The archive grid hands over the field name of a clicked column; anything that is not a
  // column of this list is never pasted into the statement.
  const QString column = listColumn(orderColumn);
  noteListOrder = column.isEmpty() ? kDefaultOrder : column;
  return reopenQuery();
}

// A column name cannot be bound as a parameter, so the order is joined into the statement;
// noteListOrder therefore holds nothing but names from kListColumns.
bool CorrectingNote::reopenQuery() {
  const QString select =
      QStringLiteral("SELECT NR_NOTY, NR_LUMENO, DATA_WYST, TRESCPRZED, TRESCPO, NOTATKA FROM LUMENO_NOTY");
  // When the ordered statement fails, the list is opened unsorted instead; the answer is false
  // only if that fails too.
  if (DataAccessI::openQuery(DatasetKind::Noty, select + QStringLiteral(" ORDER BY ") + noteListOrder)) return true;
  return DataAccessI::openQuery(DatasetKind::Noty, select);
}

QString CorrectingNote::listOrder() { return noteListOrder; }

bool CorrectingNote::existsForInvoice(const QString& invoiceNumber) {
  return DataAccessI::exists(QStringLiteral("SELECT 1 FROM LUMENO_NOTY WHERE NR_LUMENO = ?"), {invoiceNumber});
}

// Members are overwritten as they are read, so a false answer after the note was found leaves this
// object partly changed. itemLines_ is not refreshed here; loadInvoiceLines() does that.
bool CorrectingNote::load(const QString& number, bool warn) {
  if (!locate(number, warn)) return false;
  try {
    const platform::Dataset& row = *recordTable(DatasetKind::Noty);
    number_ = row.asString(QStringLiteral("NR_NOTY"));
    textBefore_ = row.asString(QStringLiteral("TRESCPRZED"));
    textAfter_ = row.asString(QStringLiteral("TRESCPO"));
    issueDate_ = row.asDateTime(QStringLiteral("DATA_WYST")).date();
    invoiceNumber_ = row.asString(QStringLiteral("NR_LUMENO"));
    // A missing TYP and a stored 0 are treated alike: neither settles the kind, so it is worked
    // out from the number. "5/ZAK/1" is a purchase invoice at once; "5/1" is one if the purchase
    // table has it, otherwise a sales invoice if the sales table has it. A number present in both
    // counts as a purchase.
    const int storedTyp = row.isNull(QStringLiteral("TYP")) ? 0 : row.asInteger(QStringLiteral("TYP"));
    if (storedTyp != 0) {
      typ_ = storedTyp;
    } else if (invoiceNumber_.contains(QStringLiteral("/ZAK")) || IReversedInvoice::locate(invoiceNumber_, false)) {
      typ_ = PurchaseInvoice;
    } else if (IInvoiceDocument::locate(invoiceNumber_, false)) {
      typ_ = SalesInvoice;
    } else {
      showMessageById(106);
      return false;
    }
    if (loadInvoice(warn)) return true;
    showMessageById(106);
  } catch (const std::exception& e) {
    // An exception while reading is logged and turned into a false answer, so it does not reach
    // the caller.
    logRecordError(kSource, QStringLiteral("CorrectingNote::load"), e);
  }
  return false;
}

// Makes the corrected invoice's row current and reads its date, currency and parties.
bool CorrectingNote::loadInvoice(bool warn) {
  // This lookup is needed even after load() has worked out the kind, because a stored nonzero TYP
  // skips the lookups there and leaves the invoice's row unpositioned.
  const bool found = typ_ == PurchaseInvoice ? IReversedInvoice::locate(invoiceNumber_, false)
                                             : IInvoiceDocument::locate(invoiceNumber_, warn);
  if (!found) return false;
  const platform::Dataset& invoice =
      *recordTable(typ_ == PurchaseInvoice ? DatasetKind::Zakupowe : DatasetKind::Lumeno);
  invoiceDate_ = invoice.asDateTime(QStringLiteral("DATA_WYST")).date();
  currency_ = invoice.asString(QStringLiteral("WALUTA"));
  // Both idents are copied out before either party is loaded, so nothing the first load does can
  // change which buyer is read.
  const QString sellerIdent = invoice.asString(QStringLiteral("ID_SPRZEDAWCY"));
  const QString buyerIdent = invoice.asString(QStringLiteral("ID_KONTRAHENTA"));
  // The results are not examined: a party that fails to load does not make the invoice count as
  // missing. save() and prepare() test both parties again before they go on.
  seller_->load(sellerIdent, true);
  buyer_->load(buyerIdent, true);
  return true;
}

void CorrectingNote::loadInvoiceLines() {
  // Cleared first so that a repeated call replaces the lines instead of doubling them.
  itemLines_.clear();
  // Every typ other than PurchaseInvoice is read as a sales invoice. Only the sales statement
  // selects OPIS, so the description is asked for only in that case below.
  const bool sales = typ_ != PurchaseInvoice;
  const QString sql = sales ? QStringLiteral("SELECT NAZWA, PKWIU, KLASA, OPIS FROM WYST_POZYCJE "
                                             "WHERE NR_LUMENO = ? ORDER BY LP")
                            : QStringLiteral("SELECT NAZWA, PKWIU, KLASA FROM POZYCJE_ZAK "
                                             "WHERE NR_LUMENO = ? ORDER BY LP");
  forEachRow(sql, {invoiceNumber_}, [&](platform::Dataset& item) {
    QString line = item.asString(QStringLiteral("NAZWA"));
    const QString pkwiu = item.asString(QStringLiteral("PKWIU"));
    const QString klasa = item.asString(QStringLiteral("KLASA"));
    if (!pkwiu.isEmpty()) line += kCrLf + QStringLiteral("PKWIU: ") + pkwiu;
    // The class continues the PKWIU line if there is one: codes X and Y give "PKWIU: X, klasa: Y",
    // while a class alone starts its own line as "Klasa: Y".
    if (!klasa.isEmpty())
      line += (pkwiu.isEmpty() ? kCrLf + QStringLiteral("Klasa: ") : QStringLiteral(", klasa: ")) + klasa;
    if (sales) {
      const QString opis = item.asString(QStringLiteral("OPIS"));
      if (!opis.isEmpty()) line += kCrLf + QStringLiteral("Opis: ") + opis;
    }
    // One list entry stands for one item, although the entry may itself contain several text
    // lines.
    itemLines_ << line;
  });
}

// A note needs its own number and the corrected invoice's, and texts that fit their columns.
bool CorrectingNote::checkInput() const {
  if (trimText(number_).isEmpty()) {
    showMessageById(93);
    return false;
  }
  if (trimText(invoiceNumber_).isEmpty()) {
    showMessageById(106);
    return false;
  }
  // The entries refer to the texts instead of copying them, so the table must not outlive this
  // call. The first text that is too long ends the check.
  const struct {
    const QString& text;
    int length;
    const char* what;
  } fields[] = {{number_, kNumberLength, "Numer noty"},
                {invoiceNumber_, kNumberLength, "Numer dokumentu korygowanego"},
                {textBefore_, kTextLength, "Treść przed korektą"},
                {textAfter_, kTextLength, "Treść po korekcie"}};
  for (const auto& f : fields) {
    // Measured after trimming, just as writeColumns stores it: 250 characters followed by blanks
    // pass, 251 do not.
    if (trimText(f.text).length() > f.length) {
      showMessageBox(MessageType::Information, QStringLiteral("%1 może mieć najwyżej %2 znaków (wpisano %3).")
                                                   .arg(QString::fromUtf8(f.what))
                                                   .arg(f.length)
                                                   .arg(trimText(f.text).length()));
      return false;
    }
  }
  return true;
}

// Fills the row without posting it. NOTATKA is not among the columns set, so replacing a stored
// note leaves its remark as it was.
void CorrectingNote::writeColumns(platform::Dataset& row) const {
  row.setValue(QStringLiteral("TRESCPRZED"), trimText(textBefore_));
  row.setValue(QStringLiteral("TRESCPO"), trimText(textAfter_));
  row.setValue(QStringLiteral("DATA_WYST"), issueDate_);
  row.setValue(QStringLiteral("NR_NOTY"), trimText(number_));
  row.setValue(QStringLiteral("NR_LUMENO"), trimText(invoiceNumber_));
  row.setValue(QStringLiteral("TYP"), typ_);
}

void CorrectingNote::post(platform::Dataset& row) const {
  writeColumns(row);
  row.post();
}

// All refusals come before the unit of work is started, so a missing party, a bad input or a "no"
// to the question leaves the table unwritten.
bool CorrectingNote::save(const NumberProposal& proposal) {
  if (!Vendor::exists(seller_->getIdent(), true)) return false;
  if (!Purchaser::exists(buyer_->getIdent(), true)) return false;
  if (!checkInput()) return false;
  platform::Dataset* table = recordTable(DatasetKind::Noty);
  if (!openForSave(table, kSource, QStringLiteral("CorrectingNote::save"))) return false;
  // A copy of the number as entered: number_ may change through renumber, while relocate keeps
  // searching for this one.
  const QString number = trimText(number_);
  const NewDocumentNumber request = rowNumber(kNoteKind, number, issueDate_, *seller_, buyer_->getIdent(), proposal,
                                              [](const QString& n) { return locate(n, false); });
  // The proposal another program stored meanwhile is not the user's to replace: the
  // document goes in as a new one under the next free number.
  const bool stored = replacesStoredDocument(request);
  if (stored && !askQuestionById(8)) return false;
  // The row and, for a new note, the counter are committed together or not at all.
  DocumentRowUnit unit;
  unit.table = table;
  unit.stored = stored;
  unit.relocate = [&] { return locate(number, false); };
  unit.number = request;
  // The claimed number goes into number_ because writeColumns and getNumber() both read it from
  // there.
  unit.renumber = [this](const QString& claimed) { number_ = claimed; };
  // Uses writeColumns and not post(), since this callback only fills the row.
  unit.write = [&](platform::Dataset& row) { writeColumns(row); };
  unit.source = kSource;
  unit.method = QStringLiteral("CorrectingNote::save");
  return saveDocumentRow(unit);
}

QString CorrectingNote::baseFileName() const {
  return QStringLiteral("Nota_korygująca_") + sanitizeFileName(number_) + QLatin1Char('_') +
         makeFileName(buyer_->getCompany());
}

std::pair<bool, QString> CorrectingNote::prepare(OutputMode mode) {
  platform::Report* report = getReport(kNoteReport);
  if (!report) return {false, QString()};
  if (!Vendor::exists(seller_->getIdent(), true) || !Purchaser::exists(buyer_->getIdent(), true))
    return {false, QString()};
  // The note's own settings come first, then the program's; with neither, the SWIFT code is left
  // out.
  const LumenoPrintSettings* options = printSettings_ ? printSettings_ : getPrintSettings();
  const bool swift = options && options->getPrintSwift();
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  report->setVariable(QStringLiteral("bLogo"), seller_->printsLogo());
  report->setVariable(QStringLiteral("bPodpis"), seller_->printsSignature());
  text("dataWystawienia", formatDateDots(issueDate_));
  text("dataKorygowanego", formatDateDots(invoiceDate_));
  text("numer", number_);
  text("numerKorygowanego", invoiceNumber_);
  text("przed", textBefore_);
  text("po", textAfter_);
  // On a purchase invoice the contractor sold to the own company: the boxes change places.
  const bool purchase = typ_ == PurchaseInvoice;
  const QString sellerName = seller_->getDisplayName();
  const QString sellerBlock = seller_->getPrintText(0);
  const QString buyerName = buyer_->displayName();
  const QString buyerBlock = buyer_->detailsBlock(swift, 0);
  // seller_ is the own company for both kinds of invoice. With own company A and contractor B, a
  // sales note prints A in the seller's box and a purchase note prints B there.
  text("sBoldNaglSprzedawca", purchase ? buyerName : sellerName);
  text("sNaglSprzedawca", purchase ? buyerBlock : sellerBlock);
  text("sBoldNaglKontrahent", purchase ? sellerName : buyerName);
  text("sNaglKontrahent", purchase ? sellerBlock : buyerBlock);
  // Bound before the report runs and kept alive until runReport returns.
  PrintoutData data;
  data.bindSeller(*seller_);
  return runReport(mode, report, baseFileName());
}
