#include "mainwindow/columns/GridColumns.h"

#include "platform/firebird/DatasetModel.h"
#include "platform/system/AtomicFile.h"
#include "platform/widgets/WidgetSizes.h"

#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>

namespace {

const char kFormat[] = "tocarra-grid-columns";
const int kVersion = 1;
// The header role under which a model names the field of a column, when it has captions.
constexpr int kFieldNameRole = Qt::UserRole + 1;

}  // namespace

QByteArray writeColumnFile(const GridColumnList& columns) {
  QJsonArray list;
  for (const GridColumn& c : columns) {
    list.append(QJsonObject{{QStringLiteral("field"), c.field},
                            {QStringLiteral("title"), c.title},
                            {QStringLiteral("width"), c.width},
                            {QStringLiteral("visible"), c.visible}});
  }
  const QJsonObject root{{QStringLiteral("format"), QLatin1String(kFormat)},
                         {QStringLiteral("version"), kVersion},
                         {QStringLiteral("columns"), list}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

GridColumnList readColumnFile(const QByteArray& bytes) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) throw ColumnFileError("not a column file: " + error.errorString().toStdString());
  const QJsonObject root = document.object();
  if (root.value(QStringLiteral("format")).toString() != QLatin1String(kFormat))
    throw ColumnFileError("not a column file");
  if (root.value(QStringLiteral("version")).toInt() != kVersion) throw ColumnFileError("unknown column file version");
  const QJsonValue list = root.value(QStringLiteral("columns"));
  if (!list.isArray()) throw ColumnFileError("column file without columns");
  GridColumnList columns;
  for (const QJsonValue& value : list.toArray()) {
    const QJsonObject o = value.toObject();
    GridColumn c;
    c.field = o.value(QStringLiteral("field")).toString();
    c.title = o.value(QStringLiteral("title")).toString();
    const QJsonValue width = o.value(QStringLiteral("width"));
    const QJsonValue visible = o.value(QStringLiteral("visible"));
    if (c.field.isEmpty() || !width.isDouble() || !visible.isBool()) throw ColumnFileError("column file with a bad column");
    c.width = std::max(0, width.toInt());
    c.visible = visible.toBool();
    columns.push_back(c);
  }
  return columns;
}

GridColumns::GridColumns(QTableView* view, GridColumnList designTime)
    : QObject(view), view_(view), designTime_(std::move(designTime)), columns_(designTime_) {
  setObjectName(view->objectName() + QStringLiteral("Columns"));
  // A column the user moves or resizes is kept at once: by the time the model announces a
  // reset its dataset may be closed already, and the header can no longer tell the fields.
  QHeaderView* header = view->horizontalHeader();
  connect(header, &QHeaderView::sectionMoved, this, &GridColumns::capture);
  // A section hidden is first resized to nothing: that is no width of the user's.
  connect(header, &QHeaderView::sectionResized, this, [this](int, int, int size) {
    if (size > 0) capture();
  });
  watchModel();
  apply();
}

GridColumns* GridColumns::attach(QTableView* view, GridColumnList designTime) {
  if (GridColumns* existing = of(view)) {
    existing->watchModel();
    existing->apply();
    return existing;
  }
  return new GridColumns(view, std::move(designTime));
}

GridColumns* GridColumns::of(const QTableView* view) {
  return view ? view->findChild<GridColumns*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void GridColumns::watchModel() {
  QAbstractItemModel* model = view_ ? view_->model() : nullptr;
  if (model == watchedModel_.data()) return;
  if (watchedModel_) watchedModel_->disconnect(this);
  watchedModel_ = model;
  if (!model) return;
  // The header forgets its sections when the dataset is reopened: keep the user's
  // arrangement first, and lay it out again on the new sections.
  connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &GridColumns::capture);
  connect(model, &QAbstractItemModel::modelReset, this, &GridColumns::apply);
  connect(model, &QAbstractItemModel::columnsInserted, this, &GridColumns::apply);
}

QString GridColumns::fieldOfSection(const QTableView* view, int section) {
  const QAbstractItemModel* model = view ? view->model() : nullptr;
  if (!model) return {};
  const QVariant named = model->headerData(section, Qt::Horizontal, kFieldNameRole);
  if (named.isValid()) return named.toString();
  return model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
}

QStringList GridColumns::modelFields() const {
  QStringList fields;
  const QAbstractItemModel* model = view_ ? view_->model() : nullptr;
  const int count = model ? model->columnCount() : 0;
  for (int section = 0; section < count; ++section) fields << fieldOfSection(view_, section);
  return fields;
}

