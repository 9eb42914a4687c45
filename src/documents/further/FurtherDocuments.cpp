/*
 * Finds and stores seven kinds of documents by one procedure, steered by a table that gives each
 * kind its dataset, tables, key columns and effect on the stock. A save first makes its checks and
 * settles whether the number is already stored, then writes header, items and stock in a single
 * unit of work, which is committed at the end or abandoned on an exception. What differs between
 * kinds comes in as callbacks in FurtherPost. The text helpers at the end serve the kinds' own
 * checks, which run before the unit opens.
 */
#include "documents/further/FurtherDocuments.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "database/DataAccess.h"
#include "documents/base/DocumentRowUnit.h"
#include "documents/base/IMainDocument.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/parts/Signature.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

#include <array>
#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("CommonCode\\documents\\FurtherDocuments");

// The only table and column names the family's statements are made of.
constexpr std::array<FurtherMember, 7> kMembers{{
    {FurtherKind::ProForma, "fakturaProForma", DatasetKind::Lumeno_proforma, "LUMENO_PROFORMA", "NR_F_PROFORMA",
     "WYST_POZYCJE_PROFORMA", "NR_F_PROFORMA", StockRule::Untouched},
    {FurtherKind::Advance, "fakturaZal", DatasetKind::Lumeno_zal, "LUMENO_ZAL", "NR_F_ZAL", "WYST_POZYCJE_ZAL",
     "NR_F_ZAL", StockRule::TakenOut},
    {FurtherKind::Release, "wydanie", DatasetKind::Lumeno_zbiorcze, "ZBIORCZE", "NR_LUMENO", "POZYCJE_ZBIORCZE",
     "NR_LUMENO", StockRule::TakenOut},
    {FurtherKind::Foreign, "IForeignDocument", DatasetKind::Lumeno_zagr, "LUMENO_ZAGR", "NR_LUMENO",
     "WYST_POZYCJE_ZAGR", "NR_LUMENO", StockRule::TakenOut},
    {FurtherKind::Reversed, "IReversedInvoice", DatasetKind::Zakupowe, "ZAKUPOWE", "NR_LUMENO", "POZYCJE_ZAK",
     "NR_LUMENO", StockRule::PutBack},
    {FurtherKind::Export, "InvoiceExport", DatasetKind::Lumeno_expo, "LUMENO_EXPO", "NR_F_EXPO", "WYST_POZYCJE_EXPO",
     "NR_F_EXPO", StockRule::TakenOut},
    {FurtherKind::Order, "zlecenie", DatasetKind::Zlecenia, "ZLECENIA", "NR_LUMENO", "POZYCJE_ZLECENIA", "NR_LUMENO",
     StockRule::Untouched},
}};

// The names in the table are plain ASCII, which Latin-1 decodes unchanged.
QString text(const char* name) { return QString::fromLatin1(name); }

}  // namespace

// The reference points into a constant table and stays valid for the whole run. An unlisted kind
// throws instead of returning a default, and in a save that happens before the try block, so the
// caller receives the exception.
const FurtherMember& furtherMember(FurtherKind kind) {
  for (const FurtherMember& m : kMembers)
    if (m.kind == kind) return m;
  throw std::invalid_argument("not a member of the further document kinds");
}

