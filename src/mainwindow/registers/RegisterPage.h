#pragma once

#include "mainwindow/MainPage.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>

class IIssueTab;
class IRegisterDialogs;
class MergedSearch;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;

namespace platform {
class Dataset;
class DataGrid;
}  // namespace platform

// The pattern of the register pages of sellers, purchasers and wares: a read-only,
// multi-select list of records over a list of the data module, with its navigation,
// search and found-records label, type-ahead, sorting by a column title, refresh back to
// the current record, delete, show/hide, and the keys, double click and popup menu that
// run them. Each page says what its record family does and adds its own commands.
//
// The handlers are registered under the names of their controls, so the frame's start-up
// and the other pages run them by name.
class RegisterPage : public MainPage {
  Q_OBJECT
 public:
  ~RegisterPage() override;

  void bindData() override;
  // The page was shown: the list is refreshed and the grid takes the focus.
  void refreshShown() override;
  bool checkGridSelection(bool markCurrent) override { return checkSelection(markCurrent); }
  void refreshShownList() override;

  // The windows the page opens: the program's own until a test hands others.
  void setDialogs(IRegisterDialogs* dialogs) { dialogs_ = dialogs; }

  // ---- the pattern's handlers
  void firstClick();
  void priorClick();
  void nextClick();
  void lastClick();
  // The list again with the search text, back on the record that was current.
  void refreshClick();
  void deleteClick();
  // The opposite of the current row's removed flag into every selected row.
  void showHideClick();
  // A key released in the search field: the list is reopened with its text (keys that come
  // while a search runs are merged into the next one).
  void searchKeyUp();
  void clearSearchClick();
  void titleClick(int column);
  void gridKeyDown(int key);
  void gridKeyPress(QChar character);
  // Enter, and the page's load button: the record into the issue tab.
  virtual void loadClick() = 0;
  virtual void addClick() = 0;
  // F4, a double click and the edit button.
  virtual void editClick() = 0;

  // Runs a search that keys have asked for and that has not run yet.
  void finishSearch();

 protected:
  // The controls every register page has; the popup's items are the page's own.
  struct Controls {
    QTableView* grid = nullptr;
    QString dataSource;
    QLineEdit* search = nullptr;
    QLabel* found = nullptr;
    QAbstractButton* first = nullptr;
    QAbstractButton* prior = nullptr;
    QAbstractButton* next = nullptr;
    QAbstractButton* last = nullptr;
    QAbstractButton* remove = nullptr;
    QAbstractButton* refresh = nullptr;
    QAbstractButton* clearSearch = nullptr;
    QAbstractButton* add = nullptr;
    QAbstractButton* edit = nullptr;
    QAbstractButton* load = nullptr;
    QAbstractButton* showHide = nullptr;
    QAbstractButton* note = nullptr;
    QMenu* popup = nullptr;
  };

  RegisterPage(MainWindowModel& model, CommandTable& commands, QWidget* parent);
  // Connects the controls and registers their handlers; called once after setupUi.
  void setUpRegister(const Controls& controls);

  // ---- what the record family does
  // Reopens the list with the search text (and the family's order and filters); its rows.
  virtual int reopen(const QString& searchText) = 0;
  virtual void setSortColumn(const QString& field) = 0;
  // Moves the list to the first row whose ident begins with the text, any letter case.
  virtual void locatePrefix(const QString& text) = 0;
  // After a refresh the list goes back to the ident it stood on.
  virtual void returnAfterRefresh(const QString& ident) { locatePrefix(ident); }
  // Removes the record of the list's current row (its messages are its own); true when the
  // removal answered true.
  virtual bool removeCurrent(platform::Dataset* list) = 0;
  // After removals of which none answered true, the list is opened again (the rows only
  // marked removed then show in grey).
  virtual bool reopenWhenNoneRemoved() const = 0;
  // Delete does nothing at all when the register's table holds no record.
  virtual bool registerIsEmpty() const { return false; }
  // The last step of a refresh: the page's own boxes.
  virtual void afterRefresh() {}
  // The boxes that show the records elsewhere, after a delete or a show/hide.
  virtual void refillAfterChange() = 0;
  // 116 "Rekord nie został wybrany." or 39 "Nie wybrano żadnej pozycji!".
  virtual int noSelectionMessage() const = 0;

  // How the grid draws its rows: removed records in grey, the note picture.
  virtual void bindDrawing(QTableView* view);

  // ---- support for the pages
  platform::Dataset* list() const;
  platform::DataGrid* grid() const;
  // The IDENT of the list's current row; empty without one.
  QString currentIdent() const;
  // The current row is removed or hidden (USUNIETY 1).
  bool currentRowHidden() const;
  // At least one selected row (the current row marked first when asked); otherwise the
  // page's message and false.
  bool checkSelection(bool markCurrent);
  void markCurrentSelected();
  // Page 0 "Wystaw", chosen in code (so its page-shown steps do not run).
  void showIssueTab();
  IIssueTab* issueTab() const;
  IRegisterDialogs& dialogs() const { return *dialogs_; }
  QString searchText() const;
  // The issue tab's price basis as the ware editors take it: gross when "Licz od" has an
  // item other than the first chosen.
  int priceBasis() const;
  void logError(const char* method, int line, const std::exception& e) const;
  // Copies the record of each selected row, in grid order, into the other register:
  // message 54 for each copy that fails, 55 when every one succeeded. The lists stay.
  void copySelectedRecords(const std::function<bool(const QString& ident)>& copyOne);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void runSearch();
  void showPopup(const QPoint& at);

  Controls controls_;
  std::unique_ptr<IRegisterDialogs> ownDialogs_;
  IRegisterDialogs* dialogs_ = nullptr;
  MergedSearch* search_ = nullptr;
};
