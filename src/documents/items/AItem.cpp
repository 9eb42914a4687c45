// The rules of a line item: its amounts, its discount and its filling from a ware card.

#include "documents/items/IItem.h"

#include "core/convert/Converter.h"
#include "documents/parts/DecimalPlaces.h"
#include "records/wares/Ware.h"

namespace {

// Rounds to the item precision of the moment.
double rt(double value) { return roundTo(value, getDecimalPlaces()); }

}  // namespace

void AItem::calculate(int priceMode, const QString& defaultVat) {
  edit();
  if (getVat().isEmpty()) setVat(defaultVat);
  const double r = parseVatRate(getVat());
  // Every step reads back what the one before stored, so it works on rounded values.
  if (getIlosc() != 0) {
    if (priceMode == 0) {
      setNetto(rt(getNettoJedn() * getIlosc()));
      setBrutto(rt(getNetto() * ((100 + r) * 0.01)));
      setKwotaVat(rt(getNetto() * r * 0.01));
      setBruttoJedn(rt(getBrutto() / getIlosc()));
    } else if (priceMode == 1) {
      // The gross line amount is money the buyer pays: always whole grosze.
      setBrutto(roundTo(getBruttoJedn() * getIlosc(), 2));
      setKwotaVat(rt(getBrutto() * (r / (r + 100))));
      setNetto(rt(getBrutto() - getKwotaVat()));
      setNettoJedn(rt(getNetto() / getIlosc()));
    }
  } else {
    setNetto(0);
    setBrutto(0);
    setKwotaVat(0);
    if (priceMode == 0) {
      setBruttoJedn(0);
      setNettoJedn(rt(getNettoJedn()));
    } else if (priceMode == 1) {
      setNettoJedn(0);
      setBruttoJedn(rt(getBruttoJedn()));
    }
  }
  post();
}

void AItem::applyDiscount(int priceMode) {
  edit();
  if (getRabatPr() == 0) setRabatPr(0);  // an empty field becomes 0
  const double requested = getRabatPr();
  const double old = getRabatOld();
  const double unit = rt(getNettoJedn());
  if (old >= 100) {
    // A price can never have lost 100 % or more; nothing can be derived from it.
    setRabatOld(0);
    post();
    return;
  }
  setNettoPr(old == 0 ? unit : rt(rt(unit / (1 - old * 0.01))));
  if (requested == old) {
    post();
    return;
  }
  if (requested >= 100) {
    setRabatPr(old);
    post();
    return;
  }
  const double base = priceMode == 0 ? rt(getNettoJedn()) : rt(getBruttoJedn());
  const double before = rt(base / (1 - old * 0.01));
  const double after = rt(before - before * requested * 0.01);
  if (priceMode == 0)
    setNettoJedn(rt(after));
  else
    setBruttoJedn(rt(after));
  setRabatOld(requested);
  post();
}

void AItem::fillFromWare(const QString& ident, bool limitToStock) {
  Ware ware;
  if (!ware.load(ident, true)) return;
  setIdent(ware.getIdent());
  setNazwa(ware.getName());
  setJm(ware.getMeasurement());
  setKlasa(ware.getClass());
  setOpis(ware.getDescription());
  setPkwiu(ware.getPkwiu());
  const bool tracked = ware.getMinQuantity() != -1;
  if (limitToStock && tracked && ware.getStock() < 1)
    setIlosc(ware.getStock());
  else
    setIlosc(ware.getPackageContentQuantity() < 1 ? 1 : ware.getPackageContentQuantity());
  setVat(ware.getVatRate());
  const QString content = ware.getPackageContent();
  if (content.isEmpty() || content == ware.getIdent()) {
    setNettoJedn(ware.getNet());
    setBruttoJedn(ware.getGross());
    return;
  }
  // A package of n units sells as n units at the price of the unit ware.
  Ware unitWare;
  if (unitWare.load(content, false)) {
    setNettoJedn(unitWare.getNet());
    setBruttoJedn(unitWare.getGross());
  }
}