bool locateFurther(FurtherKind kind, const QString& number, bool warn) {
  // An empty number gives false without a message, even with warn set; the list search below does
  // show it.
  if (number.isEmpty()) return false;
  const FurtherMember& m = furtherMember(kind);
  const bool found = DataAccessI::locateInTable(m.dataset, text(m.keyColumn), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

bool locateFurtherInList(FurtherKind kind, const QString& number, bool warn) {
  const FurtherMember& m = furtherMember(kind);
  const bool found = !number.isEmpty() && DataAccessI::locateInQuery(m.dataset, text(m.keyColumn), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

// The order matters: checks and questions first, then the unit of work. Every return before the
// unit leaves the database unwritten.
bool saveFurtherDocument(FurtherKind kind, IMainDocument& document, bool ask, const FurtherPost& post) {
  const FurtherMember& m = furtherMember(kind);
  const QString method = text(m.className) + QStringLiteral("::save");
  IDocumentItems& items = *document.getItems();

  // The checks: a refusal writes nothing.
  if (!Vendor::exists(document.getVendor()->getIdent(), true)) return false;
  if (!Purchaser::exists(document.getPurchaser()->getIdent(), true)) return false;
  if (post.extraCheck && !post.extraCheck()) return false;
  QString number = trimText(document.getNumber());
  if (number.isEmpty()) {
    showMessageById(93);
    return false;
  }
  platform::Dataset* table = recordTable(m.dataset);
  if (!openForSave(table, kSource, method)) {
    // Message 128 is shown here only when there is no table at all.
    if (!table) showMessageById(128);
    return false;
  }
  // The callback tells whether a number is taken in this kind's header table. Only names from the
  // member table are put into the statement; the number is bound as a parameter.
  const NewDocumentNumber request = document.newNumber([&m](const QString& n) {
    return DataAccessI::exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(text(m.headerTable), text(m.keyColumn)), {n});
  });
  // Besides giving the answer, this makes the stored row current in the table, without a message
  // when there is none.
  bool stored = locateFurther(kind, number, false);
  // The proposal another program stored meanwhile is not the user's to replace: the
  // document goes in as a new one under the next free number.
  if (stored && proposalStoredMeanwhile(request)) stored = false;
  // The question concerns overwriting only, so a new document is never asked about.
  if (stored && ask && !askQuestionById(8)) return false;

  // Kept because the document may be renumbered below and must get this number back if the save
  // fails.
  const QString given = document.getNumber();
  // Opened after the last question, so that no unit is held open while the user is deciding.
  BusinessWork work(table);
  try {
    if (!post.header) throw std::logic_error("the kind writes no header");
    // The scheme first: every unit locks the scheme's row before the wares' rows.
    if (!stored) {
      // The claimed number replaces the local one too, so the items and the header go under the
      // same key. If 12 was proposed and another program has stored it meanwhile, stored is false
      // here and, with 13 the next free number, everything below is written under 13.
      number = claimNewDocumentNumber(request, work);
      document.renumber(number);
    }
    // Items are replaced as a whole, not matched row by row, so removed items disappear. The
    // deletion also runs for a new document and clears any rows left under its number.
    if (!work.run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(text(m.itemTable), text(m.itemKeyColumn)),
                  {number}))
      throw std::runtime_error("the old item rows could not be removed");
    writeHeaderRow(*table, stored, [&] { return locateFurther(kind, number, false); }, post.header);
    // A kind with its own way of storing items receives the final number, not the one the document
    // came with.
    if (post.items)
      post.items(number);
    else
      items.save(text(m.itemTable), number);
    if (post.alsoInUnit) post.alsoInUnit(work);
    // Stock moves only when the document is new; repeating it on each later save would count the
    // same goods again.
    if (!stored && m.stock != StockRule::Untouched) {
      const StockItemsOf moved(post.stockItems ? *post.stockItems : items);
      // The direction is 1 for taking out and 0 for putting back. Untouched kinds do not get this
      // far.
      if (!Ware::updateStock(moved, m.stock == StockRule::TakenOut ? 1 : 0, work))
        throw std::runtime_error("the stock could not be moved");
    }
    // A commit that returns false is turned into an exception, so it takes the same way out as the
    // other failures.
    if (!work.commit()) throw std::runtime_error("the commit failed");
  } catch (const std::exception& e) {
    // The document gets back the number it had, so a new attempt does not start from a number that
    // was claimed but not stored.
    document.renumber(given);
    failedSave(work, kSource, method, e);
    return false;
  }
  return true;
}

bool textsFit(const QString& table, const std::vector<TextField>& texts) {
  for (const TextField& field : texts) {
    // Stays 0 when the catalogue has no such column, and the text then passes unmeasured.
    int length = 0;
    // The limit is read from Firebird's system tables, so it follows the actual column. Unquoted
    // names are stored there in capitals, hence toUpper.
    forEachRow(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH AS LEN FROM RDB$RELATION_FIELDS R "
                              "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                              "WHERE R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?"),
               {table.toUpper(), field.column.toUpper()},
               [&](platform::Dataset& q) { length = int(q.asInteger(QStringLiteral("LEN"))); });
    // A column of 40 accepts 40 and refuses 41. The size counts UTF-16 units, so a character
    // outside the basic plane counts as two.
    if (length > 0 && field.value.size() > length) {
      // The catalogue's save message, and which field is too long.
      const Message failed = getMessage(128);
      showMessageBox(failed.type, failed.text + QStringLiteral("\n%1: tekst dłuższy niż %2 znaków.")
                                                    .arg(field.caption)
                                                    .arg(length));
      // Stops at the first text that is too long, so the user sees one message at a time.
      return false;
    }
  }
  return true;
}

std::vector<TextField> headerTexts(const IMainDocument& document) {
  const DocumentHeader& header = *document.getHeader();
  const signature& remarks = *document.getSignature();
  std::vector<TextField> texts{
      {QStringLiteral("ZAMOWIENIE"), header.getOrder(), QStringLiteral("Zamówienie")},
      {QStringLiteral("MIEJSCE_WYST"), header.getPlaceOfIssue(), QStringLiteral("Miejsce wystawienia")},
      {QStringLiteral("DODATKOWYTEKST"), header.getExtraText(), QStringLiteral("Dodatkowy tekst")}};
  // Remarks in another mode are not held as text, so there is nothing to measure against UWAGI.
  if (remarks.getRemarksMode() == signature::TextRemarks)
    texts.push_back({QStringLiteral("UWAGI"), remarks.getRemarks(0), QStringLiteral("Uwagi")});
  // Returned by value, so that each kind can append its own columns.
  return texts;
}
