// The buttons below the archive's sub-pages and the menus of its document lists. Every
// entry runs its operation through the handler of that name, which the archive's pages
// register (a name without one is logged when pressed).
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "documents/archive/ArchiveTabs.h"
#include "mainwindow/archive/ArchiveEnvelopes.h"
#include "mainwindow/options/ControlHandlers.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace {

// One menu entry: its object name, its text and the handler it runs.
struct MenuEntry {
  const char* name;
  const char* text;
  const char* handler;
};

// The list menus: the menu, the sub-pages whose lists offer it and its entries.
struct ListMenu {
  const char* name;
  std::initializer_list<archivetab::ArchiveTab> subTabs;
  std::initializer_list<MenuEntry> entries;
};

// The four outputs, with entry names made of the menu's name.
#define OUTPUT_ENTRIES(menu)                                                         \
  {menu "Podglad", "Podgląd", "btnShowArchiveDocument"},                              \
      {menu "Drukuj", "Drukuj", "btnPrintArchiveDocument"},                          \
      {menu "PDF", "Zapisz do PDF", "btnPDFArchiveDocument"},                         \
      {menu "Email", "Wyślij e-mail", "btnEmailArchiveDocument"}

const ListMenu kMenus[] = {
    {"PopupBasic",
     {archivetab::Basic},
     {{"Wczytaj1", "Popraw", "btnWczytajFakture"},
      OUTPUT_ENTRIES("PopupBasic"),
      {"PopupBasicDuplikat", "Wystaw duplikat", "btnDuplicate"},
      {"printEnvelopes1", "Drukuj koperty", "printEnvelopes1"},
      {"pm1FakturaKoryg", "Wystaw fakturę korygującą", "btnFakturaKorygujaca"},
      {"Kopiujdanedobuforapamici1", "Kopiuj dane do bufora pamięci", "Kopiujdanedobuforapamici1"},
      {"PopupBasicPotwierdzenie", "Wyślij informację potwierdzającą wpłatę", "sendPaymentConfirmation"},
      {"Wylijprzypomnienieoupywajcymterminiepatnoci1", "Wyślij informację o upływie terminu płatności",
       "Wylijprzypomnienieoupywajcymterminiepatnoci1"}}},
    {"PopupLumeno",
     {archivetab::Release, archivetab::ProForma, archivetab::Advance},
     {{"MenuItem6", "Popraw", "btnWczytajFakture"},
      OUTPUT_ENTRIES("PopupLumeno"),
      {"PopupLumenoDuplikat", "Wystaw duplikat", "btnDuplicate"},
      {"PopupLumenoPotwierdzenie", "Wyślij informację potwierdzającą wpłatę", "sendPaymentConfirmation"},
      {"PopupLumenoPrzypomnienie", "Wyślij informację o upływie terminu płatności", "sendInfoExpiredPaymentDate"}}},
    {"PopupMenu1",
     {archivetab::Purchase},
     {{"MenuItem10", "Popraw", "btnWczytajFakture"},
      OUTPUT_ENTRIES("PopupMenu1"),
      {"PopupMenu1Nota", "Wystaw notę korygującą", "btnNotaKorygujaca"}}},
    {"PopupMenuKorygujace",
     {archivetab::Corrections},
     {{"MenuItem25", "Popraw", "btnWczytajFakture"},
      OUTPUT_ENTRIES("PopupMenuKorygujace"),
      {"PopupMenuKorygujaceDuplikat", "Wystaw duplikat", "btnDuplicate"}}},
    {"PopupEksportowe",
     {archivetab::Export},
     {{"MenuItem16", "Popraw", "btnWczytajFakture"},
      OUTPUT_ENTRIES("PopupEksportowe"),
      {"PopupEksportowePotwierdzenie", "Wyślij informację potwierdzającą wpłatę", "sendPaymentConfirmation"}}},
    {"PopupKP", {archivetab::CashReceipts}, {OUTPUT_ENTRIES("PopupKP")}},
    {"PopupZagraniczne",
     {archivetab::Foreign},
     {{"MenuItem12", "Popraw", "btnWczytajFakture"},
      {"PopupZagraniczneDuplikat", "Wystaw duplikat", "btnDuplicate"},
      {"PopupZagranicznePotwierdzenie", "Wyślij informację potwierdzającą wpłatę", "sendPaymentConfirmation"},
      {"PopupZagranicznePrzypomnienie", "Wyślij informację o upływie terminu płatności",
       "sendInfoExpiredPaymentDate"}}},
};

#undef OUTPUT_ENTRIES

// The buttons below the sub-pages and the page's own buttons on their panels, by the handler
// each runs (the list views' own buttons are wired with their panels).
const char* const kButtons[] = {
    "btnWystawNowa",          "btnWczytajFakture",       "btnWystawFakture",      "btnNotaKorygZakupowe",
    "btnShowArchiveDocument", "btnPrintArchiveDocument", "btnPDFArchiveDocument", "btnEmailArchiveDocument",
    "btnNotaKorygujaca",      "btnDuplicate",
    // the reports and the documents made from a stored one
    "btnZestawienieFaktur", "btnRejestr", "btnWykresy", "btnZestawienieZakupow", "btnRejestrZakopow",
    "btnFakturaKorygujaca", "btnKorektaZaliczkowa", "btnWydanie", "btnWydanieZaliczkowa", "btnKasa", "btnWezwanie",
    "btnNotaKsiegowa", "Panel6",
};

const QString kNoteHandler = QStringLiteral("sbtnNotatka1");

// The purchase panel's button and menu entry make the same note as the sales panel's.
QString handlerOf(const char* button) {
  const QString name = QLatin1String(button);
  if (name == QLatin1String("btnNotaKorygZakupowe")) return QStringLiteral("btnNotaKorygujaca");
  return name;
}

}  // namespace

void ArchivePage::wireMenus() {
  const std::pair<const char*, std::function<void()>> own[] = {
      {"btnWczytajFakture", [this] { btnWczytajFaktureClick(); }},
      {"btnDuplicate", [this] { btnDuplicateClick(); }},
      {"btnNotaKorygujaca", [this] { btnNotaKorygujacaClick(); }},
      {"printEnvelopes", [this] { printEnvelopesOfShownList(); }},
  };
  for (const auto& [name, handler] : own) handlers_.add(QLatin1String(name), handler);

  for (const char* name : kButtons) {
    auto* button = findChild<QPushButton*>(QLatin1String(name));
    const QString handler = handlerOf(name);
    connect(button, &QPushButton::clicked, this, [this, handler] { handlers_.run(handler); });
  }

  for (const ListMenu& list : kMenus) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QLatin1String(list.name));
    for (const MenuEntry& entry : list.entries) {
      QAction* action = menu->addAction(QString::fromUtf8(entry.text));
      action->setObjectName(QLatin1String(entry.name));
      const QString handler = QLatin1String(entry.handler);
      connect(action, &QAction::triggered, this, [this, handler] { handlers_.run(handler); });
    }
    QAction* note = menu->addAction(QStringLiteral("Dodaj notatkę"));
    note->setObjectName(QLatin1String(list.name) + QStringLiteral("Notatka"));
    connect(note, &QAction::triggered, this, [this] { handlers_.run(kNoteHandler); });
    for (const archivetab::ArchiveTab subTab : list.subTabs) {
      QTableView* grid = gridOf(subTab);
      grid->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(grid, &QWidget::customContextMenuRequested, menu,
              [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    }
  }
}
