// The ware card as a record: load, save, comparison, stock and group membership.

#include "records/wares/Ware.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/groups/Group.h"

namespace {

const QString kSource = QStringLiteral("CommonCode\\classDb\\ClassWare");
// The data module's TOWARY table and wares list.
constexpr DatasetKind kWares = DatasetKind::Towary;
// Stock is stored with four decimals.
constexpr int kStockPrecision = 4;

}  // namespace

Ware::Ware() = default;

// stockAsLoaded_ stays unset here. Unless setStockAsLoaded follows, save() writes the stock as it
// stands instead of moving the stored one by a difference.
Ware::Ware(const QString& ident, const QString& name, const QString& code, const QString& measurement,
           const QString& wareClass, const QString& pkwiu, double stock, double minQuantity, double net, double gross,
           const QString& vatRate, const QString& description, int packageContentQuantity,
           const QString& packageContent, const QString& storedIdent, bool removed)
    : ident_(ident),
      name_(name),
      code_(code),
      measurement_(measurement),
      class_(wareClass),
      pkwiu_(pkwiu),
      stock_(stock),
      minQuantity_(minQuantity),
      net_(net),
      gross_(gross),
      vatRate_(vatRate),
      description_(description),
      packageQuantity_(packageContentQuantity),
      packageContent_(packageContent),
      storedIdent_(storedIdent),
      removed_(removed) {}

std::optional<Ware::Found> Ware::lookUp(const QString& ident, const QString& name) {
  // By the key, then ignoring letter case, then by name; an empty text looks for nothing.
  std::optional<Found> found;
  // Once a card is found, the later calls do nothing, so the order of the three calls below is the
  // order of preference. The condition is joined into the statement and must be fixed text; the
  // searched text travels as a parameter.
  auto first = [&found](const QString& condition, const QString& text) {
    if (found || text.isEmpty()) return;
    forEachRow(QStringLiteral("SELECT FIRST 1 IDENT, MINIMUM FROM TOWARY WHERE ") + condition, {text},
               [&found](platform::Dataset& q) {
                 found = Found{q.asString(QStringLiteral("IDENT")), q.asDouble(QStringLiteral("MINIMUM"))};
               });
  };
  first(QStringLiteral("IDENT = ?"), ident);
  first(QStringLiteral("UPPER(IDENT) = UPPER(?)"), ident);
  first(QStringLiteral("UPPER(NAZWA) = UPPER(?)"), name);
  return found;
}

bool Ware::exists(const QString& ident, const QString& name, bool showMessage) {
  // The server finds the card; the wares table is then positioned on that card's exact ident.
  const std::optional<Found> found = lookUp(ident, name);
  // Finding the card is not enough: readCurrentRow reads whatever row the table stands on, so the
  // answer is true only when the table could be moved to the found card.
  const bool positioned = found && !found->ident.isEmpty() &&
                          DataAccessI::locateInTable(kWares, QStringLiteral("IDENT"), found->ident, 0);
  if (!positioned && showMessage) showMessageById(117);
  return positioned;
}

bool Ware::load(const QString& ident, bool showMessage) { return load(ident, QString(), showMessage); }

// exists() leaves the wares table on the card's row and readCurrentRow copies it from there, so
// nothing may move the table between the two. showMessage covers only a card not found; a failed
// read shows message 98 in any case. Both failures end in the reset below, so no half-read card
// remains.
bool Ware::load(const QString& ident, const QString& name, bool showMessage) {
  if (exists(ident, name, showMessage)) {
    try {
      platform::Dataset* table = recordTable(kWares);
      if (!table) throw std::runtime_error("no TOWARY table");
      readCurrentRow(*table);
      return true;
    } catch (const std::exception& e) {
      logRecordError(kSource, QStringLiteral("Ware::load"), e);
      showMessageById(98);
    }
  }
  *this = Ware();
  return false;
}

