#pragma once

#include <QWidget>

class QToolButton;

// A pair of small arrow buttons, one above the other, that step a value kept elsewhere
// (the edit beside them): the up button announces upClicked, the down button downClicked.
// Held down, a button repeats.
class SpinButton : public QWidget {
  Q_OBJECT
 public:
  explicit SpinButton(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void upClicked();
  void downClicked();

 private:
  QToolButton* up_;
  QToolButton* down_;
};