void GridColumns::capture() {
  if (!view_ || !view_->model() || view_->model()->columnCount() == 0) return;
  // The header's sections tell the user's arrangement only while they are the fields the
  // collection was laid onto. A dataset that was closed and is opened again (a reconnect)
  // announces its reset with its fields already back while the header still has none:
  // reading that would lose the arrangement.
  if (modelFields() != laidFields_) return;
  const QHeaderView* header = view_->horizontalHeader();
  // A header without sections (its view between two models) or a model whose dataset is
  // being closed or emptied (it names no fields) has nothing to teach: the arrangement stays.
  if (header->count() == 0) return;
  for (int section = 0; section < header->count(); ++section)
    if (fieldOfSection(view_, section).isEmpty()) return;
  GridColumnList shown;
  for (int visual = 0; visual < header->count(); ++visual) {
    const int section = header->logicalIndex(visual);
    const QString field = fieldOfSection(view_, section);
    const auto known = std::find_if(columns_.begin(), columns_.end(), [&](const GridColumn& c) { return c.field == field; });
    const bool hidden = header->isSectionHidden(section);
    // A field the collection leaves out stays out.
    if (known == columns_.end() && hidden && !columns_.empty()) continue;
    GridColumn c;
    c.field = field;
    c.title = known != columns_.end() ? known->title : field;
    c.visible = !hidden;
    c.width = hidden && known != columns_.end() ? known->width : header->sectionSize(section);
    shown.push_back(c);
  }
  columns_ = shown;
}

void GridColumns::apply() {
  laidFields_ = modelFields();
  if (!view_ || !view_->model()) return;
  QHeaderView* header = view_->horizontalHeader();
  const int count = view_->model()->columnCount();
  if (count == 0) return;
  if (columns_.empty()) {
    // A grid without a designed layout shows every field, each wide enough for its title.
    for (int section = 0; section < count; ++section) {
      header->setSectionHidden(section, false);
      header->resizeSection(section, std::max(header->sectionSize(section), header->sectionSizeHint(section)));
    }
    return;
  }
  // The view would lay itself out again after each section moved or resized: it is told
  // once, when every column stands where it belongs.
  QSignalBlocker quiet(header);
  std::vector<bool> placed(std::size_t(count), false);
  int position = 0;
  for (GridColumn& c : columns_) {
    int section = -1;
    for (int s = 0; s < count; ++s) {
      if (!placed[std::size_t(s)] && fieldOfSection(view_, s) == c.field) {
        section = s;
        break;
      }
    }
    if (section < 0) continue;  // the dataset has no such field now
    placed[std::size_t(section)] = true;
    // The header shows the column's title, not the field's name; an empty title too (the
    // untitled column where a list shows its rows' note pictures).
    if (auto* fields = qobject_cast<platform::DatasetModel*>(view_->model()); fields && c.title != c.field)
      fields->setColumnCaption(c.field, c.title);
    header->moveSection(header->visualIndex(section), position++);
    // Kept in the collection too, so that the width the columns are saved with is the one shown.
    if (wholeTextFields_.contains(c.field))
      c.width = std::max({c.width, platform::columnWidthForText(header, widestText_), header->sectionSizeHint(section)});
    header->resizeSection(section, c.width);
    header->setSectionHidden(section, !c.visible);
  }
  for (int s = 0; s < count; ++s) {
    if (!placed[std::size_t(s)]) header->setSectionHidden(s, true);
  }
  quiet.unblock();
  view_->doItemsLayout();
  view_->viewport()->update();
}

void GridColumns::setWidestText(const QStringList& fields, const QString& text) {
  wholeTextFields_ = fields;
  widestText_ = text;
  apply();
}

GridColumnList GridColumns::columns() {
  capture();
  return columns_;
}

void GridColumns::setColumns(GridColumnList columns) {
  columns_ = std::move(columns);
  apply();
}

void GridColumns::saveToFile(const QString& path) {
  QString error;
  if (!platform::writeFileAtomically(path, writeColumnFile(columns()), platform::FileAccess::Keep, &error))
    throw ColumnFileError(("cannot write " + path + ": " + error).toStdString());
}

void GridColumns::loadFromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw ColumnFileError(("cannot read " + path).toStdString());
  setColumns(readColumnFile(file.readAll()));
}
