/*
 * Builds the start-up window for one edition: it picks that edition's label, writes the product
 * name on it and centres the window. The owner then calls stepProgress to move the gauge.
 */
#include "core/forms/TFormSplashScreen.h"

#include "ui_TFormSplashScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The edition's product name, drawn in place of product artwork.
QString productArtText(int edition) {
  switch (edition) {
    case 1: return QStringLiteral("Vindel Zevra");
    case 2: return QStringLiteral("Tocarra Zevra");
    case 3: return QStringLiteral("Marquell");
    case 4: return QStringLiteral("Pelindor Firmowe");
    default: return QStringLiteral("Lumeno Zevra");
  }
}

}  // namespace

TFormSplashScreen::TFormSplashScreen(QWidget* owner, int edition)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TFormSplashScreen>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("FormSplashScreen"));
  // The task bar and the window list name the program, not the form.
  setWindowTitle(productArtText(edition));
  setStyleSheet(QStringLiteral("TFormSplashScreen { background: #c0c0c0; } QLabel { color: #303030; }"));
  // A plain QWidget subclass does not paint the background from its style sheet without this
  // attribute.
  setAttribute(Qt::WA_StyledBackground);

  // An edition without a case below keeps this label, just as productArtText falls back to its
  // default name.
  QLabel* picture = ui->SplashImage;
  switch (edition) {
    case 1: picture = ui->imgVindelZevra; break;
    case 2: picture = ui->imgTocarraZevra; break;
    case 3:
      picture = ui->imgMarquell;
      // This edition sets its own window size, so the switch must run before setFixedSize freezes
      // the size.
      resize(640, 480);
      picture->setGeometry(0, 0, 640, 480);
      ui->ProgressBar->move(500, 5);
      break;
    case 4:
      picture = ui->imgPelindor;
      picture->setScaledContents(false);  // keeps its proportions
      break;
    default: break;
  }
  QFont font = picture->font();
  font.setPointSize(28);
  font.setBold(true);
  picture->setFont(font);
  picture->setText(productArtText(edition));
  picture->show();
  // Raised last so that the picture cannot cover the gauge.
  ui->ProgressBar->raise();
  setFixedSize(size());

  // On a free area of 1920 by 1080 the centre is (959, 539); a 640 by 480 window has its own at
  // (319, 239), so it moves to (640, 300).
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

TFormSplashScreen::~TFormSplashScreen() = default;

// QProgressBar ignores a value above its maximum, so extra calls leave a full gauge as it is.
void TFormSplashScreen::stepProgress() { ui->ProgressBar->setValue(ui->ProgressBar->value() + 1); }
