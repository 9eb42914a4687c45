/*
 * Builds the in-memory copy of an item and maps the item properties onto the fields of a dataset
 * row. ItemDB holds no values of its own: each getter and setter goes straight to the row the
 * dataset stands on, so moving the dataset makes the same object a different item. The amount and
 * discount rules in AItem run over it unchanged, bracketed by edit() and post(). Code that calls a
 * setter directly has to bring the row into edit or insert state first.
 */
#include "documents/items/Item.h"

#include "platform/firebird/Dataset.h"

// Reads through the interface, so copying an ItemDB takes a snapshot of its current row that later
// moves or edits of the dataset do not touch.
Item::Item(const IItem& o)
    : lp_(o.getLp()),
      ident_(o.getIdent()),
      nazwa_(o.getNazwa()),
      jm_(o.getJm()),
      klasa_(o.getKlasa()),
      pkwiu_(o.getPkwiu()),
      ilosc_(o.getIlosc()),
      nettoJedn_(o.getNettoJedn()),
      netto_(o.getNetto()),
      vat_(o.getVat()),
      kwotaVat_(o.getKwotaVat()),
      bruttoJedn_(o.getBruttoJedn()),
      brutto_(o.getBrutto()),
      nettoPr_(o.getNettoPr()),
      rabatPr_(o.getRabatPr()),
      rabatOld_(o.getRabatOld()),
      wydano_(o.getWydano()),
      opis_(o.getOpis()),
      kodTaryfy_(o.getKodTaryfy()),
      kraj_(o.getKraj()) {}

IItem* newItem() { return new Item(); }
IItem* newItem(const IItem& other) { return new Item(other); }
ItemDB* newItemDB(platform::Dataset* dataSet) { return new ItemDB(dataSet); }

// ---- ItemDB

void ItemDB::post() {
  const auto state = dataSet_->state();
  // With no pending change this does nothing, so the rules in AItem can end with post() on every
  // path.
  if (state == platform::DatasetState::Edit || state == platform::DatasetState::Insert) dataSet_->post();
}

void ItemDB::edit() {
  // A row already being edited or inserted keeps its state, and with it the values not yet posted.
  if (dataSet_->state() == platform::DatasetState::Browse) dataSet_->edit();
}

QString ItemDB::text(const char* field) const { return dataSet_->asString(QLatin1String(field)); }
double ItemDB::number(const char* field) const { return dataSet_->asDouble(QLatin1String(field)); }
// Values written here must be readable at once, before any post: calculate() stores 3 pieces at
// 10.00 net as Netto 30.00, then reads that back to get Brutto 36.90 at a rate of 23.
void ItemDB::set(const char* field, const QVariant& value) { dataSet_->setValue(QLatin1String(field), value); }

int ItemDB::getLp() const { return int(dataSet_->asInteger(QStringLiteral("Lp"))); }
QString ItemDB::getIdent() const {
  if (!dataSet_->hasField(QStringLiteral("Ident"))) return QString();
  try {
    return text("Ident");
  } catch (const std::exception&) {
    // A field that exists but fails to read also counts as an empty ident.
    return QString();
  }
}
QString ItemDB::getNazwa() const { return text("Nazwa"); }
double ItemDB::getIlosc() const { return number("Ilosc"); }
QString ItemDB::getJm() const { return text("Jm"); }
double ItemDB::getNettoJedn() const { return number("Netto_Jedn"); }
QString ItemDB::getVat() const { return text("Vat"); }
double ItemDB::getNetto() const { return number("Netto"); }
double ItemDB::getKwotaVat() const { return number("KwotaVat"); }
double ItemDB::getBrutto() const { return number("Brutto"); }
double ItemDB::getBruttoJedn() const { return number("Brutto_Jedn"); }
QString ItemDB::getPkwiu() const { return text("Pkwiu"); }
QString ItemDB::getOpis() const { return text("Opis"); }
QString ItemDB::getKlasa() const { return text("Klasa"); }
double ItemDB::getNettoPr() const { return number("NettoPr"); }
double ItemDB::getRabatPr() const { return number("RabatPr"); }
double ItemDB::getRabatOld() const { return number("RabatOld"); }
double ItemDB::getWydano() const {
  if (!dataSet_->hasField(QStringLiteral("Wydano"))) return 0;
  try {
    return number("Wydano");
  } catch (const std::exception&) {
    // As with the ident, a failed read gives the default, here nothing released.
    return 0;
  }
}
QString ItemDB::getKodTaryfy() const { return text("KodTaryfy"); }
QString ItemDB::getKraj() const { return text("Kraj"); }

void ItemDB::setLp(int lp) { set("Lp", lp); }
void ItemDB::setIdent(const QString& v) { set("Ident", v); }
void ItemDB::setNazwa(const QString& v) { set("Nazwa", v); }
void ItemDB::setJm(const QString& v) { set("Jm", v); }
void ItemDB::setKlasa(const QString& v) { set("Klasa", v); }
void ItemDB::setOpis(const QString& v) { set("Opis", v); }
void ItemDB::setPkwiu(const QString& v) { set("Pkwiu", v); }
void ItemDB::setIlosc(double v) { set("Ilosc", v); }
void ItemDB::setNettoJedn(double v) { set("Netto_Jedn", v); }
void ItemDB::setNetto(double v) { set("Netto", v); }
// Reaches the field getVat() reads as "Vat" only because case is ignored in field names.
void ItemDB::setVat(const QString& v) { set("vat", v); }
void ItemDB::setKwotaVat(double v) { set("KwotaVat", v); }
void ItemDB::setBruttoJedn(double v) { set("Brutto_Jedn", v); }
void ItemDB::setBrutto(double v) { set("Brutto", v); }
void ItemDB::setNettoPr(double v) { set("NettoPr", v); }
void ItemDB::setRabatPr(double v) { set("RabatPr", v); }
void ItemDB::setRabatOld(double v) { set("RabatOld", v); }
// Unlike getWydano(), this does not check for the field, so the dataset must have it.
void ItemDB::setWydano(double v) { set("WYDANO", v); }
void ItemDB::setKodTaryfy(const QString& v) { set("KodTaryfy", v); }
void ItemDB::setKraj(const QString& v) { set("Kraj", v); }