void Ware::readCurrentRow(platform::Dataset& table) {
  ident_ = table.asString(QStringLiteral("IDENT"));
  // Keeps the key under which the row is stored. save() finds the row by it and recognises a
  // rename when ident_ no longer equals it.
  storedIdent_ = ident_;
  name_ = table.asString(QStringLiteral("NAZWA"));
  code_ = table.asString(QStringLiteral("KOD"));
  measurement_ = table.asString(QStringLiteral("JM"));
  class_ = table.asString(QStringLiteral("KLASA"));
  pkwiu_ = table.asString(QStringLiteral("PKWIU"));
  stock_ = table.asDouble(QStringLiteral("MAGAZYN"));
  // The starting point from which save() works out how far the user moved the stock.
  stockAsLoaded_ = stock_;
  minQuantity_ = table.asDouble(QStringLiteral("MINIMUM"));
  net_ = table.asDouble(QStringLiteral("NETTO"));
  gross_ = table.asDouble(QStringLiteral("BRUTTO"));
  vatRate_ = table.asString(QStringLiteral("VAT"));
  description_ = table.asString(QStringLiteral("OPIS"));
  // Cards older than packages have no package quantity: a single ware.
  packageQuantity_ = table.isNull(QStringLiteral("ZESTAW")) ? 1 : int(table.asInteger(QStringLiteral("ZESTAW")));
  packageContent_ = table.asString(QStringLiteral("IDENT2"));
  removed_ = table.asInteger(QStringLiteral("USUNIETY")) != 0;
}

// The table must already be in append or edit state, on the right row. Without writeStock the row
// leaves MAGAZYN alone, because writing stock_ would replace the stored value that save() moves by
// its own statement.
void Ware::write(platform::Dataset& table, bool writeStock) {
  auto text = [&](const char* column, const QString& value) { table.setValue(QLatin1String(column), trimText(value)); };
  text("IDENT", ident_);
  text("NAZWA", name_);
  text("KOD", code_);
  text("JM", measurement_);
  text("KLASA", class_);
  text("PKWIU", pkwiu_);
  if (writeStock) table.setValue(QStringLiteral("MAGAZYN"), stock_);
  table.setValue(QStringLiteral("MINIMUM"), minQuantity_);
  table.setValue(QStringLiteral("NETTO"), net_);
  table.setValue(QStringLiteral("BRUTTO"), gross_);
  text("VAT", vatRate_);
  text("OPIS", description_);
  table.setValue(QStringLiteral("ZESTAW"), packageQuantity_);
  text("IDENT2", packageContent_);
  table.setValue(QStringLiteral("USUNIETY"), removed_ ? 1 : 0);
  table.post();
}

bool Ware::save() {
  if (ident_.trimmed().isEmpty()) {
    showMessageById(44);
    return false;
  }
  // The lookup ignores letter case, so an ident that differs from another card's (or, on a
  // rename, from its own) only in case is taken.
  if ((storedIdent_.isEmpty() || ident_ != storedIdent_) && exists(ident_, QString(), false)) {
    showMessageById(97);
    return false;
  }
  platform::Dataset* table = recordTable(kWares);
  BusinessWork work(table);
  // A stored card's stock moves by what the user changed it by; a new card's is written.
  const bool stockRelative = !storedIdent_.isEmpty() && stockAsLoaded_.has_value();
  // Loaded with 10 and edited to 7, the card gives a change of -3. If another program has
  // meanwhile lowered the stored stock to 6, the result is 3, not 7. Rounding removes binary
  // remainders, so that they do not count as a change.
  const double stockChange = stockRelative ? roundTo(stock_ - stockAsLoaded_.value_or(0.0), kStockPrecision) : 0.0;
  try {
    if (!table) throw std::runtime_error("no TOWARY table");
    if (storedIdent_.isEmpty()) {
      table->append();
    } else {
      // The row is searched under its stored ident, since on a rename the new one is not in the
      // table yet.
      if (!DataAccessI::locateInTable(kWares, QStringLiteral("IDENT"), storedIdent_, 0))
        throw std::runtime_error(("the card " + storedIdent_ + " is gone").toStdString());
      // Before the row's own write, in its unit: the row then leaves the stock out.
      if (stockChange != 0 &&
          !work.run(QStringLiteral("UPDATE TOWARY SET MAGAZYN = MAXVALUE(COALESCE(MAGAZYN, 0) + ?, 0) WHERE IDENT = ?"),
                    {stockChange, storedIdent_}))
        throw std::runtime_error("the stock could not be moved");
      table->edit();
    }
    write(*table, !stockRelative);
    // Reached only when the row has been posted. Any exception before this goes to undo(), so a
    // stock change does not stay behind without its card.
    work.committedByPost();
  } catch (const std::exception& e) {
    work.undo();
    logRecordError(kSource, QStringLiteral("Ware::save"), e);
    showMessageById(68);
    return false;
  }
  // Trimmed just as write() stored it, so the next save finds this row instead of appending
  // another.
  storedIdent_ = trimText(ident_);
  // The wares list shows the saved card.
  if (platform::Dataset* list = recordQuery(kWares); list && list->isOpen()) {
    // The card is already stored at this point, so a list that fails to reopen is only logged and
    // the save still counts as done.
    try {
      list->close();
      list->open();
    } catch (const std::exception& e) {
      logRecordError(kSource, QStringLiteral("Ware::save"), e);
    }
    // Reopening loses the list's position, so it is moved back to the saved card.
    locate(storedIdent_, false);
  }
  return true;
}

