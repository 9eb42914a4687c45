#pragma once

#include "core/memory/SmartClass.h"

#include <QString>
#include <QVariantList>

#include <optional>

class BusinessWork;
class IStockItems;
class QComboBox;
class QListWidget;

namespace platform {
class Dataset;
}

// A card of the ware register (a row of TOWARY): a piece of goods, a service, or a
// collective package of several units of another ware. Documents take their items' data
// from it and, in warehouse mode, move its stock. Reference counted when documents share
// it; also usable as a plain local value for one operation.
class Ware : public ISmartClass {
 public:
  // Empty texts, stock 0, minimum -1 (stock not tracked), prices 0, VAT "23", a single ware.
  Ware();
  Ware(const QString& ident, const QString& name, const QString& code, const QString& measurement,
       const QString& wareClass, const QString& pkwiu, double stock, double minQuantity, double net, double gross,
       const QString& vatRate, const QString& description, int packageContentQuantity, const QString& packageContent,
       const QString& storedIdent, bool removed);
  ~Ware() override = default;
  Ware(const Ware&) = default;
  Ware& operator=(const Ware&) = default;

  const QString& getIdent() const { return ident_; }
  const QString& getName() const { return name_; }
  const QString& getCode() const { return code_; }
  const QString& getMeasurement() const { return measurement_; }
  const QString& getClass() const { return class_; }
  const QString& getPkwiu() const { return pkwiu_; }
  double getStock() const { return stock_; }
  double getMinQuantity() const { return minQuantity_; }
  double getNet() const { return net_; }
  double getGross() const { return gross_; }
  const QString& getVatRate() const { return vatRate_; }
  const QString& getDescription() const { return description_; }
  int getPackageContentQuantity() const { return packageQuantity_; }
  const QString& getPackageContent() const { return packageContent_; }
  bool isRemoved() const { return removed_; }
  void setIdent(const QString& ident) { ident_ = ident; }

  // Fills the card from the row found by ident (exactly, then ignoring case) or by name;
  // a card not found or not readable is reset and the answer is false.
  bool load(const QString& ident, bool showMessage);
  bool load(const QString& ident, const QString& name, bool showMessage);
  // Inserts, or updates the stored card. A write that fails (or a stored row that is gone)
  // is undone: message 68 and false. The stored card's stock moves by what this card's stock
  // differs from the stock as loaded, in one statement relative to the stored stock (never
  // below zero), so that a sale another program stored meanwhile stays counted; unchanged,
  // the stock is not written. Without a stock as loaded the stock is written as it stands.
  bool save();
  // The stock the card had when its editor loaded it (load() sets it too).
  void setStockAsLoaded(double stock) { stockAsLoaded_ = stock; }
  // Every field but the stored ident and the removed flag, numbers compared exactly.
  bool equals(const Ware& other) const;
  // Operation 0 adds the quantity, 1 subtracts it (rounded to the stock's four decimals);
  // a stock that would fall below zero becomes 0 after message 100.
  void changeStock(double quantity, int operation);
  // Joins the group (a package joins the groups of its unit ware instead).
  void addToGroup(const QString& groupIdent);
  // "name, gross" with the gross written with the decimals and a point.
  QString getNameAndPrice(int decimals) const;

  // ---- state of the wares unit for the whole run

  static void setWarehouseMode(bool on);
  static bool isWarehouseMode();
  static const QString& getDefaultIdent();
  static void setDefaultIdent(const QString& ident);
  static const QString& getGroupFilter();
  static void setGroupFilter(const QString& groupIdent);
  // The order of the wares list from the field name of the clicked column.
  static void setSortColumn(const QString& column);

  // ---- lookups, lists and removal

  // The card found (exact ident, ident in any case, then name in any case) becomes the
  // current row of the wares table; message 117 when asked and none is found.
  static bool exists(const QString& ident, const QString& name, bool showMessage);
  // The card exists finds, read by the server alone: its ident and its minimum (-1: the
  // stock is not tracked). Nothing when none is found.
  struct Found {
    QString ident;
    double minimum = -1.0;
  };
  static std::optional<Found> lookUp(const QString& ident, const QString& name);
  // Moves the wares list to the ident (partial: any case, as a prefix).
  static bool locate(const QString& ident, bool partial);
  static void fillComboBox(QComboBox* combo, const QString& groupIdent, bool onlySingle);
  static void fillListBox(QListWidget* list, const QString& groupIdent);
  // Removes the card at the dataset's current row with its group memberships.
  static bool remove(platform::Dataset* dataset);
  // Reopens the wares list with the group filter, the filter text and the order; the rows.
  static int sort(const QString& filterText);
  // Reopens the search dialog's dataset: cards not removed that match the text; the rows.
  static int find(platform::Dataset* dataset, const QString& text);
  // A case-insensitive substring match of the text on ident, name, PKWiU, description and
  // code; its values are filterParameters(text), in the order of the condition.
  static QString filterCondition(const QString& text);
  static QVariantList filterParameters(const QString& text);
  // Whether a package holds the ware (or the card cannot be read).
  static bool isInPackage(const QString& ident);
  // The quantity of the ware that an item may take from the stock (messages 101, 102).
  static double checkStock(const Ware& ware, double quantity, bool skip);

  // ---- stock movements of documents

  // Operation 0 returns every item's quantity to the stock of its card, 1 takes it;
  // untracked cards and items without a card are left alone. Only in warehouse mode. Each
  // card moves by one statement relative to what is stored (another program's sale in
  // between is never written over), and not below zero (message 100).
  static void updateStock(const IStockItems& items, int operation);
  // Returns the old items to the stock and takes the new ones.
  static void exchangeStock(const IStockItems& oldItems, const IStockItems& newItems);
  // The same movements as statements of a larger unit of work that commits them (a
  // document's save or deletion): nothing is committed here, and each moved card stays
  // locked until the unit ends. False when a statement failed.
  static bool updateStock(const IStockItems& items, int operation, BusinessWork& work);
  static bool exchangeStock(const IStockItems& oldItems, const IStockItems& newItems, BusinessWork& work);

 private:
  void readCurrentRow(platform::Dataset& table);
  // Every column into the row and posts it; the stock only when writeStock.
  void write(platform::Dataset& table, bool writeStock);

  QString ident_;
  QString name_;
  QString code_;
  QString measurement_;
  QString class_;
  QString pkwiu_;
  double stock_ = 0.0;
  std::optional<double> stockAsLoaded_;
  double minQuantity_ = -1.0;
  double net_ = 0.0;
  double gross_ = 0.0;
  QString vatRate_ = QStringLiteral("23");
  QString description_;
  int packageQuantity_ = 1;
  QString packageContent_;
  QString storedIdent_;
  bool removed_ = false;
};
