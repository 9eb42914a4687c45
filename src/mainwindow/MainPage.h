#pragma once

#include <QWidget>

class CommandTable;
class MainWindowModel;

// A page of the main window's page control. It holds its own controls and behaviour, reads
// and writes the window's data model, and binds the handlers of the commands it owns in the
// window's command table, which its buttons, the frame and other pages run.
class MainPage : public QWidget {
  Q_OBJECT
 public:
  MainPage(MainWindowModel& model, CommandTable& commands, QWidget* parent = nullptr)
      : QWidget(parent), model_(model), commands_(commands) {}

  // The data module is there: the grids take their datasets.
  virtual void bindData() {}
  // The page has just been shown: it brings its lists and boxes up to date.
  virtual void refreshShown() {}
  // True when the page's list has a selected row, its current row first marked when asked;
  // otherwise the page's message. Pages without a list answer false silently.
  virtual bool checkGridSelection(bool /*markCurrent*/) { return false; }
  // Reloads the page's list and returns to the row that was current.
  virtual void refreshShownList() {}

 protected:
  MainWindowModel& model_;
  CommandTable& commands_;
};
