#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class IConfiguration;
class ILogging;

namespace Ui {
class TFormAbout;
}

// The About window: product name and version, the maker's web site and contact page, and
// the entry to the error report.
class TFormAbout : public QDialog {
  Q_OBJECT

 public:
  TFormAbout(QWidget* owner, IConfiguration& configuration, ILogging& log, const QString& email);
  ~TFormAbout() override;

  // Opens the error-report dialog (owner, configuration, log, reply address). Until the
  // online part of the program registers it, the About window's report entry is disabled.
  using SuggestionsOpener = std::function<void(QWidget*, IConfiguration&, ILogging&, const QString&)>;
  static void setSuggestionsOpener(SuggestionsOpener opener);

 private:
  void logoClick();
  void lblContactPageClick();
  void lblZgloszenieClick();

  std::unique_ptr<Ui::TFormAbout> ui;
  IConfiguration& configuration_;
  ILogging& log_;
  QString email_;
};

// Shows the About window modally on the owner.
void showFormAbout(QWidget* owner, IConfiguration& configuration, ILogging& log, const QString& email);
