/*
 * Lets the user pick a folder from a list of mounted volumes and a directory tree. Both lead to
 * panelPath, whose text is what OK returns. A choice in the volume list goes through setDirectory,
 * which moves the tree and then picks the matching volume, while a move in the tree updates the
 * panel alone.
 */
#include "core/forms/TFormSelectDirectory.h"

#include "ui_TFormSelectDirectory.h"

#include "core/forms/FormSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QStorageInfo>

#include <stdexcept>

namespace {

bool canOpen(const QString& folder) {
  const QFileInfo info(folder);
  // For a directory the executable permission means that it may be entered, so a folder that can
  // be listed but not entered is refused.
  return !folder.trimmed().isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

QString withSlash(QString path) {
  // The root folder already ends with a slash and must not become "//".
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  return path;
}

}  // namespace

TFormSelectDirectory::TFormSelectDirectory(QWidget* owner, const QString& folder, const QString& fallback,
                                           QString& result)
    : QDialog(owner), ui(std::make_unique<Ui::TFormSelectDirectory>()), model_(std::make_unique<QFileSystemModel>()),
      result_(result) {
  // The start folder is settled before any widget is built; if the fallback fails too, the
  // constructor throws and no dialog appears.
  QString start = canOpen(folder) ? folder : fallback;
  if (!canOpen(start))
    throw std::runtime_error(QStringLiteral("Nie można otworzyć folderu \"%1\".").arg(start).toStdString());

  ui->setupUi(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(QStringLiteral("/"));
  ui->DirectoryPobierz->setModel(model_.get());
  // Column 0 holds the folder names; the file details in the other columns are hidden.
  for (int column = 1; column < model_->columnCount(); ++column) ui->DirectoryPobierz->hideColumn(column);

  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) ui->DrivePobierz->addItem(withSlash(volume.rootPath()));

  connect(ui->btnOk, &QPushButton::clicked, this, &TFormSelectDirectory::btnOkClick);
  connect(ui->btnAnuluj, &QPushButton::clicked, this, &TFormSelectDirectory::btnAnulujClick);
  // activated is emitted for the user's choice only, so setCurrentIndex in setDirectory does not
  // call back into this slot.
  connect(ui->DrivePobierz, &QComboBox::activated, this, &TFormSelectDirectory::DrivePobierzChange);
  // The tree has this selection model only after setModel, so the connection must come later than
  // that call.
  connect(ui->DirectoryPobierz->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TFormSelectDirectory::DirectoryPobierzChange);
  setDirectory(start);
}

TFormSelectDirectory::~TFormSelectDirectory() = default;

void TFormSelectDirectory::setDirectory(const QString& folder) {
  const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  const QModelIndex index = model_->index(path);
  ui->DirectoryPobierz->setCurrentIndex(index);
  ui->DirectoryPobierz->scrollTo(index);
  ui->panelPath->setText(withSlash(path));
  // The drive list shows the volume that holds the folder.
  int best = -1;
  for (int i = 0; i < ui->DrivePobierz->count(); ++i) {
    const QString root = ui->DrivePobierz->itemText(i);
    // The longest matching root wins: for "/home/docs/" both "/" and "/home/" match, and "/home/"
    // is taken with 6 characters against 1. The closing slash keeps "/home2/" from matching
    // "/home/".
    if (withSlash(path).startsWith(root) && (best < 0 || root.size() > ui->DrivePobierz->itemText(best).size())) best = i;
  }
  // With no matching volume best is still -1, which leaves the list without a selection.
  ui->DrivePobierz->setCurrentIndex(best);
}

void TFormSelectDirectory::DrivePobierzChange(int index) {
  if (index >= 0) setDirectory(ui->DrivePobierz->itemText(index));
}

void TFormSelectDirectory::DirectoryPobierzChange() {
  const QModelIndex index = ui->DirectoryPobierz->currentIndex();
  if (index.isValid()) ui->panelPath->setText(withSlash(model_->filePath(index)));
}

void TFormSelectDirectory::btnOkClick() {
  result_ = ui->panelPath->text();
  accept();
}

void TFormSelectDirectory::btnAnulujClick() { reject(); }

bool showFormSelectDirectory(QWidget* owner, QLineEdit* edit, const QString& fallback) {
  // Declared before the form, which keeps a reference to it; the edit is changed only after OK.
  QString result;
  TFormSelectDirectory form(owner, edit->text().trimmed(), fallback, result);
  if (form.exec() != QDialog::Accepted) return false;
  edit->setText(result);
  return true;
}
