/*
 * Shows a notice chosen by its kind and remembers in the INI file when the user no longer wants
 * it. The dialog does not touch the file: its result carries the state of the check box, and
 * showFormAnnouncement stores the choice. Kind 0 has its own text, key and height, and every other
 * value shares the second set.
 */
#include "core/forms/TFormAnnouncement.h"

#include "ui_TFormAnnouncement.h"

#include "core/ini/IniFile.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const QString kSection = QStringLiteral("Komunikaty");
const QString kIndent = QStringLiteral("\n            ");  // a line feed and twelve blanks

}  // namespace

TFormAnnouncement::TFormAnnouncement(QWidget* owner, int kind)
    : QDialog(owner), ui(std::make_unique<Ui::TFormAnnouncement>()) {
  ui->setupUi(this);
  ui->lblStatement->setText(statement(kind));
  resize(width(), kind == 0 ? 350 : 160);
  // The size must be final before this, as the centre of the window's own rectangle is subtracted.
  // On a 1920 by 1040 area at the origin, a 400 by 160 window goes to 760, 440.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  connect(ui->btnOK, &QPushButton::clicked, this, &TFormAnnouncement::btnOKClick);
}

TFormAnnouncement::~TFormAnnouncement() = default;

QString TFormAnnouncement::iniKey(int kind) {
  // The test must match the one in statement, or switching off one notice would silence the other.
  return kind == 0 ? QStringLiteral("NoweRR") : QStringLiteral("ZapisSprzedawcy");
}

QString TFormAnnouncement::statement(int kind) {
  if (kind != 0)
    return QStringLiteral(
        "Pola oznaczone jako pogrubione nie są wymagane do zapisania sprzedawcy, jednak w przypadku ich "
        "nieuzupełnienia wygenerowanie pliku JPK_VAT dla wystawionych przez niego faktur nie będzie możliwe.");
  return QStringLiteral("Od 1 stycznia 2017 zmienia się sposób wystawiania dokumentów RR w programie Lumeno Zevra.") +
         kIndent +
         QStringLiteral(
             "Od tej pory aby wystawić dokument tego rodzaju, należy wybrać Sprzedawcę ze swojej bazy "
             "Nabywców,natomiast Nabywcę ze swojej bazy Sprzedawców. Jest to zmiana niezbędna ze względu na "
             "wprowadzenie obowiązku generowania JPK.") +
         kIndent +
         QStringLiteral(
             "Dzięki temu będzie można korzystać z jednego zdefiniowanego sprzedawcy zarówno do wystawiania "
             "faktur sprzedażowych jak i zakupowych.") +
         kIndent +
         QStringLiteral(
             "Ponadto, dokumenty te będą zapisywane w archiwum faktur zakupowych, dzięki czemu będą uwzględnione "
             "w rejestrze zakupów.") +
         QStringLiteral("\n") +
         QStringLiteral(
             "Aby móc skorzystać z danych osób zapisanych już w Archiwum, można wejść do archiwum "
             "Sprzedawców/Nabywców, kliknąć prawym przyciskiem myszy na wybranej osobie i wybrać z listy opcję "
             "'Skopiuj do nabywców/sprzedawców'");
}

// Accepted means "do not show again", not merely that OK was pressed. Closing the window or
// pressing Escape rejects as well, so the notice then comes back next time.
void TFormAnnouncement::btnOKClick() {
  if (ui->chkDontShowThisAgain->isChecked())
    accept();
  else
    reject();
}

void showFormAnnouncement(QWidget* owner, int kind, IIniFile& ini) {
  const QString key = TFormAnnouncement::iniKey(kind);
  // The fallback of true shows the notice until a false has been stored under its key.
  if (!ini.getBool(kSection, key, true)) return;
  TFormAnnouncement form(owner, kind);
  if (form.exec() == QDialog::Accepted) ini.setBool(kSection, key, false);
}
