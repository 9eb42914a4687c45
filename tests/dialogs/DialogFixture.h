#pragma once

#include "RecordsFixture.h"
#include "WindowFit.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// A window test over the data module on a copy of the template database: the records
// fixture (clock at 15 March 2017, every message box recorded), controls found by name, and
// pictures of the windows for looking at them (TOCARRA_SCREENSHOTS names the folder).
class DialogFixture : public RecordsFixture {
 protected:
  template <class T>
  static T* child(QWidget* form, const char* name) {
    T* widget = form->findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // Types text into the focused control of the window, character by character (Polish
  // letters too), as the keyboard would.
  static void type(QWidget* control, const QString& text) {
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  // Places the window on each screen the program is looked at on, as the program does, and
  // checks that its frame stays on the screen and no text of it is cut; saves a picture of
  // it there when pictures are wanted (TOCARRA_SCREENSHOTS).
  static void look(QWidget* window, const QString& name) {
    const QStringList faults = lookOnScreens(window, name);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
  // The same in the larger font many desktops give the program (11 points): the window
  // still opens inside each screen, scrolling where it must, with no text cut.
  static void lookInDesktopFont(QWidget* window, const QString& name) {
    QFont desktop = window->font();
    desktop.setPointSize(11);
    window->setFont(desktop);
    window->adjustSize();
    look(window, name + QStringLiteral("-11pt"));
  }
  // Inserts a seller with a numbering scheme of its own.
  void seller(const QString& ident, const QString& scheme = QStringLiteral("standard")) {
    if (count(QStringLiteral("NUMERACJE WHERE ID_NUMERACJI = ?"), {scheme}) == 0)
      exec(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT) VALUES (?, '#N/#MM/#YYYY')"), {scheme});
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, NIP, FIRMA, MIEJSCOWOSC, WIDOCZNY, USUNIETY) "
                        "VALUES (?, ?, '1234563218', ?, 'Warszawa', 1, 0)"),
         {ident, scheme, QStringLiteral("Firma ") + ident});
  }
  void purchaser(const QString& ident, const QString& nip = {}) {
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, NIP, FIRMA, MIEJSCOWOSC, TELEFON, USUNIETY, WIDOCZNY, RABAT) "
                        "VALUES (?, ?, ?, 'Warszawa', '221112233', 0, 1, 0)"),
         {ident, nip, QStringLiteral("Firma ") + ident});
  }
  void bank(const QString& id) {
    exec(QStringLiteral("INSERT INTO KONTO_BANKOWE (ID_BANKU, NAZWA, NUMER) VALUES (?, 'Bank', '12 3456')"), {id});
  }
  void invoice(const QString& number, const QString& seller, const QString& buyer) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA) VALUES (?, ?, ?)"),
         {number, seller, buyer});
  }
  QString text(const QString& sql, const QVariantList& params = {}) { return value(sql, params).toString(); }
};
