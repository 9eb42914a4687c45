#pragma once

#include "core/app/AppServices.h"

#include <memory>

class TFormDatabase;
class TFormMain;

// The windows of the program: the main window now; the data module and the report form
// join it at their places in the start-up order.
class TocarraUserInterface : public IUserInterface {
 public:
  TocarraUserInterface();
  ~TocarraUserInterface() override;

  void startApplication(const AppServices& services) override;
  void destroyMainForms() override;

 private:
  std::unique_ptr<TFormMain> mainForm_;
  std::unique_ptr<TFormDatabase> formDatabase_;
};