bool Ware::equals(const Ware& other) const {
  return ident_ == other.ident_ && name_ == other.name_ && code_ == other.code_ &&
         measurement_ == other.measurement_ && class_ == other.class_ && pkwiu_ == other.pkwiu_ &&
         net_ == other.net_ && gross_ == other.gross_ && stock_ == other.stock_ &&
         minQuantity_ == other.minQuantity_ && vatRate_ == other.vatRate_ && description_ == other.description_ &&
         packageQuantity_ == other.packageQuantity_ && packageContent_ == other.packageContent_;
}

// Changes only this object; the table learns of it through save(). An operation other than 0 or 1
// does nothing.
void Ware::changeStock(double quantity, int operation) {
  if (operation != 0 && operation != 1) return;
  // Rounding comes before the test below zero, so a tiny binary remainder after taking out the
  // whole stock does not raise the message. Taking 3 from a stock of 2 gives -1, which shows
  // message 100 and leaves 0.
  stock_ = roundTo(operation == 0 ? stock_ + quantity : stock_ - quantity, kStockPrecision);
  if (stock_ < 0) {
    showMessageById(100);
    stock_ = 0;
  }
}

void Ware::addToGroup(const QString& groupIdent) {
  const GroupSettings& settings = groupSettings(0);
  // A quantity below 2 means a single ware. The label for all wares is not a group to join, so it
  // is passed over.
  if (packageQuantity_ < 2) {
    if (groupIdent == settings.allLabel) return;
    auto group = newGroup(0);
    if (group->load(groupIdent, true)) group->addMember(ident_);
    return;
  }
  // A package joins the groups of the ware it holds.
  QStringList groups;
  // For a package the groupIdent argument is ignored, and a package whose ware is in no group
  // joins none. The idents are collected first, so groups are loaded and changed only after this
  // query has finished.
  forEachRow(QStringLiteral("SELECT DISTINCT ID_GRUPY FROM GRUPY_TOWARY WHERE ID_TOWARU = ?"), {packageContent_},
             [&](platform::Dataset& q) { groups << q.asString(QStringLiteral("ID_GRUPY")); });
  for (const QString& ident : groups) {
    auto group = newGroup(0);
    if (group->load(ident, true)) group->addMember(ident_);
  }
}

QString Ware::getNameAndPrice(int decimals) const {
  return name_ + QStringLiteral(", ") + formatFixedWithDot(gross_, decimals);
}

double Ware::checkStock(const Ware& ware, double quantity, bool skip) {
  // Without stock tracking the wanted quantity passes unchanged and without a message.
  if (!isWarehouseMode() || skip || ware.getMinQuantity() == -1) return quantity;
  const double stock = roundTo(ware.getStock(), kStockPrecision);
  // A wanted quantity of 0 is let through to the comparison below, so an empty item does not raise
  // message 101.
  if (stock == 0 && quantity != 0) {
    showMessageById(101, ware.getName());
    return 0;
  }
  // Both sides are rounded to four decimals, so 0.1 + 0.2 still fits a stock of 0.3. Asking for 8
  // with 5 in stock shows message 102 and returns 5. The message shows two decimals, while the
  // returned stock keeps four.
  if (roundTo(quantity, kStockPrecision) <= stock) return quantity;
  showMessageById(102, formatFixed(stock, 2));
  return stock;
}
