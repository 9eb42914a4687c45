#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TFormSplashScreen;
}

// The window shown while the program starts: the edition's picture and a gauge of the
// five start-up steps.
class TFormSplashScreen : public QWidget {
  Q_OBJECT

 public:
  TFormSplashScreen(QWidget* owner, int edition);
  ~TFormSplashScreen() override;

  // One more start-up step done.
  void stepProgress();

 private:
  std::unique_ptr<Ui::TFormSplashScreen> ui;
};
