#pragma once

#include <QWidget>

class ControlHandlers;
class MainWindowModel;

// A page of the main window's page control. It holds its own controls and behaviour, reads
// and writes the window's data model, and registers the handlers of its controls so that
// the frame's start-up can run them by name.
class MainPage : public QWidget {
  Q_OBJECT
 public:
  MainPage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent = nullptr)
      : QWidget(parent), model_(model), handlers_(handlers) {}

  // The data module is there: the grids take their datasets.
  virtual void bindData() {}
  // The page has just been shown: it brings its lists and boxes up to date.
  virtual void refreshShown() {}

 protected:
  MainWindowModel& model_;
  ControlHandlers& handlers_;
};
