#pragma once

#include "mainwindow/listview/ListViewNames.h"

#include <QWidget>

#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTableView;

namespace Ui {
class DocumentListView;
}

// One list of stored documents as the user works with it: the grid and beside it the panel of
// navigation (first, prior, next, last, refresh, delete), the paid box, the document's buttons
// with its note, the search group and the filter group. The layout is one form for every
// list; `configure` names the controls as the list names them and removes those it lacks.
// The view only announces what the user did; what that does to the list is its page's.
class DocumentListView : public QWidget {
  Q_OBJECT
 public:
  enum class Move { First, Prior, Next, Last };
  // The search modes of the list's filter settings.
  enum SearchMode : int { ByNumber = 0, ByPurchaser = 1, InItems = 2 };
  // Where a page adds a panel of its own: below the grid, below the paid box, below the
  // document's buttons (in the order added).
  enum class Place { BelowGrid, AfterPaid, AfterDocumentButtons };

  explicit DocumentListView(QWidget* parent = nullptr);
  ~DocumentListView() override;

  void configure(const ListViewNames& names);
  void addPanel(Place place, QWidget* panel);
  // A button of the document, placed before the note button.
  void addDocumentButton(QWidget* button);

  QTableView* grid() const;
  QCheckBox* paidBox() const;  // null: none
  QAbstractButton* noteButton() const;
  QCheckBox* filterSwitch() const;  // null: none
  QComboBox* periodBox() const;
  QDateEdit* dateFrom() const;
  QDateEdit* dateTo() const;
  QComboBox* kindBox() const;
  QComboBox* sellerBox() const;  // null: none
  QComboBox* buyerBox() const;   // null: none
  // The search group's mode and text; number and empty without a search group.
  SearchMode searchMode() const;
  QString searchText() const;
  void clearSearchText();
  // The filter group's controls to the state, the period box with them when asked.
  void enableFilterControls(bool on, bool withPeriod);

 signals:
  void moveClicked(DocumentListView::Move move);
  void refreshClicked();
  void deleteClicked();
  void deleteKeyPressed();
  void titleClicked(int column);
  void noteClicked();
  // The user toggled the paid box (never when code shows a state on it).
  void paidClicked(bool paid);
  void confirmationClicked();
  // A search radio picked, the search text typed or cleared.
  void searchChanged();
  // The filter switch changed, also by code (start-up settings), as a click would.
  void filterSwitched(bool on);
  void periodChosen();
  // A date picked, or a typed date once its edit is finished.
  void dateFromChanged();
  void dateToChanged();
  void flagToggled(ListFlag flag, bool on);
  // The user's pick in or typing into a party box; the boxes refilled by code announce nothing.
  void sellerChosen(const QString& text);
  void buyerChosen(const QString& text);
  void kindChosen(const QString& text);

 private:
  void nameOwnPanels(const char* suffix);
  void configureSearch(const ListSearchNames& names);
  void configureFilter(const ListFilterNames& names);
  void addFlagBoxes(std::initializer_list<ListFlagBox> flags);
  void wire();

  std::unique_ptr<Ui::DocumentListView> ui;
  QList<QCheckBox*> flagBoxes_;
  QCheckBox* sellerSwitch_ = nullptr;
  QCheckBox* buyerSwitch_ = nullptr;
  int afterPaid_ = 0;
  int afterButtons_ = 0;
};
