#pragma once

#include "core/app/AppServices.h"
#include "core/memory/Releasable.h"

#include <memory>

class IPostCodes;
class LumenoPrintSettings;
class TFormDatabase;
class TFormMain;
class TFormReports;

// The windows of the program, created in the start-up order: the print-settings holder,
// the splash, the main window, the data module and the report form.
class TocarraUserInterface : public IUserInterface {
 public:
  TocarraUserInterface();
  ~TocarraUserInterface() override;

  void startApplication(const AppServices& services) override;
  void destroyMainForms() override;

 private:
  std::unique_ptr<LumenoPrintSettings> printSettings_;
  // The postal-code lookup of the run; it outlives the windows that use it.
  ReleasePtr<IPostCodes> postCodes_;
  std::unique_ptr<TFormMain> mainForm_;
  std::unique_ptr<TFormReports> reportForm_;
  std::unique_ptr<TFormDatabase> formDatabase_;
};
