#pragma once

#include "RecordingIssueTab.h"
#include "RecordsFixture.h"

#include "core/grids/DBGrid.h"
#include "core/print/PrintSettings.h"
#include "mainwindow/MainPage.h"
#include "mainwindow/grids/ListGrids.h"
#include "mainwindow/model/IMainFrame.h"
#include "mainwindow/model/MainWindowModel.h"
#include "mainwindow/commands/CommandTable.h"
#include "platform/firebird/Dataset.h"
#include "platform/widgets/ControlValues.h"
#include "platform/widgets/DataGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <deque>
#include <memory>

// The frame as the pages see it, over a page control (page 0 stands for the issue tab) and
// the timer of the type-ahead wait, as the main window's frame does it.
class HostFrame final : public IMainFrame {
 public:
  HostFrame(QTabWidget& pages, QTimer& typeAheadWait) : pages_(pages), typeAheadWait_(typeAheadWait) {}
  void bringIssueTabUp() override { pages_.setCurrentIndex(0); }
  void showIssueTabQuietly() override { controls::setPageQuietly(&pages_, 0); }
  void startTypeAheadWait() override {
    if (!typeAheadWait_.isActive()) typeAheadWait_.start();
  }

 private:
  QTabWidget& pages_;
  QTimer& typeAheadWait_;
};

// A register page alone over a copy of the shipped database, inside a page control standing
// for the main window's, with the window's type-ahead timer. The issue tab is a recording
// stand-in, the windows the page opens a recording double, and the message boxes are
// answered from a queue (yes when it is empty).
class RegisterPagesFixture : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    setMessageBoxPresenter([this](const MessageBoxRequest& request) {
      shown.push_back(request.text);
      if (request.buttons == MessageBoxRequest::Buttons::Ok) return MessageBoxRequest::Answer::Ok;
      if (answers.empty()) return MessageBoxRequest::Answer::Yes;
      const bool yes = answers.front();
      answers.pop_front();
      return yes ? MessageBoxRequest::Answer::Yes : MessageBoxRequest::Answer::No;
    });
    model.configuration = configuration.get();
    model.iniFile = ini.get();
    model.logging = &getLogging();
    model.documentPrintSettings = &print;
    model.issueTab = &issueTab;
    // The list behaviour the frame shares among its pages, there before the pages are.
    listGrids = std::make_unique<ListGrids>(model, commands);
    model.listGrids = listGrids.get();
    model.createRunObjects();
    host = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host.get());
    pages = new QTabWidget(host.get());
    pages->addTab(new QWidget, QStringLiteral("Wystaw"));
    layout->addWidget(pages);
    timer1 = new QTimer(host.get());
    timer1->setInterval(2000);
    frame = std::make_unique<HostFrame>(*pages, *timer1);
    model.frame = frame.get();
  }

  void TearDown() override {
    model.frame = nullptr;
    frame.reset();
    host.reset();
    model.listGrids = nullptr;
    listGrids.reset();
    model.freeRunObjects();
    RecordsFixture::TearDown();
  }

  // The page shown as the user shows it: bound to the data module, then refreshed.
  template <class Page>
  Page& open(const QSize& size = QSize(1024, 640)) {
    auto* page = new Page(model, commands);
    if constexpr (requires { page->setDialogs(&dialogs); }) page->setDialogs(&dialogs);
    pages->addTab(page, QStringLiteral("Rejestr"));
    controls::setPageQuietly(pages, pages->count() - 1);
    page->bindData();
    host->resize(size);
    host->show();
    page->refreshShown();
    QApplication::processEvents();
    return *page;
  }

  template <class T = QWidget>
  T* control(const char* name) const {
    auto* found = host->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  void purchaser(const QString& ident, int removed = 0, const QString& receiver = QString()) {
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, MIEJSCOWOSC, WIDOCZNY, USUNIETY, ODBIORCA) "
                        "VALUES (?, ?, 'Tarnów', 1, ?, ?)"),
         {ident, QStringLiteral("Firma ") + ident, removed, receiver.isEmpty() ? QVariant() : QVariant(receiver)});
  }
  void seller(const QString& ident, int removed = 0) {
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, FIRMA, MIEJSCOWOSC, WIDOCZNY, USUNIETY, ID_NUMERACJI) "
                        "VALUES (?, ?, 'Kraków', 1, ?, 'standard')"),
         {ident, QStringLiteral("Firma ") + ident, removed});
  }
  void ware(const QString& ident, double stock = 0, double minimum = -1, int removed = 0) {
    exec(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, NETTO, BRUTTO, VAT, JM, ZESTAW, IDENT2, MINIMUM, MAGAZYN, "
                        "USUNIETY) VALUES (?, ?, 10, 12.3, '23', 'szt.', 1, ?, ?, ?, ?)"),
         {ident, QStringLiteral("Towar ") + ident, ident, minimum, stock, removed});
  }
  // An invoice that names the purchaser (and so keeps it from being deleted).
  void invoiceOf(const QString& purchaserIdent) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_KONTRAHENTA, ID_SPRZEDAWCY, DATA_WYST) "
                        "VALUES (?, ?, 'SPRZEDAWCA', '2017-03-01')"),
         {QStringLiteral("FV/%1").arg(purchaserIdent), purchaserIdent});
  }

  static platform::DataGrid* gridOf(QTableView* view) { return platform::DataGrid::of(view); }
  static platform::Dataset& rowsOf(QTableView* view) { return *gridOf(view)->dataset(); }
  // The row of the ident in the list; -1 when the list does not show it.
  static int rowOf(QTableView* view, const QString& ident) {
    platform::Dataset& rows = rowsOf(view);
    const int column = rows.fieldIndex(QStringLiteral("IDENT"));
    for (int row = 0; row < rows.recordCount(); ++row)
      if (rows.valueAt(row, column).toString() == ident) return row;
    return -1;
  }
  static QStringList identsOf(QTableView* view) {
    platform::Dataset& rows = rowsOf(view);
    QStringList idents;
    const int column = rows.fieldIndex(QStringLiteral("IDENT"));
    for (int row = 0; row < rows.recordCount(); ++row) idents << rows.valueAt(row, column).toString();
    return idents;
  }
  // Selects the rows of the idents alone and makes the row of current the current one.
  static void select(QTableView* view, const QStringList& idents, const QString& current) {
    platform::DataGrid* grid = gridOf(view);
    grid->clearSelection();
    for (const QString& ident : idents) grid->setRowSelected(rowOf(view, ident), true);
    rowsOf(view).moveTo(rowOf(view, current));
  }
  static QString currentIdentOf(QTableView* view) {
    return rowsOf(view).hasCurrentRow() ? rowsOf(view).asString(QStringLiteral("IDENT")) : QString();
  }
  static QColor colourOf(QTableView* view, const QString& ident) {
    return gridOf(view)->rowLook(rowsOf(view), rowOf(view, ident)).text;
  }

  MainWindowModel model;
  CommandTable commands;
  LumenoPrintSettings print;
  RecordingIssueTab issueTab;
  std::unique_ptr<ListGrids> listGrids;
  RecordingRegisterDialogs dialogs;
  std::unique_ptr<QWidget> host;
  QTabWidget* pages = nullptr;
  QTimer* timer1 = nullptr;
  std::unique_ptr<HostFrame> frame;
  std::deque<bool> answers;
};
