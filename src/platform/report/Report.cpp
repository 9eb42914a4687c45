/*
 * Ties a template to the values and datasets it reads and keeps the pages laid out from them.
 * Loading parses and checks the XML before a report exists; the constructor then passes on the
 * format language and resets. Variables and datasets come next, then prepare, which checks the
 * bound fields, runs the layout and stores or appends the pages. Those pages stay as they are when
 * variables change later, until the next prepare, a reset or a clear.
 */
#include "platform/report/Report.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportXmlReader.h"

#include <QFile>

namespace platform {

Report::Report(ReportTemplate layout) : layout_(std::move(layout)) {
  context_.setFormats(layout_.formats);
  reset();
}

std::unique_ptr<Report> Report::load(const QString& path, const DatasetCatalog* catalogue) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw ReportError(QStringLiteral("Nie można otworzyć szablonu %1").arg(path));
  return fromXml(file.readAll(), path, catalogue);
}

std::unique_ptr<Report> Report::fromXml(const QByteArray& xml, const QString& source, const DatasetCatalog* catalogue) {
  ReportTemplate layout = ReportXmlReader::read(xml, source);
  checkTemplate(layout, catalogue);
  return std::make_unique<Report>(std::move(layout));
}

void Report::setVariable(const QString& name, const QVariant& value) { context_.setVariable(name, value); }

QVariant Report::variable(const QString& name) const { return context_.variableValue(name); }

bool Report::hasVariable(const QString& name) const { return context_.hasVariable(name); }

void Report::addDataset(ReportDataAdapter* adapter) { context_.addDataset(adapter); }

// Searches table columns first, then page headers and footers, then the body, and returns the
// first match, so a column hides a band object of the same name. The pointer leads into this
// report's own template and must not outlive the report.
ReportObject* Report::findObject(const QString& name) {
  if (name.isEmpty()) return nullptr;
  const auto inBand = [&](ReportBand& band) -> ReportObject* {
    for (auto& object : band.objects)
      if (object.name() == name) return &object;
    return nullptr;
  };
  for (auto& table : layout_.tables)
    for (auto& column : table.columns)
      if (column.name() == name) return &column;
  for (auto* bands : {&layout_.pageHeaders, &layout_.pageFooters})
    for (auto& band : *bands)
      if (auto* found = inBand(band)) return found;
  for (auto& section : layout_.body)
    for (auto& band : section.bands)
      if (auto* found = inBand(band)) return found;
  return nullptr;
}

void Report::reset() {
  // Clearing comes first: setting the declared variables alone would leave those that code added.
  context_.clearVariables();
  for (const auto& variable : layout_.variables) context_.setVariable(variable.name, variable.value);
  const auto resetBand = [](ReportBand& band) {
    for (auto& object : band.objects) object.reset();
  };
  for (auto& table : layout_.tables)
    for (auto& column : table.columns) column.reset();
  for (auto* bands : {&layout_.pageHeaders, &layout_.pageFooters})
    for (auto& band : *bands) resetBand(band);
  for (auto& section : layout_.body)
    for (auto& band : section.bands) resetBand(band);
  prepared_.reset();
}

void Report::checkBoundFields() const {
  for (const auto& declaration : layout_.datasets) {
    const ReportDataAdapter* adapter = context_.dataset(declaration.name);
    // An unbound or disabled dataset reads as empty, so its declared fields are not demanded.
    if (!adapter || !adapter->isEnabled() || !adapter->dataset()) continue;
    for (const auto& field : declaration.fields)
      if (!adapter->hasField(field))
        throw ReportError(QStringLiteral("Szablon %1: zbiór danych \"%2\" nie ma pola \"%3\"")
                              .arg(layout_.source, declaration.name, field));
  }
}

const PreparedReport& Report::prepare(bool append) {
  checkBoundFields();
  // Laid out into a local first: if the layout throws, the pages prepared before stay as they
  // were.
  PreparedReport pages = layoutReport(layout_, context_);
  if (append && prepared_) {
    // Each run ends its last page: the next run starts on a page of its own.
    if (!prepared_->pages.empty()) prepared_->pages.back().endsOnRequest = true;
    for (auto& page : pages.pages) prepared_->pages.push_back(std::move(page));
  } else {
    prepared_ = std::make_unique<PreparedReport>(std::move(pages));
  }
  return *prepared_;
}

const PreparedReport& Report::prepared() const {
  // A shared empty report keeps the returned reference valid when nothing has been prepared.
  static const PreparedReport empty;
  return prepared_ ? *prepared_ : empty;
}

}  // namespace platform
