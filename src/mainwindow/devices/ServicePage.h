#pragma once

#include "mainwindow/MainPage.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;

// The shape the devices page ("Naprawy") and the vehicles page ("Pojazdy") share: an entry
// panel where one record and its owner are typed, saved, cleared or loaded back; below it
// the register filtered by number and owner and sorted by a column title; at the bottom
// the service orders of the list's current record. Each page says what its record kind is.
class ServicePage : public MainPage {
  Q_OBJECT
 public:
  void bindData() override;
  // The page was shown in its edition: the owner boxes are filled and the list reopened.
  void refreshShown() override;

  // ---- the handlers (registered under their controls' names)
  void clearClick();    // "Nowy" / "Wyczyść"
  void saveClick();     // "Zapisz"
  void loadClick();     // "Wczytaj do edycji", Enter, a double click
  void refreshClick();  // back to the record that was current
  void deleteClick();
  void titleClick(int column);
  // The list again with the page's number and owner filters (refreshDevicesList,
  // refreshVehiclesList).
  void refreshList();

 protected:
  struct Controls {
    QLineEdit* key = nullptr;
    QComboBox* owner = nullptr;
    // The other entry fields, in the order of the record's values after key and owner.
    QList<QLineEdit*> fields;
    QAbstractButton* clear = nullptr;
    QAbstractButton* save = nullptr;
    QAbstractButton* first = nullptr;
    QAbstractButton* prior = nullptr;
    QAbstractButton* next = nullptr;
    QAbstractButton* last = nullptr;
    QAbstractButton* remove = nullptr;
    QAbstractButton* refresh = nullptr;
    QAbstractButton* load = nullptr;
    QTableView* grid = nullptr;
    QString dataSource;
    QTableView* history = nullptr;
    QLineEdit* numberFilter = nullptr;
    QCheckBox* byOwner = nullptr;
    QComboBox* ownerFilter = nullptr;
  };

  ServicePage(MainWindowModel& model, CommandTable& commands, QWidget* parent);
  void setUpService(const Controls& controls);

  // ---- what the record kind does
  // The edition that shows the page.
  virtual int edition() const = 0;
  // 43 "Wprowadź numer seryjny" or 41 "Wprowadź numer rejestracyjny".
  virtual int emptyKeyMessage() const = 0;
  // Whether the owner must be a known purchaser (message 117 when not).
  virtual bool ownerMustBePurchaser() const = 0;
  // The record's values: key, owner and the other fields in order. False when not found.
  virtual bool loadRecord(const QString& key, QStringList& values) const = 0;
  // Appends the record, or replaces the stored one after question 7; false on a failure.
  virtual bool saveRecord(const QStringList& values) const = 0;
  virtual void sort(const QString& numberFilter, const QString& ownerId) const = 0;
  virtual void setSortColumn(int position) const = 0;
  virtual void locate(const QString& key) const = 0;
  // The list's key column (NR, NR_REJ).
  virtual QString keyColumn() const = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString currentKey() const;
  void fillOwnerBoxes();

  Controls controls_;
};
