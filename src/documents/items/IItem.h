#pragma once

#include "core/memory/SmartClass.h"

#include <QString>

// One line item of a document: a ware or service with quantity, unit, VAT rate, unit
// prices, line amounts, discount, classification texts and customs data. Two storages keep
// the twenty properties: Item in memory, ItemDB in the current row of a dataset.
// Reference counted: the creator's reference passes to the item list that stores it.
class IItem : public ISmartClass {
 public:
  // Line amounts from the unit price of the price mode (0 net prices, 1 gross prices),
  // the quantity and the VAT rate; defaultVat is given to an item without a rate.
  virtual void calculate(int priceMode, const QString& defaultVat) = 0;
  // Applies RabatPr to the unit price of the price mode, remembering the price before it.
  virtual void applyDiscount(int priceMode) = 0;
  // Fills the item from the ware card with the ident (quantity limited by the stock when
  // asked); an unknown ident leaves the item as it is. Nothing is calculated.
  virtual void fillFromWare(const QString& ident, bool limitToStock) = 0;
  // Posts the row of a dataset item; nothing in memory.
  virtual void post() = 0;
  // Puts the row of a dataset item into edit state; nothing in memory.
  virtual void edit() = 0;

  virtual int getLp() const = 0;
  virtual QString getIdent() const = 0;
  virtual QString getNazwa() const = 0;
  virtual double getIlosc() const = 0;
  virtual QString getJm() const = 0;
  virtual double getNettoJedn() const = 0;
  virtual QString getVat() const = 0;
  virtual double getNetto() const = 0;
  virtual double getKwotaVat() const = 0;
  virtual double getBrutto() const = 0;
  virtual double getBruttoJedn() const = 0;
  virtual QString getPkwiu() const = 0;
  virtual QString getOpis() const = 0;
  virtual QString getKlasa() const = 0;
  virtual double getNettoPr() const = 0;
  virtual double getRabatPr() const = 0;
  virtual double getRabatOld() const = 0;
  virtual double getWydano() const = 0;
  virtual QString getKodTaryfy() const = 0;
  virtual QString getKraj() const = 0;

  virtual void setLp(int lp) = 0;
  virtual void setIdent(const QString& ident) = 0;
  virtual void setNazwa(const QString& name) = 0;
  virtual void setJm(const QString& unit) = 0;
  virtual void setKlasa(const QString& itemClass) = 0;
  virtual void setOpis(const QString& description) = 0;
  virtual void setPkwiu(const QString& pkwiu) = 0;
  virtual void setIlosc(double quantity) = 0;
  virtual void setNettoJedn(double price) = 0;
  virtual void setNetto(double amount) = 0;
  virtual void setVat(const QString& rate) = 0;
  virtual void setKwotaVat(double amount) = 0;
  virtual void setBruttoJedn(double price) = 0;
  virtual void setBrutto(double amount) = 0;
  virtual void setNettoPr(double price) = 0;
  virtual void setRabatPr(double percent) = 0;
  virtual void setRabatOld(double percent) = 0;
  virtual void setWydano(double released) = 0;
  virtual void setKodTaryfy(const QString& code) = 0;
  virtual void setKraj(const QString& country) = 0;

 protected:
  ~IItem() override = default;
};

// The business rules of an item, shared by both storages.
class AItem : public IItem {
 public:
  void calculate(int priceMode, const QString& defaultVat) override;
  void applyDiscount(int priceMode) override;
  void fillFromWare(const QString& ident, bool limitToStock) override;

 protected:
  ~AItem() override = default;
};
