#pragma once

#include "documents/items/IItem.h"

namespace platform {
class Dataset;
}

// An item kept in memory: documents loaded from the archive, copies for printouts. A new
// item has every number 0 and every text empty (no default VAT, no default unit).
class Item final : public AItem {
 public:
  Item() = default;
  // A copy of every property of the other item.
  explicit Item(const IItem& other);

  void post() override {}
  void edit() override {}

  int getLp() const override { return lp_; }
  QString getIdent() const override { return ident_; }
  QString getNazwa() const override { return nazwa_; }
  double getIlosc() const override { return ilosc_; }
  QString getJm() const override { return jm_; }
  double getNettoJedn() const override { return nettoJedn_; }
  QString getVat() const override { return vat_; }
  double getNetto() const override { return netto_; }
  double getKwotaVat() const override { return kwotaVat_; }
  double getBrutto() const override { return brutto_; }
  double getBruttoJedn() const override { return bruttoJedn_; }
  QString getPkwiu() const override { return pkwiu_; }
  QString getOpis() const override { return opis_; }
  QString getKlasa() const override { return klasa_; }
  double getNettoPr() const override { return nettoPr_; }
  double getRabatPr() const override { return rabatPr_; }
  double getRabatOld() const override { return rabatOld_; }
  double getWydano() const override { return wydano_; }
  QString getKodTaryfy() const override { return kodTaryfy_; }
  QString getKraj() const override { return kraj_; }

  void setLp(int lp) override { lp_ = lp; }
  void setIdent(const QString& v) override { ident_ = v; }
  void setNazwa(const QString& v) override { nazwa_ = v; }
  void setJm(const QString& v) override { jm_ = v; }
  void setKlasa(const QString& v) override { klasa_ = v; }
  void setOpis(const QString& v) override { opis_ = v; }
  void setPkwiu(const QString& v) override { pkwiu_ = v; }
  void setIlosc(double v) override { ilosc_ = v; }
  void setNettoJedn(double v) override { nettoJedn_ = v; }
  void setNetto(double v) override { netto_ = v; }
  void setVat(const QString& v) override { vat_ = v; }
  void setKwotaVat(double v) override { kwotaVat_ = v; }
  void setBruttoJedn(double v) override { bruttoJedn_ = v; }
  void setBrutto(double v) override { brutto_ = v; }
  void setNettoPr(double v) override { nettoPr_ = v; }
  void setRabatPr(double v) override { rabatPr_ = v; }
  void setRabatOld(double v) override { rabatOld_ = v; }
  void setWydano(double v) override { wydano_ = v; }
  void setKodTaryfy(const QString& v) override { kodTaryfy_ = v; }
  void setKraj(const QString& v) override { kraj_ = v; }

 private:
  ~Item() override = default;

  int lp_ = 0;
  QString ident_, nazwa_, jm_, klasa_, pkwiu_;
  double ilosc_ = 0, nettoJedn_ = 0, netto_ = 0;
  QString vat_;
  double kwotaVat_ = 0, bruttoJedn_ = 0, brutto_ = 0, nettoPr_ = 0, rabatPr_ = 0, rabatOld_ = 0, wydano_ = 0;
  QString opis_, kodTaryfy_, kraj_;
};

// An item over the current row of a dataset (the working items of the issue tab, the
// goods release's items): every getter reads the field of the row at the moment of the
// call, every setter writes it (the row must be in edit or insert state). Field names are
// matched without regard to case. Dataset errors reach the caller, except that a missing
// ident or release field reads as empty and 0 (the issue tab's items have no WYDANO).
class ItemDB final : public AItem {
 public:
  explicit ItemDB(platform::Dataset* dataSet) : dataSet_(dataSet) {}

  void post() override;
  void edit() override;

  int getLp() const override;
  QString getIdent() const override;
  QString getNazwa() const override;
  double getIlosc() const override;
  QString getJm() const override;
  double getNettoJedn() const override;
  QString getVat() const override;
  double getNetto() const override;
  double getKwotaVat() const override;
  double getBrutto() const override;
  double getBruttoJedn() const override;
  QString getPkwiu() const override;
  QString getOpis() const override;
  QString getKlasa() const override;
  double getNettoPr() const override;
  double getRabatPr() const override;
  double getRabatOld() const override;
  double getWydano() const override;
  QString getKodTaryfy() const override;
  QString getKraj() const override;

  void setLp(int lp) override;
  void setIdent(const QString& v) override;
  void setNazwa(const QString& v) override;
  void setJm(const QString& v) override;
  void setKlasa(const QString& v) override;
  void setOpis(const QString& v) override;
  void setPkwiu(const QString& v) override;
  void setIlosc(double v) override;
  void setNettoJedn(double v) override;
  void setNetto(double v) override;
  void setVat(const QString& v) override;
  void setKwotaVat(double v) override;
  void setBruttoJedn(double v) override;
  void setBrutto(double v) override;
  void setNettoPr(double v) override;
  void setRabatPr(double v) override;
  void setRabatOld(double v) override;
  void setWydano(double v) override;
  void setKodTaryfy(const QString& v) override;
  void setKraj(const QString& v) override;

 private:
  ~ItemDB() override = default;
  QString text(const char* field) const;
  double number(const char* field) const;
  void set(const char* field, const QVariant& value);

  platform::Dataset* dataSet_;
};

// A new empty item in memory, reference count 1.
IItem* newItem();
// A new item in memory holding a copy of every property of the other.
IItem* newItem(const IItem& other);
// A new item over the current row of the dataset.
ItemDB* newItemDB(platform::Dataset* dataSet);
