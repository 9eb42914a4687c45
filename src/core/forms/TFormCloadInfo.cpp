/*
 * Fills the instructions with the program's name, turns four labels into links and centres the
 * dialog on the primary screen.
 */
#include "core/forms/TFormCloadInfo.h"

#include "ui_TFormCloadInfo.h"

#include "core/forms/FormSupport.h"
#include "core/utils/Methods.h"

#include <QGuiApplication>
#include <QScreen>

TFormCloadInfo::TFormCloadInfo(QWidget* owner, const QString& productName, CloudPages pages)
    : QDialog(owner), ui(std::make_unique<Ui::TFormCloadInfo>()), pages_(std::move(pages)) {
  ui->setupUi(this);
  ui->lblName->setText(productName);
  ui->lblDropbox3->setText(QStringLiteral("3. W programie ") + productName + QStringLiteral(" zaznacz opcję Dropbox"));
  ui->lblGoogle4->setText(QStringLiteral("4. W programie ") + productName +
                          QStringLiteral(" zaznacz opcję Google Drive"));

  const std::pair<QLabel*, QString> links[] = {{ui->lblMainDropbox, pages_.dropboxHome},
                                               {ui->lblInstalDropbox, pages_.dropboxInstall},
                                               {ui->lblCreateGoogleAccount, pages_.googleSignUp},
                                               {ui->lblOpenGoogleDrive, pages_.googleDrive}};
  for (const auto& [label, address] : links) {
    // The "#" target only gives the text the look of a link; the click handler opens the real
    // address. Escaping keeps a character such as & from being read as markup.
    label->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(address.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // The handler holds its own copy of the address, because the links array ends with the
    // constructor.
    forms::onClick(label, [address = address] { openWebPage(address); });
  }
  // The size is fixed after the texts are set, since a long product name can widen the layout, and
  // before centring, which uses rect().
  setFixedSize(sizeHint());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

TFormCloadInfo::~TFormCloadInfo() = default;

void showFormCloadInfo(QWidget* owner, const QString& productName) {
  TFormCloadInfo form(owner, productName);
  form.exec();
}
